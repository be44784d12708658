// The entries of the route tables that the six first families print: IOS,
// IOS-XR, Arista, FRRouting, NX-OS, Junos, EIGRP topology, the OSPF RIB and
// the OSPF database's stub links.
#ifndef TAVIK_INPUT_ROUTE_TABLE_ENTRIES_H_
#define TAVIK_INPUT_ROUTE_TABLE_ENTRIES_H_

#include "common/route_record.h"
#include "input/entry_reader.h"

// IOS, IOS-XR, Arista and FRRouting "show ip route": the code and its
// protocol (Arista's and FRRouting's codes read as theirs), [distance/metric]
// and each path's next hop; FRRouting's selected line of a prefix's lines.
void readRouteTableEntry(const EntryLines& entry, RouteRecord* record);

// Their "Routing entry for 10.1.1.0/24" detail: the protocol, distance and
// metric of "Known via", a next hop for each descriptor line.
void readRouteDetailEntry(const EntryLines& entry, RouteRecord* record);

// NX-OS: the best unicast paths, "*via" lines.
void readNxosEntry(const EntryLines& entry, RouteRecord* record);

// NX-OS RIP: ">2001:db8:1:2::/64 next-hops 0", then a line for each next
// hop ("via 2001:db8:1:2::1 Ethernet1/1.100, metric 1, tag 0, direct
// route"); the first gives the metric.
void readNxosRipEntry(const EntryLines& entry, RouteRecord* record);

// Junos: the active route of the destination ("*[OSPF/10] ... metric 2")
// and its next hops; else a "show ospf3 route" entry; else a receive- or
// advertising-protocol entry.
void readJunosEntry(const EntryLines& entry, RouteRecord* record);

// Junos detail and extensive: "10.1.2.0/24 (2 entries, 1 announced)", then
// each route's "*BGP    Preference: 170/-101" and its fields. The active
// route, or the first: its protocol, mark, preference, "Metric:" and every
// "Next hop: A via X" (else the "Interface:" of a local route). A receive-
// or advertising-protocol detail, which prints no route's preference, is
// read as readJunosBgpDetail reads it.
void readJunosDetailEntry(const EntryLines& entry, RouteRecord* record);

// IOS EIGRP topology: the FD is the metric; every "via" line a next hop.
void readEigrpEntry(const EntryLines& entry, RouteRecord* record);

// IOS OSPF RIB: the cost is the metric; primary "via" lines are next hops.
void readOspfRibEntry(const EntryLines& entry, RouteRecord* record);

// An OSPF database's stub link: ospf, nothing more printed.
void readOspfDatabaseEntry(const EntryLines& entry, RouteRecord* record);

#endif  // TAVIK_INPUT_ROUTE_TABLE_ENTRIES_H_
