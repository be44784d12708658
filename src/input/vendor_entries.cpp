#include "input/vendor_entries.h"

#include <algorithm>

#include "common/kept_text.h"
#include "common/regex.h"

namespace {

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

}  // namespace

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
