#include "store/components.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/output.h"
#include "common/tasks.h"
#include "store/pair_storage.h"

namespace {

void writeDebugLine(bool debug, const std::string& text) {
  if (debug) writeLine(text);
}

// Rows of the first table searched at a time: each chunk's pairs are stored
// while the next chunk is searched.
constexpr size_t kChunkRows = 4096;

// True when both tables hold the rows that the search reads in memory; else
// false, with why not in `failure`.
bool tablesHoldRows(const RouteStore& store, StoreError* failure) {
  for (auto [table, rows] : {std::pair{"tbl_routes_1", &store.addressTable1},
                             std::pair{"tbl_routes_2", &store.addressTable2}}) {
    std::string mismatch = tableMismatch(store.sqltRoutesConn, table, rows->size());
    if (!mismatch.empty()) {
      failure->note(StoreError::Stream::kTrouble, "reading the routes: " + mismatch);
      return false;
    }
  }
  return true;
}

// Hands the chunks of `streams` to `storage`, stream by stream, as they come.
// The range of a stream that `unstarted` lists has no worker: it is searched
// here in its turn by `searchHere(k, sink)`, straight into `storage`. False,
// the failure kept by `storage`, when a chunk cannot be stored; the streams
// are then read to their end all the same.
bool storePairs(std::vector<PairStream>& streams, const std::vector<size_t>& unstarted,
                const std::function<void(size_t, const PairSink&)>& searchHere,
                PairStorage* storage) {
  bool stored = true;
  PairSink store = [&stored, storage](ComponentPairs chunk) {
    stored = storage->add(chunk) && stored;
  };
  ComponentPairs chunk;
  for (size_t k = 0; k < streams.size(); ++k) {
    if (std::find(unstarted.begin(), unstarted.end(), k) != unstarted.end()) {
      searchHere(k, store);
      continue;
    }
    while (streams[k].next(&chunk)) store(std::move(chunk));
  }
  return stored;
}

std::string threadIdText(const std::thread::id& id) {
  std::ostringstream text;
  text << id;
  return text.str();
}

// The search of the IPv4 routes, rowids 1 to `maxRowid` of tbl_routes_1, on
// `workerCount` worker threads, its pairs handed to `storage`; false when a
// table does not hold its rows (said in `failure`), a worker failed (said
// under --deb) or a pair could not be stored (kept by `storage`).
bool searchAddresses(const RouteStore& store, int32_t workerCount, int32_t maxRowid,
                     PairStorage* storage, StoreError* failure) {
  const bool debug = store.debug;
  writeDebugLine(debug, "Max rowid in tbl_routes_1: " + std::to_string(maxRowid));

  if (!tablesHoldRows(store, failure)) return false;

  int32_t share = maxRowid / workerCount;

  // The second table is grouped here while the workers group their first
  // chunks; they search it once it is ready, and this thread then stores
  // their pairs as they come.
  std::optional<ContainmentIndex> index;
  std::promise<void> indexBuilt;
  std::shared_future<void> indexReady = indexBuilt.get_future().share();
  std::vector<PairStream> streams(static_cast<size_t>(workerCount));
  std::vector<char> workersOk(streams.size(), 1);
  std::vector<std::thread> threads;
  std::vector<size_t> unstarted;
  // Worker k searches rowids [lower, upper]: the first starts at 0, each
  // next one after its predecessor, and the last takes the remainder.
  auto search = [&](size_t k, const PairSink& sink) {
    int32_t lower = k == 0 ? 0 : static_cast<int32_t>(k) * share + 1;
    int32_t upper = static_cast<int32_t>(k) == workerCount - 1
                        ? maxRowid
                        : (static_cast<int32_t>(k) + 1) * share;
    workersOk[k] =
        clThrData(lower, upper, store.addressTable1, debug, index, indexReady, sink).ok();
  };
  auto work = [&](size_t k) {
    search(k, [&streams, k](ComponentPairs chunk) { streams[k].push(std::move(chunk)); });
    streams[k].finish();
  };
  for (size_t k = 0; k < streams.size(); ++k) {
    try {
      threads.emplace_back(work, k);
    } catch (const std::system_error&) {
      unstarted.push_back(k);
    }
  }
  writeDebugLine(debug, "vdExecThreads(): " + std::to_string(workerCount) +
                            " threads dispatched, each processing " + std::to_string(share) +
                            " rows.");
  index.emplace(groupByMask(store.addressTable2, 0, store.addressTable2.size()));
  indexBuilt.set_value();
  // A range whose thread could not be started is searched here, in its turn.
  bool stored = storePairs(streams, unstarted, search, storage);
  size_t remaining = threads.size();
  for (std::thread& thread : threads) {
    writeDebugLine(debug, "Joining thread " + threadIdText(thread.get_id()));
    thread.join();
    --remaining;
    writeDebugLine(debug, "Remaining threads counter: " + std::to_string(remaining));
  }
  writeDebugLine(debug, "All threads completed.");
  // Pairs of a search that some worker could not do would be partial.
  bool searched = std::find(workersOk.begin(), workersOk.end(), 0) == workersOk.end();
  return stored && searched;
}

// The search of the IPv6 routes on `workerCount` worker threads and this
// one, a chunk of the first table's rows each at a time; their positions
// follow those of the IPv4 rows, and their pairs are stored in chunk order.
bool searchIpv6(const RouteStore& store, int32_t workerCount, PairStorage* storage) {
  if (store.ipv6Table1.empty() || store.ipv6Table2.empty()) return true;
  const size_t rows = store.ipv6Table1.size();
  const size_t tasks = static_cast<size_t>(std::max(workerCount, 1)) + 1;
  auto firstOffset = static_cast<uint32_t>(store.addressTable1.size());
  auto secondOffset = static_cast<uint32_t>(store.addressTable2.size());
  // The second table is grouped by the first task while the others group
  // their chunks; they search it once it is ready.
  std::optional<Ipv6ContainmentIndex> index;
  std::promise<void> indexBuilt;
  std::shared_future<void> indexReady = indexBuilt.get_future().share();
  bool stored = true;
  for (size_t from = 0; from < rows; from += tasks * kChunkRows) {
    std::vector<ComponentPairs> found(tasks);
    runTasks(tasks, [&](size_t k) {
      if (from == 0 && k == 0) {
        index.emplace(groupIpv6ByMask(store.ipv6Table2, 0, store.ipv6Table2.size()));
        indexBuilt.set_value();
      }
      size_t begin = from + k * kChunkRows;
      if (begin >= rows) return;
      Ipv6Groups groups =
          groupIpv6ByMask(store.ipv6Table1, begin, std::min(begin + kChunkRows, rows));
      indexReady.wait();
      index->findPairs(groups, &found[k]);
    });
    for (ComponentPairs& pairs : found) {
      for (ComponentPair& pair : pairs) {
        pair.first += firstOffset;
        pair.second += secondOffset;
      }
      if (!pairs.empty()) stored = storage->add(pairs) && stored;
    }
  }
  return stored;
}

}  // namespace

