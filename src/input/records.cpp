#include "input/records.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>

#include "common/big_vector.h"
#include "common/kept_text.h"
#include "common/regex.h"
#include "input/bgp_entries.h"
#include "input/entry_text.h"
#include "input/firewall_entries.h"
#include "input/layouts.h"
#include "input/switch_entries.h"
#include "input/table_frames.h"
#include "input/unread.h"
#include "input/vendor_entries.h"

namespace {

// The lines that name the table of the routes below them: group 1 is the
// name, "default" for the global table.
std::span<const Regex> tableHeaders() {
  static const Regex rows[] = {
      // Routing Table: CUST      Routing Tables: vpn1   (Huawei VRP: "Public" global;
      // its IPv6 table "Routing Table : Public")
      Regex(R"(^[ \t]*Routing Tables?[ \t]?: (\S+))"),
      // Route Table (Router: Base)   Route Table (Service: 100)   (Nokia SR OS: the
      // base router the global table, a service its own)
      Regex(R"(^[ \t]*Route Table \((?:Router: Base|Service: ([^)\s]+))\))"),
      // VIRTUAL ROUTER: default (id 1)    (PAN-OS)
      Regex(R"(^[ \t]*VIRTUAL ROUTER: (\S+))"),
      // IPv4 Dest-Routes for <trust-vr> (4 entries)    (ScreenOS)
      Regex(R"(^[ \t]*IPv[46] Dest-Routes for <([^>]+)>)"),
      // VRF: CUST          VRF name: CUST
      Regex(R"(^[ \t]*VRF(?: name)?: (\S+?),?(?:[ \t]|$))"),
      // IP Route Table for VRF "CUST"      IPv6 Routing Table for VRF "CUST"
      Regex(R"x(IP(?:v6)? Rout(?:e|ing) Table for VRF "([^"]+)")x"),
      // Routing table for VRF=2    (FortiGate; VRF 0 the global table)
      Regex(R"(^[ \t]*Routing table for VRF=(?:0(?!\d)|(\d+)))"),
      // IPv6 Routing Table - CUST - 6 entries
      Regex(R"(^[ \t]*IPv6 Routing Table - (\S+) - )"),
      // Process Name "rip-1" VRF "CUST"   (NX-OS RIP)
      Regex(R"x(^[ \t]*Process Name "[^"]*" VRF "([^"]+)")x"),
      // VRF CUST:          IPv4 unicast VRF CUST:      IPv6 unicast VRF CUST:
      Regex(R"(^[ \t]*(?:IPv[46] unicast )?VRF (\S+?):[ \t]*$)"),
      // EIGRP-IPv4 Topology Table for AS(1)/ID(10.0.0.1) VRF(CUST)
      Regex(R"(Topology Table for .*VRF[( ]([^) ]+))"),
      // BGP routing table information for VRF CUST, address family IPv4 Unicast
      Regex(R"(BGP routing table information for VRF (\S+?)(?:,|[ \t]*$))"),
      // Route Distinguisher: 65000:1 (default for vrf CUST), NX-OS's
      // Route Distinguisher: 65000:1    (VRF CUST), or no name
      Regex(R"(Route Distinguisher: \S+ \(default for vrf (\S+)\))"),
      Regex(R"(Route Distinguisher: \S+[ \t]+\(VRF ([^)\s]+)\))"),
      Regex(R"(Route Distinguisher: (\S+)[ \t]*$)"),
  };
  return rows;
}

// Arista VPN tables: "* >  RD: 65000:1 IPv4 prefix 10.1.0.0/16".
const Regex& entryDistinguisher() {
  static const Regex rx(R"(^[ \t]*[*>|=#A-Za-z ]*RD: (\S+) IPv[46] prefix )");
  return rx;
}

// Junos: "CUST.inet.0: 12 destinations, ...": the instance, "default" for
// inet.0 and inet6.0, and the whole name for the other tables of the master
// instance.
const Regex& junosTable() {
  static const Regex rx(R"(^[ \t]*(?:(\S+)\.)?(inet6?\.\d+): \d+ destinations)");
  return rx;
}

// The table that an echoed command shows until a header names one: the VRF
// it names ("show ip route vrf CUST", "show bgp vrf CUST ipv6 unicast"), or
// the global table, also for every VRF at once ("vrf all", "vrf *").
std::string_view echoedTable(std::string_view command) {
  // FRRouting's output joined to its echo says "vrf id 0": no VRF's name.
  // Huawei and Comware name it a VPN instance.
  static const Regex vrf(R"([ \t](?:vrf|vpn-instance)[ \t]+(?!id[ \t]+\d)(\S+))", true);
  Match m;
  if (!finds(vrf, command, &m)) return "default";
  std::string_view name = m.group(1);
  if (name == "*" || name == "all" || name == "ALL" || name == "all-vrfs") return "default";
  return name;
}

// The table that a RouterOS print command shows: the one its filter names
// ("[admin@r1] /ip/route> print where routing-table=custB"), or the global
// one; empty for any other line.
std::string_view routerOsTable(std::string_view line) {
  static const Regex print(R"(^\[[^\]]*\][^>]*>.*\bprint\b(?:.*\brouting-table=(\S+))?)");
  Match m;
  if (line.empty() || line[0] != '[' || !finds(print, line, &m)) return {};
  return m.group(1).empty() || m.group(1) == "main" ? "default" : m.group(1);
}

// True when the first character after the blanks may begin a header: a
// letter, or what begins a Junos table of a hidden or private instance
// ("__juniper_private1__.inet.0", ":vxlan.inet.0").
bool mayBeginHeader(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
    }
  }
  return false;
}

