// Database steps that fail are reported and make the step fail, so that no
// report is built on partial data. Failures are injected by a transaction
// left open, a read-only connection, and tables that are not there.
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

  void SetUp() override {
    first.routes.push_back("10.0.0.0/8");
    second.routes.push_back("10.1.0.0/16");
  }
  void TearDown() override {
    sqlite3_exec(store.sqltRoutesConn, "ROLLBACK", nullptr, nullptr, nullptr);
    vdCleanUp(store);
    first.routes.clear();
    second.routes.clear();
  }

  static void execute(sqlite3* conn, const char* sql) {
    ASSERT_EQ(sqlite3_exec(conn, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
};

}  // namespace

TEST_F(StoreFailures, LoadsFailWhole) {
  for (bool (*insert)(RouteStore&, const RouteList&, bool) : {blInsertRoutes, blInsertIPRoutes}) {
    bool textMode = insert == blInsertRoutes;
    // A transaction already open: BEGIN fails.
    ASSERT_TRUE(blPrepDB(store, textMode));
    execute(store.sqltRoutesConn, "BEGIN");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(insert(store, first.routes, true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tavik: loading the routes: cannot start a transaction within a transaction\n");
    // A read-only connection: the inserts fail, and nothing stays loaded.
    ASSERT_TRUE(blPrepDB(store, textMode));
    execute(store.sqltRoutesConn, "PRAGMA query_only=1");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(insert(store, first.routes, true));
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, textMode ? "Commit Failed! 8\n" : "Commit Failed, error: 8\n");
    EXPECT_EQ(err, "tavik: loading the routes: attempt to write a readonly database\n");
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
  ASSERT_TRUE(blPrepDB(store, true));
  execute(store.sqltRoutesConn, "drop table tbl_routes_2");
  testing::internal::CaptureStderr();
  ResultList onlyInFirst;
  EXPECT_FALSE(vdGetDiffering(store, true, &onlyInFirst));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tavik: the difference query: no such table: tbl_routes_2\n");
}

TEST_F(StoreFailures, ComponentSearchFails) {
  // The second table cannot be read.
  ASSERT_TRUE(blPrepDB(store, false));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true));
  execute(store.sqltRoutesConn, "drop table tbl_routes_2");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vdExecThreads(store, 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tavik: reading the routes: no such table: tbl_routes_2\n");
  // The pairs cannot be stored.
  ASSERT_TRUE(blPrepDB(store, false));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true));
  ASSERT_TRUE(blInsertIPRoutes(store, second.routes, false));
  execute(store.sqltResultsConn, "drop table tbl_results");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vdExecThreads(store, 2));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "tavik: storing the component matches: no such table: tbl_results\n");
  // The pairs cannot be read back for the report.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ComponentReader reader(store);
  EXPECT_FALSE(openComponents(&reader));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to prepare statement: no such table: tbl_results\n");
}
