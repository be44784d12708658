// The component search: the first table's rows are split into contiguous
// rowid ranges, one per worker thread; each worker finds the pairs of its
// range and keeps them, and after all have been joined the pairs are stored
// in tbl_results, worker by worker, in one transaction.
#ifndef TAVIK_STORE_COMPONENTS_H_
#define TAVIK_STORE_COMPONENTS_H_

#include <sqlite3.h>

#include <cstdint>
#include <future>
#include <optional>
#include <string_view>
#include <vector>

#include "store/containment.h"
#include "store/databases.h"

// One worker: constructing it reads the rows of tbl_routes_1 whose rowids lie
// in [lower, upper], with connections of its own to both databases that it
// closes when done, waits until `index` (the second table) is ready, searches
// it and keeps the pairs.
class clThrData {
 public:
  clThrData(int32_t lower, int32_t upper, const std::optional<ContainmentIndex>& index,
            const std::shared_future<void>& indexReady);

  // The first-table routes of the range, in rowid order.
  const AddressRows& rows() const { return rows_; }
  // The pairs found, ordered by first route, then second route.
  const std::vector<ComponentPair>& pairs() const { return pairs_; }
  // False when the worker could not open its connections or read its rows
  // whole (reported on standard error).
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
  AddressRows rows_;
  std::vector<ComponentPair> pairs_;
};

// Runs the whole search on `workerCount` (at least 1) worker threads, each
// taking a contiguous rowid range of tbl_routes_1 (the last one the
// remainder), fills tbl_results and returns true; an empty
// tbl_routes_1 is said so and searched no further. Returns false, after
// reporting it, when the row count cannot be read (sqltRoutesConn is then
// closed), a table cannot be read whole or the pairs cannot be stored.
bool vdExecThreads(int32_t workerCount);

// The run's worker count: one fewer than the hardware threads, at least one.
int32_t intDefaultWorkerCount();

#endif  // TAVIK_STORE_COMPONENTS_H_
