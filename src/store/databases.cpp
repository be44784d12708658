#include "store/databases.h"

#include <string>

#include "common/output.h"
#include "store/sqlite_heap.h"

const char strRoutesDB[] = "file:strRoutesDB?mode=memory&cache=shared&journal_mode=WAL";
const char sqltResultsDB[] = "file:sqltResultsDB?mode=memory&cache=shared&journal_mode=WAL";

int openConnection(const char* uri, sqlite3** conn) {
  return sqlite3_open_v2(uri, conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                         nullptr);
}

namespace {

void writeDebug(bool debug, const std::string& text) {
  if (debug) writeText(text);
}

// Prints `message`, the connection's error text and a line end, when `debug`.
void writeDebugFailure(bool debug, const std::string& message, sqlite3* conn) {
  if (debug) writeLine(message + sqlite3_errmsg(conn));
}

bool closeConnection(sqlite3** conn, StoreError* failure) {
  int rc = sqlite3_close(*conn);
  bool closed = checkResult(rc, *conn, "closing a route database", failure);
  if (closed) *conn = nullptr;
  return closed;
}

}  // namespace

std::string tableMismatch(sqlite3* conn, const char* table, size_t loadedRows) {
  std::string sql = std::string("SELECT MAX(rowid) FROM ") + table + ";";
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(conn, sql.c_str(), -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  // An empty table has no largest rowid.
  int64_t rows = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
  int finalized = sqlite3_finalize(stmt);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = finalized;
  if (rc != SQLITE_OK) return sqlite3_errmsg(conn);
  if (rows != static_cast<int64_t>(loadedRows)) {
    return std::string(table) + " does not hold the loaded routes";
  }
  return "";
}

bool openDatabase(const char* uri, sqlite3** conn, const char* failure, bool debug) {
  if (openConnection(uri, conn) == SQLITE_OK) return true;
  writeDebugFailure(debug, failure, *conn);
  return false;
}

bool blPrepDB(RouteStore& store, bool textMode, StoreError* failure) {
  // Memory statistics cost a global lock on every allocation and are never
  // read here; each connection is used by one thread only (the process-wide
  // ones by the driver's, each worker's by its own), so connections need no
  // lock of their own: the shared caches keep theirs. The settings take only
  // before the library's first use.
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK &&
                                 sqlite3_config(SQLITE_CONFIG_MULTITHREAD) == SQLITE_OK &&
                                 installSqliteHeap();
  (void)configured;
  // Closing the last connections drops the shared databases, so a second
  // preparation in one run starts from empty ones.
  if (!vdCleanUp(store, failure)) return false;
  const bool debug = store.debug;
  sqlite3*& sqltRoutesConn = store.sqltRoutesConn;
  sqlite3*& sqltResultsConn = store.sqltResultsConn;
  if (!openDatabase(strRoutesDB, &sqltRoutesConn, "blPrepDB(): Could not open database: ", debug)) {
    return false;
  }
  std::string table1 = std::string("create table tbl_routes_1(") +
                       (textMode ? "route text" : "ip1 int, mask1 int, cidr1 text") + ")";
  std::string table2 = std::string("create table tbl_routes_2(") +
                       (textMode ? "route text" : "ip2 int, mask2 int, cidr2 text") + ")";
  if (sqlite3_exec(sqltRoutesConn, table1.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    writeDebugFailure(debug, "blPrepDB(): create table failed:\n", sqltRoutesConn);
    return false;
  }
  writeDebug(debug, "blPrepDB(): Table tbl_routes_1 created\n");
  if (sqlite3_exec(sqltRoutesConn, table2.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    writeDebugFailure(debug, "blPrepDB(): create table failed with this message\n", sqltRoutesConn);
    return false;
  }
  writeDebug(debug, "blPrepDB(): Table tbl_routes_2 created\n");
  if (!openDatabase(sqltResultsDB, &sqltResultsConn,
                    "blPrepDB(): Could not open database: ", debug)) {
    return false;
  }
  if (sqlite3_exec(sqltResultsConn, "create table tbl_results(cidr1 text, cidr2 text)", nullptr,
                   nullptr, nullptr) != SQLITE_OK) {
    writeDebugFailure(debug, "blPrepDB(): create table failed with this message\n",
                      sqltResultsConn);
    return false;
  }
  writeDebug(debug, "blPrepDB(): Table tbl_results created\n");
  return true;
}

std::string_view firstPairText(const RouteStore& store, uint32_t position) {
  size_t rows = store.addressTable1.size();
  return position < rows ? store.addressTable1[position].text
                         : store.ipv6Table1[position - rows].text;
}

std::string_view secondPairText(const RouteStore& store, uint32_t position) {
  size_t rows = store.addressTable2.size();
  return position < rows ? store.addressTable2[position].text
                         : store.ipv6Table2[position - rows].text;
}

bool vdCleanUp(RouteStore& store, StoreError* failure) {
  store.addressTable1 = {};
  store.addressTable2 = {};
  store.ipv6Table1 = {};
  store.ipv6Table2 = {};
  sqlite3_close(store.componentResults.file);
  store.componentResults = {};
  store.textTable1 = nullptr;
  store.textTable2 = nullptr;
  bool routesClosed = closeConnection(&store.sqltRoutesConn, failure);
  return closeConnection(&store.sqltResultsConn, failure) && routesClosed;
}

RouteStore::~RouteStore() {
  // The driver cleaned up already, and said what failed.
  StoreError unheard;
  vdCleanUp(*this, &unheard);
}

bool checkExec(int rc, char* error, sqlite3* conn, const char* what, StoreError* failure) {
  if (rc == SQLITE_OK) {
    sqlite3_free(error);
    return true;
  }
  std::string text = error != nullptr  ? error
                     : conn != nullptr ? sqlite3_errmsg(conn)
                                       : sqlite3_errstr(rc);
  sqlite3_free(error);
  failure->note(StoreError::Stream::kTrouble, std::string(what) + ": " + text);
  return false;
}

bool checkResult(int rc, sqlite3* conn, const char* what, StoreError* failure) {
  return checkExec(rc, nullptr, conn, what, failure);
}

clDBHandles::~clDBHandles() {
  // A connection that a statement still holds is closed once the statement
  // is finalized (sqlite3_close_v2): a close here cannot fail.
  if (sqltRoutes != nullptr) {
    sqlite3_close_v2(sqltRoutes);
    writeDebug(debug_, "Routes DB closed.\n");
  }
  if (sqltResults != nullptr) {
    sqlite3_close_v2(sqltResults);
    writeDebug(debug_, "Results DB closed.\n");
  }
}
