// Where the component pairs are kept for their listing. tbl_results lives in
// the shared in-memory results database while the pairs are few; once they
// outgrow kPairsInMemory it lives in a temporary database file of its own
// connection instead, so that the run's memory stays bounded however many
// pairs there are. The file is unlinked as soon as it is made: it is gone
// however the process ends.
#ifndef TAVIK_STORE_PAIR_STORAGE_H_
#define TAVIK_STORE_PAIR_STORAGE_H_

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <utility>

#include "store/databases.h"
#include "store/pair_spool.h"

// Pairs held back (in the spool) before the storage is chosen.
inline constexpr size_t kPairsInMemory = size_t{1} << 20;

// Counts the pairs of a search and, when they are kept, stores them in
// tbl_results in the order given, in one transaction. Used on one thread.
class PairStorage {
 public:
  // Pairs are positions in the address tables of `store`, whose results
  // connection holds tbl_results while the pairs are few. `keep` false: only
  // the count is wanted, nothing is stored.
  PairStorage(const RouteStore& store, bool keep) : store_(store), keep_(keep) {}
  // A transaction still open is rolled back; a temporary database not taken
  // by takeFile() is closed, and with it removed.
  ~PairStorage();
  PairStorage(const PairStorage&) = delete;
  PairStorage& operator=(const PairStorage&) = delete;

  // Counts `chunk` (positions in addressTable1 and addressTable2) and keeps
  // it. False, the failure kept (error()), when it cannot be stored; later
  // calls then only count.
  bool add(const ComponentPairs& chunk);
  // Stores what was held back and commits. False, the failure kept, when a
  // pair could not be stored (none then are).
  bool finish();
  // The failure that made add or finish return false.
  const StoreError& error() const { return error_; }

  uint64_t count() const { return count_; }
  // The connection of the temporary database that holds tbl_results, handed
  // to the caller to close; null when the shared in-memory database holds
  // them, or nothing was kept.
  sqlite3* takeFile();
  // The pairs kept, in order, for their listing.
  PairSpool takePairs() { return std::move(spool_); }

 private:
  bool beginTransaction(sqlite3* conn);
  bool insertPairs(const ComponentPairs& pairs);
  // Stores every pair of the spool so far; false after a failure.
  bool insertSpooled();

  const RouteStore& store_;
  bool keep_;
  bool failed_ = false;
  StoreError error_;
  bool inTransaction_ = false;
  uint64_t count_ = 0;
  // Every pair kept, in order: those held back are stored from here.
  PairSpool spool_;
  // Where the pairs go once chosen: sqltResultsConn or the temporary file's.
  sqlite3* target_ = nullptr;
  sqlite3* file_ = nullptr;
};

#endif  // TAVIK_STORE_PAIR_STORAGE_H_
