// The route tables of other vendors: Huawei VRP and Comware, Linux
// iproute2, Nokia SR OS, HPE ProCurve, MikroTik RouterOS.
#ifndef TAVIK_INPUT_VENDOR_ENTRIES_H_
#define TAVIK_INPUT_VENDOR_ENTRIES_H_

#include "common/route_record.h"
#include "input/entry_reader.h"

// Huawei VRP and H3C/HPE Comware: "Destination/Mask Proto Pre Cost [Flags]
// NextHop Interface", and a further next hop on each line below that prints
// no destination.
void readVrpEntry(const EntryLines& entry, RouteRecord* record);

// Their key/value forms, of the IPv6 tables ("Destination : 2001:db8::
// PrefixLength : 64") and the verbose IPv4 one ("Destination: 10.1.0.0/16"):
// "NextHop", "Interface", "Preference", "Cost", "Protocol" and "State" (the
// status). The next hop goes out of each interface printed (one a relay of
// a recursive route).
void readVrpFieldsEntry(const EntryLines& entry, RouteRecord* record);

// Linux iproute2: "[type] destination [via A] [dev X] [proto P] [table T]
// [metric N] ...", the first line of the destination's adjacent lines, and
// the "nexthop via A dev X" lines of a multipath route below it. The code is
// the type and the proto as printed ("broadcast kernel", "dhcp").
void readLinuxEntry(const EntryLines& entry, RouteRecord* record);

// Nokia SR OS "show router route-table": "prefix Type Proto Age Pref", its
// next hop and metric on the line below, a line pair for each ECMP next
// hop.
void readSrosEntry(const EntryLines& entry, RouteRecord* record);

// Its extensive form ("Dest Prefix : 1.0.4.0/24"): "Protocol :", "Preference
// :", each "Resolving Next-Hop :" (or "Next-Hop :") with its "Interface :",
// the first "Metric :".
void readSrosExtensiveEntry(const EntryLines& entry, RouteRecord* record);

// SR OS "show router bgp routes ... detail" ("Network : 1.0.4.0/24"): bgp,
// the first path's "Nexthop", "Local Pref.", "MED" (the metric), "AS-Path"
// ("No As-Path" none) and the origin among its "Flags" (IGP, EGP,
// Incomplete).
void readSrosBgpDetailEntry(const EntryLines& entry, RouteRecord* record);

// Its table form ("Flag Network LocalPref MED", "Nexthop (Router)", "As-Path"
// lines below each other): a path a route, its flag the status and, last,
// the origin code ("u*>i"), its local preference and MED, its next hop from
// the line below and its AS path ("No As-Path" none) from the next.
void readSrosBgpTableEntry(const EntryLines& entry, RouteRecord* record);

// HPE ProCurve / ArubaOS-Switch "show ip route": "Destination Gateway VLAN
// Type Sub-Type Metric Dist.", the last two numbers the metric and the
// distance; a gateway printed as a name (the VLAN's) is no next hop.
void readProcurveEntry(const EntryLines& entry, RouteRecord* record);

// ArubaOS-Switch's IPv6 table ("Dest : ::/0  Type : static", "Gateway :
// fe80::1%vlan10  Dist. : 40  Metric : 0"): the type (a protocol's name, or
// other), the gateway (an address, its scope the interface; or an
// interface's name), the distance and the metric.
void readProcurveFieldsEntry(const EntryLines& entry, RouteRecord* record);

// MikroTik RouterOS: of the active row of the entry (all active rows where
// they carry "+", ECMP), or else the first: the flags as the code (without
// blanks), the route type's letter as the protocol, the distance, the table
// and the gateway ("10.0.0.1%ether1@vrf" is the address and interface), in
// the detail form as "distance=", "routing-table=" (or "routing-mark=") and
// "gateway=", in a table under the columns that the table's title line (the
// entry's `titles`) names (DISTANCE or D, ROUTING-TABLE, GATEWAY).
void readMikrotikEntry(const EntryLines& entry, RouteRecord* record);

#endif  // TAVIK_INPUT_VENDOR_ENTRIES_H_