std::string tableOf(std::string_view line, bool* found) {
  // Every header holds one of these words: most lines are passed at once.
  *found = false;
  static constexpr std::string_view kWords[] = {"VRF",
                                                "Table",
                                                "inet.",
                                                "inet6.",
                                                "Distinguisher",
                                                "table information",
                                                "address family:",
                                                "ROUTER:",
                                                "Dest-Routes"};
  if (std::none_of(std::begin(kWords), std::end(kWords),
                   [line](std::string_view word) { return line.find(word) != line.npos; })) {
    return {};
  }
  Match m;
  *found = true;
  // "For address family: IPv4 Multicast": each address family of a BGP
  // listing starts from the global table.
  size_t begin = line.find_first_not_of(" \t");
  if (begin != line.npos && line.substr(begin).starts_with("For address family:")) {
    return "default";
  }
  for (const Regex& header : tableHeaders()) {
    if (finds(header, line, &m)) {
      bool global = m.group(1) == "Public" || m.group(1).empty();
      return global ? "default" : std::string(m.group(1));
    }
  }
  if (finds(junosTable(), line, &m)) {
    bool main = m.group(2) == "inet.0" || m.group(2) == "inet6.0";
    if (m.group(1).empty()) return main ? "default" : std::string(m.group(2));
    if (main) return std::string(m.group(1));
    return std::string(m.group(1)) + "." + std::string(m.group(2));
  }
  *found = false;
  return {};
}

