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
// and only for the tables that the run's queries search.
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

void vdGetDiffering(bool firstFile) {
  currentDifferenceTarget = firstFile ? &OnlyInFirst : &OnlyInSecond;
  vdIndexRoutes(!firstFile);
  char* error = nullptr;
  sqlite3_exec(sqltRoutesConn, firstFile ? strOnlyInFirstQuery : strOnlyInSecondQuery,
               intAddDiffering, nullptr, &error);
  sqlite3_free(error);
}

bool blGetMatching() {
  vdIndexRoutes(false);
  char* error = nullptr;
  sqlite3_exec(sqltRoutesConn, strMatchingQuery, intAddMatching, nullptr, &error);
  if (error == nullptr) return true;
  vdWrite(std::string("blGetMatching(): sqlite3_exec() returned an error: ") + error);
  vdLineEnd();
  sqlite3_free(error);
  return false;
}
