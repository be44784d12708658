#include "store/loading.h"

#include <array>
#include <string>
#include <utility>

#include "common/masks.h"
#include "common/prefix.h"
#include "store/bulk_insert.h"
#include "store/databases.h"

namespace {

// Runs `sql` on `conn`; false, with the database's error in `failure`, when
// it fails.
bool execute(sqlite3* conn, const char* sql, StoreError* failure) {
  char* error = nullptr;
  int rc = sqlite3_exec(conn, sql, nullptr, nullptr, &error);
  return checkExec(rc, error, conn, "loading the routes", failure);
}

// Undoes the load of a failed transaction; the failure is noted already.
void rollBack(sqlite3* conn) {
  sqlite3_exec(conn, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
}

// Holds a connection's own mutex for as long as it lives. A connection without
// one (the library runs without connection mutexes here, and a connection that
// could not be had at all is null) takes no lock; every call on a null one
// fails with SQLITE_MISUSE, and its error text is "out of memory".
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
// False, with the database's error in `failure`, when it cannot begin. The
// settings only make the load faster, so a setting that does not take leaves
// the load as sound as before.
bool beginLoad(sqlite3* conn, const char* journalMode, StoreError* failure) {
  for (const char* setting : {"PRAGMA synchronous=OFF", "PRAGMA count_changes=OFF", journalMode,
                              "PRAGMA temp_store=MEMORY"}) {
    sqlite3_exec(conn, setting, nullptr, nullptr, nullptr);
  }
  return execute(conn, "BEGIN TRANSACTION", failure);
}

// One load: the table's insert head ("insert into t (a, b) values "), the
// parameters of one row, the row count, how a row is bound, and the failures
// the load itself tells of: a statement that cannot be prepared (its stream
// and the text before the database's error) and an insert that fails (the
// text before its result code, with the reports).
struct Load {
  const char* journalMode;
  std::string head;
  int columns;
  size_t rows;
  RowBinder bind;
  StoreError::Stream prepareStream;
  const char* prepareFailed;
  const char* insertFailed;
};

// Inserts every row of `load` into `conn` in one transaction. False, the
// transaction rolled back and the failure in `failure`, after any step
// failed.
bool runLoad(sqlite3* conn, const Load& load, StoreError* failure) {
  ConnectionLock lock(conn);
  if (!beginLoad(conn, load.journalMode, failure)) {
    rollBack(conn);
    return false;
  }
  int rc = SQLITE_OK;
  BulkResult result = bulkInsert(conn, load.head, load.columns, load.rows, load.bind, &rc);
  if (result == BulkResult::kNotPrepared) {
    *failure = {load.prepareStream, load.prepareFailed + std::string(sqlite3_errmsg(conn)) + "\n"};
  }
  // A table without all its routes is no table to compare.
  if (result == BulkResult::kStepFailed) {
    *failure = {StoreError::Stream::kReport, load.insertFailed + std::to_string(rc) + "\n"};
  }
  if (result == BulkResult::kInserted && execute(conn, "COMMIT TRANSACTION", failure)) return true;
  rollBack(conn);
  return false;
}

// The prefix length written as "0" to "32" (digits without a leading zero),
// or -1 for any other text.
int prefixLengthValue(std::string_view length) {
  if (length.empty() || length.size() > 2 || (length.size() == 2 && length[0] == '0')) return -1;
  int n = 0;
  for (char digit : length) {
    if (digit < '0' || digit > '9') return -1;
    n = n * 10 + (digit - '0');
  }
  return n <= 32 ? n : -1;
}

// The integer of the mask of each length 0 to 32, as an address table holds
// the mask's dotted text.
const std::array<int64_t, 33>& maskIntegers() {
  static const std::array<int64_t, 33> integers = [] {
    std::array<int64_t, 33> values{};
    for (size_t n = 0; n < values.size(); ++n) values[n] = octetSum(parsePrefix(maskTexts()[n]));
    return values;
  }();
  return integers;
}

}  // namespace

std::string_view strPrefix2Mask(std::string_view length) {
  int n = prefixLengthValue(length);
  return n >= 0 ? std::string_view(maskTexts()[static_cast<size_t>(n)]) : std::string_view();
}

bool routeIntegers(const Prefix& prefix, int64_t* ip, int64_t* mask) {
  // Texts without a length, or whose length has no mask, would pair as some
  // other route: they are left out. So is every IPv6 route, an IPv4-mapped
  // one ("::ffff:10.0.0.0/104") too: its dotted tail is no IPv4 route.
  if (prefix.family != AddressFamily::kIpv4 || !prefix.lengthPrinted || prefix.lengthPadded ||
      prefix.length > 32) {
    return false;
  }
  *ip = octetSum(prefix);
  *mask = maskIntegers()[prefix.length];
  return true;
}

bool blInsertRoutes(RouteStore& store, const RouteList& routes, bool firstFile,
                    StoreError* failure) {
  Load load{
      "PRAGMA journal_mode=MEMORY",
      firstFile ? "insert into tbl_routes_1 (route) values "
                : "insert into tbl_routes_2 (route) values ",
      1,
      routes.size(),
      [&routes](sqlite3_stmt* stmt, size_t row, int first) { bindText(stmt, first, routes[row]); },
      StoreError::Stream::kError,
      "SQL error: ",
      "Commit Failed! "};
  if (!runLoad(store.sqltRoutesConn, load, failure)) return false;
  (firstFile ? store.textTable1 : store.textTable2) = &routes;
  return true;
}

AddressRows addressRoutes(const RouteList& routes) {
  AddressRows rows;
  rows.reserve(routes.size());
  for (size_t i = 0; i < routes.size(); ++i) {
    AddressRoute row{0, 0, routes[i]};
    if (routeIntegers(routes.prefixAt(i), &row.ip, &row.mask)) rows.push_back(row);
  }
  return rows;
}

bool blInsertIPRoutes(RouteStore& store, const RouteList& routes, bool firstFile,
                      StoreError* failure) {
  return insertAddressRoutes(store, firstFile, addressRoutes(routes), ipv6Routes(routes), failure);
}

Ipv6Rows ipv6Routes(const RouteList& routes) {
  Ipv6Rows rows;
  for (size_t i = 0; i < routes.size(); ++i) {
    const Prefix& prefix = routes.prefixAt(i);
    if (prefix.family != AddressFamily::kIpv6 || !prefix.lengthPrinted || prefix.length > 128) {
      continue;
    }
    Ipv6Key mask = prefix.length == 0 ? 0 : ~Ipv6Key{0} << (128 - prefix.length);
    rows.push_back({alignedAddress(prefix), mask, routes[i]});
  }
  return rows;
}

bool insertAddressRoutes(RouteStore& store, bool firstFile, AddressRows rows, Ipv6Rows ipv6Rows,
                         StoreError* failure) {
  const char* n = firstFile ? "1" : "2";
  Load load{"PRAGMA journal_mode=WAL",
            std::string("insert into tbl_routes_") + n + " (ip" + n + ", mask" + n + ", cidr" + n +
                ") values ",
            3,
            rows.size(),
            [&rows](sqlite3_stmt* stmt, size_t row, int first) {
              sqlite3_bind_int64(stmt, first, rows[row].ip);
              sqlite3_bind_int64(stmt, first + 1, rows[row].mask);
              bindText(stmt, first + 2, rows[row].text);
            },
            StoreError::Stream::kReport,
            "SQL error 1: ",
            "Commit Failed, error: "};
  if (!runLoad(store.sqltRoutesConn, load, failure)) return false;
  (firstFile ? store.addressTable1 : store.addressTable2) = std::move(rows);
  (firstFile ? store.ipv6Table1 : store.ipv6Table2) = std::move(ipv6Rows);
  return true;
}
