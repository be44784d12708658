// The walk through two captures cut into stretches walked side by side gives
// what one walk gives.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/capture.h"
#include "common/file.h"
#include "common/prefix.h"
#include "common/real_captures.h"
#include "compare/route_changes.h"
#include "input/extract.h"
#include "input/reader.h"
#include "input/records.h"

namespace {

// Everything a comparison gives, as comparable text; the records by address,
// so that a route matched with another entry of its prefix shows.
std::vector<std::string> describe(const RouteChanges& changes) {
  std::vector<std::string> text;
  for (const TableSummary& t : changes.tables) {
    text.push_back(t.table + " +" + std::to_string(t.added) + " -" + std::to_string(t.removed) +
                   " ~" + std::to_string(t.changed) + " =" + std::to_string(t.unchanged) +
                   (t.onlyInFirst ? " first" : "") + (t.onlyInSecond ? " second" : ""));
  }
  auto at = [](const RouteRecord* record) {
    return std::to_string(reinterpret_cast<uintptr_t>(record));
  };
  for (const RouteChanges::Listed& item : changes.listing) {
    std::string line(1, item.mark);
    if (item.mark == '-') line += at(changes.removed[item.index]);
    if (item.mark == '+') line += at(changes.added[item.index]);
    if (item.mark == '~') {
      const ChangedRoute& change = changes.changed[item.index];
      line += at(change.before) + " " + at(change.after);
      for (std::string_view field : change.fields) line.append(" ").append(field);
    }
    text.push_back(line);
  }
  return text;
}

// `first` against `second` in stretches of every size gives what one walk
// gives.
void compareSplits(const RecordList& first, const RecordList& second, const std::string& name) {
  const std::vector<std::string> whole = describe(compareRoutes(first, second, {}, {1, 1}));
  for (unsigned parts : {2u, 3u, 7u, 64u}) {
    EXPECT_EQ(describe(compareRoutes(first, second, {}, {parts, 1})), whole)
        << name << " in " << parts << " stretches";
  }
}

// A record of `prefix` in `table`, with a metric, on the line after the last
// record's.
RouteRecord record(std::string_view table, std::string_view prefix, int64_t metric) {
  static size_t line = 0;
  RouteRecord r;
  r.table = table;
  r.prefix = prefix;
  r.parsed = parsePrefix(prefix);
  r.metric = std::optional<int64_t>(metric);
  r.line = ++line;
  return r;
}

}  // namespace

// Many entries of one prefix, cut anywhere, are still matched in their order;
// tables of one capture only, and a table both hold, are summed once.
TEST(WalkSplit, EntriesOfOnePrefixStayTogether) {
  RecordList first;
  RecordList second;
  for (int k = 0; k < 40; ++k) first.push_back(record("A", "10.0.0.0/8", k % 3));
  for (int k = 0; k < 25; ++k) second.push_back(record("A", "10.0.0.0/8", k % 2));
  for (int k = 0; k < 9; ++k) first.push_back(record("B", "10.1.0.0/16", 1));
  for (int k = 0; k < 9; ++k) second.push_back(record("C", "10.1.0.0/16", 1));
  for (int k = 0; k < 30; ++k) second.push_back(record("D", "10.2.0.0/16", k));
  compareSplits(first, second, "one prefix many times");
  compareSplits(second, first, "the other way");
  compareSplits(first, {}, "against nothing");
}

// Every real capture against the next, and all of them at once against all of
// them in the other order with every seventh route left out: many tables, in
// one capture or both.
TEST(WalkSplit, GivesWhatOneWalkGivesOnRealCaptures) {
  const std::vector<std::filesystem::path> paths = realCapturePaths();
  if (paths.empty()) GTEST_SKIP() << "no real captures at " << TAVIK_CAPTURES_DIR;
  // Records point into their capture's lines and routes: kept until the end.
  std::deque<Capture> captures;
  for (const std::filesystem::path& path : paths) {
    Capture& capture = captures.emplace_back();
    ReadOnlyFile file(path.string());
    std::string error;
    ASSERT_TRUE(blReadFile(file, &capture.lines, &error)) << path;
    if (!identifyAndExtract(capture.lines, RouteFilter{}, {}, &capture.format, &capture.routes,
                            &capture.starts, nullptr)) {
      continue;
    }
    capture.records = readRecords(capture.lines, capture.format, capture.routes, capture.starts);
  }
  RecordList all;
  RecordList allReversed;
  for (size_t k = 0; k < captures.size(); ++k) {
    const Capture& capture = captures[k];
    all.insert(all.end(), capture.records.begin(), capture.records.end());
    if (k + 1 < captures.size()) {
      compareSplits(capture.records, captures[k + 1].records, paths[k].string());
    }
  }
  for (auto it = captures.rbegin(); it != captures.rend(); ++it) {
    for (size_t r = 0; r < it->records.size(); ++r) {
      if (r % 7 != 3) allReversed.push_back(it->records[r]);
    }
  }
  ASSERT_GT(all.size(), 1000u);
  compareSplits(all, allReversed, "all captures");
}
