// Times the component search against the plain pair query (every route of the
// first table tested against every route of the second, in SQL, on worker
// threads with connections of their own, each pair inserted as it is found),
// on the same two captures in the same process.
//
//   reference_search FILE1 FILE2
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/capture.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"

namespace {

// Called by sqlite3_exec for each row of the pair query, with the worker's prepared insert passed
// through as the context pointer. Returning 0 lets the query go on; any other value would abort
// it.
int storePair(void* insert, int, char** values, char**) {
  auto* stmt = static_cast<sqlite3_stmt*>(insert);
  sqlite3_bind_text(stmt, 1, values[0], -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, values[1], -1, SQLITE_TRANSIENT);
  sqlite3_step(stmt);
  // A stepped statement must be reset before it can take new bindings, so the next pair depends on
  // this.
  sqlite3_reset(stmt);
  return 0;
}

// Searches the rows of the first table with rowids from `lower` to `upper`, both included, against
// the whole second table.
void plainWorker(int lower, int upper) {
  sqlite3* routes = nullptr;
  sqlite3* results = nullptr;
  openConnection(strRoutesDB, &routes);
  openConnection(sqltResultsDB, &results);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(results, "insert into tbl_results (cidr1, cidr2) values (?1, ?2);", -1,
                     &insert, nullptr);
  std::string query =
      "select cidr1, cidr2 from tbl_routes_1, tbl_routes_2 where (((ip1 & mask1) = (ip2 & "
      "mask1)) OR ((ip2 & mask2) = (ip1 & mask2))) AND (cidr1 != cidr2) AND (mask1 != mask2) AND "
      "(tbl_routes_1.rowid BETWEEN " +
      std::to_string(lower) + " AND " + std::to_string(upper) + ");";
  sqlite3_exec(routes, query.c_str(), storePair, insert, nullptr);
  // The statement goes first: sqlite3_close refuses to close a connection that still has an
  // unfinalized one.
  sqlite3_finalize(insert);
  sqlite3_close(results);
  sqlite3_close(routes);
}

// Cuts the rowids into adjoining ranges, the last taking the remainder of the division: 10 rows
// for 3 workers give 0-3, 4-6 and 7-10. With fewer rows than workers `share` is 0 and the last
// worker takes them all.
void plainSearch(int maxRowid) {
  unsigned hardware = std::thread::hardware_concurrency();
  int workers = hardware >= 2 ? static_cast<int>(hardware) - 1 : 1;
  int share = maxRowid / workers;
  std::vector<std::thread> threads;
  int lower = 0;
  for (int k = 0; k < workers; ++k) {
    int upper = k == workers - 1 ? maxRowid : (k + 1) * share;
    threads.emplace_back(plainWorker, lower, upper);
    lower = upper + 1;
  }
  for (std::thread& thread : threads) thread.join();
}

long long countResults(sqlite3* results) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(results, "select count(*) from tbl_results", -1, &stmt, nullptr);
  sqlite3_step(stmt);
  long long count = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return count;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

bool load(const char* path, Capture* file) {
  std::string error;
  return blReadFile(ReadOnlyFile(path), &file->lines, &error) &&
         vdIDsource(file->lines, &file->format) &&
         vdExtractRoutes(file->lines, file->format, RouteFilter{true}, &file->routes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE1 FILE2\n", argv[0]);
    return 2;
  }
  Capture first;
  Capture second;
  if (!load(argv[1], &first) || !load(argv[2], &second)) return 1;
  RouteStore store(false);
  StoreError failure;
  blPrepDB(store, false, &failure);
  blInsertIPRoutes(store, first.routes, true, &failure);
  blInsertIPRoutes(store, second.routes, false, &failure);
  auto start = std::chrono::steady_clock::now();
  // The route count serves as the highest rowid, which relies on the first table's rows being
  // numbered from 1 without gaps.
  plainSearch(static_cast<int>(first.routes.size()));
  double plain = seconds(start);
  long long plainPairs = countResults(store.sqltResultsConn);
  // Emptied between the two timings, so that the second count holds only the component search's
  // pairs.
  sqlite3_exec(store.sqltResultsConn, "delete from tbl_results", nullptr, nullptr, nullptr);
  start = std::chrono::steady_clock::now();
  vdExecThreads(store, defaultWorkerCount(), true, &failure);
  double fast = seconds(start);
  std::printf("%zu %zu plain %.3f s fast %.4f s ratio %.0f pairs %lld %lld\n", first.routes.size(),
              second.routes.size(), plain, fast, plain / fast, plainPairs,
              countResults(store.sqltResultsConn));
  vdCleanUp(store, &failure);
  return 0;
}
