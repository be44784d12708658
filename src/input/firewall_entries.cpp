#include "input/firewall_entries.h"

#include <utility>

#include "common/regex.h"

namespace {

// A gateway column's text as a next hop's address: none where the column
// prints the unspecified address or a word.
std::string gatewayAddress(std::string_view gateway) {
  if (gateway == "0.0.0.0" || gateway == "::") return {};
  bool address = holdsAddress(gateway);
  return address ? plainAddress(gateway) : std::string();
}

// The protocol of a PAN-OS route's flags: its route-type flag.
std::string_view panosProtocol(std::string_view flags) {
  static constexpr std::pair<char, std::string_view> kTypes[] = {{'C', "connected"}, {'H', "local"},
                                                                 {'S', "static"},    {'R', "rip"},
                                                                 {'O', "ospf"},      {'B', "bgp"}};
  for (char c : flags) {
    for (const auto& [letter, protocol] : kTypes) {
      if (c == letter) return protocol;
    }
  }
  return "other";
}

std::string_view screenosProtocol(std::string_view code) {
  if (code == "C") return "connected";
  if (code == "H") return "local";
  if (code == "S" || code == "P") return "static";
  if (code == "R") return "rip";
  if (code == "iB" || code == "eB") return "bgp";
  if (code == "O" || code == "E1" || code == "E2") return "ospf";
  return "other";
}

}  // namespace

void readPanosEntry(const EntryLines& entry, RouteRecord* record) {
  static const Regex route(R"(^[ \t]*\S+[ \t]+(\S+)[ \t]+(\d+)[ \t]+)"
                           R"(((?:[A?~EM][ ]){0,3}(?:[CHSRB~]|O[io12]?)(?:[ ][?~EM]){0,2}))"
                           R"((?:[ \t]+\d+)?(?:[ \t]+([A-Za-z]\S*))?)");
  // The active lines of the prefix: each an ECMP path ("A E S").
  auto active = [](const Match& m) { return m.group(3).find('A') != std::string_view::npos; };
  for (const Match& m : activeMatches(entry.block, route, active)) {
    if (record->protocol.empty()) {
      record->code = m.group(3);
      record->protocol = panosProtocol(m.group(3));
      record->metric = number(m.group(2));
    }
    NextHop next{gatewayAddress(m.group(1)), std::string(m.group(4))};
    if (!next.address.empty() || !next.interface.empty()) record->nextHops.push_back(next);
  }
}

void readScreenosEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  static const Regex route(
      R"(^[ \t]*\*?[ \t]*\d+[ \t]+\S+[ \t]+(\S+)[ \t]+(\S+)[ \t]+([A-Za-z]{1,2}\d?))"
      R"([ \t]+(\d+)[ \t]+(\d+))");
  Match m;
  if (!finds(route, block.front(), &m)) return;
  record->code = m.group(3);
  record->protocol = screenosProtocol(m.group(3));
  record->distance = number(m.group(4));
  record->metric = number(m.group(5));
  record->nextHops.push_back({gatewayAddress(m.group(2)), std::string(m.group(1))});
}
