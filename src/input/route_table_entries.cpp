#include "input/route_table_entries.h"

#include <cctype>

#include "common/regex.h"
#include "input/bgp_entries.h"

namespace {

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
      record->protocol = protocolNamed(source);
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

}  // namespace

void readRouteTableEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& whole = entry.block;
  bool arista = entry.arista;
  bool frr = entry.frr;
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

void readRouteDetailEntry(const EntryLines& entry, RouteRecord* record) {
  readDetail(entry.block, record);
}

void readNxosEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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
      if (holdsAddress(word)) {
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

void readNxosRipEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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

namespace {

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

// The line of `block`, from `first` on, that `route` reads as the
// destination's active route (its group 1 a mark other than "-"), else the
// first that it reads; block.size() where it reads none. Its match is left
// in `m`.
size_t activeRouteLine(const Block& block, size_t first, const Regex& route, Match* m) {
  size_t chosen = block.size();
  for (size_t i = first; i < block.size(); ++i) {
    if (!finds(route, block[i], m)) continue;
    if (chosen == block.size()) chosen = i;
    if (!m->group(1).empty() && m->group(1) != "-") return i;
  }
  if (chosen != block.size()) finds(route, block[chosen], m);
  return chosen;
}

// A Junos route's mark (group 1 of `m`, the status), protocol (2, the code)
// and preference (3, the distance).
void takeJunosRoute(const Match& m, RouteRecord* record) {
  record->code = m.group(2);
  if (!m.group(1).empty()) {
    record->statusFrom = RouteRecord::Status::kText;
    record->statusText = m.group(1);
  }
  record->protocol = junosProtocol(m.group(2));
  record->distance = number(m.group(3));
}

// Junos: the active route of the destination and its next hops.
void readJunosActiveRoute(const Block& block, RouteRecord* record) {
  // "*[OSPF/10/10]", and in some pastes "[BGP ]" without a preference.
  static const Regex route(R"(([*+-]?)\[([A-Za-z][\w-]*)(?:/(\d+)(?:/\d+)?| )\](.*)$)");
  static const Regex metric(R"(\bmetric (\d+))");
  static const Regex med(R"(\bMED (\d+))");
  static const Regex hop(R"(^[ \t]*>?[ \t]*(?:to )" + kHopAddress + R"( )?via ([^\s,]+))");
  static const Regex local(R"(^[ \t]*Local via ([^\s,]+))");
  Match m;
  size_t chosen = activeRouteLine(block, 0, route, &m);
  if (chosen == block.size()) return;
  takeJunosRoute(m, record);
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

}  // namespace

void readJunosEntry(const EntryLines& entry, RouteRecord* record) {
  readJunosActiveRoute(entry.block, record);
  if (record->protocol.empty()) readJunosOspf3Entry(entry.block, record);
  if (record->protocol.empty()) readJunosBgpEntry(entry, record);
}

void readJunosDetailEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  static const Regex route(R"(^[ \t]*([*+-]?)([A-Za-z][\w-]*)[ \t]+Preference: (\d+))");
  static const Regex metric(R"(\bMetric: (\d+))");
  static const Regex hop(R"(^[ \t]*Next ?hop: (?:)" + kHopAddress + R"( )?via ([^\s,]+))");
  static const Regex interface(R"(^[ \t]*Interface: ([^\s,]+))");
  Match m;
  size_t chosen = activeRouteLine(block, 1, route, &m);
  // A receive- or advertising-protocol detail prints one route's fields.
  if (chosen == block.size()) {
    readJunosBgpDetail(block, record);
    return;
  }
  takeJunosRoute(m, record);
  std::string_view local;
  for (size_t i = chosen + 1; i < block.size() && !finds(route, block[i], &m); ++i) {
    if (finds(hop, block[i], &m)) {
      record->nextHops.push_back({plainAddress(m.group(1)), std::string(m.group(2))});
    } else if (!record->metric && finds(metric, block[i], &m)) {
      record->metric = number(m.group(1));
    } else if (local.empty() && finds(interface, block[i], &m)) {
      local = m.group(1);
    }
  }
  if (record->nextHops.empty() && !local.empty())
    record->nextHops.push_back({"", std::string(local)});
}

void readEigrpEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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
    bool address = holdsAddress(source);
    NextHop hop{address ? plainAddress(source) : std::string(), std::string(m.group(2))};
    if (source == "Redistributed" || source == "Rstatic") hop.interface.clear();
    record->nextHops.push_back(hop);
  }
}

void readOspfRibEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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

void readOspfDatabaseEntry(const EntryLines&, RouteRecord* record) {
  record->protocol = "ospf";
}
