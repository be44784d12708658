#include "input/layouts.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "input/bgp_entries.h"
#include "input/firewall_entries.h"
#include "input/route_table_entries.h"
#include "input/switch_entries.h"
#include "input/vendor_entries.h"

namespace {

// Pieces of the patterns. Every row is anchored at the start of the line and
// its leading blanks are taken possessively, so a row is tried once per line.
const std::string kIndent = R"(^[ \t]*+)";
const std::string kAddress = R"(((?:\d{1,3}\.){3}\d{1,3}))";
const std::string kLength = R"((\/\d{1,2}))";
// A dotted mask as old IOS prints it after a network ("255.255.255.0").
const std::string kMask =
    R"(((?:255|254|252|248|240|224|192|128|0)(?:\.(?:255|254|252|248|240|224|192|128|0)){3}))";
// The route ends here: no further digit, dot, slash or letter is glued to it.
const std::string kRouteEnd = R"((?![\w./:]))";
// A table's network column ends in a blank or the end of the line; a next hop
// may carry a name ("10.0.0.2(r2)").
const std::string kBlankOrEnd = R"((?=[ \t]|$))";

// The first token of a route code: "O", "S*", "O*E2", "C>*", "n*Nd", "NG",
// ASA's "SI" (static inter-VRF).
const std::string kCodeFirst =
    R"((?:[A-Za-z]\d?|NG|DH|DP|SI)(?:[*>%+&=]{1,3}(?:[A-Za-z]{1,2}\d?)?)?)";
// A further token of a two- or three-part code: "B E", "O E1", "i ia", "S   %".
const std::string kCodeNext = R"((?:IA|ia|N[12dio]|E[123X]?|L[12]|su|[IBOAp]|[*>%+&=]{1,3}))";
// Up to three tokens, each standing alone.
const std::string kCodeField =
    "(" + kCodeFirst + R"((?!\w)(?:[ \t]{1,8})" + kCodeNext + R"((?![\w*>%+&=])){0,2}))";
// An address followed by "via" is a next hop ("> to 10.1.1.1 via ge-0/0/0.0"
// under a Junos entry), not a network.
const std::string kNotNextHop = R"((?![ \t]+via[ \t]))";

// What follows the route of a routing-table line.
const std::string kRouteTableTail = R"((?=[ \t]*$|[ \t]+\[|[ \t]+is[ \t]|[ \t]+via[ \t]))";

// An FRRouting route code: the protocol's letter, then the selected mark
// with the installed one ("C>*", "B>q"), or a rejected or queued mark alone
// ("Or", "Bq").
const std::string kFrrCode = R"(([A-Za-z](?:>[*qrot=]?|[qr](?=[ \t]))))";

// What follows the network of a Huawei VRP or Comware routing table: the
// protocol, preference and cost, maybe flags ("D", "RD"), and the next hop.
const std::string kVrpColumns =
    R"([ \t]++[A-Za-z][\w-]*+[ \t]++\d++[ \t]++\d++[ \t]++(?:[A-Z]{1,3}[ \t]++)?)"
    R"((?:\d{1,3}\.){3}\d{1,3}(?![\w.]))";

// Nokia SR OS "show router route-table": after the prefix and its flags
// ("[B]"), the route type, protocol, age and preference.
const std::string kSrosColumns =
    R"((?:[ \t]*\[\w+\])?[ \t]++(?:Remote|Local)[ \t]++[\w-]++[ \t]++\S++[ \t]++\d++[ \t]*$)";

// HPE ProCurve / ArubaOS-Switch "show ip route": after the destination, the
// gateway (an address or a VLAN's name), the VLAN where printed, and the
// route type.
const std::string kProcurveColumns =
    R"([ \t]++\S++[ \t]++(?:\d++[ \t]++)?(?:connected|static|ospf|rip|bgp|aggregate)(?:[ \t]|$))";

// MikroTik RouterOS: the row number where printed, then the flags (active,
// dynamic ..., and the route type's letter: "AS+", "DAc", "  D o", " lH").
const std::string kMikrotikFlags =
    R"(^[ \t]*+(?:\d++[ \t]++)?)"
    R"(((?=[ADXIHFUBPCS+csrbodvmalgyi])[ADXIHFUBPCS+]{0,3}(?:[ ]?[csrbodvmalgyi])?(?:[ ]?[ADXIHFUBPCS+]){0,2}))"
    R"([ \t]++)";
// After a row's destination, maybe with its route distinguisher ("&65530:100"),
// a number stands alone (the distance): what the rows of an address list lack.
const std::string kMikrotikTail = R"((?:&[\w.:]++)?(?=[ \t])(?=.*[ \t]\d{1,3}(?:[ \t]|$)))";
// A MikroTik IPv6 destination, maybe scoped: "fe80::%ether1/64".
const std::string kMikrotikPrefix6 =
    R"(((?:[0-9A-Fa-f]{0,4}:){2,8}[0-9A-Fa-f]{0,4})(?:%[\w.-]++)?(\/\d{1,3}))";

// Palo Alto PAN-OS "show routing route": after the destination, the next
// hop, the metric and the flags: the route type (C, H, S, R, B, O, Oi, O2
// ...; never a Junos origin, I, E or ?) among the active, loose, ECMP and
// multicast marks ("A S", "A O1", "  S" inactive).
const std::string kPanosFlags =
    R"((?:[A?~EM][ ]){0,3}(?:[CHSRB~]|O[io12]?)(?:[ ][?~EM]){0,2}(?=[ \t]|$))";
const std::string kPanosColumns = R"([ \t]++\S++[ \t]++\d++[ \t]++)";

// Aruba AOS-CX: after the prefix, its VRF ("10.0.0.0/24, vrf default"),
// its count of next hops ("20.0.0.0/24,  1 unicast next-hops") or a
// discard ("114::/124, blackhole").
const std::string kAoscxTail =
    R"(,[ \t]++(?:vrf[ \t]++\S|\d++[ \t]++\S++[ \t]++next-hops|(?:blackhole|reject)(?![\w-])))";

// Extreme EXOS "show iproute": the origin ("#d", "*oa", "#be") before the
// destination, "Default Route" the default one.
const std::string kExosOrigin = R"(^[ \t]*+([#*@]?[a-z][a-z0-9]{0,2})[ \t]++)";
// After the destination, the gateway, the metric and the flags ("UG---S-um--f-").
const std::string kExosColumns =
    R"([ \t]++(?:\d{1,3}\.){3}\d{1,3}[ \t]++\d++[ \t]++[A-Za-z-]{6,}(?:[ \t]|$))";

// Juniper ScreenOS "get route": the best mark and the route's ID before the
// prefix; after it the interface, the gateway, the protocol ("C", "S", "iB",
// "E2"), the preference and the metric.
const std::string kScreenosId = R"(^[ \t]*+(\*?)[ \t]*+\d++[ \t]++)";
const std::string kScreenosColumns = R"([ \t]++\S++[ \t]++)";
const std::string kScreenosTail = R"([ \t]++[A-Za-z]{1,2}\d?[ \t]++\d++[ \t]++\d++(?:[ \t]|$))";

// Linux iproute2: the route type before the destination, where printed
// (group 1), and what may follow the destination.
const std::string kLinuxType =
    "((?:unicast|local|broadcast|multicast|anycast|unreachable|"
    "prohibit|blackhole|throw|nat)?)[ \\t]*+";
const std::string kLinuxTail =
    R"((?=[ \t]*$|[ \t]+(?:via|dev|proto|scope|metric|table|src|nexthop|mtu|linkdown|expires)(?:[ \t]|$)))";

// A BGP status field: marks, status codes, path-type letters and single or
// double blanks between them ("*>i", "* >", "*  ec", "d e", "*|e", "  l",
// "r>i", "h", "rmi").
const std::string kStatusField =
    R"(((?:[*>|=#]|[sdhrSmbfxa]{1,2}[icel]?(?![A-Za-z])|[A-Za-z](?![A-Za-z]{2})))"
    R"((?:[*>|=#A-Za-z]|[ ]{1,2}(?=[*>|=#A-Za-z]))*+))";

const std::string kJunosRoute = kIndent + "()" + kAddress + kLength;
// What follows the next hop of a receive- or advertising-protocol table: a
// number (MED, local preference, an AS), an AS path's bracket, or the origin
// alone; not an interface, as a CEF or FIB dump prints there.
const std::string kJunosPathTail = R"((?=[ \t]++(?:\d|\[|[IE?](?:[ \t]|$))))";

// An IPv6 network as devices print it, in any letter case, possibly ending in
// a dotted quad ("::ffff:10.1.1.0"); whether it is one is checked when its
// route is made. Its length may have three digits.
const std::string kAddress6 =
    R"(((?:[0-9A-Fa-f]{0,4}:){2,8}(?:(?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f]{1,4})?))";
const std::string kLength6 = R"((\/\d{1,3}))";
const std::string kPrefix6 = kAddress6 + kLength6 + kRouteEnd;
const std::string kJunosRoute6 = kIndent + "()" + kPrefix6;
// A next hop of either family.
const std::string kAnyAddress = R"((?:(?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f]{0,4}:[0-9A-Fa-f:.]*))";

// IPv6 route codes: IOS "OE2", "ON1", "NDp", "LC", IOS-XR "i L2", Arista
// "B E", "O3"; never the word "via" of a next-hop line.
const std::string kCodeField6 =
    R"(((?!via\b)[A-Za-z]{1,3}\d?(?:[*>%+&=]{1,3}[A-Za-z]{0,2}\d?)?(?!\w))"
    R"((?:[ \t]{1,8}(?:IA|ia|N[12]|E[12]?|L[12]|su|[IBOAp]|[*>%+&=]{1,3})(?![\w*>%+&=])){0,2}))";

// A BGP status field before an IPv6 network, glued to it or not: marks, then
// at most one path-type letter ("*>i", "* i", "*>e", "d e", "*= ", "*>").
const std::string kStatusField6 =
    R"(((?:[*>|=#]|[sdhrSm](?=[ *>|=]))(?:[*>|=#]|[ ]{1,2}(?=[*>|=#A-Za-z?]))*+)"
    R"((?:[A-Za-z]{2}(?=[ \t])|[ierlcxa?])?|[ilre?](?=[0-9A-Fa-f:])))";

// A Nokia SR OS BGP path's flag: status codes, then the origin code ("u*>i",
// "*i", "?"); and its local preference and MED, numbers or words.
const std::string kSrosFlags = "usdhlxbpw*>ie?";
const std::string kSrosFlag = R"([usdhlxbpw*>]{0,6}[ie?])";
const std::string kSrosNumbers = R"([ \t]++(?:\d++|None|n/a)[ \t]++(?:\d++|None|n/a)[ \t]*+$)";
// The last letters of those numbers: digits, "None" and "n/a".
const char kSrosLastChars[] = "0123456789ea";
// What no other BGP table prints after a path's network: the two SR OS
// numbers alone.
const std::string kNotSrosPath = "(?!" + kSrosNumbers + ")";

const std::string kDigits = "0123456789";
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

std::span<const Layout> layouts() {
  using F = Family;
  using C = UnprintedLength;
  static const Layout rows[] = {
      {"P 10.1.1.0/24, 1 successors, FD is 28160", "EIGRP", F::kEigrpTopology, readEigrpEntry,
       CharSet("PAUQRrs"), Regex(kIndent + "([PAUQRrs])[ \\t]++" + kAddress + kLength + ".+FD is"),
       C::kPrinted, false, false, false},
      {"P 2001:DB8:3::/64, 1 successors, FD is 281600", "EIGRP", F::kEigrpTopology, readEigrpEntry,
       CharSet("PAUQRrs"), Regex(kIndent + "([PAUQRrs])[ \\t]++" + kPrefix6 + ".+FD is"),
       C::kPrinted, false, false, true},
      // A stub link; its mask on the line below.
      {"  (Link ID) Network/subnet number: 10.1.1.0", "OSPF_DB", F::kOspfDatabase,
       readOspfDatabaseEntry, CharSet("("),
       Regex(kIndent + R"(()\(Link ID\)[ \t]+Network/subnet number:[ \t]*)" + kAddress +
                 R"(()[ \t]*$)",
             true),
       C::kMaskBelow, false, false, false},
      {"*>  10.1.1.0/24, Intra, cost 2, area 0", "OSPF", F::kOspfRib, readOspfRibEntry,
       CharSet("*"), Regex(kIndent + R"((\*>?)[ \t]++)" + kAddress + kLength + ".+cost"),
       C::kPrinted, false, false, false},
      // Redistribution.
      {"10.20.0.0/24, type 2, metric 20, tag 0, from connected", "OSPF", F::kOspfRib,
       readOspfRibEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + R"(, type \d, metric \d)"), C::kPrinted, false,
       false, false},
      // Selected, or rejected ("r") or queued ("q").
      {"C>* 10.1.1.0/24 is directly connected, eth0\n"
       "Or  10.1.2.0/24 [110/20] via 10.0.0.1, eth0",
       "FRR_RIB", F::kRouteTable, readRouteTableEntry, CharSet(kLetters),
       Regex(kIndent + kFrrCode + R"([ \t]*+)" + kAddress + kLength + kRouteEnd), C::kPrinted, true,
       false, false},
      {"B>*2064:100::3/128 [20/0] via fc00::6, PortChannel0005, 1d11h34m", "FRR_RIB",
       F::kRouteTable, readRouteTableEntry, CharSet(kLetters),
       Regex(kIndent + kFrrCode + R"([ \t]*+)" + kPrefix6), C::kPrinted, true, false, true},
      {"O E2     10.1.3.0/24 [110/20] via 10.1.1.2, 00:01:02, GigabitEthernet0/1\n"
       "C        171.69.232.32 255.255.255.240 is directly connected, Ethernet0",
       "RIB", F::kRouteTable, readRouteTableEntry, CharSet(kLetters),
       Regex(kIndent + kCodeField + "[ \\t]++" + kAddress + "(?:" + kLength + "|[ \\t]+" + kMask +
             ")?" + kRouteEnd + kRouteTableTail),
       C::kSubnetted, true, false, false},
      {"OE2 2001:DB8:5::/64 [110/20]\n"
       "C    2001:db8:1::/127 is directly connected,",
       "RIB", F::kRouteTable, readRouteTableEntry, CharSet(kLetters),
       Regex(kIndent + kCodeField6 + "[ \\t]++" + kPrefix6 +
             R"((?=[ \t]*$|[ \t]+\[|[ \t]+is[ \t]|[ \t]+via[ \t]|,))"),
       C::kPrinted, true, false, true},
      {"Routing entry for 10.1.1.0/24", "RIB", F::kRouteTable, readRouteDetailEntry, CharSet("R"),
       Regex(kIndent + "()Routing entry for " + kAddress + kLength + "?" + kRouteEnd),
       C::kSubnetted, false, false, false, true},
      {"Routing entry for 2001:DB8:400:4::4:1/128", "RIB", F::kRouteTable, readRouteDetailEntry,
       CharSet("R"), Regex(kIndent + "()Routing entry for " + kPrefix6), C::kPrinted, false, false,
       true, true},
      {"10.1.4.0/24, ubest/mbest: 1/0", "NXOS_RIB", F::kNxosTable, readNxosEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + R"(, (?:ubest/mbest:|\d+ ucast next-hop))"),
       C::kPrinted, false, false, false},
      {"2001:db8:cdc9:144::/64, ubest/mbest: 1/0", "NXOS_RIB", F::kNxosTable, readNxosEntry,
       CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "()" + kPrefix6 + R"(, (?:ubest/mbest:|\d+ ucast next-hop))"), C::kPrinted,
       false, false, true},
      // RIP.
      {">2001:db8:1:2::/64 next-hops 0", "NXOS_RIB", F::kNxosTable, readNxosRipEntry,
       CharSet(">" + kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "(>?)" + kPrefix6 + " next-hops \\d"), C::kPrinted, false, false, true},
      // PAN-OS; before the Junos rows, whose receive-protocol row would read its
      // next hop. Lines of one destination (ECMP paths, inactive routes) are
      // one route.
      {"0.0.0.0/0          10.0.0.1        10     A S              ethernet1/1\n"
       "10.9.0.0/16        10.0.0.9        20       S",
       "PANOS_RIB", F::kPanosTable, readPanosEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + kRouteEnd + kPanosColumns + kPanosFlags),
       C::kPrinted, true, false, false},
      {"2001:db8::/64      ::              0      A C              ethernet1/2", "PANOS_RIB",
       F::kPanosTable, readPanosEntry, CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "()" + kPrefix6 + kPanosColumns + kPanosFlags), C::kPrinted, true, false,
       true},
      // ProCurve; before the Junos rows, whose receive-protocol row would read an
      // address in the gateway column as a next hop.
      {"  10.0.0.0/24        DEFAULT_VLAN    1    connected            1          0",
       "PROCURVE_RIB", F::kProcurveTable, readProcurveEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + kRouteEnd + kProcurveColumns), C::kPrinted,
       false, false, false},
      // ArubaOS-Switch IPv6: "Dest : prefix  Type : static", its gateway below.
      {"Dest : 2001:db8:a03:e102::/64                   Type : connected", "PROCURVE_RIB",
       F::kProcurveTable, readProcurveFieldsEntry, CharSet("D"),
       Regex(kIndent + R"(()Dest[ \t]*+:[ \t]*+)" + kPrefix6 + R"([ \t]++Type[ \t]*+:)"),
       C::kPrinted, false, false, true},
      {"10.1.8.0/24        *[BGP/170] 1d 02:03:04, localpref 100", "JBGP", F::kJunosRoute,
       readJunosEntry, CharSet(kDigits), Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[BGP/)"),
       C::kPrinted, false, false, false},
      {"2001:db8:1::/127   *[BGP/170] 2d 04:05:35, MED 0, localpref 100", "JBGP", F::kJunosRoute,
       readJunosEntry, CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kJunosRoute6 + R"([ \t]*+[*+@#-]?\[BGP/)"), C::kPrinted, false, false, true},
      {"2001:db8:5::/64    *[OSPF3/10] 00:10:11, metric 2", "JOSPF", F::kJunosRoute, readJunosEntry,
       CharSet(kDigits + "abcdefABCDEF:"), Regex(kJunosRoute6 + R"([ \t]*+[*+@#-]?\[OSPF)"),
       C::kPrinted, false, false, true},
      // show ospf3 route.
      {"2001::4/128          Intra Network    IP   1", "JOSPF", F::kJunosRoute, readJunosEntry,
       CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kJunosRoute6 +
             R"([ \t]++(?:Intra|Inter|Ext1|Ext2|NSSA1|NSSA2)[ \t]++\w+[ \t]++\w+[ \t]++\d)"),
       C::kPrinted, false, false, true},
      {"2001:db8:1::4/127  *[Direct/0] 3d 06:52:09", "JRIB", F::kJunosRoute, readJunosEntry,
       CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kJunosRoute6 + R"([ \t]*+[*+@#-]?\[[A-Za-z][\w-]*/)"), C::kPrinted, false, false,
       true},
      // IOS-XR prints a "From" column, "Local" or an address, after its next hop.
      {"* 2001:db8:1::2/127       ::ffff:10.0.1.2      0       100        ?", "JBGP",
       F::kJunosRoute, readJunosEntry, CharSet("*" + kDigits + "abcdefABCDEF:"),
       Regex(
           kIndent + R"((\*[ ]|))" + kPrefix6 + R"([ \t]++(?:)" + kAnyAddress +
           R"(|Self)(?=[ \t]|$)(?![ \t]+(?:Local|(?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f]*:[0-9A-Fa-f:]*)(?:[ \t]|$)))"),
       C::kPrinted, false, false, true},
      // Terse.
      {"* ? 2001:db8::/64      D   0                       >ge-0/0/0.0", "JRIB", F::kJunosRoute,
       readJunosEntry, CharSet("*?VIUN"),
       Regex(kIndent + R"((\*?[ ]?[?VIUN]?)[ \t]++)" + kPrefix6 + R"([ \t]++[A-Z][ \t]++\d)"),
       C::kPrinted, false, false, true},
      {"10.1.9.0/24        *[OSPF/10] 00:10:11, metric 2", "JOSPF", F::kJunosRoute, readJunosEntry,
       CharSet(kDigits), Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[OSPF)"), C::kPrinted, false, false,
       false},
      {"10.1.7.0/24        *[Static/5] 2w1d 03:04:05", "JRIB", F::kJunosRoute, readJunosEntry,
       CharSet(kDigits), Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[[A-Za-z][\w-]*/)"), C::kPrinted,
       false, false, false},
      // Advertising-protocol and receive-protocol tables.
      {"* 10.1.2.0/24            Self                 I\n"
       "  10.1.2.0/24            10.0.0.2      100    I",
       "JBGP", F::kJunosRoute, readJunosEntry, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength +
             R"([ \t]++(?:(?:\d{1,3}\.){3}\d{1,3}|Self)(?![\w.]))" + kJunosPathTail),
       C::kPrinted, false, false, false},
      // Terse.
      {"* ? 10.1.2.0/24        D   0                       >ge-0/0/0.0", "JRIB", F::kJunosRoute,
       readJunosEntry, CharSet("*?VIUN"),
       Regex(kIndent + R"((\*?[ ]?[?VIUN]?)[ \t]++)" + kAddress + kLength +
             R"([ \t]++[A-Z][ \t]++\d)"),
       C::kPrinted, false, false, false},
      // Detail and extensive: a destination's routes below it, a field a line.
      {"10.1.2.0/24 (1 entry, 1 announced)\n172.16.1.0/24 (2 entries, 1 announced)", "JRIB",
       F::kJunosRoute, readJunosDetailEntry, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength + R"([ \t]++\(\d+ entr)"), C::kPrinted,
       false, false, false, false, ")"},
      {"2001:db8:1::/64 (1 entry, 1 announced)", "JRIB", F::kJunosRoute, readJunosDetailEntry,
       CharSet("*" + kDigits + "abcdefABCDEF:"),
       Regex(kIndent + R"((\*[ ]|))" + kPrefix6 + R"([ \t]++\(\d+ entr)"), C::kPrinted, false,
       false, true, false, ")"},
      // Any other line that begins with a prefix.
      {"10.1.2.0/24        Reject", nullptr, F::kJunosRoute, readJunosEntry, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength + R"((?=[ \t]|$))"), C::kPrinted, false,
       false, false},
      {"2001:db8::/64      Reject", nullptr, F::kJunosRoute, readJunosEntry,
       CharSet("*" + kDigits + "abcdefABCDEF:"),
       Regex(kIndent + R"((\*[ ]|))" + kPrefix6 + R"((?=[ \t]|$|\*?\[))"), C::kPrinted, false,
       false, true},
      {"*>i 10.1.6.0/24      10.1.1.2                 0    100      0 i", "BGP", F::kBgpTable,
       readBgpEntry, CharSet("*>|=#" + kLetters),
       Regex(kIndent + kStatusField + "[ \\t]*+" + kAddress + kLength + "?" + kBlankOrEnd +
             kNotNextHop + kNotSrosPath),
       C::kClassful, true, true, false},
      {"*>i 2001:DB8:1::/64   2001:DB8:2::2   0   100   0 ?\n"
       "*>e122:122::122:122/128",
       "BGP", F::kBgpTable, readBgpEntry, CharSet("*>|=#sdhrSmile?"),
       Regex(kIndent + kStatusField6 + "[ \\t]*+" + kPrefix6 + kBlankOrEnd + kNotSrosPath),
       C::kPrinted, true, false, true},
      // Nokia SR OS "show router bgp routes": each path its flag (the origin
      // code last), network, local preference and MED, its next hop and AS
      // path on the lines below.
      {"u*>i  10.10.55.0/24                                      100         20\n"
       "?     88.88.88.88/29                                     n/a         50",
       "BGP", F::kBgpTable, readSrosBgpTableEntry, CharSet(kSrosFlags),
       Regex(kIndent + "(" + kSrosFlag + R"()[ \t]++)" + kAddress + kLength + kSrosNumbers),
       C::kPrinted, false, false, false, false, kSrosLastChars},
      {"u*>i  2001:db8:5::/64                                    100         None", "BGP",
       F::kBgpTable, readSrosBgpTableEntry, CharSet(kSrosFlags),
       Regex(kIndent + "(" + kSrosFlag + R"()[ \t]++)" + kPrefix6 + kSrosNumbers), C::kPrinted,
       false, false, true, false, kSrosLastChars},
      // No status.
      {"          1000:3000:1::201/128   2000::201   0   -   100   0   65000 i", nullptr,
       F::kBgpTable, readBgpEntry, CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "()" + kPrefix6 + "[ \\t]++" + kAnyAddress + kBlankOrEnd), C::kPrinted, true,
       false, true},
      // No status: not valid.
      {"     10.6.0.0/16      10.1.1.3        0    100      0 i", nullptr, F::kBgpTable,
       readBgpEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + R"([ \t]++(?:\d{1,3}\.){3}\d{1,3})" +
             kBlankOrEnd),
       C::kPrinted, true, false, false},
      // VPN tables.
      {"* >      RD: 10.0.0.31:5001 IPv4 prefix 50.10.31.0/24", "BGP", F::kBgpTable, readBgpEntry,
       CharSet("*>|=#" + kLetters),
       Regex(kIndent + kStatusField + R"([ \t]*+RD: [\w.:]+ IPv4 prefix )" + kAddress + kLength +
             kRouteEnd),
       C::kPrinted, true, true, false},
      {"* >      RD: 65000:1 IPv6 prefix 2001:db8:53::/64", "BGP", F::kBgpTable, readBgpEntry,
       CharSet("*>|=#" + kLetters),
       Regex(kIndent + kStatusField + R"([ \t]*+RD: [\w.:]+ IPv6 prefix )" + kPrefix6), C::kPrinted,
       true, true, true},
      // Comware, and Huawei VRP with its flags column.
      {"10.3.10.0/24        OSPF   10   2            10.20.1.254     Vlan1\n"
       "    10.1.1.0/24  Direct  0    0           D   10.1.1.1        GigabitEthernet0/0/1",
       "VRP_RIB", F::kVrpTable, readVrpEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + kRouteEnd + kVrpColumns), C::kPrinted, false,
       false, false},
      // Huawei VRP and Comware IPv6, a field a line or two.
      {" Destination  : 2001:db8:1::                   PrefixLength : 64", "VRP_RIB", F::kVrpTable,
       readVrpFieldsEntry, CharSet("D"),
       Regex(kIndent + R"(()Destination[ \t]*+:[ \t]*+)" + kAddress6 +
             R"([ \t]++PrefixLength[ \t]*+:[ \t]*+(\d{1,3})(?!\d))"),
       C::kApart, false, false, true},
      {"Destination: 2001:db8:2::/64                   Protocol  : Static", "VRP_RIB", F::kVrpTable,
       readVrpFieldsEntry, CharSet("D"),
       Regex(kIndent + R"(()Destination[ \t]*+:[ \t]*+)" + kPrefix6 + R"([ \t]++Protocol[ \t]*+:)"),
       C::kPrinted, false, false, true},
      // Huawei VRP "display ip routing-table verbose": the destination alone
      // on its line, the route's fields below it.
      {"Destination: 10.1.3.0/24\n       Destination: 22.22.22.22/32          ", "VRP_RIB",
       F::kVrpTable, readVrpFieldsEntry, CharSet("D"),
       Regex(kIndent + R"(()Destination[ \t]*+:[ \t]*+)" + kAddress + kLength + R"([ \t]*+$)"),
       C::kPrinted, false, false, false},
      // SR OS; the next hop and metric on the line below.
      {"1.0.4.0/24                                  Remote  BGP       01h28m04s  170", "SROS_RIB",
       F::kSrosTable, readSrosEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + kRouteEnd + kSrosColumns), C::kPrinted, true,
       false, false},
      {"2001:db8::/64                               Local   Local     05d02h11m  0", "SROS_RIB",
       F::kSrosTable, readSrosEntry, CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "()" + kPrefix6 + kSrosColumns), C::kPrinted, true, false, true},
      // SR OS extensive.
      {"Dest Prefix             : 1.0.4.0/24", "SROS_RIB", F::kSrosTable, readSrosExtensiveEntry,
       CharSet("D"),
       Regex(kIndent + R"(()Dest Prefix[ \t]*:[ \t]*)" + kAddress + kLength + kRouteEnd),
       C::kPrinted, false, false, false},
      {"Dest Prefix             : 2001:db8::/64", "SROS_RIB", F::kSrosTable, readSrosExtensiveEntry,
       CharSet("D"), Regex(kIndent + R"(()Dest Prefix[ \t]*:[ \t]*)" + kPrefix6), C::kPrinted,
       false, false, true},
      // SR OS BGP detail: a path's original and modified attributes each print
      // the prefix.
      {"Network        : 2.100.0.0/30", "SROS_BGP", F::kSrosTable, readSrosBgpDetailEntry,
       CharSet("N"),
       Regex(kIndent + R"(()Network[ \t]*+:[ \t]*+)" + kAddress + kLength + kRouteEnd +
             R"([ \t]*$)"),
       C::kPrinted, false, false, false, true},
      {"Network        : 2001:db8::/64", "SROS_BGP", F::kSrosTable, readSrosBgpDetailEntry,
       CharSet("N"), Regex(kIndent + R"(()Network[ \t]*+:[ \t]*+)" + kPrefix6 + R"([ \t]*$)"),
       C::kPrinted, false, false, true, true},
      // MikroTik RouterOS tables, v7 and v6, and the detail form.
      {"0   AS+ 192.168.2.0/24   10.155.125.1  1\n"
       "  DAo 172.16.1.0/24     192.168.1.1%ipip-tunnel2@custB       110",
       "MIKROTIK_RIB", F::kMikrotikTable, readMikrotikEntry, CharSet(kDigits + kLetters + "+"),
       Regex(kMikrotikFlags + kAddress + kLength + kMikrotikTail), C::kPrinted, true, false, false},
      {"Ac  fe80::%ether1/64            ether1            ipv6   0     10      ether1",
       "MIKROTIK_RIB", F::kMikrotikTable, readMikrotikEntry, CharSet(kDigits + kLetters + "+"),
       Regex(kMikrotikFlags + kMikrotikPrefix6 + kMikrotikTail), C::kPrinted, true, false, true},
      {"0 A S dst-address=0.0.0.0/0 gateway=10.155.107.1 distance=1 scope=30", "MIKROTIK_RIB",
       F::kMikrotikTable, readMikrotikEntry, CharSet(kDigits + kLetters + "+"),
       Regex(kMikrotikFlags + R"((?:[\w.-]++=\S*+[ \t]++){0,4}dst-address=)" + kAddress + kLength),
       C::kPrinted, false, false, false},
      {" Ag + afi=ip6 contribution=active dst-address=::/0 routing-table=main", "MIKROTIK_RIB",
       F::kMikrotikTable, readMikrotikEntry, CharSet(kDigits + kLetters + "+"),
       Regex(kMikrotikFlags + R"((?:[\w.-]++=\S*+[ \t]++){0,4}dst-address=)" + kMikrotikPrefix6),
       C::kPrinted, false, false, true},
      // AOS-CX; a "via" line below for each next hop.
      {"10.0.0.0/24, vrf default\n"
       "20.0.0.0/24,  1 unicast next-hops",
       "AOSCX_RIB", F::kAoscxTable, readAoscxEntry, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + kRouteEnd + kAoscxTail), C::kPrinted, false,
       false, false},
      {"1000::/64, vrf red\n"
       "114::/124, blackhole",
       "AOSCX_RIB", F::kAoscxTable, readAoscxEntry, CharSet(kDigits + "abcdefABCDEF:"),
       Regex(kIndent + "()" + kPrefix6 + kAoscxTail), C::kPrinted, false, false, true},
      // EXOS; "Default Route" needs neither dot nor slash. Lines of one
      // destination are one route.
      {"#s   Default Route      192.168.7.1     1    UG---S-um--f- vlan34     18d:21h:29m:5s\n"
       "#d   10.0.0.0/24        10.0.0.1        1    U------um--f- vlan2001   18d:21h:29m:51s",
       "EXOS_RIB", F::kExosTable, readExosEntry, CharSet("#*@abcdefghijklmnopqrstuvwxyz"),
       Regex(kExosOrigin + R"((Default(?= Route)|(?:\d{1,3}\.){3}\d{1,3}(?=/))(\/\d{1,2})?)" +
             kRouteEnd + "(?: Route)?" + kExosColumns),
       C::kHost, true, false, false},
      // ScreenOS.
      {"*         8          0.0.0.0/0         eth0/0      10.1.1.254   S   20      1     Root\n"
       "          3        10.1.1.0/24         eth0/0         0.0.0.0   C    0      0     Root",
       "SCREENOS_RIB", F::kScreenosTable, readScreenosEntry, CharSet("*" + kDigits),
       Regex(kScreenosId + kAddress + kLength + kRouteEnd + kScreenosColumns +
             R"((?:\d{1,3}\.){3}\d{1,3})" + kScreenosTail),
       C::kPrinted, false, false, false},
      {"*        12     2001:db8:1::/64         eth0/1              ::   C    0      0     Root",
       "SCREENOS_RIB", F::kScreenosTable, readScreenosEntry, CharSet("*" + kDigits),
       Regex(kScreenosId + kPrefix6 + kScreenosColumns + kAnyAddress + kScreenosTail), C::kPrinted,
       false, false, true},
      // Linux ip route.
      {"default via 10.0.0.1 dev eth0 proto dhcp metric 100\n"
       "broadcast 10.0.0.255 dev eth0 table local proto kernel scope link src 10.0.0.1",
       "LINUX_RIB", F::kLinuxTable, readLinuxEntry, CharSet(kDigits + "dlubmapnt"),
       Regex(kIndent + kLinuxType + R"((default|(?:\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?)" +
             kLinuxTail),
       C::kHost, true, false, false},
      // ip -6 route.
      {"2001:db8::/64 dev eth0 proto kernel metric 256 pref medium\n"
       "default via fe80::1 dev eth0 proto ra metric 1024",
       "LINUX_RIB", F::kLinuxTable, readLinuxEntry, CharSet(kDigits + "abcdefABCDEF:dlubmapnt"),
       Regex(kIndent + kLinuxType + "(default|" + kAddress6.substr(1, kAddress6.size() - 2) + ")" +
             R"((\/\d{1,3})?)" + kLinuxTail),
       C::kHost, true, false, true},
      {"BGP routing table entry for 10.1.6.0/24, version 5", "BGP", F::kBgpTable, readBgpEntry,
       CharSet("B"),
       Regex(kIndent + R"(()BGP routing table entry for (?:[\d.]+:\d+:)?)" + kAddress + kLength +
             "?" + kRouteEnd),
       C::kClassful, false, false, false},
      {"BGP routing table entry for 2003::/19, version 5", "BGP", F::kBgpTable, readBgpEntry,
       CharSet("B"),
       Regex(kIndent + R"(()BGP routing table entry for (?:[\d.]+:\d+:)?)" + kPrefix6), C::kPrinted,
       false, false, true},
  };
  return rows;
}

