/*
 * Works out which routes one table or both hold, and reads back the pairs of the component search.
 * For the routes, the database serves as a check only: the query must prepare and both tables must
 * match their loaded lists, then the rows are made from those lists through a hash set. For the
 * pairs, openComponents has to run before eachComponent, because it sets the connection and the
 * count that eachComponent compares with the search's own. Failures are noted in a StoreError and
 * returned as false.
 */
#include "store/queries.h"

#include "store/databases.h"
#include "store/route_set.h"

// Each query scans one table in row order (its file's order) and looks its
// routes up in the other.
const char kOnlyInFirstQuery[] =
    "SELECT * FROM tbl_routes_1 t1 LEFT OUTER JOIN tbl_routes_2 t2 ON t1.route = t2.route where "
    "t2.route is null order by t1.rowid;";
// Where no route is equal, the outer join fills the t1 columns with nulls, and the where clause
// keeps just those rows.
const char kOnlyInSecondQuery[] =
    "SELECT * FROM tbl_routes_2 t2 LEFT OUTER JOIN tbl_routes_1 t1 ON t1.route = t2.route where "
    "t1.route is null order by t2.rowid;";
// With exists, a route gives one row for each time it stands in the first table, however often the
// second repeats it; a plain join would multiply the rows.
const char kMatchingQuery[] =
    "select * from tbl_routes_1 t1 where exists (select 1 from tbl_routes_2 t2 where t1.route = "
    "t2.route) order by t1.rowid;";

namespace {

// A table that was not loaded (null) reads as an empty list, which is static so that the returned
// reference stays valid.
const RouteList& rowsOf(const RouteList* table) {
  static const RouteList kNone;
  return table != nullptr ? *table : kNone;
}

// Empty when `query` can read the text tables and both hold the routes they
// were loaded with; else the reason. The query is prepared, which names any
// table or column it lacks, but not run: its rows are made from the loaded
// route lists, as it gives them, in far less time than the database takes.
std::string queryFailure(const RouteStore& store, const char* query) {
  sqlite3* conn = store.sqltRoutesConn;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(conn, query, -1, &stmt, nullptr);
  // After a failed prepare the statement is null, and finalizing null does nothing, so the message
  // read next is still the one from the prepare.
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) return sqlite3_errmsg(conn);
  std::string mismatch = tableMismatch(conn, "tbl_routes_1", rowsOf(store.textTable1).size());
  if (mismatch.empty()) {
    mismatch = tableMismatch(conn, "tbl_routes_2", rowsOf(store.textTable2).size());
  }
  return mismatch;
}

// Calls `found` with each route of `scanned`, in order, that `other` holds
// (`held` true) or lacks.
template <typename Found>
void eachRoute(const RouteList& scanned, const RouteList& other, bool held, Found found) {
  BigVector<char> inOther;
  // Sets one flag per scanned route. With A, B, A scanned and B in the other list the flags are 0,
  // 1, 0: `held` false then gives A twice, `held` true gives B once.
  RouteSet(other).lookUp(scanned, &inOther);
  for (size_t i = 0; i < scanned.size(); ++i) {
    if ((inOther[i] != 0) == held) found(scanned[i]);
  }
}

}  // namespace

bool vdGetDiffering(const RouteStore& store, bool firstFile, ResultList* onlyInOne,
                    StoreError* failure) {
  // Checked before any route is appended, so a failure here leaves `onlyInOne` as it was.
  std::string error = queryFailure(store, firstFile ? kOnlyInFirstQuery : kOnlyInSecondQuery);
  if (!error.empty()) {
    failure->note(StoreError::Stream::kTrouble, "the difference query: " + error);
    return false;
  }
  const RouteList& first = rowsOf(store.textTable1);
  const RouteList& second = rowsOf(store.textTable2);
  eachRoute(firstFile ? first : second, firstFile ? second : first, false,
            [onlyInOne](std::string_view route) { onlyInOne->emplace_back(route); });
  return true;
}

bool blGetMatching(const RouteStore& store, RouteList* matches, StoreError* failure) {
  std::string error = queryFailure(store, kMatchingQuery);
  if (!error.empty()) {
    failure->note(StoreError::Stream::kReport,
                  "blGetMatching(): sqlite3_exec() returned an error: " + error + "\n");
    return false;
  }
  // The first table is the one scanned, so the matches keep its order and its repeats.
  eachRoute(rowsOf(store.textTable1), rowsOf(store.textTable2), true,
            [matches](std::string_view route) { matches->push_back(route); });
  return true;
}

bool countComponents(sqlite3* conn, uint32_t* count, StoreError* failure) {
  *count = 0;
  sqlite3_stmt* stmt = nullptr;
  // The highest rowid equals the number of rows as long as rows are only ever added, numbered from
  // 1 without gaps. On an empty table max gives one row holding null, which reads as 0.
  if (sqlite3_prepare_v2(conn, "select max(rowid) from tbl_results", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    failure->note(StoreError::Stream::kError,
                  std::string("Failed to prepare statement: ") + sqlite3_errmsg(conn) + "\n");
    sqlite3_finalize(stmt);
    return false;
  }
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    *count = static_cast<uint32_t>(sqlite3_column_int64(stmt, 0));
  } else if (rc != SQLITE_DONE) {
    failure->note(StoreError::Stream::kError,
                  std::string("Error stepping statement: ") + sqlite3_errmsg(conn) + "\n");
  }
  // The finalize stands first in the condition so that the statement is released whatever the step
  // returned.
  return sqlite3_finalize(stmt) == SQLITE_OK && (rc == SQLITE_ROW || rc == SQLITE_DONE);
}

bool openComponents(ComponentReader* reader) {
  const ComponentResults& results = reader->store.componentResults;
  // A search that outgrew memory left its pairs in a database of its own; otherwise the shared
  // results database is opened on a connection kept in the reader's handles.
  if (results.file != nullptr) {
    reader->results = results.file;
  } else {
    openDatabase(
        sqltResultsDB, &reader->handles.sqltResults,
        "clThrData() constructor: Could not open results  database: ", reader->store.debug);
    reader->results = reader->handles.sqltResults;
  }
  if (!countComponents(reader->results, &reader->count, reader->failure)) return false;
  // With nothing stored the table cannot tell the number of pairs, so the search's own count
  // replaces the one just read.
  if (!results.stored) reader->count = static_cast<uint32_t>(results.count);
  return true;
}

bool eachComponent(const ComponentReader& reader,
                   const std::function<void(std::string_view, std::string_view)>& row) {
  const char* what = "reading the component matches";
  const RouteStore& store = reader.store;
  const ComponentResults& componentResults = store.componentResults;
  // The reader's count came from the table, so a table with 3 rows after a search that counted 5
  // is refused before any row is handed out.
  if (!componentResults.stored || reader.count != componentResults.count) {
    reader.failure->note(StoreError::Stream::kTrouble,
                         std::string(what) + ": tbl_results does not hold the stored pairs");
    return false;
  }
  std::string error;
  // The pairs come from the spool as positions and are turned into texts here, one pair at a time.
  // If reading fails partway, `row` has already been called for the pairs before that point.
  if (!componentResults.pairs.each(
          [&row, &store](const ComponentPair& pair) {
            row(firstPairText(store, pair.first), secondPairText(store, pair.second));
          },
          &error)) {
    reader.failure->note(StoreError::Stream::kTrouble, std::string(what) + ": " + error);
    return false;
  }
  return true;
}
