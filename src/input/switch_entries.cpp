#include "input/switch_entries.h"

#include "common/regex.h"

namespace {

std::string_view exosProtocol(std::string_view origin) {
  if (origin == "d") return "connected";
  if (origin == "l") return "local";
  if (origin == "s") return "static";
  if (origin == "r") return "rip";
  if (origin == "i1" || origin == "i2" || origin == "is" || origin == "e1" || origin == "e2") {
    return "isis";
  }
  if (origin.starts_with('o')) return "ospf";
  if (origin.starts_with('b') || origin.starts_with("mb")) return "bgp";
  return "other";
}

}  // namespace

void readAoscxEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  static const Regex vrf(R"(,[ \t]+vrf[ \t]+(\S+))");
  static const Regex via(
      R"(^[ \t]*via[ \t]+([^\s,\[]+)(?:\[[^\]]*\])?,[ \t]*\[(\d+)/(\d+)\],[ \t]*([\w-]+))");
  static const Regex discard(R"(,[ \t]+(blackhole|reject)(?![\w-]))");
  Match m;
  if (finds(vrf, block.front(), &m)) record->table = m.group(1);
  if (finds(discard, block.front(), &m)) {
    record->code = m.group(1);
    record->protocol = "static";
  }
  for (size_t i = 1; i < block.size(); ++i) {
    if (!finds(via, block[i], &m)) continue;
    if (record->protocol.empty()) {
      record->code = m.group(4);
      record->protocol = protocolNamed(m.group(4));
      record->distance = number(m.group(2));
      record->metric = number(m.group(3));
    }
    std::string_view hop = m.group(1);
    // An interface is named by slot/port ("1/1/1") or a word; an address
    // holds dots or colons.
    bool address = hop.find(':') != std::string_view::npos ||
                   (startsWithDigit(hop) && hop.find('/') == std::string_view::npos);
    record->nextHops.push_back(
        {address ? plainAddress(hop) : std::string(), address ? "" : std::string(hop)});
  }
}

void readExosEntry(const EntryLines& entry, RouteRecord* record) {
  static const Regex route(
      R"(^[ \t]*([#*@]?([a-z][a-z0-9]{0,2}))[ \t]+(?:Default Route|\S+)[ \t]+(\S+)[ \t]+(\d+))"
      R"([ \t]+[A-Za-z-]+(?:[ \t]+([^\s:]+)(?=[ \t]|$))?)");
  // The preferred unicast lines of the destination ("*" or "#"): each an
  // ECMP path.
  auto active = [](const Match& m) { return m.group(1)[0] == '*' || m.group(1)[0] == '#'; };
  for (const Match& m : activeMatches(entry.block, route, active)) {
    if (record->protocol.empty()) {
      record->code = m.group(1);
      record->protocol = exosProtocol(m.group(2));
      record->metric = number(m.group(4));
    }
    record->nextHops.push_back({plainAddress(m.group(3)), std::string(m.group(5))});
  }
}