// The protocol of an IOS, IOS-XR, Arista or FRRouting route code.
std::string_view routeTableProtocol(std::string_view code, bool arista, bool frr) {
  // The letters that begin the code ("i" of "i*L1", "O" of "O E2"), and the
  // code's second word ("B" of Arista's "A B").
  size_t end = 0;
  while (end < code.size() && std::isalpha(static_cast<unsigned char>(code[end]))) ++end;
  std::string_view first = code.substr(0, end);
  std::string_view second = trim(code.substr(end));
  if (first.empty()) return {};
  if (frr) {
    switch (first[0]) {
      case 'C':
        return "connected";
      case 'L':
        return "local";
      case 'S':
        return "static";
      case 'R':
        return "rip";
      case 'O':
        return "ospf";
      case 'I':
        return "isis";
      case 'B':
        return "bgp";
      case 'E':
        return "eigrp";
      case 'N':
        return "nhrp";
      default:
        return "other";
    }
  }
  if (first == "A") {
    // Arista's "A B" and "A O" aggregates.
    return second == "B" || second == "O" ? "aggregate" : "other";
  }
  if (first == "NG") return "static";
  if (first == "EX") return "eigrp";
  if (first.size() > 1 && first != "IA") {
    // Two-letter codes: Arista's DH, DP, RC, CL, IOS's Nd, Ni, No, and IOS
    // IPv6's OI, OE1, LC, HG, la, lr, NDp.
    if (first[0] == 'O') return "ospf";
    if (arista) return "other";
    if (first == "LC") return "local";
    if (first == "SI") return "static";
    if (first[0] == 'l') return "lisp";
    if (first[0] == 'H') return "nhrp";
    return "other";
  }
  switch (first[0]) {
    case 'C':
      return "connected";
    case 'L':
      return arista ? "other" : "local";
    case 'S':
    case 'U':
    case 'P':
      return "static";
    case 'R':
      return "rip";
    case 'B':
      return "bgp";
    case 'D':
      return "eigrp";
    case 'O':
      return "ospf";
    case 'i':
    case 'I':
      return "isis";
    case 'o':
      return "odr";
    case 'H':
    case 'G':
    case 'g':
      return "nhrp";
    case 'l':
      return "lisp";
    default:
      return "other";
  }
}

// The protocol of a Junos route's protocol word ("OSPF", "Direct").
std::string_view junosProtocol(std::string_view word) {
  if (word == "Direct") return "connected";
  if (word == "Local") return "local";
  if (word == "Static") return "static";
  if (word == "OSPF" || word == "OSPF3" || word == "L-OSPF") return "ospf";
  if (word == "IS-IS" || word == "L-ISIS") return "isis";
  if (word == "BGP") return "bgp";
  if (word == "Aggregate") return "aggregate";
  if (word == "RIP") return "rip";
  return "other";
}

// The protocol of an NX-OS path's source ("ospf-1", "direct", "bgp-100").
std::string_view nxosProtocol(std::string_view source) {
  std::string_view name = source.substr(0, source.find('-'));
  if (name == "direct") return "connected";
  for (std::string_view known :
       {"local", "static", "ospf", "bgp", "isis", "eigrp", "rip", "lisp"}) {
    if (name == known) return known;
  }
  return "other";
}

// [distance/metric] anywhere in a line.
const Regex& distanceMetric() {
  // ASA prints the distance alone where no metric applies ("[10]").
  static const Regex rx(R"(\[(\d+)(?:/(\d+))?\])");
  return rx;
}

void readDistanceMetric(std::string_view line, RouteRecord* record) {
  Match m;
  if (record->distance || !finds(distanceMetric(), line, &m)) return;
  record->distance = number(m.group(1));
  record->metric = number(m.group(2));
}