void PairStream::push(ComponentPairs chunk) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return waitingPairs_ < kMaxWaitingPairs; });
    waitingPairs_ += chunk.size();
    chunks_.push_back(std::move(chunk));
  }
  changed_.notify_all();
}

void PairStream::finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
  }
  changed_.notify_one();
}

bool PairStream::next(ComponentPairs* chunk) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return finished_ || !chunks_.empty(); });
    if (chunks_.empty()) return false;
    *chunk = std::move(chunks_.front());
    chunks_.pop_front();
    waitingPairs_ -= chunk->size();
  }
  changed_.notify_all();
  return true;
}

clThrData::clThrData(int32_t lower, int32_t upper, std::span<const AddressRoute> first, bool debug,
                     const std::optional<ContainmentIndex>& index,
                     const std::shared_future<void>& indexReady, const PairSink& sink) {
  // Opened in this order, so the results handles end first. The routes come
  // from memory and the driver stores the pairs, but a worker that cannot
  // reach the databases still fails, saying so under --deb.
  clDBHandles routesHandles(debug);
  clDBHandles resultsHandles(debug);
  bool routesOpen =
      openDatabase(strRoutesDB, &routesHandles.sqltRoutes,
                   "clThrData() constructor: Could not open routes database: ", debug);
  bool resultsOpen =
      openDatabase(sqltResultsDB, &resultsHandles.sqltResults,
                   "clThrData() constructor: Could not open results  database: ", debug);
  ok_ = routesOpen && resultsOpen;
  if (!ok_) return;
  // Row i of the table has rowid i + 1.
  size_t begin = lower > 0 ? static_cast<size_t>(lower) - 1 : 0;
  size_t end = std::min(static_cast<size_t>(std::max(upper, 0)), first.size());
  for (size_t from = begin; from < end; from += kChunkRows) {
    MaskGroups groups = groupByMask(first, from, std::min(from + kChunkRows, end));
    indexReady.wait();
    ComponentPairs pairs;
    index->findPairs(groups, &pairs);
    if (!pairs.empty()) sink(std::move(pairs));
  }
}

int32_t defaultWorkerCount() {
  // One worker fewer than the hardware threads, and at least one.
  unsigned hardware = std::thread::hardware_concurrency();
  return hardware >= 2 ? static_cast<int32_t>(hardware) - 1 : 1;
}

bool vdExecThreads(RouteStore& store, int32_t workerCount, bool keepPairs, StoreError* failure) {
  sqlite3*& sqltRoutesConn = store.sqltRoutesConn;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(sqltRoutesConn, "SELECT MAX(rowid) FROM tbl_routes_1;", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    failure->note(StoreError::Stream::kError, std::string("Failed to prepare statement: ") +
                                                  sqlite3_errmsg(sqltRoutesConn) + "\n");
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
    checkResult(rc == SQLITE_ROW || rc == SQLITE_DONE ? finalized : rc, sqltRoutesConn,
                "counting the routes", failure);
    return false;
  }
  bool ipv6 = !store.ipv6Table1.empty();
  if (maxRowid == -1 && !ipv6) {
    // Nothing to search: no trouble, and no pairs (an empty tbl_results holds
    // them all).
    writeText("Could not retrieve maximum rowid or table is empty.");
    endLine();
    sqlite3_close(sqltRoutesConn);
    sqltRoutesConn = nullptr;
    store.componentResults = {0, keepPairs, nullptr, {}};
    return true;
  }
  PairStorage storage(store, keepPairs);
  bool searched =
      maxRowid == -1 || searchAddresses(store, workerCount, maxRowid, &storage, failure);
  searched = searched && searchIpv6(store, workerCount, &storage);
  if (!searched || !storage.finish()) {
    failure->note(storage.error().stream, storage.error().text);
    return false;
  }
  store.componentResults = {storage.count(), keepPairs, storage.takeFile(), storage.takePairs()};
  return true;
}
