// The route tables of firewalls: Palo Alto PAN-OS and Juniper ScreenOS.
#ifndef TAVIK_INPUT_FIREWALL_ENTRIES_H_
#define TAVIK_INPUT_FIREWALL_ENTRIES_H_

#include "common/route_record.h"
#include "input/entry_reader.h"

// PAN-OS "show routing route": "destination nexthop metric flags [age]
// [interface]". The flags as printed are the code ("A S", "A O1"), their
// route type the protocol (C connected, H local, S static, R rip, O.. ospf,
// B bgp); the metric; the next hop and interface, an unspecified next hop
// (0.0.0.0, ::) or a word ("discard") giving no address.
void readPanosEntry(const EntryLines& entry, RouteRecord* record);

// ScreenOS "get route": "[*] ID prefix interface gateway P pref metric
// vsys". P is the code and gives the protocol (C connected, H local, S and P
// static, R rip, iB and eB bgp, O, E1 and E2 ospf), pref the distance, the
// metric; the gateway and interface the next hop (an unspecified gateway no
// address).
void readScreenosEntry(const EntryLines& entry, RouteRecord* record);

#endif  // TAVIK_INPUT_FIREWALL_ENTRIES_H_