// "Routing entry for 10.1.1.0/24" (IOS, IOS-XR, FRRouting): the protocol,
// distance and metric of "Known via", a next hop for each descriptor line.
void readDetail(const Block& block, RouteRecord* record) {
  static const Regex known(R"(Known via "(\w+)[^"]*", distance (\d+), metric (\d+))");
  static const Regex connected(R"(^[ \t]*\*?[ \t]*directly connected,? (?:via )?([^\s,]+))");
  // "10.1.1.2, from 10.1.1.2, 00:00:12 ago, via Gi0/1"; IOS IPv6 "FE80::1, Vlan202".
  static const Regex descriptor(
      R"(^[ \t]*\*?[ \t]*)" + kHopAddress +
      R"((?=[, \t]|$)(?:.*\bvia ([^\s,]+)|,[ \t]*+(?!from\b)([A-Za-z][^\s,]*)[ \t]*$)?)");
  Match m;
  for (std::string_view line : block) {
    // A further detail of the prefix (another of its routes) is not this one.
    if (line.data() != block.front().data() && trim(line).starts_with("Routing entry for")) break;
    if (finds(known, line, &m)) {
      std::string_view source = m.group(1);
      record->code = source;
      record->protocol = "other";
      for (std::string_view name : kProtocols) {
        if (source == name) record->protocol = name;
      }
      record->distance = number(m.group(2));
      record->metric = number(m.group(3));
    } else if (finds(connected, line, &m)) {
      record->nextHops.push_back({"", std::string(m.group(1))});
    } else if (finds(descriptor, line, &m)) {
      std::string_view interface = m.group(2).empty() ? m.group(3) : m.group(2);
      record->nextHops.push_back({plainAddress(m.group(1)), std::string(interface)});
    }
  }
}

// FRRouting prints each protocol's route of a prefix on a line of its own:
// the lines from the selected one (">"), or else the first, to the next.
Block selectedRoute(const Block& block, std::string_view network) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < block.size(); ++i) {
    size_t at = printedNetworkAt(block[i], network);
    // The route's length follows its network: a host route's next hop can
    // print the same address (an IPv6 network is found with its length).
    size_t end = at + network.size();
    bool length = network.find(':') != std::string_view::npos ||
                  (end < block[i].size() && block[i][end] == '/');
    if (at != std::string_view::npos && at > 0 && block[i][at - 1] == ' ' && length &&
        block[i].substr(0, at).find_first_not_of(" \t*>=") != std::string_view::npos) {
      starts.push_back(i);
    }
  }
  if (starts.size() < 2) return block;
  size_t chosen = 0;
  for (size_t k = 0; k < starts.size(); ++k) {
    if (block[starts[k]].substr(0, printedNetworkAt(block[starts[k]], network)).find('>') !=
        std::string_view::npos) {
      chosen = k;
      break;
    }
  }
  size_t end = chosen + 1 < starts.size() ? starts[chosen + 1] : block.size();
  return Block(block.begin() + static_cast<std::ptrdiff_t>(starts[chosen]),
               block.begin() + static_cast<std::ptrdiff_t>(end));
}

