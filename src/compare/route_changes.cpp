#include "compare/route_changes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "common/ipv6.h"
#include "common/tasks.h"

namespace {

// Where a route sorts: IPv4 (family 0) before IPv6 (1) before any other text
// (2), each by address, then length.
struct AddressOrder {
  int family = 2;
  uint64_t high = 0;
  uint64_t low = 0;
  int length = 0;
  auto operator<=>(const AddressOrder&) const = default;
};

AddressOrder addressOrder(std::string_view prefix) {
  AddressOrder order;
  size_t slash = prefix.find('/');
  std::string_view address = prefix.substr(0, slash);
  int length = 0;
  if (slash != std::string_view::npos) {
    for (char c : prefix.substr(slash + 1)) {
      if (c < '0' || c > '9' || length > 999) return order;
      length = length * 10 + (c - '0');
    }
  }
  std::array<uint16_t, 8> groups{};
  if (address.find(':') != std::string_view::npos) {
    if (!ipv6Groups(address, &groups)) return order;
    order.family = 1;
    for (int g = 0; g < 4; ++g) order.high = order.high << 16 | groups[g];
    for (int g = 4; g < 8; ++g) order.low = order.low << 16 | groups[g];
  } else {
    uint64_t value = 0;
    int octets = 0;
    uint64_t octet = 0;
    bool digit = false;
    for (char c : address) {
      if (c == '.' && digit && octets < 3) {
        value = value << 8 | std::min<uint64_t>(octet, 255);
        ++octets;
        octet = 0;
        digit = false;
      } else if (c >= '0' && c <= '9' && octet < 1000) {
        octet = octet * 10 + static_cast<uint64_t>(c - '0');
        digit = true;
      } else {
        return order;
      }
    }
    if (octets != 3 || !digit) return order;
    order.family = 0;
    order.high = value << 8 | std::min<uint64_t>(octet, 255);
  }
  order.length = length;
  return order;
}

// One record of either capture, placed for the walk in route order.
struct Placed {
  const RouteRecord* record;
  // The rank of its table's name among all the tables' names.
  uint32_t table;
  AddressOrder order;
  // Which capture: 0 the first, 1 the second.
  int side;
};

bool before(const Placed& a, const Placed& b) {
  if (a.table != b.table) return a.table < b.table;
  if (a.order != b.order) return a.order < b.order;
  if (a.record->prefix != b.record->prefix) return a.record->prefix < b.record->prefix;
  // Occurrences of one prefix keep their order in their capture.
  return a.side != b.side ? a.side < b.side : a.record->line < b.record->line;
}

// The records of one capture (`side`), placed in route order: a table prints
// its routes in that order as a rule, so mostly nothing moves.
std::vector<Placed> placeInOrder(const std::vector<RouteRecord>& records,
                                 const std::map<std::string_view, uint32_t>& ranks, int side) {
  std::vector<Placed> placed;
  placed.reserve(records.size());
  std::string_view lastTable;
  uint32_t lastRank = 0;
  for (const RouteRecord& record : records) {
    if (record.table != lastTable || placed.empty()) {
      lastTable = record.table;
      lastRank = ranks.at(lastTable);
    }
    placed.push_back({&record, lastRank, addressOrder(record.prefix), side});
  }
  if (!std::is_sorted(placed.begin(), placed.end(), before)) {
    std::sort(placed.begin(), placed.end(), before);
  }
  return placed;
}

// True when `a` and `b` hold the same next hops, as sets with repeats; with
// `interfaces` false, the same addresses.
bool sameHops(const RouteRecord& a, const RouteRecord& b, bool interfaces) {
  if (a.nextHops.size() != b.nextHops.size()) return false;
  auto key = [interfaces](const NextHop& hop) {
    return std::pair<std::string_view, std::string_view>(
        hop.address, interfaces ? std::string_view(hop.interface) : std::string_view());
  };
  // Most routes have one next hop: compared without sorting.
  if (a.nextHops.size() == 1) return key(a.nextHops[0]) == key(b.nextHops[0]);
  std::vector<std::pair<std::string_view, std::string_view>> x, y;
  for (const NextHop& hop : a.nextHops) x.push_back(key(hop));
  for (const NextHop& hop : b.nextHops) y.push_back(key(hop));
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

// The names of the fields in which `a` and `b` differ, where both print them.
std::vector<std::string_view> differingFields(const RouteRecord& a, const RouteRecord& b,
                                              const ComparedFields& weighed) {
  std::vector<std::string_view> fields;
  auto text = [&](bool weigh, const std::string& x, const std::string& y, std::string_view name) {
    if (weigh && !x.empty() && !y.empty() && x != y) fields.push_back(name);
  };
  auto number = [&](bool weigh, const std::optional<int64_t>& x, const std::optional<int64_t>& y,
                    std::string_view name) {
    if (weigh && x && y && *x != *y) fields.push_back(name);
  };
  text(weighed.protocol, a.protocol, b.protocol, "protocol");
  number(weighed.distance, a.distance, b.distance, "distance");
  number(weighed.metric, a.metric, b.metric, "metric");
  if (weighed.nextHops && !a.nextHops.empty() && !b.nextHops.empty() &&
      !sameHops(a, b, weighed.nextHopInterfaces)) {
    fields.push_back("next_hops");
  }
  number(weighed.localPref, a.localPref, b.localPref, "local_pref");
  number(weighed.weight, a.weight, b.weight, "weight");
  text(weighed.asPath, a.asPath, b.asPath, "as_path");
  return fields;
}

}  // namespace

bool RouteChanges::any() const {
  if (!added.empty() || !removed.empty() || !changed.empty()) return true;
  return std::any_of(tables.begin(), tables.end(),
                     [](const TableSummary& t) { return t.onlyInFirst || t.onlyInSecond; });
}

RouteChanges compareRoutes(const std::vector<RouteRecord>& first,
                           const std::vector<RouteRecord>& second, const ComparedFields& weighed) {
  // Tables ranked by name once, so that the sort compares numbers.
  std::map<std::string_view, uint32_t> ranks;
  for (const auto* records : {&first, &second}) {
    // Looked up only where the table changes: a table's routes stand together.
    const std::string* last = nullptr;
    for (const RouteRecord& record : *records) {
      if (last == nullptr || record.table != *last) ranks.emplace(record.table, 0);
      last = &record.table;
    }
  }
  uint32_t rank = 0;
  for (auto& [name, value] : ranks) value = rank++;
  // Each capture in route order, the two side by side; then both merged.
  std::vector<Placed> sides[2];
  const std::vector<RouteRecord>* records[2] = {&first, &second};
  runTasks(2, [&](size_t side) {
    sides[side] = placeInOrder(*records[side], ranks, static_cast<int>(side));
  });
  std::vector<Placed> placed(sides[0].size() + sides[1].size());
  std::merge(sides[0].begin(), sides[0].end(), sides[1].begin(), sides[1].end(), placed.begin(),
             before);
  sides[0] = {};
  sides[1] = {};
  RouteChanges changes;
  for (size_t t = 0; t < placed.size();) {
    // One table: [t, tableEnd).
    size_t tableEnd = t;
    int sides = 0;
    while (tableEnd < placed.size() && placed[tableEnd].table == placed[t].table) {
      sides |= 1 << placed[tableEnd].side;
      ++tableEnd;
    }
    TableSummary summary;
    summary.table = placed[t].record->table;
    summary.onlyInFirst = sides == 1;
    summary.onlyInSecond = sides == 2;
    if (sides != 3) {
      (sides == 1 ? summary.removed : summary.added) = tableEnd - t;
      changes.tables.push_back(summary);
      t = tableEnd;
      continue;
    }
    for (size_t p = t; p < tableEnd;) {
      // One prefix: its occurrences in the first capture, then in the second.
      size_t split = p;
      while (split < tableEnd && placed[split].side == 0 &&
             placed[split].record->prefix == placed[p].record->prefix) {
        ++split;
      }
      size_t end = split;
      while (end < tableEnd && placed[end].record->prefix == placed[p].record->prefix) ++end;
      size_t pairs = std::min(split - p, end - split);
      for (size_t k = 0; k < pairs; ++k) {
        const RouteRecord* a = placed[p + k].record;
        const RouteRecord* b = placed[split + k].record;
        std::vector<std::string_view> fields = differingFields(*a, *b, weighed);
        if (fields.empty()) {
          ++summary.unchanged;
        } else {
          ++summary.changed;
          changes.listing.push_back({'~', changes.changed.size()});
          changes.changed.push_back({a, b, std::move(fields)});
        }
      }
      for (size_t k = p + pairs; k < split; ++k) {
        changes.listing.push_back({'-', changes.removed.size()});
        changes.removed.push_back(placed[k].record);
      }
      for (size_t k = split + pairs; k < end; ++k) {
        changes.listing.push_back({'+', changes.added.size()});
        changes.added.push_back(placed[k].record);
      }
      summary.removed += split - p - pairs;
      summary.added += end - split - pairs;
      p = end;
    }
    changes.tables.push_back(summary);
    t = tableEnd;
  }
  return changes;
}

bool leaveOutFields(std::string_view text, ComparedFields* fields, std::string* error) {
  static constexpr std::pair<std::string_view, bool ComparedFields::*> kNames[] = {
      {"protocol", &ComparedFields::protocol},
      {"distance", &ComparedFields::distance},
      {"metric", &ComparedFields::metric},
      {"next_hops", &ComparedFields::nextHops},
      {"interfaces", &ComparedFields::nextHopInterfaces},
      {"local_pref", &ComparedFields::localPref},
      {"weight", &ComparedFields::weight},
      {"as_path", &ComparedFields::asPath},
  };
  while (!text.empty()) {
    size_t comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    auto it = std::find_if(std::begin(kNames), std::end(kNames),
                           [name](const auto& entry) { return entry.first == name; });
    if (!name.empty() && it == std::end(kNames)) {
      *error = std::string(name) + " is no field of a route (";
      for (const auto& [known, member] : kNames) {
        *error +=
            std::string(known) + (&known == &kNames[std::size(kNames) - 1].first ? ")" : ", ");
      }
      return false;
    }
    if (!name.empty()) fields->*(it->second) = false;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return true;
}
