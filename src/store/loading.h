// Loading a file's routes into its table of the routes database: one
// transaction per load, one prepared statement reset for every route, the
// connection's lock held for the whole load.
#ifndef TAVIK_STORE_LOADING_H_
#define TAVIK_STORE_LOADING_H_

// Loads the first file's routes into the text table tbl_routes_1 (`firstFile`
// true) or the second file's into tbl_routes_2. An insert that fails is
// reported and the load goes on. Returns false when the statement cannot be
// prepared; the load is then rolled back.
bool blInsertRoutes(bool firstFile);

#endif  // TAVIK_STORE_LOADING_H_
