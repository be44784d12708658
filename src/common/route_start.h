// Where a route of a capture was read: its line, and the family of layouts
// of the section that printed it.
#ifndef TAVIK_COMMON_ROUTE_START_H_
#define TAVIK_COMMON_ROUTE_START_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

// Layouts that print the same kind of table, whatever the device.
enum class Family : uint8_t {
  kNone,
  kRouteTable,     // IOS, IOS-XE, IOS-XR, Arista and FRRouting "show ip route"
  kNxosTable,      // NX-OS "show ip route" / "show routing"
  kBgpTable,       // IOS, NX-OS, Arista and FRRouting "show ip bgp" / "show bgp"
  kEigrpTopology,  // IOS "show ip eigrp topology"
  kOspfRib,        // IOS "show ip ospf rib"
  kOspfDatabase,   // IOS and IOS-XR "show ip ospf database router": stub links
  kJunosRoute,     // Junos "show route" of any protocol and its terse tables
  kVrpTable,       // Huawei VRP and H3C/HPE Comware "display ip routing-table"
  kLinuxTable,     // Linux iproute2 "ip route", "ip -6 route"
  kSrosTable,      // Nokia SR OS "show router route-table"
  kProcurveTable,  // HPE ProCurve / ArubaOS-Switch "show ip route"
  kMikrotikTable,  // MikroTik RouterOS "/ip route print", "/routing/route print"
  kPanosTable,     // Palo Alto PAN-OS "show routing route"
  kAoscxTable,     // Aruba AOS-CX "show ip route", "show ipv6 route"
  kExosTable,      // Extreme EXOS "show iproute"
  kScreenosTable,  // Juniper ScreenOS "get route"
  // No family: their number, which a listing's key must find room for.
  kCount,
};

// No layout row: the route was read by one of the nine patterns.
constexpr uint16_t kNoRow = UINT16_MAX;

struct RouteStart {
  // 1-based.
  size_t line;
  // The family whose layouts read the section (the tag's, for a capture of
  // one command).
  Family family;
  // What names the section: the command echoed at its start (a view into
  // the capture's lines), or the tag of the layout that began a new table
  // without an echo; empty for the capture's first section, named by the
  // capture's tag.
  std::string_view section = {};
  // The layout row whose line began the entry (its index among the rows), or
  // kNoRow where the tag's own pattern read it.
  uint16_t row = kNoRow;
};

#endif  // TAVIK_COMMON_ROUTE_START_H_
