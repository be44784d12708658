// The component search: the first table's rows are split into contiguous
// rowid ranges, one per worker thread. Each worker finds the pairs of its
// range a chunk of rows at a time and hands each chunk on; the driver's thread
// stores the chunks in tbl_results as they come, worker by worker, in one
// transaction, while the workers search on.
#ifndef TAVIK_STORE_COMPONENTS_H_
#define TAVIK_STORE_COMPONENTS_H_

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>

#include "store/containment.h"
#include "store/databases.h"

// Where a search hands each chunk of pairs it found, in order.
using PairSink = std::function<void(ComponentPairs)>;

// The pairs of one worker, chunk by chunk, handed from its thread to the
// thread that stores them. Every member is safe on any thread.
class PairStream {
 public:
  // Pairs waiting in a stream before its worker waits for them to be taken:
  // the memory of pairs found faster than they are stored stays bounded.
  static constexpr size_t kMaxWaitingPairs = size_t{1} << 20;

  // Appends a chunk of pairs, first waiting while kMaxWaitingPairs or more
  // are waiting.
  void push(ComponentPairs chunk);
  // Says that no chunk follows.
  void finish();
  // Waits for the next chunk and moves it into `chunk`; false once the
  // stream is finished and every chunk taken.
  bool next(ComponentPairs* chunk);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<ComponentPairs> chunks_;
  size_t waitingPairs_ = 0;
  bool finished_ = false;
};

// One worker: constructing it opens connections of its own to both databases
// (closed when it is done, said when `debug`), waits until `index` (the second
// table) is ready, and searches the rows of `first` (the first table's) whose
// rowids lie in [lower, upper], handing the pairs to `sink` in order, a chunk
// at a time.
class clThrData {
 public:
  clThrData(int32_t lower, int32_t upper, std::span<const AddressRoute> first, bool debug,
            const std::optional<ContainmentIndex>& index,
            const std::shared_future<void>& indexReady, const PairSink& sink);

  // False when the worker could not open its connections (said under --deb);
  // it then searched nothing.
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

// Runs the whole search over the address tables of `store` on `workerCount`
// (at least 1) worker threads, each taking a contiguous rowid range of
// tbl_routes_1 (the last one the remainder), sets the store's
// componentResults and returns true; the pairs are stored in tbl_results (see
// PairStorage) when `keepPairs`, else only counted. An empty tbl_routes_1 is
// said so and searched no further. The routes are read from addressTable1 and
// addressTable2, which must be what the tables hold. Returns false, with the
// failure in `failure`, when the row count cannot be read (sqltRoutesConn is
// then closed), a table's row count is not that of its rows in memory, or the
// pairs cannot be stored (none are then); false too when a worker failed
// (said under --deb).
bool vdExecThreads(RouteStore& store, int32_t workerCount, bool keepPairs, StoreError* failure);

// The run's worker count: one fewer than the hardware threads, at least one.
int32_t defaultWorkerCount();

#endif  // TAVIK_STORE_COMPONENTS_H_