// IOS, IOS-XR, Arista and FRRouting tables.
void readRouteTable(const Block& whole, bool arista, bool frr, RouteRecord* record) {
  if (trim(whole.front()).starts_with("Routing entry for")) {
    readDetail(whole, record);
    return;
  }
  std::string_view network = std::string_view(record->prefix).substr(0, record->prefix.find('/'));
  const Block block = selectedRoute(whole, network);
  // Arista EVPN: "via VTEP 10.0.0.22 VNI 1000 router-mac c4:07:78:0a:9f:31".
  static const Regex via(R"(\bvia (?:VTEP )?)" + kHopAddress + R"((?:[ \t]*\([^)]*\))?(.*)$)");
  // ASA: "connected by VPN (advertised), admin".
  static const Regex connected(R"(\b(?:directly connected|connected by VPN \(\w+\)),(.*)$)");
  // IOS IPv6: "via GigabitEthernet0/0, directly connected", "via Loopback0, receive".
  static const Regex viaInterface(
      R"(\bvia ([A-Za-z][^\s,%]*)(?:%\S*)?, (?:directly connected|receive))");
  static const Regex bracketsOnly(R"(\[\d+/\d+\](.*)$)");
  static const Regex summary(R"(\bis a summary,(.*)$)");
  // Check Point: "via 192.168.1.2, eth1, cost 11, age 234".
  static const Regex cost(R"(, cost (\d+))");
  std::string_view first = block.front();
  size_t at = printedNetworkAt(first, network);
  if (at != std::string_view::npos) record->code = trim(first.substr(0, at));
  // FRRouting marks the selected route with ">" ("C>*"); its codes are
  // one word, where IOS-XR's may be two ("i L2").
  frr = (frr || record->code.find('>') != std::string_view::npos) &&
        record->code.find(' ') == std::string_view::npos;
  record->protocol = routeTableProtocol(record->code, arista, frr);
  if (frr) record->statusFrom = RouteRecord::Status::kCode;
  Match m;
  // A line that ends in "is directly connected," leaves its interface to the
  // next line (IOS-XR: "    01:52:24, Loopback0").
  bool interfaceBelow = false;
  for (std::string_view line : block) {
    // Backup paths are no paths of the route.
    if (trim(line).ends_with("(!)")) continue;
    readDistanceMetric(line, record);
    if (!record->metric && finds(cost, line, &m)) record->metric = number(m.group(1));
    // "unreachable (blackhole)" and the like: a keyword, no next hop.
    if (line.find("unreachable") != std::string_view::npos) continue;
    bool below = interfaceBelow;
    interfaceBelow = false;
    if (finds(via, line, &m)) {
      record->nextHops.push_back({plainAddress(m.group(1)), firstInterface(m.group(2))});
    } else if (finds(viaInterface, line, &m)) {
      record->nextHops.push_back({"", std::string(m.group(1))});
    } else if (finds(connected, line, &m) || finds(summary, line, &m) ||
               finds(bracketsOnly, line, &m)) {
      std::string interface = firstInterface(m.group(1));
      if (!interface.empty()) record->nextHops.push_back({"", interface});
      interfaceBelow = interface.empty() && trim(m.group(1)).empty();
    } else if (below) {
      std::string interface = firstInterface(line);
      if (!interface.empty()) record->nextHops.push_back({"", interface});
    }
  }
}

