#include "store/loading.h"

#include <string>

#include "common/output.h"
#include "common/run_state.h"
#include "store/databases.h"

namespace {

void vdExec(sqlite3* conn, const char* sql) {
  sqlite3_exec(conn, sql, nullptr, nullptr, nullptr);
}

// Holds a connection's own mutex for as long as it lives.
class ConnectionLock {
 public:
  explicit ConnectionLock(sqlite3* conn) : mutex_(sqlite3_db_mutex(conn)) {
    sqlite3_mutex_enter(mutex_);
  }
  ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

}  // namespace

bool blInsertRoutes(bool firstFile) {
  const RouteList& routes = firstFile ? ::firstFile.routes : secondFile.routes;
  const char* insert = firstFile ? "insert into tbl_routes_1 (route) values (?);"
                                 : "insert into tbl_routes_2 (route) values (?);";
  sqlite3* conn = sqltRoutesConn;
  if (conn == nullptr) {
    // No connection could be had at all; sqlite3_errmsg says "out of memory".
    vdWriteError(std::string("SQL error: ") + sqlite3_errmsg(conn) + "\n");
    return false;
  }
  ConnectionLock lock(conn);
  vdExec(conn, "PRAGMA synchronous=OFF");
  vdExec(conn, "PRAGMA count_changes=OFF");
  vdExec(conn, "PRAGMA journal_mode=MEMORY");
  vdExec(conn, "PRAGMA temp_store=MEMORY");
  vdExec(conn, "BEGIN TRANSACTION");
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(conn, insert, -1, &stmt, nullptr) != SQLITE_OK) {
    vdWriteError(std::string("SQL error: ") + sqlite3_errmsg(conn) + "\n");
    vdExec(conn, "ROLLBACK TRANSACTION");
    return false;
  }
  for (std::string_view route : routes) {
    sqlite3_bind_text(stmt, 1, route.data(), static_cast<int>(route.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) vdWrite("Commit Failed! " + std::to_string(rc) + "\n");
    sqlite3_reset(stmt);
  }
  vdExec(conn, "COMMIT TRANSACTION");
  sqlite3_finalize(stmt);
  return true;
}
