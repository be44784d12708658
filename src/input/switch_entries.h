// The route tables of switches: Aruba AOS-CX and Extreme EXOS.
#ifndef TAVIK_INPUT_SWITCH_ENTRIES_H_
#define TAVIK_INPUT_SWITCH_ENTRIES_H_

#include "common/route_record.h"
#include "input/entry_reader.h"

// AOS-CX "show ip route": "prefix, vrf X" (the table; "default" the global
// one), then "via A, [d/m], protocol" lines. The protocol word as printed is
// the code ("static", "connected", "local", "ospf", "bgp"); the first path
// gives distance and metric; each via line a next hop, an address or an
// interface ("1/1/1"), without its "[vrf X]". A discard ("114::/124,
// blackhole") is a static route of that code without a next hop.
void readAoscxEntry(const EntryLines& entry, RouteRecord* record);

// EXOS "show iproute": "origin destination gateway metric flags [VLAN]
// duration". The origin as printed is the code ("#d", "*oa") and its letters
// the protocol (d connected, l local, s static, r rip, o.. ospf, b.. and mb..
// bgp, i1, i2, is, e1, e2 isis); the metric; the gateway with the VLAN.
void readExosEntry(const EntryLines& entry, RouteRecord* record);

#endif  // TAVIK_INPUT_SWITCH_ENTRIES_H_
