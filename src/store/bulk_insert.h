// Inserting many rows into one table with statements that insert many rows a
// step, which costs far less than a step per row.
#ifndef TAVIK_STORE_BULK_INSERT_H_
#define TAVIK_STORE_BULK_INSERT_H_

#include <sqlite3.h>

#include <cstddef>
#include <functional>
#include <string>

// Binds row `row` of a bulk insert to `stmt`, its parameters from `first` on.
// Rows are bound once each, in increasing order.
using RowBinder = std::function<void(sqlite3_stmt* stmt, size_t row, int first)>;

enum class BulkResult { kInserted, kNotPrepared, kStepFailed };

// Inserts rows 0 to `rows` - 1, in that order, through statements made of
// `head` ("insert into t (a, b) values ") and `columns` parameters a row,
// within whatever transaction `conn` has open. Returns kInserted; or
// kNotPrepared when a statement cannot be prepared, or kStepFailed (with the
// result code in `rc`) when an insert fails; nothing is reported.
BulkResult bulkInsert(sqlite3* conn, const std::string& head, int columns, size_t rows,
                      const RowBinder& bind, int* rc);

// Binds `text` to parameter `parameter` of `stmt` without copying it; the text
// must outlive the statement's next step.
void bindText(sqlite3_stmt* stmt, int parameter, std::string_view text);

#endif  // TAVIK_STORE_BULK_INSERT_H_