bool readsBareLines(const Layout& layout) {
  return layout.unprintedLength == UnprintedLength::kHost ||
         layout.unprintedLength == UnprintedLength::kApart;
}

bool matchesLayout(const Layout& layout, std::string_view line, const LineTraits& traits,
                   Match* match) {
  if (!layout.firstChars.has(traits.first())) return false;
  if (layout.lastChars != nullptr) {
    size_t last = line.find_last_not_of(" \t");
    if (last == std::string_view::npos ||
        std::string_view(layout.lastChars).find(line[last]) == std::string_view::npos) {
      return false;
    }
  }
  // An IPv4 row reads a dotted address; an IPv6 one a colon and a slash;
  // but a row of host routes and "default".
  if (!readsBareLines(layout) && (layout.ipv6 ? !traits.mayHoldIpv6Prefix() : !traits.hasDot())) {
    return false;
  }
  if (!finds(layout.pattern, line, match)) return false;
  if (!layout.checkStatusField) return true;
  // Status codes that may stand alone: suppressed, damped, history,
  // RIB-failure, stale; with others before a path-type letter ("rmi").
  static const CharSet kAloneCodes("sdhrS");
  static const CharSet kCodes("sdhrSmbfxa");
  std::string_view field = match->group(1);
  size_t letters = 0;
  // The letters in a row so far are status codes.
  bool codes = true;
  bool mark = false;
  for (char c : field) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter) {
      letters = 0;
      codes = true;
    } else if (++letters > 3 || (letters == 3 && !codes)) {
      return false;
    } else {
      codes = codes && kCodes.has(c);
    }
    if (c == '*' || c == '>' || c == '|' || c == '=') mark = true;
  }
  // A path-type letter glued to the network stands for a status, and so
  // does a status code that stands in place of the valid mark.
  return mark || (letters > 0 && match->end(1) == match->start(2)) ||
         (!field.empty() && kAloneCodes.has(field.front()));
}

