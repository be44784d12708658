#include "compare/route_changes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "common/big_vector.h"
#include "common/tasks.h"
#include "compare/covering.h"

namespace {

// One record of a capture, placed for the walk in route order: by table,
// family, address, length, then by the prefix's text, then where it stands.
struct Placed {
  const RouteRecord* record;
  uint64_t high;
  uint64_t low;
  // The table's rank among all the tables' names, shifted by kTableShift,
  // then the family of layouts that printed the entry (a route table, a BGP
  // table, ...) times four, plus the address family: entries of one prefix
  // meet only within one table and one kind of listing.
  uint32_t tableFamily;
  uint32_t length;
};

// Room for 32 families of layouts, each with its three address families;
// then 2^25 tables.
constexpr int kTableShift = 7;
constexpr uint32_t kKindMask = (uint32_t{1} << kTableShift) - 1;
static_assert(((static_cast<uint32_t>(Family::kCount) - 1) << 2 | 2) <= kKindMask,
              "a family of layouts must fit beside the table's rank");

// -1, 0 or 1 as `a` sorts before, with, or after `b`, the line aside.
int comparePlaced(const Placed& a, const Placed& b) {
  if (a.tableFamily != b.tableFamily) return a.tableFamily < b.tableFamily ? -1 : 1;
  if (a.high != b.high) return a.high < b.high ? -1 : 1;
  if (a.low != b.low) return a.low < b.low ? -1 : 1;
  if (a.length != b.length) return a.length < b.length ? -1 : 1;
  int text = a.record->prefix.compare(b.record->prefix);
  return (text > 0) - (text < 0);
}

// Occurrences of one prefix keep their order in their capture.
bool before(const Placed& a, const Placed& b) {
  int order = comparePlaced(a, b);
  return order != 0 ? order < 0 : a.record->line < b.record->line;
}

// The records of one capture, placed with the index of their table among
// `names`, the tables in the order they first appear; then the tables of
// `printed` that no record names.
BigVector<Placed> place(const RecordList& records, const std::vector<std::string_view>& printed,
                        std::vector<std::string_view>* names) {
  BigVector<Placed> placed;
  placed.reserve(records.size());
  std::unordered_map<std::string_view, uint32_t> indexes;
  std::string_view lastTable;
  uint32_t index = 0;
  for (const RouteRecord& record : records) {
    if (names->empty() || record.table != lastTable) {
      // A table's routes stand together as a rule: looked up only where the
      // table changes.
      lastTable = record.table;
      auto [known, added] = indexes.emplace(lastTable, static_cast<uint32_t>(names->size()));
      if (added) names->push_back(lastTable);
      index = known->second;
    }
    const Prefix& prefix = record.parsed;
    uint32_t kind =
        static_cast<uint32_t>(record.layouts) << 2 | static_cast<uint32_t>(prefix.family);
    placed.push_back(
        {&record, prefix.high, prefix.low, index << kTableShift | kind, prefix.length});
  }
  for (std::string_view table : printed) {
    if (indexes.emplace(table, static_cast<uint32_t>(names->size())).second) {
      names->push_back(table);
    }
  }
  return placed;
}

// Gives the placed records their table's rank, `ranks[index]`, and puts them
// in route order: a table prints its routes in that order as a rule, so
// mostly nothing moves.
void putInOrder(const std::vector<uint32_t>& ranks, BigVector<Placed>* placed) {
  for (Placed& p : *placed) {
    p.tableFamily =
        ranks[p.tableFamily >> kTableShift] << kTableShift | (p.tableFamily & kKindMask);
  }
  if (!std::is_sorted(placed->begin(), placed->end(), before)) {
    std::sort(placed->begin(), placed->end(), before);
  }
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
  auto text = [&](bool weigh, std::string_view x, std::string_view y, std::string_view name) {
    if (weigh && !x.empty() && !y.empty() && x != y) fields.push_back(name);
  };
  auto number = [&](bool weigh, OptionalNumber x, OptionalNumber y, std::string_view name) {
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
  if (weighed.status && !a.status().empty() && !b.status().empty() &&
      !sameStatus(a.status(), b.status())) {
    fields.push_back("status");
  }
  // An entry of one path on both sides changes no path that its next hops
  // do not show.
  bool samePaths =
      a.paths.size() == b.paths.size() &&
      std::equal(a.paths.begin(), a.paths.end(), b.paths.begin(),
                 [](const PathRecord& x, const PathRecord& y) { return x.nextHop == y.nextHop; });
  if (weighed.paths && !samePaths) {
    PathChanges paths = comparePaths(a, b);
    if (!paths.added.empty() || !paths.removed.empty()) fields.push_back("paths");
  }
  return fields;
}

// The end of the run of `placed` from `at`, before `end`, that shares
// `same`'s table and, when `prefixToo`, its kind of listing and prefix text.
size_t runEnd(const BigVector<Placed>& placed, size_t at, size_t end, const Placed& same,
              bool prefixToo) {
  uint32_t table = same.tableFamily >> kTableShift;
  while (at < end && placed[at].tableFamily >> kTableShift == table &&
         (!prefixToo || (placed[at].tableFamily == same.tableFamily &&
                         placed[at].record->prefix == same.record->prefix))) {
    ++at;
  }
  return at;
}

// A stretch of route order: the placed routes [begin, end) of each capture.
struct Stretch {
  size_t begin[2];
  size_t end[2];
};

// Route order cut into at most `split.parts` stretches with about as many
// routes each, and split.minimumRoutes at least; never between two entries
// of one prefix.
std::vector<Stretch> cutRouteOrder(const BigVector<Placed> (&sides)[2], const WalkSplit& split) {
  size_t total = sides[0].size() + sides[1].size();
  size_t parts = std::min<size_t>(split.parts, total / std::max<size_t>(split.minimumRoutes, 1));
  std::vector<Stretch> stretches;
  Stretch next = {{0, 0}, {0, 0}};
  // Each cut before the first entry, in either capture, of the prefix of an
  // entry of the larger capture.
  const BigVector<Placed>& larger = sides[0].size() >= sides[1].size() ? sides[0] : sides[1];
  for (size_t k = 1; k < parts; ++k) {
    const Placed& pivot = larger[larger.size() * k / parts];
    for (int side = 0; side < 2; ++side) {
      next.end[side] =
          static_cast<size_t>(std::lower_bound(sides[side].begin(), sides[side].end(), pivot,
                                               [](const Placed& x, const Placed& y) {
                                                 return comparePlaced(x, y) < 0;
                                               }) -
                              sides[side].begin());
    }
    stretches.push_back(next);
    next.begin[0] = next.end[0];
    next.begin[1] = next.end[1];
  }
  next.end[0] = sides[0].size();
  next.end[1] = sides[1].size();
  stretches.push_back(next);
  return stretches;
}

// The changes within `stretch`; `holders[rank]` says which captures hold the
// table of that rank (1 the first, 2 the second, 3 both).
RouteChanges walk(const BigVector<Placed> (&sides)[2], const Stretch& stretch,
                  const std::vector<uint8_t>& holders, const ComparedFields& weighed) {
  const BigVector<Placed>& a = sides[0];
  const BigVector<Placed>& b = sides[1];
  RouteChanges changes;
  size_t i = stretch.begin[0];
  size_t j = stretch.begin[1];
  const size_t endOfA = stretch.end[0];
  const size_t endOfB = stretch.end[1];
  while (i < endOfA || j < endOfB) {
    bool fromFirst = j == endOfB || (i < endOfA && a[i].tableFamily >> kTableShift <=
                                                       b[j].tableFamily >> kTableShift);
    const Placed& leader = fromFirst ? a[i] : b[j];
    size_t tableEndA = runEnd(a, i, endOfA, leader, false);
    size_t tableEndB = runEnd(b, j, endOfB, leader, false);
    TableSummary summary;
    summary.table = leader.record->table;
    summary.onlyInFirst = holders[leader.tableFamily >> kTableShift] == 1;
    summary.onlyInSecond = holders[leader.tableFamily >> kTableShift] == 2;
    if (summary.onlyInFirst || summary.onlyInSecond) {
      summary.removed = tableEndA - i;
      summary.added = tableEndB - j;
      changes.tables.push_back(summary);
      i = tableEndA;
      j = tableEndB;
      continue;
    }
    while (i < tableEndA || j < tableEndB) {
      // One prefix: its occurrences in the first capture, [i, endA), and in
      // the second, [j, endB).
      int order = i == tableEndA ? 1 : j == tableEndB ? -1 : comparePlaced(a[i], b[j]);
      size_t endA = order <= 0 ? runEnd(a, i, tableEndA, a[i], true) : i;
      size_t endB = order >= 0 ? runEnd(b, j, tableEndB, b[j], true) : j;
      size_t pairs = std::min(endA - i, endB - j);
      for (size_t k = 0; k < pairs; ++k) {
        const RouteRecord* before = a[i + k].record;
        const RouteRecord* after = b[j + k].record;
        std::vector<std::string_view> fields = differingFields(*before, *after, weighed);
        if (fields.empty()) {
          ++summary.unchanged;
        } else {
          ++summary.changed;
          changes.listing.push_back({'~', changes.changed.size()});
          changes.changed.push_back({before, after, std::move(fields)});
        }
      }
      for (size_t k = i + pairs; k < endA; ++k) {
        changes.listing.push_back({'-', changes.removed.size()});
        changes.removed.push_back(a[k].record);
      }
      for (size_t k = j + pairs; k < endB; ++k) {
        changes.listing.push_back({'+', changes.added.size()});
        changes.added.push_back(b[k].record);
      }
      summary.removed += endA - i - pairs;
      summary.added += endB - j - pairs;
      i = endA;
      j = endB;
    }
    changes.tables.push_back(summary);
  }
  return changes;
}

// Appends `part`, the changes of the stretch that follows those of `whole`,
// to `whole`: a table that both stretches hold is summed into one.
void appendChanges(RouteChanges&& part, RouteChanges* whole) {
  for (RouteChanges::Listed item : part.listing) {
    item.index += item.mark == '-'   ? whole->removed.size()
                  : item.mark == '+' ? whole->added.size()
                                     : whole->changed.size();
    whole->listing.push_back(item);
  }
  auto moveAll = [](auto& from, auto& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  };
  moveAll(part.removed, whole->removed);
  moveAll(part.added, whole->added);
  moveAll(part.changed, whole->changed);
  auto tables = part.tables.begin();
  if (tables != part.tables.end() && !whole->tables.empty() &&
      whole->tables.back().table == tables->table) {
    TableSummary& joined = whole->tables.back();
    joined.added += tables->added;
    joined.removed += tables->removed;
    joined.changed += tables->changed;
    joined.unchanged += tables->unchanged;
    ++tables;
  }
  whole->tables.insert(whole->tables.end(), std::make_move_iterator(tables),
                       std::make_move_iterator(part.tables.end()));
}

// Adds to `tables` (in the order of `ranks`) each table that one capture
// prints without a route and the other not at all: a VRF created or deleted.
void addTablesWithoutRoutes(const std::map<std::string_view, uint32_t>& ranks,
                            const std::vector<uint8_t>& holders,
                            std::vector<TableSummary>* tables) {
  std::vector<bool> listed(ranks.size());
  for (const TableSummary& t : *tables) listed[ranks.at(t.table)] = true;
  for (const auto& [name, rank] : ranks) {
    if (listed[rank] || holders[rank] == 3) continue;
    TableSummary& empty = tables->emplace_back();
    empty.table = name;
    empty.onlyInFirst = holders[rank] == 1;
    empty.onlyInSecond = holders[rank] == 2;
  }
  std::stable_sort(tables->begin(), tables->end(),
                   [&ranks](const TableSummary& a, const TableSummary& b) {
                     return ranks.at(a.table) < ranks.at(b.table);
                   });
}

}  // namespace

namespace {

// The next hops of the paths of a BGP entry, in printed order; an entry of
// one path keeps its path in its own fields. False for a record of another
// table.
bool pathHops(const RouteRecord& record, std::vector<std::string_view>* hops) {
  if (record.onePath) {
    hops->push_back(record.nextHops.empty() ? std::string_view() : record.nextHops[0].address);
    return true;
  }
  for (const PathRecord& path : record.paths) hops->push_back(path.nextHop);
  return !record.paths.empty();
}

// The texts of `from` that `other` lacks, as multisets, in `from`'s order.
std::vector<std::string_view> missingFrom(const std::vector<std::string_view>& from,
                                          const std::vector<std::string_view>& other) {
  std::vector<std::string_view> left = other;
  std::vector<std::string_view> missing;
  for (std::string_view text : from) {
    auto found = std::find(left.begin(), left.end(), text);
    if (found == left.end()) {
      missing.push_back(text);
    } else {
      left.erase(found);
    }
  }
  return missing;
}

}  // namespace

PathChanges comparePaths(const RouteRecord& before, const RouteRecord& after) {
  std::vector<std::string_view> was, is;
  if (!pathHops(before, &was) || !pathHops(after, &is)) return {};
  // A path of the best or a multipath is one of the next hops, whose
  // change says it already.
  auto notAHop = [](const RouteRecord& record) {
    return [&record](std::string_view hop) {
      return std::none_of(record.nextHops.begin(), record.nextHops.end(),
                          [hop](const NextHop& next) { return next.address == hop; });
    };
  };
  PathChanges changes;
  for (std::string_view hop : missingFrom(is, was)) {
    if (notAHop(after)(hop)) changes.added.push_back(hop);
  }
  for (std::string_view hop : missingFrom(was, is)) {
    if (notAHop(before)(hop)) changes.removed.push_back(hop);
  }
  return changes;
}

namespace {

// Pairs each removed route with the first added one of its prefix and
// listing in another table whose weighed fields are the same: a route that
// moved from one table to another.
void findMoves(const ComparedFields& weighed, RouteChanges* changes) {
  changes->movedTo.assign(changes->removed.size(), nullptr);
  changes->movedFrom.assign(changes->added.size(), nullptr);
  if (changes->removed.empty() || changes->added.empty()) return;
  std::unordered_multimap<std::string_view, size_t> addedByPrefix;
  for (size_t i = 0; i < changes->added.size(); ++i) {
    addedByPrefix.emplace(changes->added[i]->prefix, i);
  }
  for (size_t r = 0; r < changes->removed.size(); ++r) {
    const RouteRecord& gone = *changes->removed[r];
    auto [from, to] = addedByPrefix.equal_range(gone.prefix);
    for (auto it = from; it != to; ++it) {
      const RouteRecord& came = *changes->added[it->second];
      if (changes->movedFrom[it->second] != nullptr || came.table == gone.table ||
          came.layouts != gone.layouts || !differingFields(gone, came, weighed).empty()) {
        continue;
      }
      changes->movedFrom[it->second] = &gone;
      changes->movedTo[r] = &came;
      break;
    }
  }
}

}  // namespace

bool RouteChanges::any() const {
  if (!added.empty() || !removed.empty() || !changed.empty()) return true;
  return std::any_of(tables.begin(), tables.end(),
                     [](const TableSummary& t) { return t.onlyInFirst || t.onlyInSecond; });
}

RouteChanges compareRoutes(const RecordList& first, const RecordList& second,
                           const ComparedFields& weighed, const WalkSplit& split,
                           const PrintedTables& printedTables) {
  // Each capture placed, the two side by side; then the tables ranked by
  // name, so that ordering compares numbers; then each capture in route
  // order.
  const RecordList* records[2] = {&first, &second};
  BigVector<Placed> sides[2];
  std::vector<std::string_view> names[2];
  runTasks(2, [&](size_t side) {
    sides[side] = place(*records[side], printedTables[side], &names[side]);
  });
  std::map<std::string_view, uint32_t> ranks;
  for (const auto& list : names) {
    for (std::string_view name : list) ranks.emplace(name, 0);
  }
  uint32_t rank = 0;
  for (auto& [name, value] : ranks) value = rank++;
  runTasks(2, [&](size_t side) {
    std::vector<uint32_t> ranked;
    for (std::string_view name : names[side]) ranked.push_back(ranks.at(name));
    putInOrder(ranked, &sides[side]);
  });
  // Both walked together, table by table, prefix by prefix: the k-th entry
  // of a prefix in the first capture is matched with the k-th in the second;
  // stretches of route order side by side.
  std::vector<uint8_t> holders(ranks.size());
  for (int side = 0; side < 2; ++side) {
    for (std::string_view name : names[side]) holders[ranks.at(name)] |= 1 << side;
  }
  std::vector<Stretch> stretches = cutRouteOrder(sides, split);
  std::vector<RouteChanges> parts(stretches.size());
  runTasks(stretches.size(),
           [&](size_t k) { parts[k] = walk(sides, stretches[k], holders, weighed); });
  RouteChanges changes = std::move(parts[0]);
  for (size_t k = 1; k < parts.size(); ++k) appendChanges(std::move(parts[k]), &changes);
  addTablesWithoutRoutes(ranks, holders, &changes.tables);
  changes.coveredBy = coveringRoutes(changes.removed, second);
  findMoves(weighed, &changes);
  for (size_t i = 0; i < changes.removed.size(); ++i) {
    if (changes.coveredBy[i] == nullptr) continue;
    auto table = std::find_if(changes.tables.begin(), changes.tables.end(),
                              [&](const auto& t) { return t.table == changes.removed[i]->table; });
    if (table != changes.tables.end()) ++table->covered;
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
      {"status", &ComparedFields::status},
      {"paths", &ComparedFields::paths},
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
