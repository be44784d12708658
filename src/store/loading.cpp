#include "store/loading.h"

#include <string>

#include "common/masks.h"
#include "common/output.h"
#include "common/regex.h"
#include "common/run_state.h"
#include "store/databases.h"

namespace {

// Runs `sql` on `conn`; false after reporting a database error.
bool blExec(sqlite3* conn, const char* sql) {
  char* error = nullptr;
  int rc = sqlite3_exec(conn, sql, nullptr, nullptr, &error);
  return blCheckExec(rc, error, conn, "loading the routes");
}

// Undoes the load of a failed transaction; the failure is reported already.
void vdRollBack(sqlite3* conn) {
  sqlite3_exec(conn, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
}

// Holds a connection's own mutex for as long as it lives. A connection that
// could not be had at all (null) has no mutex; every call on it then fails
// with SQLITE_MISUSE, and its error text is "out of memory".
class ConnectionLock {
 public:
  explicit ConnectionLock(sqlite3* conn)
      : mutex_(conn != nullptr ? sqlite3_db_mutex(conn) : nullptr) {
    sqlite3_mutex_enter(mutex_);
  }
  ~ConnectionLock() { sqlite3_mutex_leave(mutex_); }
  ConnectionLock(const ConnectionLock&) = delete;
  ConnectionLock& operator=(const ConnectionLock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

// Starts a load on `conn`: the bulk-load settings, then the transaction.
// False after reporting a database error. The settings only make the load
// faster, so a setting that does not take leaves the load as sound as before.
bool blBeginLoad(sqlite3* conn, const char* journalMode) {
  for (const char* setting : {"PRAGMA synchronous=OFF", "PRAGMA count_changes=OFF", journalMode,
                              "PRAGMA temp_store=MEMORY"}) {
    sqlite3_exec(conn, setting, nullptr, nullptr, nullptr);
  }
  return blExec(conn, "BEGIN TRANSACTION");
}

// Ends a load whose rows all went in: commits and finalizes `stmt`. False,
// with the transaction rolled back, after reporting a database error.
bool blEndLoad(sqlite3* conn, sqlite3_stmt* stmt) {
  bool finalized = blCheckResult(sqlite3_finalize(stmt), conn, "loading the routes");
  if (finalized && blExec(conn, "COMMIT TRANSACTION")) return true;
  vdRollBack(conn);
  return false;
}

// Reads a run of one to three digits as a number.
int intOctet(std::string_view digits) {
  int value = 0;
  for (char digit : digits) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace

std::string_view strPrefix2Mask(std::string_view length) {
  // The keys are "0" to "32": digits without a leading zero.
  if (length.empty() || length.size() > 2 || (length.size() == 2 && length[0] == '0')) return {};
  int n = 0;
  for (char digit : length) {
    if (digit < '0' || digit > '9') return {};
    n = n * 10 + (digit - '0');
  }
  return n <= 32 ? std::string_view(maskTexts()[static_cast<size_t>(n)]) : std::string_view();
}

bool blInsertRoutes(bool firstFile) {
  const RouteList& routes = firstFile ? ::firstFile.routes : secondFile.routes;
  const char* insert = firstFile ? "insert into tbl_routes_1 (route) values (?);"
                                 : "insert into tbl_routes_2 (route) values (?);";
  sqlite3* conn = sqltRoutesConn;
  ConnectionLock lock(conn);
  if (!blBeginLoad(conn, "PRAGMA journal_mode=MEMORY")) {
    vdRollBack(conn);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(conn, insert, -1, &stmt, nullptr) != SQLITE_OK) {
    vdWriteError(std::string("SQL error: ") + sqlite3_errmsg(conn) + "\n");
    vdRollBack(conn);
    return false;
  }
  for (std::string_view route : routes) {
    sqlite3_bind_text(stmt, 1, route.data(), static_cast<int>(route.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
      // A table without all its routes is no table to compare.
      vdWrite("Commit Failed! " + std::to_string(rc) + "\n");
      vdReportTrouble(std::string("loading the routes: ") + sqlite3_errmsg(conn));
      sqlite3_finalize(stmt);
      vdRollBack(conn);
      return false;
    }
    sqlite3_reset(stmt);
  }
  return blEndLoad(conn, stmt);
}

bool blInsertIPRoutes(bool firstFile) {
  const RouteList& routes = firstFile ? ::firstFile.routes : secondFile.routes;
  const char* n = firstFile ? "1" : "2";
  std::string insert = std::string("insert into tbl_routes_") + n + " (ip" + n + ", mask" + n +
                       ", cidr" + n +
                       ") values((?1 + (?2 << 8) + (?3 << 16) + (?4 << 24)), (?5 + (?6 << 8) + "
                       "(?7 << 16) + (?8 << 24)), ?9);";
  static const Regex rxRoute(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\/(\d{1,2}))");
  static const Regex rxMask(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))");
  sqlite3* conn = sqltRoutesConn;
  ConnectionLock lock(conn);
  if (!blBeginLoad(conn, "PRAGMA journal_mode=WAL")) {
    vdRollBack(conn);
    return false;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(conn, insert.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    vdWrite(std::string("SQL error 1: ") + sqlite3_errmsg(conn));
    vdLineEnd();
    vdRollBack(conn);
    return false;
  }
  Match route;
  Match mask;
  for (std::string_view text : routes) {
    // Texts without a length, or whose length has no mask, would pair as
    // some other route: they are left out.
    if (!blSearch(rxRoute, text, &route)) continue;
    std::string_view maskText = strPrefix2Mask(route.group(5));
    if (!blSearch(rxMask, maskText, &mask)) continue;
    for (int i = 1; i <= 4; ++i) {
      sqlite3_bind_int(stmt, i, intOctet(route.group(i)));
      sqlite3_bind_int(stmt, i + 4, intOctet(mask.group(i)));
    }
    sqlite3_bind_text(stmt, 9, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
      vdWrite("Commit Failed, error: " + std::to_string(rc));
      vdLineEnd();
      vdReportTrouble(std::string("loading the routes: ") + sqlite3_errmsg(conn));
      sqlite3_finalize(stmt);
      vdRollBack(conn);
      return false;
    }
    sqlite3_reset(stmt);
  }
  return blEndLoad(conn, stmt);
}
