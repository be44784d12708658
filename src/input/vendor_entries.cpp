#include "input/vendor_entries.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The word of `row` under the title `title` of `titles`: the word that
// begins at the title's column or, where `right`, ends at its end, a
// character or two off as pasted tables stand; empty where none stands
// there. The last column is also its last word.
std::string_view wordUnder(std::string_view row, std::string_view titles, std::string_view title,
                           bool right) {
  size_t at = 0;
  for (; (at = titles.find(title, at)) != std::string_view::npos; at += title.size()) {
    size_t end = at + title.size();
    bool whole = (at == 0 || titles[at - 1] == ' ') && (end == titles.size() || titles[end] == ' ');
    if (whole) break;
  }
  if (at == std::string_view::npos) return {};
  auto blank = [&row](size_t i) { return i >= row.size() || row[i] == ' ' || row[i] == '\t'; };
  for (size_t off : {0, 1, 2}) {
    for (size_t column :
         {at + (right ? title.size() : 0) + off, at + (right ? title.size() : 0) - off}) {
      if (right ? column == 0 || blank(column - 1) || !blank(column)
                : blank(column) || (column > 0 && !blank(column - 1))) {
        continue;
      }
      size_t begin = column;
      size_t end = column;
      if (right) {
        while (begin > 0 && !blank(begin - 1)) --begin;
      } else {
        while (!blank(end)) ++end;
      }
      return row.substr(begin, end - begin);
    }
  }
  // The last column of a table whose blanks were collapsed.
  if (titles.find_last_not_of(" \t") + 1 == at + title.size()) {
    size_t end = row.find_last_not_of(" \t") + 1;
    size_t begin = end;
    while (begin > 0 && !blank(begin - 1)) --begin;
    return row.substr(begin, end - begin);
  }
  return {};
}

// A RouterOS gateway as a next hop: "10.0.0.1%ether1@vrf" is the address
// and interface, "ether1@vrf" the interface.
NextHop routerOsHop(std::string_view gateway) {
  gateway = gateway.substr(0, gateway.find('@'));
  size_t percent = gateway.find('%');
  std::string_view address = gateway.substr(0, percent);
  if (holdsAddress(address)) {
    return {plainAddress(address), percent == std::string_view::npos
                                       ? std::string()
                                       : std::string(gateway.substr(percent + 1))};
  }
  return {std::string(), std::string(gateway)};
}

}  // namespace

// Huawei VRP and H3C/HPE Comware: "Destination/Mask Proto Pre Cost [Flags]
// NextHop Interface", and a further next hop on each line below that prints
// no destination.
void readVrpEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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
void readLinuxEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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
void readSrosEntry(const EntryLines& entry, RouteRecord* record) {
  static const Regex route(
      R"(/\d{1,3}(?:[ \t]*\[\w+\])?[ \t]+(?:Remote|Local)[ \t]+([\w-]+)[ \t]+\S+)"
      R"([ \t]+(\d+)[ \t]*$)");
  static const Regex hop(R"(^[ \t]+(\S+?)(?:\[\S*\])?[ \t]+(\d+)[ \t]*$)");
  Match m;
  for (std::string_view line : entry.block) {
    if (finds(route, line, &m)) {
      if (record->protocol.empty()) {
        record->code = m.group(1);
        record->protocol = srosProtocol(m.group(1));
        record->distance = number(m.group(2));
      }
    } else if (finds(hop, line, &m)) {
      std::string_view next = m.group(1);
      bool address = holdsAddress(next);
      record->nextHops.push_back(
          {address ? plainAddress(next) : std::string(), address ? "" : std::string(next)});
      if (!record->metric) record->metric = number(m.group(2));
    }
  }
}