EntryReader readerOf(Family family, std::string_view line) {
  // Looked up for every route of the nine patterns: each family's first
  // reader and its IPv4 rows that name another (the nine read IPv4 routes
  // only), found once.
  struct Readers {
    EntryReader first = nullptr;
    std::vector<const Layout*> others;
  };
  static const auto families = [] {
    std::array<Readers, static_cast<size_t>(Family::kCount)> readers{};
    for (const Layout& row : layouts()) {
      Readers& family = readers[static_cast<size_t>(row.family)];
      if (family.first == nullptr) family.first = row.read;
      if (row.read != family.first && !row.ipv6) family.others.push_back(&row);
    }
    return readers;
  }();
  const Readers& readers = families[static_cast<size_t>(family)];
  if (!readers.others.empty()) {
    LineTraits traits(line);
    Match m;
    for (const Layout* row : readers.others) {
      if (matchesLayout(*row, line, traits, &m)) return row->read;
    }
  }
  return readers.first;
}

Family familyOf(std::string_view tag) {
  for (const Layout& row : layouts()) {
    if (row.tag != nullptr && tag == row.tag) return row.family;
  }
  return Family::kNone;
}

std::string_view echoedCommand(std::string_view line) {
  // Plain loops: the test runs on every line of a capture.
  static const CharSet kPromptWord(kLetters + kDigits + "_.@()/:~-");
  // A prompt stands at the start of its line, or nearly.
  size_t i = 0;
  while (i < line.size() && i < 8 && (line[i] == ' ' || line[i] == '\t')) ++i;
  size_t begin = i;
  // Huawei VRP and Comware enclose their prompt: "<HUAWEI>", "[~HUAWEI]".
  char close = 0;
  if (i < line.size() && (line[i] == '<' || line[i] == '[')) {
    close = line[i] == '<' ? '>' : ']';
    ++i;
    if (close == ']' && i < line.size() && (line[i] == '~' || line[i] == '*')) ++i;
    begin = i;
  }
  while (i < line.size() && kPromptWord.has(line[i])) ++i;
  if (i == line.size()) return {};
  char mark = line[i];
  if (close != 0 ? mark != close || i == begin
                 : mark != '#' && mark != '>' && mark != '$' && mark != '%') {
    return {};
  }
  // A prompt without a name: a root shell's "# " or a user's "$ ".
  if (i == begin && (mark == '>' || mark == '%')) return {};
  ++i;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  // A configuration mode runs it after "do" (IOS) or "run" (VyOS, Junos).
  for (std::string_view word : {"do", "run"}) {
    size_t end = i + word.size();
    if (end < line.size() && line.substr(i, word.size()) == word &&
        (line[end] == ' ' || line[end] == '\t')) {
      i = end;
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    }
  }
  size_t command = i;
  // "sh", "sho" or "show", or behind an enclosed prompt "dis" to "display",
  // then a blank.
  std::string_view word = close != 0 ? "display" : "show";
  size_t least = close != 0 ? 3 : 2;
  size_t length = 0;
  while (i + length < line.size() && length < word.size() &&
         (line[i + length] | 0x20) == word[length]) {
    ++length;
  }
  i += length;
  if (length < least || i == line.size() || (line[i] != ' ' && line[i] != '\t')) return {};
  size_t end = line.size();
  while (line[end - 1] == ' ' || line[end - 1] == '\t') --end;
  return line.substr(command, end - command);
}

