#include "store/pair_storage.h"

#include "store/bulk_insert.h"

namespace {

const char kWhat[] = "storing the component matches";

// Opens a temporary database file holding an empty tbl_results into `*conn`.
// An empty file name makes SQLite create the file in the temporary directory
// and unlink it at once; no journal is kept, since the file is thrown away
// on failure. False, with the failure in `failure`, when that cannot be done.
bool openFile(sqlite3** conn, StoreError* failure) {
  int rc = sqlite3_open_v2("", conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return checkResult(rc, *conn, kWhat, failure);
  return checkExec(
      sqlite3_exec(
          *conn,
          "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
          "PRAGMA page_size=65536; PRAGMA cache_size=-16384; create table tbl_results(cidr1 text, "
          "cidr2 text)",
          nullptr, nullptr, nullptr),
      nullptr, *conn, kWhat, failure);
}

}  // namespace

PairStorage::~PairStorage() {
  if (inTransaction_) sqlite3_exec(target_, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
  sqlite3_close(file_);
}

bool PairStorage::beginTransaction(sqlite3* conn) {
  target_ = conn;
  inTransaction_ = checkExec(sqlite3_exec(conn, "BEGIN TRANSACTION", nullptr, nullptr, nullptr),
                             nullptr, conn, kWhat, &error_);
  return inTransaction_;
}

bool PairStorage::insertPairs(const ComponentPairs& pairs) {
  int rc = SQLITE_OK;
  BulkResult result = bulkInsert(
      target_, "insert into tbl_results (cidr1, cidr2) values ", 2, pairs.size(),
      [&pairs, this](sqlite3_stmt* stmt, size_t row, int first) {
        bindText(stmt, first, firstPairText(store_, pairs[row].first));
        bindText(stmt, first + 1, secondPairText(store_, pairs[row].second));
      },
      &rc);
  return result == BulkResult::kInserted ||
         checkResult(result == BulkResult::kNotPrepared ? sqlite3_errcode(target_) : rc, target_,
                     kWhat, &error_);
}

bool PairStorage::insertSpooled() {
  // A block at a time, so that the pairs read back from a file stay few.
  ComponentPairs block;
  bool stored = true;
  std::string error;
  bool read = spool_.each(
      [&](const ComponentPair& pair) {
        block.push_back(pair);
        if (block.size() < (size_t{1} << 16)) return;
        stored = stored && insertPairs(block);
        block.clear();
      },
      &error);
  if (!read) {
    error_.note(StoreError::Stream::kTrouble, std::string(kWhat) + ": " + error);
    return false;
  }
  return stored && insertPairs(block);
}

bool PairStorage::add(const ComponentPairs& chunk) {
  count_ += chunk.size();
  if (!keep_ || failed_) return !failed_;
  std::string error;
  if (!spool_.append(chunk, &error)) {
    error_.note(StoreError::Stream::kTrouble, std::string(kWhat) + ": " + error);
    failed_ = true;
    return false;
  }
  if (target_ == nullptr) {
    if (spool_.size() <= kPairsInMemory) return true;
    // Too many for memory: from here on they go to a file.
    failed_ = !openFile(&file_, &error_) || !beginTransaction(file_) || !insertSpooled();
    return !failed_;
  }
  failed_ = !insertPairs(chunk);
  return !failed_;
}

bool PairStorage::finish() {
  if (!keep_ || failed_) return !failed_;
  if (target_ == nullptr) {
    failed_ = !beginTransaction(store_.sqltResultsConn) || !insertSpooled();
    if (failed_) return false;
  }
  failed_ = !checkExec(sqlite3_exec(target_, "COMMIT TRANSACTION", nullptr, nullptr, nullptr),
                       nullptr, target_, kWhat, &error_);
  inTransaction_ = failed_;
  return !failed_;
}

sqlite3* PairStorage::takeFile() {
  sqlite3* file = file_;
  file_ = nullptr;
  return file;
}
