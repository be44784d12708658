// libFuzzer target: two arbitrary captures (the input split at its first NUL
// byte) through the whole comparison path: loading, differences, exact
// matches, the component search and every report. The differences and exact
// matches must equal the rows of the plain queries, on small inputs the
// component pairs those of the plain pair query, and the report of what
// changed must count every route once.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/capture.h"
#include "common/writer.h"
#include "compare/route_changes.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/records.h"
#include "report/change_listing.h"
#include "report/comparison.h"
#include "report/route_count.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/queries.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows selectRows(sqlite3* conn, const char* sql) {
  Rows rows;
  sqlite3_exec(
      conn, sql,
      [](void* out, int, char** values, char**) {
        static_cast<Rows*>(out)->emplace_back(values[0] ? values[0] : "",
                                              values[1] ? values[1] : "");
        return 0;
      },
      &rows, nullptr);
  return rows;
}

// Aborts when `found` is not the first column of the rows of `sql`.
void expectColumn(sqlite3* conn, const char* sql, const std::vector<std::string>& found) {
  std::vector<std::string> expected;
  for (const auto& row : selectRows(conn, sql)) expected.push_back(row.first);
  if (found != expected) {
    std::fprintf(stderr, "%s: rows differ\n", sql);
    std::abort();
  }
}

bool readCapture(std::string_view capture, Capture* file) {
  file->lines.assign(capture);
  if (!vdIDsource(file->lines, &file->format) ||
      !vdExtractRoutes(file->lines, file->format, RouteFilter{true}, &file->routes,
                       &file->starts)) {
    return false;
  }
  file->records = readRecords(file->lines, file->format, file->routes, file->starts, &file->tables);
  return true;
}

// True when `a` and `b` list the same routes, tables and fields.
bool sameChanges(const RouteChanges& a, const RouteChanges& b) {
  auto sameTable = [](const TableSummary& x, const TableSummary& y) {
    return x.table == y.table && x.added == y.added && x.removed == y.removed &&
           x.changed == y.changed && x.unchanged == y.unchanged && x.onlyInFirst == y.onlyInFirst &&
           x.onlyInSecond == y.onlyInSecond;
  };
  auto sameChange = [](const ChangedRoute& x, const ChangedRoute& y) {
    return x.before == y.before && x.after == y.after && x.fields == y.fields;
  };
  auto sameItem = [](const RouteChanges::Listed& x, const RouteChanges::Listed& y) {
    return x.mark == y.mark && x.index == y.index;
  };
  return std::equal(a.tables.begin(), a.tables.end(), b.tables.begin(), b.tables.end(),
                    sameTable) &&
         a.added == b.added && a.removed == b.removed &&
         std::equal(a.changed.begin(), a.changed.end(), b.changed.begin(), b.changed.end(),
                    sameChange) &&
         std::equal(a.listing.begin(), a.listing.end(), b.listing.begin(), b.listing.end(),
                    sameItem);
}

// The report of what changed: every route of either capture is counted once,
// a capture against itself changes nothing, and the walk in stretches side
// by side gives what one walk gives.
void checkRouteChanges(const Capture& first, const Capture& second, const RunFlags& flags) {
  const PrintedTables printed = {first.tables, second.tables};
  RouteChanges changes =
      compareRoutes(first.records, second.records, ComparedFields(), {}, printed);
  if (!sameChanges(compareRoutes(first.records, second.records, ComparedFields(), {3, 1}, printed),
                   changes)) {
    std::abort();
  }
  size_t counted = 0;
  for (const TableSummary& t : changes.tables) counted += t.added + t.removed + t.changed * 2;
  size_t unchanged = 0;
  for (const TableSummary& t : changes.tables) unchanged += t.unchanged;
  if (counted + unchanged * 2 != first.records.size() + second.records.size()) std::abort();
  if (compareRoutes(first.records, first.records, ComparedFields()).any()) std::abort();
  // The text kept, so that its making is fuzzed without a report written.
  TextWriter out;
  printRouteChanges(out, first, second, flags, changes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  size_t split = bytes.find('\0');
  if (split == std::string_view::npos) return 0;
  RunFlags flags;
  flags.blComponents = true;
  flags.blMatch = true;
  Capture first;
  Capture second;
  if (!readCapture(bytes.substr(0, split), &first) ||
      !readCapture(bytes.substr(split + 1), &second)) {
    return 0;
  }
  ResultList onlyInFirst;
  ResultList onlyInSecond;
  RouteList exactMatches;
  vdPrintRouteCount(first, second);
  RouteStore store(false);
  StoreError failure;
  blPrepDB(store, true, &failure);
  blInsertRoutes(store, first.routes, true, &failure);
  blInsertRoutes(store, second.routes, false, &failure);
  vdGetDiffering(store, true, &onlyInFirst, &failure);
  vdGetDiffering(store, false, &onlyInSecond, &failure);
  blGetMatching(store, &exactMatches, &failure);
  expectColumn(
      store.sqltRoutesConn,
      "SELECT t1.route, 0 FROM tbl_routes_1 t1 LEFT OUTER JOIN tbl_routes_2 t2 ON t1.route = "
      "t2.route where t2.route is null order by t1.rowid;",
      onlyInFirst);
  expectColumn(
      store.sqltRoutesConn,
      "SELECT t2.route, 0 FROM tbl_routes_2 t2 LEFT OUTER JOIN tbl_routes_1 t1 ON t1.route = "
      "t2.route where t1.route is null order by t2.rowid;",
      onlyInSecond);
  expectColumn(
      store.sqltRoutesConn,
      "select route, 0 from tbl_routes_1 t1 where exists (select 1 from tbl_routes_2 t2 where "
      "t1.route = t2.route) order by t1.rowid;",
      std::vector<std::string>(exactMatches.begin(), exactMatches.end()));
  checkRouteChanges(first, second, flags);
  vdPrintDiffering(first, second, flags, onlyInFirst, onlyInSecond);
  vdPrintMatching(first, second, flags, exactMatches);
  blPrepDB(store, false, &failure);
  blInsertIPRoutes(store, first.routes, true, &failure);
  blInsertIPRoutes(store, second.routes, false, &failure);
  if (vdExecThreads(store, defaultWorkerCount(), true, &failure)) {
    if (first.routes.size() <= 300 && second.routes.size() <= 300) {
      Rows found =
          selectRows(store.sqltResultsConn, "select cidr1, cidr2 from tbl_results order by rowid");
      Rows expected = selectRows(
          store.sqltRoutesConn,
          "select cidr1, cidr2 from tbl_routes_1, tbl_routes_2 where (((ip1 & mask1) = (ip2 & "
          "mask1)) OR ((ip2 & mask2) = (ip1 & mask2))) AND (cidr1 != cidr2) AND (mask1 != mask2) "
          "order by tbl_routes_1.rowid, tbl_routes_2.rowid;");
      if (found != expected) {
        std::fprintf(stderr, "component pairs differ from the pair query\n");
        std::abort();
      }
    }
    ComponentReader reader(store, &failure);
    if (openComponents(&reader)) vdPrintComponents(first, second, flags, reader);
  }
  vdCleanUp(store, &failure);
  return 0;
}
