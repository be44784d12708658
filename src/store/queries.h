// The difference and exact-match queries over the text tables, and the
// reading of the component search's pairs.
#ifndef TAVIK_STORE_QUERIES_H_
#define TAVIK_STORE_QUERIES_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/databases.h"

using ResultList = std::vector<std::string>;

// Appends to `onlyInOne` the routes of the first file's table (`firstFile`
// true) or of the second's that equal no route of the other table, byte for
// byte, once per occurrence, in row order, and returns true: the rows of its
// query, made from the routes the tables were loaded with (textTable1,
// textTable2). Returns false, with the failure in `failure`, when the query
// cannot read the tables or a table does not hold its loaded routes.
bool vdGetDiffering(const RouteStore& store, bool firstFile, ResultList* onlyInOne,
                    StoreError* failure);

// Appends to `matches` the first table's routes that equal a route of the
// second, once per occurrence in the first, as vdGetDiffering does; on a
// failure returns false with it in `failure`.
bool blGetMatching(const RouteStore& store, RouteList* matches, StoreError* failure);

// Stores in `count` the number of component pairs in tbl_results, read
// through `conn`; on a database error returns false with it in `failure`.
bool countComponents(sqlite3* conn, uint32_t* count, StoreError* failure);

// The component report's view of tbl_results: the store whose search filled
// it, the connection it is read through (the temporary file's of
// componentResults, or one of the report's own, which `handles` then owns),
// the count of its pairs, and where a failure to read them is kept for the
// driver, which outlives the reader.
struct ComponentReader {
  ComponentReader(const RouteStore& store, StoreError* failure)
      : store(store), handles(store.debug), failure(failure) {}
  const RouteStore& store;
  clDBHandles handles;
  sqlite3* results = nullptr;
  uint32_t count = 0;
  StoreError* failure;
};

// Finds the connection that reads tbl_results (a failed open of the report's
// own shows as the count that cannot be prepared) and counts the pairs there,
// as above; when the search stored none (only their count was asked), the
// count is the search's. A failure is kept in the reader's `failure`.
bool openComponents(ComponentReader* reader);

// Hands every pair of tbl_results, in the order stored, to `row` (cidr1,
// cidr2), a row at a time, once the reader's count shows that the table holds
// the search's pairs; else, or when they cannot be read, returns false with
// the failure in the reader's `failure`.
bool eachComponent(const ComponentReader& reader,
                   const std::function<void(std::string_view, std::string_view)>& row);

// The query texts of the two differences and of the exact matches.
extern const char kOnlyInFirstQuery[];
extern const char kOnlyInSecondQuery[];
extern const char kMatchingQuery[];

#endif  // TAVIK_STORE_QUERIES_H_
