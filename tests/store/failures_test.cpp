// Database steps that fail make the step fail, so that no report is built on
// partial data, and return what failed for the driver to print. Failures are injected by a
// transaction left open, a read-only connection, and tables that are not there.
#include <gtest/gtest.h>

#include <string>

#include "common/capture.h"
#include "report/comparison.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/queries.h"

namespace {

class StoreFailures : public ::testing::Test {
 protected:
  Capture first;
  Capture second;
  RouteStore store{false};
  StoreError failure;

  void SetUp() override {
    first.routes.push_back("10.0.0.0/8");
    second.routes.push_back("10.1.0.0/16");
  }
  void TearDown() override {
    sqlite3_exec(store.sqltRoutesConn, "ROLLBACK", nullptr, nullptr, nullptr);
    vdCleanUp(store, &failure);
    first.routes.clear();
    second.routes.clear();
  }

  static void execute(sqlite3* conn, const char* sql) {
    ASSERT_EQ(sqlite3_exec(conn, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
};

}  // namespace

TEST_F(StoreFailures, LoadsFailWhole) {
  for (auto insert : {blInsertRoutes, blInsertIPRoutes}) {
    bool textMode = insert == blInsertRoutes;
    // A transaction already open: BEGIN fails.
    ASSERT_TRUE(blPrepDB(store, textMode, &failure));
    execute(store.sqltRoutesConn, "BEGIN");
    StoreError begun;
    EXPECT_FALSE(insert(store, first.routes, true, &begun));
    EXPECT_EQ(begun.stream, StoreError::Stream::kTrouble);
    EXPECT_EQ(begun.text, "loading the routes: cannot start a transaction within a transaction");
    // A read-only connection: the inserts fail, the failure is told once, and
    // nothing stays loaded.
    ASSERT_TRUE(blPrepDB(store, textMode, &failure));
    execute(store.sqltRoutesConn, "PRAGMA query_only=1");
    StoreError readOnly;
    EXPECT_FALSE(insert(store, first.routes, true, &readOnly));
    EXPECT_EQ(readOnly.stream, StoreError::Stream::kReport);
    EXPECT_EQ(readOnly.text, textMode ? "Commit Failed! 8\n" : "Commit Failed, error: 8\n");
    execute(store.sqltRoutesConn, "PRAGMA query_only=0");
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(store.sqltRoutesConn, "select count(*) from tbl_routes_1", -1, &count,
                       nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    sqlite3_finalize(count);
  }
}

TEST_F(StoreFailures, DifferenceQueryFails) {
  ASSERT_TRUE(blPrepDB(store, true, &failure));
  execute(store.sqltRoutesConn, "drop table tbl_routes_2");
  ResultList onlyInFirst;
  EXPECT_FALSE(vdGetDiffering(store, true, &onlyInFirst, &failure));
  EXPECT_EQ(failure.text, "the difference query: no such table: tbl_routes_2");
}

TEST_F(StoreFailures, ComponentSearchFails) {
  // The second table cannot be read.
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
  execute(store.sqltRoutesConn, "drop table tbl_routes_2");
  StoreError unread;
  EXPECT_FALSE(vdExecThreads(store, 2, true, &unread));
  EXPECT_EQ(unread.text, "reading the routes: no such table: tbl_routes_2");
  // The pairs cannot be stored.
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, second.routes, false, &failure));
  execute(store.sqltResultsConn, "drop table tbl_results");
  StoreError unstored;
  EXPECT_FALSE(vdExecThreads(store, 2, true, &unstored));
  EXPECT_EQ(unstored.text, "storing the component matches: no such table: tbl_results");
  // The pairs cannot be read back for the report.
  StoreError unreadPairs;
  ComponentReader reader(store, &unreadPairs);
  EXPECT_FALSE(openComponents(&reader));
  EXPECT_EQ(unreadPairs.stream, StoreError::Stream::kError);
  EXPECT_EQ(unreadPairs.text, "Failed to prepare statement: no such table: tbl_results\n");
  EXPECT_TRUE(failure.text.empty());
}
