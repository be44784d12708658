// A change policy for pipelines: how much of a table may change before a
// run's verdict says "beyond policy".
#ifndef TAVIK_COMPARE_CHANGE_LIMIT_H_
#define TAVIK_COMPARE_CHANGE_LIMIT_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/run_flags.h"
#include "compare/route_changes.h"

// At most `value` routes of a table, or `value` percent of its routes, may
// be added, removed or changed; removed routes still covered by a shorter
// prefix are not counted when `exceptCovered`.
struct ChangeLimit {
  bool set = false;
  bool share = false;
  double value = 0;
  bool exceptCovered = false;
};

// Reads "5%" or "20" into `limit`. False, with `error` saying why, for any
// other text.
bool readChangeLimit(std::string_view text, ChangeLimit* limit, std::string* error);

// The limit that `flags` set (checked when the command line was read).
ChangeLimit changeLimitOf(const RunFlags& flags);

// A table whose changes went beyond the limit: how many of how many routes
// (those of the first capture, or of the second for a table new in it).
struct TableBeyond {
  std::string table;
  size_t changes = 0;
  size_t routes = 0;
};

// The tables of `changes` beyond `limit`, in table order.
std::vector<TableBeyond> tablesBeyond(const RouteChanges& changes, const ChangeLimit& limit);

// "10.0% of 20 routes" or "3 routes": what a table beyond the limit changed.
std::string beyondText(const TableBeyond& table, const ChangeLimit& limit);

#endif  // TAVIK_COMPARE_CHANGE_LIMIT_H_
