// The two shared in-memory SQLite databases: the routes database, with one
// table per input file, and the results database of the component search.
// Every connection opened with the same URI, on any thread, reaches the same
// database, which lives while any connection to it is open.
#ifndef TAVIK_STORE_DATABASES_H_
#define TAVIK_STORE_DATABASES_H_

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/big_vector.h"
#include "common/capture.h"
#include "store/pair_spool.h"
#include "store/store_error.h"

extern const char strRoutesDB[];
extern const char sqltResultsDB[];

// A row of an address table: the address and mask integers (first octet in
// the least significant byte) and the route text.
struct AddressRoute {
  int64_t ip;
  int64_t mask;
  std::string_view text;
};
using AddressRows = BigVector<AddressRoute>;

// An IPv6 route as the component search reads it: its address and the mask
// of its length as 128-bit integers, first byte most significant, and its
// text. The address tables hold no IPv6 route: these rows stand beside them.
using Ipv6Key = unsigned __int128;
struct Ipv6Route {
  Ipv6Key address;
  Ipv6Key mask;
  std::string_view text;
};
using Ipv6Rows = BigVector<Ipv6Route>;

// What the component search left for its report: the number of pairs it
// found; whether tbl_results holds them (not when only the count was asked);
// and the connection of the temporary database file that holds tbl_results
// once the pairs outgrew memory, null while the shared in-memory results
// database holds it. Set when the search's pairs were committed; emptied, the
// file closed, when the databases are prepared or cleaned up.
struct ComponentResults {
  uint64_t count = 0;
  bool stored = false;
  sqlite3* file = nullptr;
  // What tbl_results holds, pair by pair, for the listing.
  PairSpool pairs;
};

// The route store of one run: the connections to both databases and what
// their tables hold, kept in memory beside them. Used on the driver's thread;
// the workers of the component search read its address tables, which do not
// change while they run.
struct RouteStore {
  explicit RouteStore(bool debug) : debug(debug) {}
  // Closes what is still open.
  ~RouteStore();
  RouteStore(const RouteStore&) = delete;
  RouteStore& operator=(const RouteStore&) = delete;

  // Progress and failures of the databases are printed (--deb).
  const bool debug;
  // The connections opened by blPrepDB and closed by vdCleanUp.
  sqlite3* sqltRoutesConn = nullptr;
  sqlite3* sqltResultsConn = nullptr;
  // What tbl_routes_1 and tbl_routes_2 hold in text mode: the route lists
  // whose loads committed (row i has rowid i + 1); null until then and again
  // once the databases are prepared or cleaned up.
  const RouteList* textTable1 = nullptr;
  const RouteList* textTable2 = nullptr;
  // What they hold in address mode, row by row, set by a load that committed
  // (the texts point into that file's routes) and emptied when the databases
  // are prepared or cleaned up, so the search reads its routes here instead
  // of from the tables.
  AddressRows addressTable1;
  AddressRows addressTable2;
  // The IPv6 routes of each file, loaded with the address tables.
  Ipv6Rows ipv6Table1;
  Ipv6Rows ipv6Table2;
  ComponentResults componentResults;
};

// The texts of the routes of a component pair: positions index the address
// tables, and past their rows the IPv6 rows.
std::string_view firstPairText(const RouteStore& store, uint32_t position);
std::string_view secondPairText(const RouteStore& store, uint32_t position);

// Empty when `table` holds `loadedRows` rows with rowids from 1, as its rows
// in memory say; else why not: the database's error text, or "<table> does
// not hold the loaded routes". Reports nothing.
std::string tableMismatch(sqlite3* conn, const char* table, size_t loadedRows);

// Opens `uri` into `*conn` with the flags every connection here uses. Returns
// the library's result code; `*conn` may be set even on failure.
int openConnection(const char* uri, sqlite3** conn);

// Opens `uri` like openConnection and returns true on success; on failure,
// when `debug`, prints `failure`, the connection's error text and a line end.
bool openDatabase(const char* uri, sqlite3** conn, const char* failure, bool debug);

// Starts `store` from empty databases (closing the connections of an earlier
// call), opens both of its connections and creates tbl_routes_1, tbl_routes_2
// and tbl_results: text tables (`route text`) when `textMode`, else address
// tables (`ip, mask, cidr`). Returns true when all three tables were created;
// else false, with the failure in `failure` when closing the earlier
// connections failed. Progress and other failures are printed only under
// --deb.
bool blPrepDB(RouteStore& store, bool textMode, StoreError* failure);

// Closes both connections of `store` and forgets the tables' rows in memory;
// safe when none was opened. Returns false, with the failure in `failure`,
// when a connection could not be closed cleanly.
bool vdCleanUp(RouteStore& store, StoreError* failure);

// Checks the result `rc` of an sqlite3_exec on `conn` that set `error` (freed
// here): true for SQLITE_OK; else notes "<what>: <error text>" in `failure`
// (a trouble of the run) and returns false.
bool checkExec(int rc, char* error, sqlite3* conn, const char* what, StoreError* failure);

// As checkExec for any other call on `conn` whose result code is `rc`.
bool checkResult(int rc, sqlite3* conn, const char* what, StoreError* failure);

// Owns the connections of a worker thread or of a report; closes each one that
// was opened when it ends, saying so when `debug`.
class clDBHandles {
 public:
  explicit clDBHandles(bool debug) : debug_(debug) {}
  ~clDBHandles();
  clDBHandles(const clDBHandles&) = delete;
  clDBHandles& operator=(const clDBHandles&) = delete;

  sqlite3* sqltRoutes = nullptr;
  sqlite3* sqltResults = nullptr;

 private:
  bool debug_;
};

#endif  // TAVIK_STORE_DATABASES_H_
