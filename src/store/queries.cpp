#include "store/queries.h"

#include "common/output.h"
#include "store/databases.h"

ResultList OnlyInFirst;
ResultList OnlyInSecond;
RouteList ExactMatches;

// Each query scans one table in row order (its file's order) and searches the
// other through its route index.
const char strOnlyInFirstQuery[] =
    "SELECT * FROM tbl_routes_1 t1 LEFT OUTER JOIN tbl_routes_2 t2 ON t1.route = t2.route where "
    "t2.route is null order by t1.rowid;";
const char strOnlyInSecondQuery[] =
    "SELECT * FROM tbl_routes_2 t2 LEFT OUTER JOIN tbl_routes_1 t1 ON t1.route = t2.route where "
    "t1.route is null order by t2.rowid;";
const char strMatchingQuery[] =
    "select * from tbl_routes_1 t1 where exists (select 1 from tbl_routes_2 t2 where t1.route = "
    "t2.route) order by t1.rowid;";

namespace {

// The list that intAddDiffering appends to; vdGetDiffering sets it.
ResultList* currentDifferenceTarget = &OnlyInFirst;

// Indexes the routes of the table that a query searches; made after loading,
// and only for the tables that the run's queries search. An index only speeds
// the query up: without it the query gives the same rows, and reports its own
// errors, so a failure here is not one of the run.
void vdIndexRoutes(bool firstTable) {
  sqlite3_exec(sqltRoutesConn,
               firstTable ? "create index if not exists idx_routes_1 on tbl_routes_1(route)"
                          : "create index if not exists idx_routes_2 on tbl_routes_2(route)",
               nullptr, nullptr, nullptr);
}

}  // namespace

int intAddDiffering(void*, int, char** values, char**) {
  currentDifferenceTarget->emplace_back(values[0] ? values[0] : "");
  return 0;
}

int intAddMatching(void*, int, char** values, char**) {
  ExactMatches.push_back(values[0] ? values[0] : "");
  return 0;
}

bool vdGetDiffering(bool firstFile) {
  currentDifferenceTarget = firstFile ? &OnlyInFirst : &OnlyInSecond;
  vdIndexRoutes(!firstFile);
  char* error = nullptr;
  int rc = sqlite3_exec(sqltRoutesConn, firstFile ? strOnlyInFirstQuery : strOnlyInSecondQuery,
                        intAddDiffering, nullptr, &error);
  return blCheckExec(rc, error, sqltRoutesConn, "the difference query");
}

bool blGetMatching() {
  vdIndexRoutes(false);
  char* error = nullptr;
  int rc = sqlite3_exec(sqltRoutesConn, strMatchingQuery, intAddMatching, nullptr, &error);
  if (rc == SQLITE_OK) return true;
  std::string text = error != nullptr ? error : sqlite3_errstr(rc);
  vdWrite("blGetMatching(): sqlite3_exec() returned an error: " + text);
  vdLineEnd();
  sqlite3_free(error);
  return false;
}

bool blCountComponents(sqlite3* conn, uint32_t* count) {
  *count = 0;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(conn, "select max(rowid) from tbl_results", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    vdWriteError(std::string("Failed to prepare statement: ") + sqlite3_errmsg(conn) + "\n");
    sqlite3_finalize(stmt);
    return false;
  }
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    *count = static_cast<uint32_t>(sqlite3_column_int64(stmt, 0));
  } else if (rc != SQLITE_DONE) {
    vdWriteError(std::string("Error stepping statement: ") + sqlite3_errmsg(conn) + "\n");
  }
  return sqlite3_finalize(stmt) == SQLITE_OK && (rc == SQLITE_ROW || rc == SQLITE_DONE);
}

bool blOpenComponents(clDBHandles* handles, uint32_t* count) {
  blOpenDatabase(sqltResultsDB, &handles->sqltResults,
                 "clThrData() constructor: Could not open results  database: ");
  return blCountComponents(handles->sqltResults, count);
}

bool blEachComponent(sqlite3* conn, int (*row)(void*, int, char**, char**), void* context) {
  char* error = nullptr;
  int rc = sqlite3_exec(conn, "select cidr1, cidr2 from tbl_results", row, context, &error);
  return blCheckExec(rc, error, conn, "reading the component matches");
}
