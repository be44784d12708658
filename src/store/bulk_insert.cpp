/*
 * Inserts rows through two prepared statements, one for full batches and one for single rows. The
 * caller's binder fills the parameters before each step.
 */
#include "store/bulk_insert.h"

namespace {

// Rows inserted by one statement while that many remain.
constexpr size_t kBatchRows = 64;

// The insert statement for `rows` rows of `columns` parameters.
std::string insertStatement(const std::string& head, int columns, size_t rows) {
  // Two columns and three rows give "(?,?),(?,?),(?,?)". A full batch needs 64 times `columns`
  // parameters, which must stay within SQLite's limit.
  std::string values = "(?";
  for (int c = 1; c < columns; ++c) values += ",?";
  values += ")";
  std::string sql = head + values;
  for (size_t r = 1; r < rows; ++r) sql += "," + values;
  return sql;
}

}  // namespace

BulkResult bulkInsert(sqlite3* conn, const std::string& head, int columns, size_t rows,
                      const RowBinder& bind, int* rc) {
  *rc = SQLITE_OK;
  sqlite3_stmt* batch = nullptr;
  sqlite3_stmt* single = nullptr;
  if (sqlite3_prepare_v2(conn, insertStatement(head, columns, kBatchRows).c_str(), -1, &batch,
                         nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(conn, insertStatement(head, columns, 1).c_str(), -1, &single, nullptr) !=
          SQLITE_OK) {
    // Finalizing a null statement is a harmless no-op, so either prepare may have failed.
    sqlite3_finalize(batch);
    sqlite3_finalize(single);
    return BulkResult::kNotPrepared;
  }
  for (size_t row = 0; row < rows && (*rc == SQLITE_OK || *rc == SQLITE_DONE);) {
    // 150 rows take two batches of 64, then 22 single steps.
    bool whole = rows - row >= kBatchRows;
    sqlite3_stmt* stmt = whole ? batch : single;
    size_t count = whole ? kBatchRows : 1;
    // Parameters count from 1: with 3 columns, row k = 2 of a batch starts at 7.
    for (size_t k = 0; k < count; ++k) bind(stmt, row + k, 1 + static_cast<int>(k) * columns);
    *rc = sqlite3_step(stmt);
    // A stepped statement must be reset before it can be bound again; `rc` already holds the
    // step's result.
    sqlite3_reset(stmt);
    row += count;
  }
  bool failed = *rc != SQLITE_OK && *rc != SQLITE_DONE;
  int finalizedBatch = sqlite3_finalize(batch);
  int finalizedSingle = sqlite3_finalize(single);
  if (failed) return BulkResult::kStepFailed;
  *rc = finalizedBatch != SQLITE_OK ? finalizedBatch : finalizedSingle;
  return *rc == SQLITE_OK ? BulkResult::kInserted : BulkResult::kStepFailed;
}

void bindText(sqlite3_stmt* stmt, int parameter, std::string_view text) {
  sqlite3_bind_text(stmt, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