// NX-OS: the best unicast paths, "*via" lines.
void readNxosTable(const Block& block, RouteRecord* record) {
  static const Regex best(R"(^[ \t]*\*via (.*)$)");
  Match m;
  for (std::string_view line : block) {
    if (!finds(best, line, &m)) continue;
    std::string_view fields = m.group(1);
    std::vector<std::string_view> parts;
    while (!fields.empty()) {
      size_t comma = fields.find(',');
      parts.push_back(trim(fields.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      fields.remove_prefix(comma + 1);
    }
    NextHop hop;
    size_t next = 0;
    if (!parts.empty() && parts[0].starts_with("vrf ")) next = 1;
    if (next < parts.size() && !parts[next].starts_with("[")) {
      std::string_view word = parts[next];
      if (startsWithDigit(word) || word.find(':') != std::string_view::npos) {
        hop.address = plainAddress(word);
      } else {
        hop.interface = std::string(word);
      }
      ++next;
    }
    if (next < parts.size() && !parts[next].starts_with("[") && hop.interface.empty()) {
      hop.interface = std::string(parts[next]);
      ++next;
    }
    record->nextHops.push_back(hop);
    readDistanceMetric(line, record);
    // After [d/m] come the age and the source.
    for (size_t k = next; k < parts.size(); ++k) {
      if (!parts[k].starts_with("[")) continue;
      if (record->protocol.empty() && k + 2 < parts.size()) {
        record->protocol = nxosProtocol(parts[k + 2]);
        record->code = parts[k + 2];
      }
      break;
    }
  }
}

// NX-OS RIP: ">2001:db8:1:2::/64 next-hops 0", then a line for each next
// hop ("via 2001:db8:1:2::1 Ethernet1/1.100, metric 1, tag 0, direct
// route"); the first gives the metric.
void readNxosRipEntry(const Block& block, RouteRecord* record) {
  static const Regex via(R"(^[ \t]*via[ \t]+)" + kHopAddress +
                         R"((?:[ \t]+([A-Za-z][^\s,]*))?[ \t]*,[ \t]*metric (\d+))");
  Match m;
  record->protocol = "rip";
  record->code = trim(block.front().substr(0, block.front().find_first_not_of(" \t>")));
  for (std::string_view line : block) {
    if (!finds(via, line, &m)) continue;
    record->nextHops.push_back({plainAddress(m.group(1)), std::string(m.group(2))});
    if (!record->metric) record->metric = number(m.group(3));
  }
}

// Junos "show ospf3 route": "2001::4/128  Intra Network  IP  1" (the last
// the metric), then "NH-interface ge-0/0/0.0, NH-addr fe80::1" lines.
void readJunosOspf3Entry(const Block& block, RouteRecord* record) {
  static const Regex route(
      R"(/\d{1,3}[ \t]+(Intra|Inter|Ext1|Ext2|NSSA1|NSSA2)[ \t]+\w+[ \t]+\w+[ \t]+(\d+)[ \t]*$)");
  static const Regex hop(R"(^[ \t]*NH-interface ([^\s,]+)(?:,[ \t]*NH-addr )" + kHopAddress + ")?");
  Match m;
  if (!finds(route, block.front(), &m)) return;
  record->protocol = "ospf";
  record->code = m.group(1);
  record->metric = number(m.group(2));
  for (size_t i = 1; i < block.size(); ++i) {
    if (finds(hop, block[i], &m)) {
      record->nextHops.push_back({plainAddress(m.group(2)), std::string(m.group(1))});
    }
  }
}

// Junos: the active route of the destination and its next hops.
void readJunosEntry(const Block& block, RouteRecord* record) {
  // "*[OSPF/10/10]", and in some pastes "[BGP ]" without a preference.
  static const Regex route(R"(([*+-]?)\[([A-Za-z][\w-]*)(?:/(\d+)(?:/\d+)?| )\](.*)$)");
  static const Regex metric(R"(\bmetric (\d+))");
  static const Regex med(R"(\bMED (\d+))");
  static const Regex hop(R"(^[ \t]*>?[ \t]*(?:to )" + kHopAddress + R"( )?via ([^\s,]+))");
  static const Regex local(R"(^[ \t]*Local via ([^\s,]+))");
  // The active route, or the first when none is.
  size_t chosen = block.size();
  Match m;
  for (size_t i = 0; i < block.size(); ++i) {
    if (!finds(route, block[i], &m)) continue;
    if (chosen == block.size()) chosen = i;
    if (!m.group(1).empty() && m.group(1) != "-") {
      chosen = i;
      break;
    }
  }
  if (chosen == block.size()) return;
  finds(route, block[chosen], &m);
  record->code = m.group(2);
  if (!m.group(1).empty()) {
    record->statusFrom = RouteRecord::Status::kMark;
    record->statusMark = m.group(1)[0];
  }
  record->protocol = junosProtocol(m.group(2));
  record->distance = number(m.group(3));
  std::string rest(m.group(4));
  if (finds(metric, rest, &m) || finds(med, rest, &m)) record->metric = number(m.group(1));
  for (size_t i = chosen + 1; i < block.size(); ++i) {
    if (finds(route, block[i], &m)) break;
    if (finds(hop, block[i], &m)) {
      record->nextHops.push_back({plainAddress(m.group(1)), std::string(m.group(2))});
    } else if (finds(local, block[i], &m)) {
      record->nextHops.push_back({"", std::string(m.group(1))});
    }
  }
}

// IOS EIGRP topology: the FD is the metric; every "via" line a next hop.
void readEigrpEntry(const Block& block, RouteRecord* record) {
  static const Regex fd(R"(FD is (\d+))");
  static const Regex via(
      R"(^[ \t]*via ([^,(]+?)(?:[ \t]*\([^)]*\))?(?:,[ \t]*(\S+?),?)?(?:[ \t]|$))");
  Match m;
  record->protocol = "eigrp";
  record->code = trim(block.front().substr(0, block.front().find_first_of("0123456789")));
  if (finds(fd, block.front(), &m)) record->metric = number(m.group(1));
  for (size_t i = 1; i < block.size(); ++i) {
    if (!finds(via, block[i], &m)) continue;
    std::string_view source = m.group(1);
    bool address = startsWithDigit(source) || source.find(':') != std::string_view::npos;
    NextHop hop{address ? plainAddress(source) : std::string(), std::string(m.group(2))};
    if (source == "Redistributed" || source == "Rstatic") hop.interface.clear();
    record->nextHops.push_back(hop);
  }
}

// IOS OSPF RIB: the cost is the metric; primary "via" lines are next hops.
void readOspfRibEntry(const Block& block, RouteRecord* record) {
  static const Regex cost(R"(\b(?:cost|metric) (\d+))");
  static const Regex via(R"(^[ \t]*via ([^,\s]+)(?:, ([^\s,]+))?)");
  Match m;
  record->protocol = "ospf";
  std::string_view first = block.front();
  record->code = trim(first.substr(0, first.find_first_of("0123456789")));
  if (finds(cost, first, &m)) record->metric = number(m.group(1));
  for (size_t i = 1; i < block.size(); ++i) {
    if (!finds(via, block[i], &m)) continue;
    std::string_view field = m.group(1);
    if (startsWithDigit(field)) {
      record->nextHops.push_back({plainAddress(field), std::string(m.group(2))});
    } else {
      record->nextHops.push_back({"", std::string(field)});
    }
  }
}

// A line that ends the block of an entry of `network`: the next command's
// echo, a table header, a line that looks like a route of another network
// but gave none (never a next hop of this entry), or a blank line where the
// layout prints none inside an entry (NX-OS does, between paths, and BGP
// details, between their parts).
bool endsBlock(std::string_view line, Family family, bool detail, std::string_view network) {
  if (!echoedCommand(line).empty()) return true;
  if (looksLikeRoute(line) && printedNetworkAt(line, network) == std::string_view::npos) {
    return true;
  }
  bool header = false;
  if (mayBeginHeader(line)) tableOf(line, &header);
  return header || (family != Family::kNxosTable && !detail && trim(line).empty());
}

// Reads the fields of one entry, `block` (its lines, the route's first), by
// the reader of the capture's family. The BGP columns and whether the capture is
// Arista's (its codes differ) are what the lines above the entry said.
void readEntry(const SourceFormat& format, Family family, const Block& block,
               const BgpColumns& columns, std::string_view titles, bool arista,
               RouteRecord* record) {
  switch (family) {
    case Family::kRouteTable:
      readRouteTable(block, arista, format == "FRR_RIB", record);
      return;
    case Family::kNxosTable:
      if (block.front().find(" next-hops ") != std::string_view::npos) {
        readNxosRipEntry(block, record);
      } else {
        readNxosTable(block, record);
      }
      return;
    case Family::kJunosRoute:
      readJunosEntry(block, record);
      if (record->protocol.empty()) readJunosOspf3Entry(block, record);
      if (record->protocol.empty()) readJunosBgpEntry(block, columns, record);
      return;
    case Family::kEigrpTopology:
      readEigrpEntry(block, record);
      return;
    case Family::kVrpTable:
      readVrpEntry(block, record);
      return;
    case Family::kLinuxTable:
      readLinuxEntry(block, record);
      return;
    case Family::kSrosTable:
      readSrosEntry(block, record);
      return;
    case Family::kProcurveTable:
      readProcurveEntry(block, record);
      return;
    case Family::kMikrotikTable:
      readMikrotikEntry(block, titles, record);
      return;
    case Family::kPanosTable:
      readPanosEntry(block, record);
      return;
    case Family::kAoscxTable:
      readAoscxEntry(block, record);
      return;
    case Family::kExosTable:
      readExosEntry(block, record);
      return;
    case Family::kScreenosTable:
      readScreenosEntry(block, record);
      return;
    case Family::kOspfRib:
      readOspfRibEntry(block, record);
      return;
    case Family::kBgpTable:
      readBgpEntry(block, columns, record);
      return;
    case Family::kOspfDatabase:
      record->protocol = "ospf";
      return;
    case Family::kNone:
      // The NX-OS OSPF database: routes without next hops.
      if (format == "NXOS_OSPF") record->protocol = "ospf";
      return;
  }
}

}  // namespace

RecordList readRecords(const InputLines& lines, const SourceFormat& format, const RouteList& routes,
                       const std::vector<RouteStart>& starts,
                       std::vector<std::string_view>* tables) {
  BigVector<std::string_view> text;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) text.push_back(line);
  // Whether the capture is Arista's (its route codes differ), looked for
  // once a route table's entry is read.
  std::optional<bool> arista;

  // The table in force and the BGP columns, line by line up to each entry:
  // headers name the table, a BGP table's title gives its columns. A table
  // named, or shown by a line of its frame, is printed.
  std::string_view table = "default";
  std::string_view tag = keptText(format);
  BgpColumns columns;
  // The column titles of the last RouterOS table ("#  DST-ADDRESS  GATEWAY
  // DISTANCE").
  std::string_view titles;
  size_t read = 0;
  Match m;
  auto readUpTo = [&](size_t stop) {
    for (; read < stop; ++read) {
      // Each command starts from the table it names, or the global one.
      if (std::string_view command = echoedCommand(text[read]); !command.empty()) {
        table = echoedTable(command);
        continue;
      }
      if (std::string_view shown = routerOsTable(text[read]); !shown.empty()) {
        table = shown;
        titles = {};
        continue;
      }
      if (size_t at = text[read].find_first_not_of(" \t");
          at != std::string_view::npos && (text[read][at] == '#' || text[read][at] == 'D') &&
          text[read].find("DST-ADDRESS") != std::string_view::npos) {
        titles = text[read];
      }
      // Headers, column titles and frames begin with a letter, or so.
      if (!mayBeginHeader(text[read])) continue;
      bool found = false;
      std::string name = tableOf(text[read], &found);
      if (found) table = keptText(name);
      if (tables != nullptr && (found || frameTagOf(text[read], false) != nullptr) &&
          (tables->empty() || tables->back() != table)) {
        tables->push_back(table);
      }
      findBgpColumns(text[read], &columns);
    }
  };
  Block block;
  // Each record made where it stays: a full table's records fill over a
  // hundred megabytes, written once.
  RecordList records;
  records.reserve(routes.size());
  for (size_t r = 0; r < routes.size(); ++r) {
    RouteRecord& record = records.emplace_back();
    record.prefix = routes[r];
    record.line = starts[r].line;
    record.layouts = starts[r].family;
    readUpTo(record.line);
    // An entry led by its route distinguisher is in the table of that RD.
    std::string_view first = text[record.line - 1];
    bool distinguished =
        first.find("RD: ") != std::string_view::npos && finds(entryDistinguisher(), first, &m);
    record.table = distinguished ? m.group(1) : table;
    record.section = starts[r].section.empty() ? tag : starts[r].section;
    size_t end =
        r + 1 < routes.size() ? std::max(starts[r + 1].line - 1, record.line) : text.size();
    block.assign(1, text[record.line - 1]);
    bool detail = isBgpDetail(block.front());
    std::string_view network = record.prefix.substr(0, record.prefix.find('/'));
    for (size_t i = record.line; i < end && !endsBlock(text[i], starts[r].family, detail, network);
         ++i) {
      block.push_back(text[i]);
    }
    if (starts[r].family == Family::kRouteTable && !arista) {
      arista = lines.text().find("B I - iBGP") != std::string_view::npos ||
               lines.text().find("NG - Nexthop Group") != std::string_view::npos;
    }
    readEntry(format, starts[r].family, block, columns, titles, arista.value_or(false), &record);
  }
  if (tables != nullptr) readUpTo(text.size());
  return records;
}
