#include "store/components.h"

#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "common/output.h"
#include "common/run_state.h"
#include "store/bulk_insert.h"

namespace {

void vdDebugLine(const std::string& text) {
  if (runFlags.blDebug) vdWriteLine(text);
}

// Reads the address, mask and text of the rows of tbl_routes_<n> ("1" or "2")
// whose rowids lie in [lower, upper], in rowid order. Sets `*ok` false, after
// reporting it, when the table cannot be read whole.
AddressRows readRows(sqlite3* conn, const char* n, int64_t lower, int64_t upper, bool* ok) {
  std::string sql = std::string("select ip") + n + ", mask" + n + ", cidr" + n +
                    " from tbl_routes_" + n + " where rowid between ?1 and ?2 order by rowid";
  AddressRows rows;
  sqlite3_stmt* stmt = nullptr;
  if (!blCheckResult(sqlite3_prepare_v2(conn, sql.c_str(), -1, &stmt, nullptr), conn,
                     "reading the routes")) {
    sqlite3_finalize(stmt);
    *ok = false;
    return rows;
  }
  sqlite3_bind_int64(stmt, 1, lower);
  sqlite3_bind_int64(stmt, 2, upper);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
    int size = sqlite3_column_bytes(stmt, 2);
    rows.vdAdd(sqlite3_column_int64(stmt, 0), sqlite3_column_int64(stmt, 1),
               std::string_view(text ? text : "", static_cast<size_t>(size)));
  }
  // A statement that ran to its end finalizes cleanly; one that failed
  // repeats its failure.
  int finalized = sqlite3_finalize(stmt);
  if (rc == SQLITE_DONE) rc = finalized == SQLITE_OK ? SQLITE_DONE : finalized;
  if (rc != SQLITE_DONE) {
    blCheckResult(rc, conn, "reading the routes");
    *ok = false;
  }
  return rows;
}

// Stores the pairs of every worker, worker by worker, in one transaction.
// False, the transaction rolled back, after reporting a database error.
bool blStorePairs(const std::vector<std::unique_ptr<clThrData>>& workers,
                  const ContainmentIndex& index) {
  sqlite3* conn = sqltResultsConn;
  const char* what = "storing the component matches";
  if (!blCheckExec(sqlite3_exec(conn, "BEGIN TRANSACTION", nullptr, nullptr, nullptr), nullptr,
                   conn, what)) {
    return false;
  }
  // The pairs of all workers, worker by worker; rows are bound in order, so a
  // cursor walks them.
  size_t count = 0;
  for (const auto& worker : workers) count += worker->pairs().size();
  size_t w = 0;
  size_t i = 0;
  int rc = SQLITE_OK;
  BulkResult result = bulkInsert(
      conn, "insert into tbl_results (cidr1, cidr2) values ", 2, count,
      [&](sqlite3_stmt* stmt, size_t, int first) {
        while (i == workers[w]->pairs().size()) {
          ++w;
          i = 0;
        }
        const auto& [left, right] = workers[w]->pairs()[i++];
        vdBindText(stmt, first, workers[w]->rows().texts[left]);
        vdBindText(stmt, first + 1, index.rows().texts[right]);
      },
      &rc);
  bool stored =
      result == BulkResult::kInserted ||
      blCheckResult(result == BulkResult::kNotPrepared ? sqlite3_errcode(conn) : rc, conn, what);
  if (stored && blCheckExec(sqlite3_exec(conn, "COMMIT TRANSACTION", nullptr, nullptr, nullptr),
                            nullptr, conn, what)) {
    return true;
  }
  sqlite3_exec(conn, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
  return false;
}

std::string strThreadId(const std::thread::id& id) {
  std::ostringstream text;
  text << id;
  return text.str();
}

}  // namespace

