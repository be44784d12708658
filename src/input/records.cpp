#include "input/records.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>

#include "common/char_set.h"
#include "common/ipv6.h"
#include "common/kept_text.h"
#include "common/regex.h"
#include "input/layouts.h"
#include "input/table_frames.h"
#include "input/unread.h"

namespace {

// An IPv4 or IPv6 address as a next hop prints it.
// Every repeat is bounded by the longest text of an address (45 characters,
// a group at most 15), so that a long run of hex letters is passed in linear
// time.
// "::", the unspecified address, is one too.
const std::string kHopAddress =
    R"(((?:\d{1,3}\.){3}\d{1,3}|(?=[0-9A-Fa-f:.]{0,44}[0-9A-Fa-f])[0-9A-Fa-f]{0,4})"
    R"((?::[0-9A-Fa-f.]{0,15}){2,8}|::(?![0-9A-Fa-f:.])))";

// The lines that name the table of the routes below them: group 1 is the
// name, "default" for the global table.
std::span<const Regex> tableHeaders() {
  static const Regex rows[] = {
      // Routing Table: CUST      Routing Tables: vpn1   (Huawei VRP: "Public" global)
      Regex(R"(^[ \t]*Routing Tables?: (\S+))"),
      // VRF: CUST          VRF name: CUST
      Regex(R"(^[ \t]*VRF(?: name)?: (\S+?),?(?:[ \t]|$))"),
      // IP Route Table for VRF "CUST"      IPv6 Routing Table for VRF "CUST"
      Regex(R"x(IP(?:v6)? Rout(?:e|ing) Table for VRF "([^"]+)")x"),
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
  static constexpr std::string_view kWords[] = {
      "VRF", "Table", "inet.", "inet6.", "Distinguisher", "table information", "address family:"};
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
    if (finds(header, line, &m))
      return m.group(1) == "Public" ? "default" : std::string(m.group(1));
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

// A number as devices print them: digits without a sign. A signed text is
// none, so no printed value can stand for "not printed".
std::optional<int64_t> number(std::string_view text) {
  if (text.empty() || text[0] == '-') return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The offset of the first character from `at` on that is not a blank, or
// the text's size. Plain loops: these run on every line of a table.
size_t skipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The offset of the first blank from `at` on, or the text's size.
size_t wordEnd(std::string_view text, size_t at) {
  while (at < text.size() && !isBlank(text[at])) ++at;
  return at;
}

// Where the last word of `text`, which holds one, begins.
size_t lastWordAt(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  while (end > 0 && !isBlank(text[end - 1])) --end;
  return end;
}

std::string_view trim(std::string_view text) {
  size_t begin = skipBlanks(text, 0);
  size_t end = text.size();
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool startsWithDigit(std::string_view text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
}

// A field of a next-hop line that names an interface: a word that begins
// with a letter, is no age, and no flag word.
bool isInterface(std::string_view field) {
  field = trim(field);
  // ASA names some interfaces with a leading underscore ("_internal_loopback").
  if (field.empty() || (!std::isalpha(static_cast<unsigned char>(field[0])) && field[0] != '_')) {
    return false;
  }
  if (field.find(' ') != std::string_view::npos) return false;
  static constexpr std::string_view kFlags[] = {"onlink",    "inactive", "recursive",   "directly",
                                                "connected", "never",    "unreachable", "via"};
  return std::find(std::begin(kFlags), std::end(kFlags), field) == std::end(kFlags);
}

// True when the words of `text` after its first say how the next hop is
// reached, not where ("eth1 onlink", "eth1 inactive", ASA's "outside
// tunneled").
bool onlyNextHopFlags(std::string_view text) {
  for (size_t at = skipBlanks(text, wordEnd(text, 0)); at < text.size();) {
    size_t end = wordEnd(text, at);
    std::string_view word = text.substr(at, end - at);
    if (word != "onlink" && word != "inactive" && word != "tunneled") return false;
    at = skipBlanks(text, end);
  }
  return true;
}

// The first interface among the comma-separated `fields`, its first word.
std::string firstInterface(std::string_view fields) {
  while (!fields.empty()) {
    size_t comma = fields.find(',');
    std::string_view field = trim(fields.substr(0, comma));
    std::string_view word = field.substr(0, wordEnd(field, 0));
    if (isInterface(word) &&
        (onlyNextHopFlags(field) || field.find('(') != std::string_view::npos)) {
      // Without the VRF some devices add ("Vlan100%default").
      return std::string(word.substr(0, word.find('%')));
    }
    if (comma == std::string_view::npos) break;
    fields.remove_prefix(comma + 1);
  }
  return {};
}

// An address as printed, without the VRF decorations some devices add
// ("10.1.1.1%default", "10.1.1.1 (AMB)").
// IPv6 addresses are written in their canonical form.
std::string plainAddress(std::string_view address) {
  std::string_view plain = address.substr(0, address.find('%'));
  std::string canonical;
  bool ipv6 = plain.find(':') != std::string_view::npos && canonicalIpv6(plain, &canonical);
  return ipv6 ? canonical : std::string(plain);
}

// Where `line` prints the network `network` (the text of a route before its
// length): an IPv4 network as it stands; an IPv6 one in any of the forms
// that give its canonical text, possibly glued to a status letter
// ("*>e122:122::1/128"). npos when the line does not print it.
size_t printedNetworkAt(std::string_view line, std::string_view network) {
  if (network.find(':') == std::string_view::npos) return line.find(network);
  static const Regex printed(R"([0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{0,44}(?=/\d))");
  Match m;
  std::string canonical;
  for (size_t from = 0; from < line.size() && finds(printed, line.substr(from), &m);) {
    size_t at = from + m.start(0);
    std::string_view text = m.group(0);
    for (size_t skip = 0; skip < 2 && skip < text.size(); ++skip) {
      if (canonicalIpv6(text.substr(skip), &canonical) && canonical == network) return at + skip;
    }
    from = at + text.size() + 1;
  }
  return std::string_view::npos;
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

// The lines of one entry: its first line and those that continue it.
using Block = std::vector<std::string_view>;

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

// The protocol of a Huawei VRP or Comware route's Proto column ("O_ASE").
std::string_view vrpProtocol(std::string_view word) {
  if (word == "Direct") return "connected";
  if (word == "Static") return "static";
  if (word == "RIP") return "rip";
  if (word == "BGP" || word == "EBGP" || word == "IBGP") return "bgp";
  if (word.starts_with("OSPF") || word.starts_with("O_")) return "ospf";
  if (word.starts_with("IS")) return "isis";
  return "other";
}

// Huawei VRP and H3C/HPE Comware: "Destination/Mask Proto Pre Cost [Flags]
// NextHop Interface", and a further next hop on each line below that prints
// no destination.
void readVrpEntry(const Block& block, RouteRecord* record) {
  static const Regex path(
      R"((?:^|/\d{1,3})[ \t]+([A-Za-z][\w-]*)[ \t]+(\d+)[ \t]+(\d+)[ \t]+(?:[A-Z]{1,3}[ \t]+)?)" +
      kHopAddress + R"((?:[ \t]+([^\s,]+))?)");
  Match m;
  for (std::string_view line : block) {
    if (!finds(path, line, &m)) continue;
    if (record->protocol.empty()) {
      record->code = m.group(1);
      record->protocol = vrpProtocol(m.group(1));
      record->distance = number(m.group(2));
      record->metric = number(m.group(3));
    }
    record->nextHops.push_back({plainAddress(m.group(4)), std::string(m.group(5))});
  }
}

// The protocol of a Linux route of type `type` (empty for unicast) put there
// by `proto` (empty where not printed), with a gateway or not.
std::string_view linuxProtocol(std::string_view type, std::string_view proto, bool gateway) {
  if (type == "local") return "local";
  if (type == "unreachable" || type == "prohibit" || type == "blackhole") {
    return proto.empty() || proto == "static" || proto == "boot" ? "static" : "other";
  }
  if (!type.empty() && type != "unicast") return "other";
  if (proto == "kernel") return gateway ? "other" : "connected";
  if (proto.empty() || proto == "static" || proto == "boot") return "static";
  for (std::string_view known : {"bgp", "ospf", "isis", "rip"}) {
    if (proto == known) return known;
  }
  return "other";
}

// Linux iproute2: "[type] destination [via A] [dev X] [proto P] [table T]
// [metric N] ...", the first line of the destination's adjacent lines, and
// the "nexthop via A dev X" lines of a multipath route below it. The code is
// the type and the proto as printed ("broadcast kernel", "dhcp").
void readLinuxEntry(const Block& block, RouteRecord* record) {
  static const Regex type(
      R"(^[ \t]*(unicast|local|broadcast|multicast|anycast|unreachable|prohibit|blackhole|throw|nat)[ \t])");
  static const Regex proto(R"([ \t]proto[ \t]+(\S+))");
  static const Regex table(R"([ \t]table[ \t]+(\S+))");
  static const Regex metric(R"([ \t]metric[ \t]+(\d+))");
  static const Regex nexthop(R"(^[ \t]*nexthop[ \t])");
  std::string_view first = block.front();
  Match m;
  std::string_view typeWord = finds(type, first, &m) ? m.group(1) : std::string_view();
  std::string_view protoWord = finds(proto, first, &m) ? m.group(1) : std::string_view();
  if (finds(table, first, &m) && m.group(1) != "main") record->table = m.group(1);
  if (finds(metric, first, &m)) record->metric = number(m.group(1));
  std::string code = std::string(typeWord) + (typeWord.empty() || protoWord.empty() ? "" : " ") +
                     std::string(protoWord);
  if (!code.empty()) record->code = keptText(code);
  auto addHop = [&](std::string_view line) {
    static const Regex via(R"([ \t]via[ \t]+(?:inet6?[ \t]+)?)" + kHopAddress);
    static const Regex dev(R"([ \t]dev[ \t]+(\S+))");
    NextHop next;
    if (finds(via, line, &m)) next.address = plainAddress(m.group(1));
    if (finds(dev, line, &m)) next.interface = m.group(1);
    if (!next.address.empty() || !next.interface.empty()) record->nextHops.push_back(next);
  };
  addHop(first);
  for (size_t i = 1; i < block.size(); ++i) {
    if (finds(nexthop, block[i], &m)) addHop(block[i]);
  }
  bool gateway = std::any_of(record->nextHops.begin(), record->nextHops.end(),
                             [](const NextHop& next) { return !next.address.empty(); });
  record->protocol = linuxProtocol(typeWord, protoWord, gateway);
}

// The protocol of a Nokia SR OS route's Proto column ("BGP_LABEL").
std::string_view srosProtocol(std::string_view word) {
  if (word.starts_with("BGP")) return "bgp";
  if (word == "OSPF" || word == "OSPFv3") return "ospf";
  if (word == "ISIS") return "isis";
  if (word == "Static") return "static";
  if (word == "Local") return "connected";
  if (word == "RIP") return "rip";
  if (word == "Aggregate") return "aggregate";
  return "other";
}

// Nokia SR OS "show router route-table": "prefix Type Proto Age Pref", its
// next hop and metric on the line below, a line pair for each ECMP next
// hop; the extensive form's "Protocol :", "Preference :", each "Resolving
// Next-Hop :" (or "Next-Hop :") with its "Interface :", the first "Metric :".
void readSrosEntry(const Block& block, RouteRecord* record) {
  static const Regex route(
      R"(/\d{1,3}(?:[ \t]*\[\w+\])?[ \t]+(?:Remote|Local)[ \t]+([\w-]+)[ \t]+\S+)"
      R"([ \t]+(\d+)[ \t]*$)");
  static const Regex hop(R"(^[ \t]+(\S+?)(?:\[\S*\])?[ \t]+(\d+)[ \t]*$)");
  static const Regex field(R"(^[ \t]*([\w -]+?)[ \t]*:[ \t]*(\S+))");
  Match m;
  bool extensive = trim(block.front()).starts_with("Dest Prefix");
  for (size_t i = 0; i < block.size(); ++i) {
    std::string_view line = block[i];
    if (!extensive) {
      if (finds(route, line, &m)) {
        if (record->protocol.empty()) {
          record->code = m.group(1);
          record->protocol = srosProtocol(m.group(1));
          record->distance = number(m.group(2));
        }
      } else if (finds(hop, line, &m)) {
        std::string_view next = m.group(1);
        bool address = startsWithDigit(next) || next.find(':') != std::string_view::npos;
        record->nextHops.push_back(
            {address ? plainAddress(next) : std::string(), address ? "" : std::string(next)});
        if (!record->metric) record->metric = number(m.group(2));
      }
      continue;
    }
    if (!finds(field, line, &m)) continue;
    std::string_view name = m.group(1);
    std::string_view value = m.group(2);
    if (name == "Protocol") {
      record->code = value;
      record->protocol = srosProtocol(value);
    } else if (name == "Preference") {
      record->distance = number(value);
    } else if (name == "Metric" && !record->metric) {
      record->metric = number(value);
    } else if (name == "Resolving Next-Hop" || name == "Next-Hop") {
      record->nextHops.push_back({plainAddress(value), ""});
    } else if (name == "Interface" && !record->nextHops.empty() &&
               record->nextHops.back().interface.empty()) {
      record->nextHops.back().interface = value;
    }
  }
}

// HPE ProCurve / ArubaOS-Switch "show ip route": "Destination Gateway VLAN
// Type Sub-Type Metric Dist.", the last two numbers the metric and the
// distance; a gateway printed as a name (the VLAN's) is no next hop.
void readProcurveEntry(const Block& block, RouteRecord* record) {
  static const Regex route(
      R"(/\d{1,2}[ \t]+(\S+)[ \t]+(?:\d+[ \t]+)?(connected|static|ospf|rip|bgp|aggregate))"
      R"((?:[ \t]+\S+)*?[ \t]+(\d+)[ \t]+(\d+)[ \t]*$)");
  Match m;
  if (!finds(route, block.front(), &m)) return;
  record->code = m.group(2);
  record->protocol = m.group(2);
  record->metric = number(m.group(3));
  record->distance = number(m.group(4));
  if (startsWithDigit(m.group(1))) record->nextHops.push_back({plainAddress(m.group(1)), ""});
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

// Where a BGP table's header puts its columns: each a span of columns, the
// path from its start on; all zero when no header was seen.
struct BgpColumns {
  struct Span {
    size_t begin = 0;
    size_t end = 0;
  };
  size_t nextHop = 0;
  Span metric;
  Span localPref;
  Span weight;
  // A column that no record keeps (Arista's AIGP): a number under it is
  // passed.
  Span passed;
  size_t path = 0;
  // IOS, NX-OS and FRRouting ("LocPrf") align numbers on the right of their
  // header; Arista and Junos on its left, and not always exactly.
  bool rightAligned = false;
  // Junos prints its fields at fixed places from the next hop's start (MED
  // 21, local preference 29, AS path 40 characters on), however its header
  // stands above them.
  bool fromNextHop = false;
  // The header and its lines have every run of blanks made one blank (a
  // paste): the numbers are read in their order, not by their columns.
  bool collapsed = false;
};

// The columns of a Junos line whose next hop starts at `hopAt`.
BgpColumns junosColumnsAt(size_t hopAt) {
  BgpColumns columns;
  columns.nextHop = hopAt;
  columns.metric = {hopAt + 21, hopAt + 29};
  columns.localPref = {hopAt + 29, hopAt + 40};
  columns.path = hopAt + 40;
  return columns;
}

// "Network  Next Hop  Metric LocPrf Weight Path" (IOS, NX-OS, Arista, FRR).
bool findBgpColumns(std::string_view line, BgpColumns* columns) {
  static const Regex header(
      R"(Network\s+(Next Hop)\s+(Metric)\s+(?:(AIGP)\s+)?(Loc ?Pre?f)\s+(Weight)\s+(Path))");
  // Junos receive-protocol and advertising-protocol tables print no weight,
  // IOS-XR's advertised routes only where each came from.
  static const Regex junosHeader(R"(Prefix\s+(Nexthop)\s+(MED)\s+()(Lclpref)\s+()(AS path))");
  static const Regex advertisedHeader(R"(Network\s+(Next Hop)()\s+(From)\s+()()(AS Path))");
  Match m;
  bool junos = false;
  if (!finds(header, line, &m) && !(junos = finds(junosHeader, line, &m)) &&
      !finds(advertisedHeader, line, &m)) {
    return false;
  }
  columns->nextHop = m.start(1);
  columns->metric = {m.start(2), m.end(2)};
  columns->passed =
      m.group(3).empty() ? BgpColumns::Span() : BgpColumns::Span{m.start(3), m.end(3)};
  columns->localPref = {m.start(4), m.end(4)};
  columns->weight = {m.start(5), m.end(5)};
  columns->path = m.start(6);
  columns->rightAligned = m.group(4) == "LocPrf";
  columns->fromNextHop = junos;
  std::string_view titles = m.group(0);
  columns->collapsed = titles.find("  ") == titles.npos && titles.find('\t') == titles.npos;
  return true;
}

// One path of a BGP entry: its status field, its next hop and what follows.
struct BgpPath {
  std::string_view line;
  std::string_view status;
  std::string_view nextHop;
  size_t rest = 0;  // where the columns after the next hop begin
  // Where the next hop, or the "-" printed in its place, stands; npos where
  // neither is printed.
  size_t hopAt = std::string_view::npos;
  // The line below that prints the numbers, where the next hop ends its
  // line; empty where none does.
  std::string_view values;
};

// The parts of a path line: the status field [0, statusEnd), the network
// printed on it (empty when none) and the next hop (empty for "-"), and
// where what follows them begins.
struct PathParts {
  size_t statusEnd = 0;
  std::string_view network;
  std::string_view nextHop;
  size_t end = 0;
};

// Splits a path line as the pattern
//   ^([ \t]*[*>|=#a-zA-Z ]*?)[ \t]*(?:NETWORK(?:/\d{1,3})?[ \t]*)?(?:\([^)]*\)[ \t]*)?
//   (?:-|NEXT-HOP)(?=[ \t]|$)
// matches it: the status is the shortest that lets the rest match. The rest
// begins after blanks with a character that no blank is, so it is tried once
// at the end of each run of blanks, and only where such a character stands:
// the pattern itself would try it again at every blank of a long run.
bool splitPathLine(std::string_view line, PathParts* parts) {
  // The network (with the best-path reason of a "wide" table), and the next
  // hop: an address (with its zone, "fe80::1%Et1", or FRRouting's VRF id
  // and announce-self mark, "10.2.2.2@7<"), or "-" for a route of this
  // router.
  static const Regex rest(
      R"(^(?:((?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{0,44}(?=/))(?:/\d{1,3})?)"
      R"([ \t]*+)?)"
      R"((?:\([^)]*\)[ \t]*+)?(?:-|)" +
      kHopAddress + R"((?:%[\w.:/-]{1,32}|@\d{1,10}<?|<)?)(?=[ \t]|$))");
  static const CharSet kStatus("*>|=#ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ");
  static const CharSet kRestFirst("0123456789ABCDEFabcdef.:(-");
  Match m;
  size_t tried = std::string_view::npos;
  for (size_t at = skipBlanks(line, 0);; ++at) {
    size_t from = skipBlanks(line, at);
    if (from != tried && from < line.size() && kRestFirst.has(line[from])) {
      tried = from;
      if (finds(rest, line.substr(from), &m)) {
        parts->statusEnd = at;
        parts->network = m.group(1);
        parts->nextHop = m.group(2);
        parts->end = from + m.end(0);
        return true;
      }
    }
    if (at == line.size() || !kStatus.has(line[at])) return false;
  }
}

// Reads a path line: the status, the network when `network` stands on it,
// then the next hop. False for a line that is no path line.
bool readBgpPath(std::string_view line, std::string_view network, BgpPath* path) {
  PathParts parts;
  if (!splitPathLine(line, &parts)) return false;
  // A network on the line must be the entry's own; a status letter may be
  // glued to it.
  size_t statusEnd = parts.statusEnd;
  std::string_view nextHop = parts.nextHop;
  size_t rest = parts.end;
  if (!parts.network.empty()) {
    size_t networkAt = static_cast<size_t>(parts.network.data() - line.data());
    size_t networkEnd = networkAt + parts.network.size();
    size_t at = printedNetworkAt(line, network);
    bool own = at != std::string_view::npos && at <= networkAt + 1;
    // Arista prints "-" for a metric that does not apply: in "10.0.0.53  -"
    // the address without a length is the next hop.
    bool hopBeforeDash = nextHop.empty() && line.substr(networkEnd).find('/') != 0;
    if (!own && !hopBeforeDash) return false;
    if (own) {
      statusEnd = at;
    } else {
      nextHop = parts.network;
      rest = networkEnd;
    }
  }
  path->line = line;
  path->status = trim(line.substr(0, statusEnd));
  path->nextHop = nextHop;
  path->rest = rest;
  path->hopAt = nextHop.empty() ? rest - 1 : static_cast<size_t>(nextHop.data() - line.data());
  return true;
}

// The numbers of a path line and where its AS path and origin begin.
struct BgpNumbers {
  std::optional<int64_t> metric, localPref, weight;
  size_t pathBegin = std::string_view::npos;
  size_t originBegin = 0;
  // Arista prints "-" for a weight that does not apply.
  bool weightDash = false;
};

// Reads the numbers of `path` by the columns of the table's header moved
// `shift` characters to the right, each number's edge within `slack` of its
// column's. False when a number stands under no column, or under two.
bool readBgpNumbers(const BgpPath& path, const BgpColumns& columns, ptrdiff_t shift, size_t slack,
                    BgpNumbers* numbers) {
  std::string_view line = path.line;
  auto moved = [shift](size_t at) {
    return static_cast<size_t>(static_cast<ptrdiff_t>(at) + shift);
  };
  *numbers = BgpNumbers();
  for (size_t at = path.rest; at < line.size();) {
    size_t begin = skipBlanks(line, at);
    if (begin == line.size()) break;
    size_t end = wordEnd(line, begin);
    std::string_view token = line.substr(begin, end - begin);
    // A table that aligns its numbers on the right prints the path one
    // blank after the weight.
    if (numbers->weight && columns.rightAligned && begin != at + 1) return false;
    at = end;
    // The weight is always printed: what follows it, or begins under the
    // path's header, is the path, up to the last word.
    if (numbers->weight || begin + 1 >= moved(columns.path)) {
      numbers->pathBegin = begin;
      numbers->originBegin = lastWordAt(line);
      break;
    }
    // Arista prints "-" for a value that does not apply.
    if (token == "-") {
      numbers->weightDash = numbers->weightDash || (columns.weight.begin < columns.weight.end &&
                                                    begin < moved(columns.weight.end) &&
                                                    end > moved(columns.weight.begin));
      continue;
    }
    // A column the table does not print (Junos's weight) holds nothing.
    auto under = [begin, end, &moved](const BgpColumns::Span& span) {
      return span.begin < span.end && begin < moved(span.end) && end > moved(span.begin);
    };
    if (under(columns.passed) && !under(columns.metric) && !under(columns.localPref)) continue;
    int spans = under(columns.metric) + under(columns.localPref) + under(columns.weight);
    std::optional<int64_t> value = number(token);
    if (spans != 1 || !value) return false;
    const BgpColumns::Span& span = under(columns.metric)      ? columns.metric
                                   : under(columns.localPref) ? columns.localPref
                                                              : columns.weight;
    if (columns.rightAligned && (end + slack < moved(span.end) || end > moved(span.end) + slack)) {
      return false;
    }
    std::optional<int64_t>& field = &span == &columns.metric      ? numbers->metric
                                    : &span == &columns.localPref ? numbers->localPref
                                                                  : numbers->weight;
    if (field) return false;
    field = value;
  }
  return true;
}

// Reads the numbers of `path`, a line shifted as a whole by `least`
// characters or more (pushed on by a network longer than its column, or
// pasted with other indentation), in a table that aligns its numbers on the
// right of their columns: they keep their columns' spacing.
// The weight, always printed, is one of the first three numbers; each is
// tried as the weight from the last on, and every number must then stand
// exactly under its column. False where none fits.
bool readPushedNumbers(const BgpPath& path, const BgpColumns& columns, ptrdiff_t least,
                       BgpNumbers* numbers) {
  std::string_view line = path.line;
  size_t ends[3];
  size_t count = 0;
  for (size_t at = path.rest; count < std::size(ends);) {
    size_t begin = skipBlanks(line, at);
    size_t end = wordEnd(line, begin);
    if (begin == line.size() || !number(line.substr(begin, end - begin))) break;
    ends[count++] = end;
    at = end;
  }
  for (size_t k = count; k-- > 0;) {
    ptrdiff_t shift = static_cast<ptrdiff_t>(ends[k]) - static_cast<ptrdiff_t>(columns.weight.end);
    if (shift < least) continue;
    if (readBgpNumbers(path, columns, shift, 0, numbers) && numbers->weight) return true;
  }
  return false;
}

// Reads the numbers of `path`, whose table has its columns collapsed to
// single blanks, in their order: an internal path's ("*>i") as metric, local
// preference and weight, any other's as metric and weight (NX-OS prints no
// local preference for external paths); the AS path and origin follow.
bool readCollapsedNumbers(const BgpPath& path, BgpNumbers* numbers) {
  *numbers = BgpNumbers();
  std::string_view line = path.line;
  bool internal = path.status.ends_with('i');
  std::optional<int64_t>* fields[] = {&numbers->metric,
                                      internal ? &numbers->localPref : &numbers->weight,
                                      internal ? &numbers->weight : nullptr};
  size_t at = path.rest;
  for (std::optional<int64_t>* field : fields) {
    if (field == nullptr) break;
    size_t begin = skipBlanks(line, at);
    at = wordEnd(line, begin);
    *field = number(line.substr(begin, at - begin));
    if (!*field) return false;
  }
  size_t begin = skipBlanks(line, at);
  if (begin == line.size()) return false;
  numbers->pathBegin = begin;
  numbers->originBegin = lastWordAt(line);
  return true;
}

// Reads the numbers of `path` by the table's columns into `numbers`, from
// the line that prints them, `*line`. False where no reading fits.
bool readPathNumbers(const BgpPath& path, const BgpColumns& header, BgpNumbers* numbers,
                     std::string_view* line) {
  if (header.path == 0 || path.hopAt == std::string_view::npos) return false;
  bool weightPrinted = header.weight.begin < header.weight.end;
  if (!path.values.empty()) {
    // A next hop that ends its line leaves the numbers to the line below,
    // which right-aligning tables print off their columns by any amount.
    *line = path.values;
    const BgpPath below = {path.values, {}, {}, 0, 0, {}};
    if (header.rightAligned) {
      return weightPrinted && readPushedNumbers(below, header, 0, numbers);
    }
    for (ptrdiff_t shift : {0, 1, -1, 2, -2}) {
      if (readBgpNumbers(below, header, shift, 0, numbers) &&
          (numbers->weight || numbers->weightDash || !weightPrinted)) {
        return true;
      }
    }
    return false;
  }
  *line = path.line;
  if (header.collapsed) return readCollapsedNumbers(path, numbers);
  size_t hopAt = path.hopAt;
  const BgpColumns columns = header.fromNextHop ? junosColumnsAt(hopAt) : header;
  // Where the columns stand on this line: a table whose numbers stand on
  // the left of their column (Arista) prints a network or next hop longer
  // than its column one blank before what follows it, and pushes the rest of
  // the line on by as much.
  size_t pushed = 0;
  size_t overflow = 0;
  if (!columns.rightAligned && !columns.fromNextHop) {
    if (hopAt > columns.nextHop + 3 && (*line)[hopAt - 1] == ' ' && (*line)[hopAt - 2] != ' ') {
      pushed = hopAt - columns.nextHop;
    }
    size_t metricAt = columns.metric.begin + pushed;
    if (path.rest >= metricAt) overflow = path.rest + 1 - metricAt;
  }
  const ptrdiff_t base = static_cast<ptrdiff_t>(pushed + overflow);
  if (hopAt + 3 >= columns.nextHop && hopAt <= columns.nextHop + pushed + 3) {
    for (ptrdiff_t step : {0, 1, -1, 2, -2}) {
      // Only the weight, always printed where the table has the column,
      // tells a shifted line.
      if (step != 0 && !weightPrinted) break;
      ptrdiff_t shift = base + step;
      if (static_cast<ptrdiff_t>(columns.metric.begin) + shift < 0) continue;
      if (readBgpNumbers(path, columns, shift, shift == 0 ? 1 : 0, numbers) &&
          (numbers->weight || numbers->weightDash || !weightPrinted)) {
        return true;
      }
    }
  }
  // A line shifted further than the shifts above (NX-OS, IOS): as far as
  // its next hop is, or more.
  ptrdiff_t hopShift = static_cast<ptrdiff_t>(hopAt) - static_cast<ptrdiff_t>(columns.nextHop);
  return columns.rightAligned && weightPrinted &&
         readPushedNumbers(path, columns, hopShift > 3 || hopShift < -3 ? hopShift : 3, numbers);
}

// The metric, local preference, weight, AS path and origin of `path` by the
// columns of the table's header, into `out`. A line may stand shifted as a
// whole (a long next hop, an indented paste): where the header's columns do
// not read a weight that the table prints, the line is read with the columns
// one and two characters off, every number exactly under its column. A line
// that no reading fits leaves the numbers and the AS path unread.
void readPathColumns(const BgpPath& path, const BgpColumns& header, PathRecord* out) {
  BgpNumbers numbers;
  std::string_view line;
  if (!readPathNumbers(path, header, &numbers, &line)) return;
  out->metric = numbers.metric;
  out->localPref = numbers.localPref;
  out->weight = numbers.weight;
  const size_t pathBegin = numbers.pathBegin;
  const size_t originBegin = numbers.originBegin;
  out->asPathRead = true;
  if (pathBegin == std::string_view::npos) return;
  // The last word is the origin code ("65001 65002 i"; Junos "I"); the words
  // before it the path, one blank between each two.
  std::string_view last = trim(line.substr(originBegin));
  if (last == "i" || last == "e" || last == "?" || last == "I" || last == "E") {
    out->origin = static_cast<char>(std::tolower(static_cast<unsigned char>(last[0])));
  }
  if (originBegin == pathBegin) return;
  std::string_view words = trim(line.substr(pathBegin, originBegin - pathBegin));
  if (words.find('\t') == std::string_view::npos && words.find("  ") == std::string_view::npos) {
    out->asPath = words;
    return;
  }
  for (size_t at = 0; at < words.size();) {
    size_t end = wordEnd(words, at);
    if (!out->asPath.empty()) out->asPath += ' ';
    out->asPath.append(words.substr(at, end - at));
    at = skipBlanks(words, end);
  }
}

// A path as the record lists it: `path` read by `columns`, its status
// without blanks.
PathRecord pathRecord(const BgpPath& path, const BgpColumns& columns) {
  PathRecord record;
  if (!path.nextHop.empty()) record.nextHop = plainAddress(path.nextHop);
  readPathColumns(path, columns, &record);
  record.status = statusWithoutBlanks(path.status);
  record.best = record.status.find('>') != std::string::npos;
  return record;
}

// True for a line of numbers and an AS path below a path line: blanks, then
// a number, and no path of its own.
bool isValuesLine(std::string_view line, std::string_view network) {
  size_t at = skipBlanks(line, 0);
  BgpPath path;
  return at > 0 && at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) &&
         !readBgpPath(line, network, &path);
}

// Gives `record` the numbers, AS path and origin of its best path.
void takeBestPath(const PathRecord& best, RouteRecord* record) {
  record->metric = best.metric;
  record->localPref = best.localPref;
  record->weight = best.weight;
  record->asPath = best.asPath;
  record->asPathRead = best.asPathRead;
  record->origin = best.origin;
}

// True when `line` begins a BGP entry's detail.
bool isBgpDetail(std::string_view line) {
  return trim(line).starts_with("BGP routing table entry for");
}

// The AS path of a detail as a record keeps it: the AS numbers and sets one
// blank apart; "" for the router's own routes ("Local", NX-OS "NONE").
std::string detailAsPath(std::string_view printed) {
  std::string path;
  if (printed == "Local" || printed == "NONE") return path;
  for (size_t at = skipBlanks(printed, 0); at < printed.size(); at = skipBlanks(printed, at)) {
    size_t end = wordEnd(printed, at);
    if (!path.empty()) path += ' ';
    path.append(printed.substr(at, end - at));
    at = end;
  }
  return path;
}

// A BGP entry's detail ("BGP routing table entry for 10.1.0.0/16"): a path
// for each AS path line ("  65001 65002", "  Local", NX-OS "AS-Path: ..."),
// its next hop from the line below ("10.1.1.1 from 10.1.1.1 (1.1.1.1)"), its
// numbers, origin and best mark from its attribute line ("Origin IGP,
// metric 0, localpref 100, valid, external, best"). A path cut short keeps
// what was printed; where no attribute line marks a best path, the "Paths:"
// line's "best #N" does.
void readBgpDetail(const Block& block, RouteRecord* record) {
  static const Regex hop(R"(^[ \t]+([^\s(]+)(?:\([^)]*\))?(?:[ \t]+\([^)]*\))?[ \t]+from[ \t])");
  static const Regex asPath(R"(^[ \t]+(Local|[\d{(][\d{}(), .]*?)[ \t]*(?:,[ \t]*\(.*)?$)");
  static const Regex nxosAsPath(R"(^[ \t]*AS-Path: (.*?)[ \t]*, path sourced)");
  static const Regex bestOf(R"(^[ \t]*Paths: \(\d+ available, best #(\d+))");
  static const Regex origin(R"(^[ \t]*Origin (IGP|EGP|incomplete)\b)");
  static const Regex metric(R"(\b(?:metric|MED) (\d+))");
  static const Regex localPref(R"(\blocalpref (\d+))");
  static const Regex weight(R"(\bweight (\d+))");
  static const Regex best(R"(,[ \t]*best\b)");
  static const Regex multipath(R"(,[ \t]*multipath\b)");
  Match m;
  std::optional<int64_t> bestNumber;
  // NX-OS says before the AS path whether the path is the best one.
  bool typeSaysBest = false;
  bool typeSaysMultipath = false;
  std::vector<bool> multipaths;
  bool hopRead = false;
  for (size_t i = 1; i < block.size(); ++i) {
    std::string_view line = block[i];
    if (finds(bestOf, line, &m)) {
      bestNumber = number(m.group(1));
    } else if (line.find("Path type:") != std::string_view::npos) {
      typeSaysBest = line.find("is best path") != std::string_view::npos;
      typeSaysMultipath = line.find("multipath") != std::string_view::npos;
    } else if (finds(nxosAsPath, line, &m) ||
               (finds(asPath, line, &m) && (i + 1 == block.size() || finds(hop, block[i + 1])))) {
      PathRecord& path = record->paths.emplace_back();
      path.asPath = detailAsPath(m.group(1));
      path.asPathRead = true;
      path.best = typeSaysBest;
      multipaths.push_back(typeSaysMultipath);
      typeSaysBest = typeSaysMultipath = false;
      hopRead = false;
    } else if (record->paths.empty()) {
      continue;
    } else if (!hopRead && finds(hop, line, &m)) {
      hopRead = true;
      std::string address = plainAddress(m.group(1));
      if (startsWithDigit(address) || address.find(':') != std::string::npos) {
        record->paths.back().nextHop = address;
      }
    } else if (finds(origin, line, &m)) {
      PathRecord& path = record->paths.back();
      path.origin = m.group(1) == "IGP" ? 'i' : m.group(1) == "EGP" ? 'e' : '?';
      if (finds(metric, line, &m)) path.metric = number(m.group(1));
      if (finds(localPref, line, &m)) path.localPref = number(m.group(1));
      if (finds(weight, line, &m)) path.weight = number(m.group(1));
      path.best = path.best || finds(best, line, &m);
      multipaths.back() = multipaths.back() || finds(multipath, line, &m);
    }
  }
  std::vector<PathRecord>& paths = record->paths;
  if (paths.empty()) return;
  auto marked =
      std::find_if(paths.begin(), paths.end(), [](const PathRecord& p) { return p.best; });
  if (marked == paths.end() && bestNumber && *bestNumber >= 1 &&
      static_cast<size_t>(*bestNumber) <= paths.size()) {
    marked = paths.begin() + (*bestNumber - 1);
    marked->best = true;
  }
  const PathRecord& chosen = marked == paths.end() ? paths.front() : *marked;
  takeBestPath(chosen, record);
  record->nextHops.push_back({chosen.nextHop, ""});
  for (size_t k = 0; k < paths.size(); ++k) {
    if (&paths[k] != &chosen && multipaths[k]) record->nextHops.push_back({paths[k].nextHop, ""});
  }
}

// A BGP table entry: the best path ("> "), or the first, gives the status,
// numbers and path; it and the multipath paths (IOS "m", FRRouting "=",
// NX-OS "|") give the next hops.
void readBgpEntry(const Block& block, const BgpColumns& columns, RouteRecord* record) {
  record->protocol = "bgp";
  if (isBgpDetail(block.front())) {
    readBgpDetail(block, record);
    return;
  }
  std::string_view network = std::string_view(record->prefix).substr(0, record->prefix.find('/'));
  // Kept from entry to entry of the thread: a full table has a million.
  thread_local std::vector<BgpPath> paths;
  paths.clear();
  BgpPath path;
  for (size_t i = 0; i < block.size(); ++i) {
    if (readBgpPath(block[i], network, &path)) {
      paths.push_back(path);
    } else if (i == 0 && block.size() > 1 && readBgpPath(block[1], network, &path)) {
      // A long network stands alone, or after its route distinguisher
      // ("* >  RD: 65000:1 IPv4 prefix 10.1.0.0/16"); its path continues on
      // the next line.
      std::string_view first = block[0];
      path.status =
          trim(first.substr(0, std::min(first.find("RD: "), printedNetworkAt(first, network))));
      paths.push_back(path);
      ++i;
    } else {
      continue;
    }
    // A next hop that ends its line leaves its numbers to the next one.
    if (i + 1 < block.size() && skipBlanks(path.line, path.rest) == path.line.size() &&
        isValuesLine(block[i + 1], network)) {
      paths.back().values = block[++i];
    }
  }
  if (paths.empty()) return;
  const BgpPath* best = &paths.front();
  for (const BgpPath& candidate : paths) {
    if (candidate.status.find('>') != std::string_view::npos) {
      best = &candidate;
      break;
    }
  }
  record->code = best->status;
  record->statusFrom = RouteRecord::Status::kCode;
  if (paths.size() == 1) {
    // Its next hop and status are the record's: only the columns are read.
    PathRecord only;
    readPathColumns(paths.front(), columns, &only);
    takeBestPath(only, record);
    record->onePath = true;
    record->onePathBest = paths.front().status.find('>') != std::string_view::npos;
  } else {
    record->paths.reserve(paths.size());
    for (const BgpPath& each : paths) record->paths.push_back(pathRecord(each, columns));
    takeBestPath(record->paths[static_cast<size_t>(best - paths.data())], record);
  }
  // The best path's next hop first, then the multipaths' in printed order.
  if (!best->nextHop.empty()) record->nextHops.emplace_back().address = plainAddress(best->nextHop);
  // Arista marks the head of an ECMP group "E", its other paths "e".
  bool ecmpHead = best->status.find('E') != std::string_view::npos;
  for (const BgpPath& candidate : paths) {
    bool multipath =
        std::any_of(candidate.status.begin(), candidate.status.end(), [ecmpHead](char c) {
          return c == 'm' || c == '=' || c == '|' || (ecmpHead && (c == 'e' || c == 'E'));
        });
    if (&candidate != best && multipath && !candidate.nextHop.empty()) {
      record->nextHops.emplace_back().address = plainAddress(candidate.nextHop);
    }
  }
}

// Junos receive-protocol and advertising-protocol tables: "* prefix next-hop
// MED local-preference AS-path", the next hop "Self" for the router's own.
void readJunosBgpEntry(const Block& block, const BgpColumns& columns, RouteRecord* record) {
  static const Regex entry(
      R"(^[ \t]*(\*?)[ \t]*(?:(?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{1,44})/\d{1,3})"
      R"([ \t]+(?:Self|)" +
      kHopAddress + R"()(?=[ \t]|$))");
  Match m;
  if (!finds(entry, block.front(), &m)) return;
  record->protocol = "bgp";
  record->code = m.group(1);
  if (!m.group(1).empty()) record->statusFrom = RouteRecord::Status::kCode;
  if (!m.group(2).empty()) record->nextHops.push_back({plainAddress(m.group(2)), ""});
  // "Self", the router's own next hop, is no address, but the fields stand
  // at their places from it all the same.
  std::string_view hop = m.group(2).empty() ? block.front().substr(m.end(0) - 4, 4) : m.group(2);
  PathRecord path;
  readPathColumns({block.front(),
                   m.group(1),
                   hop,
                   m.end(0),
                   static_cast<size_t>(hop.data() - block.front().data()),
                   {}},
                  columns, &path);
  takeBestPath(path, record);
  record->onePath = true;
  // Junos marks the active route with "*".
  record->onePathBest = m.group(1) == "*";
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
               const BgpColumns& columns, bool arista, RouteRecord* record) {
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

std::vector<RouteRecord> readRecords(const InputLines& lines, const SourceFormat& format,
                                     const RouteList& routes, const std::vector<RouteStart>& starts,
                                     std::vector<std::string_view>* tables) {
  std::vector<std::string_view> text;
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
  size_t read = 0;
  Match m;
  auto readUpTo = [&](size_t stop) {
    for (; read < stop; ++read) {
      // Each command starts from the table it names, or the global one.
      if (std::string_view command = echoedCommand(text[read]); !command.empty()) {
        table = echoedTable(command);
        continue;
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
  std::vector<RouteRecord> records;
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
    readEntry(format, starts[r].family, block, columns, arista.value_or(false), &record);
  }
  if (tables != nullptr) readUpTo(text.size());
  return records;
}