void readSrosExtensiveEntry(const EntryLines& entry, RouteRecord* record) {
  static const Regex field(R"(^[ \t]*([\w -]+?)[ \t]*:[ \t]*(\S+))");
  Match m;
  for (std::string_view line : entry.block) {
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

void readVrpFieldsEntry(const EntryLines& entry, RouteRecord* record) {
  std::string address;
  std::vector<std::string_view> interfaces;
  for (std::string_view line : entry.block) {
    for (const auto& [name, value] : fieldsOf(line)) {
      if (name == "NextHop") {
        address = plainAddress(value);
      } else if (name == "Interface") {
        interfaces.push_back(value);
      } else if (name == "State") {
        record->statusFrom = RouteRecord::Status::kText;
        record->statusText = value;
      } else if (name == "Preference") {
        record->distance = number(value);
      } else if (name == "Cost") {
        record->metric = number(value);
      } else if (name == "Protocol") {
        record->code = value;
        record->protocol = vrpProtocol(value);
      }
    }
  }
  for (std::string_view interface : interfaces)
    record->nextHops.push_back({address, std::string(interface)});
  if (interfaces.empty() && !address.empty()) record->nextHops.push_back({address, ""});
}

void readSrosBgpTableEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  static const Regex route(R"(^[ \t]*(\S+)[ \t]+\S+[ \t]+(\S+)[ \t]+(\S+)[ \t]*$)");
  Match m;
  if (!finds(route, block.front(), &m)) return;
  record->protocol = "bgp";
  record->code = m.group(1);
  record->statusFrom = RouteRecord::Status::kCode;
  if (char last = record->code.back(); last == 'i' || last == 'e' || last == '?') {
    record->origin = last;
  }
  record->localPref = number(m.group(2));
  record->metric = number(m.group(3));
  record->onePath = true;
  record->onePathBest = record->code.find('>') != std::string_view::npos;
  if (block.size() > 1) {
    std::string_view hop = trim(block[1]);
    hop = hop.substr(0, wordEnd(hop, 0));
    if (holdsAddress(hop)) record->nextHops.push_back({plainAddress(hop), ""});
  }
  if (block.size() > 2) {
    // The path's column ends at a run of blanks before the label's.
    std::string_view path = trim(block[2]);
    path = trim(path.substr(0, path.find("  ")));
    record->asPathRead = true;
    if (path != "No As-Path") record->asPath = std::string(path);
  }
}

void readSrosBgpDetailEntry(const EntryLines& entry, RouteRecord* record) {
  static const Regex origin(R"(^[ \t]*Flags[ \t]*:.*\b(IGP|EGP|Incomplete)\b)");
  record->protocol = "bgp";
  Match m;
  for (std::string_view line : entry.block) {
    if (finds(origin, line, &m))
      record->origin = m.group(1) == "IGP" ? 'i' : m.group(1) == "EGP" ? 'e' : '?';
    for (const auto& [name, value] : fieldsOf(line)) {
      if (name == "Nexthop") {
        record->nextHops.push_back({plainAddress(value), ""});
      } else if (name == "Local Pref.") {
        record->localPref = number(value);
      } else if (name == "MED") {
        record->metric = number(value);
      } else if (name == "AS-Path") {
        record->asPathRead = true;
        if (value != "No As-Path") record->asPath = std::string(value);
      }
    }
  }
}

void readProcurveFieldsEntry(const EntryLines& entry, RouteRecord* record) {
  for (std::string_view line : entry.block) {
    for (const auto& [name, value] : fieldsOf(line)) {
      if (name == "Type") {
        record->code = value;
        record->protocol = protocolNamed(value);
      } else if (name == "Gateway") {
        size_t scope = value.find('%');
        bool address = value.find(':') != std::string_view::npos;
        record->nextHops.push_back(
            {address ? plainAddress(value) : std::string(),
             std::string(address ? (scope == std::string_view::npos ? "" : value.substr(scope + 1))
                                 : value)});
      } else if (name == "Dist.") {
        record->distance = number(value);
      } else if (name == "Metric") {
        record->metric = number(value);
      }
    }
  }
}

// HPE ProCurve / ArubaOS-Switch "show ip route": "Destination Gateway VLAN
// Type Sub-Type Metric Dist.", the last two numbers the metric and the
// distance; a gateway printed as a name (the VLAN's) is no next hop.
void readProcurveEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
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

void readMikrotikEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  std::string_view titles = entry.titles;
  static const Regex row(R"(^[ \t]*(?:\d+[ \t]+)?([A-Za-z+](?:[ ]?[A-Za-z+]){0,3})[ \t])");
  static const Regex distance(R"([ \t]distance=(\d+))");
  static const Regex table(R"([ \t]routing-(?:table|mark)=(\S+))");
  static const Regex gateway(R"([ \t]gateway=(\S+))");
  static const Regex reachable(R"([ \t]gateway-status=\S+ reachable via (\S+))");
  Match m;
  // The rows of the entry (where each begins in the block) with their
  // flags; the active one chosen.
  std::vector<std::pair<size_t, std::string>> rows;
  for (size_t i = 0; i < block.size(); ++i) {
    if (finds(row, block[i], &m)) rows.emplace_back(i, std::string(m.group(1)));
  }
  if (rows.empty()) return;
  size_t chosen = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].second.find('A') != std::string::npos) {
      chosen = k;
      break;
    }
  }
  const std::string& code = rows[chosen].second;
  record->code = keptText(code);
  // The route type: the lower-case letter, or RouterOS 6's C and S.
  record->protocol = "other";
  for (char c : code) {
    static constexpr std::pair<char, std::string_view> kTypes[] = {
        {'c', "connected"}, {'C', "connected"}, {'s', "static"}, {'S', "static"}, {'r', "rip"},
        {'b', "bgp"},       {'y', "bgp"},       {'o', "ospf"},   {'i', "isis"}};
    for (const auto& [letter, protocol] : kTypes) {
      if (c == letter) record->protocol = protocol;
    }
  }
  bool ecmp = code.find('+') != std::string::npos;
  for (size_t k = chosen; k < rows.size(); ++k) {
    if (k != chosen && !(ecmp && rows[k].second.find('A') != std::string::npos &&
                         rows[k].second.find('+') != std::string::npos)) {
      continue;
    }
    std::string_view line = block[rows[k].first];
    std::string_view hop;
    // A detail's fields stand on the row's line and those below it.
    size_t end = k + 1 < rows.size() ? rows[k + 1].first : block.size();
    bool detail = false;
    for (size_t i = rows[k].first; i < end; ++i) {
      if (finds(gateway, block[i], &m)) {
        hop = m.group(1);
        line = block[i];
        detail = true;
      }
      if (!record->distance && finds(distance, block[i], &m)) {
        record->distance = number(m.group(1));
      }
      if (finds(table, block[i], &m) && m.group(1) != "main") record->table = m.group(1);
    }
    if (!detail && !titles.empty()) {
      hop = wordUnder(line, titles, "GATEWAY", false);
      std::string_view value = wordUnder(line, titles, "DISTANCE", true);
      if (value.empty()) value = wordUnder(line, titles, "D", true);
      if (!record->distance) record->distance = number(value);
      std::string_view name = wordUnder(line, titles, "ROUTING-TABLE", false);
      if (!name.empty() && name != "main") record->table = name;
    }
    if (hop.empty()) continue;
    NextHop next = routerOsHop(hop);
    if (next.interface.empty() && finds(reachable, line, &m)) next.interface = m.group(1);
    record->nextHops.push_back(next);
  }
}