clThrData::clThrData(int32_t lower, int32_t upper, const std::optional<ContainmentIndex>& index,
                     const std::shared_future<void>& indexReady) {
  // Opened in this order, so the results handles end first.
  clDBHandles routesHandles;
  clDBHandles resultsHandles;
  // Both are opened, each saying so under --deb when it fails; a connection
  // that fails to open makes the read below fail.
  bool routesOpen = blOpenDatabase(strRoutesDB, &routesHandles.sqltRoutes,
                                   "clThrData() constructor: Could not open routes database: ");
  bool resultsOpen = blOpenDatabase(sqltResultsDB, &resultsHandles.sqltResults,
                                    "clThrData() constructor: Could not open results  database: ");
  ok_ = routesOpen && resultsOpen;
  rows_ = readRows(routesHandles.sqltRoutes, "1", lower, upper, &ok_);
  std::vector<MaskGroup> groups = groupByMask(rows_);
  indexReady.wait();
  index->vdFindPairs(rows_, groups, &pairs_);
}

int32_t intDefaultWorkerCount() {
  // One worker fewer than the hardware threads, and at least one.
  unsigned hardware = std::thread::hardware_concurrency();
  return hardware >= 2 ? static_cast<int32_t>(hardware) - 1 : 1;
}

bool vdExecThreads(int32_t workerCount) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(sqltRoutesConn, "SELECT MAX(rowid) FROM tbl_routes_1;", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    vdWriteError(std::string("Failed to prepare statement: ") + sqlite3_errmsg(sqltRoutesConn) +
                 "\n");
    sqlite3_close(sqltRoutesConn);
    sqltRoutesConn = nullptr;
    return false;
  }
  int32_t maxRowid = -1;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
    maxRowid = sqlite3_column_int(stmt, 0);
  }
  int finalized = sqlite3_finalize(stmt);
  if ((rc != SQLITE_ROW && rc != SQLITE_DONE) || finalized != SQLITE_OK) {
    blCheckResult(rc == SQLITE_ROW || rc == SQLITE_DONE ? finalized : rc, sqltRoutesConn,
                  "counting the routes");
    return false;
  }
  if (maxRowid == -1) {
    // Nothing to search: no trouble, and no pairs.
    vdWrite("Could not retrieve maximum rowid or table is empty.");
    vdLineEnd();
    sqlite3_close(sqltRoutesConn);
    sqltRoutesConn = nullptr;
    return true;
  }
  vdDebugLine("Max rowid in tbl_routes_1: " + std::to_string(maxRowid));

  int32_t share = maxRowid / workerCount;

  // The second table is read and sorted here while the workers read theirs;
  // they search it once it is ready.
  std::optional<ContainmentIndex> index;
  std::promise<void> indexBuilt;
  std::shared_future<void> indexReady = indexBuilt.get_future().share();
  std::vector<std::unique_ptr<clThrData>> workers(static_cast<size_t>(workerCount));
  std::vector<std::thread> threads;
  std::vector<size_t> unstarted;
  // Worker k searches rowids [lower, upper]: the first starts at 0, each
  // next one after its predecessor, and the last takes the remainder.
  auto work = [&workers, &index, indexReady, share, workerCount, maxRowid](size_t k) {
    int32_t lower = k == 0 ? 0 : static_cast<int32_t>(k) * share + 1;
    int32_t upper = static_cast<int32_t>(k) == workerCount - 1
                        ? maxRowid
                        : (static_cast<int32_t>(k) + 1) * share;
    workers[k] = std::make_unique<clThrData>(lower, upper, index, indexReady);
  };
  for (size_t k = 0; k < workers.size(); ++k) {
    try {
      threads.emplace_back(work, k);
    } catch (const std::system_error&) {
      unstarted.push_back(k);
    }
  }
  vdDebugLine("vdExecThreads(): " + std::to_string(workerCount) +
              " threads dispatched, each processing " + std::to_string(share) + " rows.");
  bool ok = true;
  index.emplace(readRows(sqltRoutesConn, "2", INT64_MIN, INT64_MAX, &ok));
  indexBuilt.set_value();
  // A range whose thread could not be started is searched here.
  for (size_t k : unstarted) work(k);
  size_t remaining = threads.size();
  for (std::thread& thread : threads) {
    vdDebugLine("Joining thread " + strThreadId(thread.get_id()));
    thread.join();
    --remaining;
    vdDebugLine("Remaining threads counter: " + std::to_string(remaining));
  }
  vdDebugLine("All threads completed.");
  for (const auto& worker : workers) ok = ok && worker->ok();
  // Pairs of a search that could not read every route would be partial.
  return ok && blStorePairs(workers, *index);
}
