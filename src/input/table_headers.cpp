#include "input/table_headers.h"

#include <algorithm>
#include <iterator>

namespace {

// Junos: "CUST.inet.0: 12 destinations, ...".
const Regex& junosTable() {
  static const Regex rx(R"(^[ \t]*(?:(\S+)\.)?(inet6?\.\d+): \d+ destinations)");
  return rx;
}

}  // namespace

std::span<const TableHeader> tableHeaders() {
  static const TableHeader rows[] = {
      // IOS, Huawei VRP and Comware (VRP's "Public" and VRP8's "_public_"
      // the global table).
      {"Routing Table: CUST\nRouting Tables: vpn1\nRouting Tables: Public\n"
       "Routing Table : _public_",
       "CUST\nvpn1\ndefault\ndefault", Regex(R"(^[ \t]*Routing Tables?[ \t]?: (\S+))")},
      // Nokia SR OS: the base router the global table, a service its own.
      {"Route Table (Router: Base)\nRoute Table (Service: 100)", "default\n100",
       Regex(R"(^[ \t]*Route Table \((?:Router: Base|Service: ([^)\s]+))\))")},
      // PAN-OS.
      {"VIRTUAL ROUTER: vr-dmz (id 2)", "vr-dmz", Regex(R"(^[ \t]*VIRTUAL ROUTER: (\S+))")},
      // ScreenOS.
      {"IPv4 Dest-Routes for <trust-vr> (4 entries)\nIPv6 Dest-Routes for <untrust-vr> (1 entries)",
       "trust-vr\nuntrust-vr", Regex(R"(^[ \t]*IPv[46] Dest-Routes for <([^>]+)>)")},
      {"VRF: CUST\nVRF name: CUST2, VRF id: 3", "CUST\nCUST2",
       Regex(R"(^[ \t]*VRF(?: name)?: (\S+?),?(?:[ \t]|$))")},
      {"IP Route Table for VRF \"CUST\"\nIPv6 Routing Table for VRF \"default\"", "CUST\ndefault",
       Regex(R"x(IP(?:v6)? Rout(?:e|ing) Table for VRF "([^"]+)")x")},
      // FortiGate: VRF 0 the global table.
      {"Routing table for VRF=2\nRouting table for VRF=0", "2\ndefault",
       Regex(R"(^[ \t]*Routing table for VRF=(?:0(?!\d)|(\d+)))")},
      {"IPv6 Routing Table - CUST - 6 entries", "CUST",
       Regex(R"(^[ \t]*IPv6 Routing Table - (\S+) - )")},
      // NX-OS RIP.
      {"Process Name \"rip-1\" VRF \"CUST\"", "CUST",
       Regex(R"x(^[ \t]*Process Name "[^"]*" VRF "([^"]+)")x")},
      {"VRF CUST:\nIPv4 unicast VRF CUST:\nIPv6 unicast VRF default:", "CUST\nCUST\ndefault",
       Regex(R"(^[ \t]*(?:IPv[46] unicast )?VRF (\S+?):[ \t]*$)")},
      {"EIGRP-IPv4 Topology Table for AS(1)/ID(10.0.0.1) VRF(CUST)", "CUST",
       Regex(R"(Topology Table for .*VRF[( ]([^) ]+))")},
      {"BGP routing table information for VRF CUST, address family IPv4 Unicast\n"
       "BGP routing table information for VRF default",
       "CUST\ndefault", Regex(R"(BGP routing table information for VRF (\S+?)(?:,|[ \t]*$))")},
      // IOS names the VRF of an RD, NX-OS too, or prints the RD alone.
      {"Route Distinguisher: 65000:1 (default for vrf CUST)", "CUST",
       Regex(R"(Route Distinguisher: \S+ \(default for vrf (\S+)\))")},
      {"Route Distinguisher: 10.0.0.2:4    (VRF VXLAN)", "VXLAN",
       Regex(R"(Route Distinguisher: \S+[ \t]+\(VRF ([^)\s]+)\))")},
      {"Route Distinguisher: 65000:1", "65000:1", Regex(R"(Route Distinguisher: (\S+)[ \t]*$)")},
  };
  return rows;
}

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
  size_t begin = line.find_first_not_of(" \t");
  if (begin != line.npos && line.substr(begin).starts_with("For address family:")) {
    return "default";
  }
  for (const TableHeader& header : tableHeaders()) {
    if (finds(header.pattern, line, &m)) {
      bool global = m.group(1) == "Public" || m.group(1) == "_public_" || m.group(1).empty();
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