bool showsForwardingOrCounts(std::string_view command) {
  // A word, or an abbreviation of it of at least `least` letters.
  static constexpr std::pair<std::string_view, size_t> kWords[] = {
      {"cef", 3},       {"fib", 3},     {"forwarding", 10}, {"forwarding-table", 16},
      {"adjacency", 9}, {"summary", 3}, {"statistics", 4}};
  size_t at = 0;
  while (at < command.size()) {
    size_t end = command.find_first_of(" \t", at);
    if (end == std::string_view::npos) end = command.size();
    std::string_view word = command.substr(at, end - at);
    for (const auto& [name, least] : kWords) {
      if (word.size() >= least && word.size() <= name.size() &&
          std::equal(word.begin(), word.end(), name.begin(),
                     [](char a, char b) { return (a | 0x20) == b; })) {
        return true;
      }
    }
    at = end + 1;
  }
  return false;
}

const Regex& linkDataMask() {
  static const Regex mask(
      kIndent + R"(\(Link Data\)[ \t]+Network Mask:[ \t]*)" + kMask + R"([ \t]*$)", true);
  return mask;
}

const Regex& subnettedHeader() {
  static const Regex header(kIndent + R"((?:\d{1,3}\.){3}\d{1,3}(?:(\/\d{1,2})|[ \t]+)" + kMask +
                            R"()[ \t]+is[ \t]+(?:variably[ \t]+)?subnetted)");
  return header;
}
