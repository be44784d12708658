#include "store/queries.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/capture.h"
#include "store/databases.h"
#include "store/loading.h"

namespace {

// The difference and exact-match queries as first written, run on a private
// database whose tables have no index: the reference for rows and order.
const char* const kPlainQueries[] = {
    "SELECT * FROM tbl_routes_1 t1 LEFT OUTER JOIN tbl_routes_2 t2 ON t1.route = t2.route where "
    "t2.route is null;",
    "SELECT * FROM tbl_routes_2 t2 LEFT OUTER JOIN tbl_routes_1 t1 ON t1.route = t2.route where "
    "t1.route is null;",
    "select * from tbl_routes_1 t1 where exists (select 1 from tbl_routes_2 t2 where t1.route = "
    "t2.route);"};

int collect(void* list, int, char** values, char**) {
  static_cast<ResultList*>(list)->emplace_back(values[0]);
  return 0;
}

std::vector<ResultList> referenceResults(const RouteList& first, const RouteList& second) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, "create table tbl_routes_1(route text); create table tbl_routes_2(route text);",
               nullptr, nullptr, nullptr);
  for (const auto& [table, routes] :
       {std::pair{"tbl_routes_1", &first}, {"tbl_routes_2", &second}}) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, (std::string("insert into ") + table + " values (?)").c_str(), -1, &stmt,
                       nullptr);
    for (std::string_view route : *routes) {
      sqlite3_bind_text(stmt, 1, route.data(), static_cast<int>(route.size()), SQLITE_TRANSIENT);
      sqlite3_step(stmt);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
  }
  std::vector<ResultList> results(3);
  for (int i = 0; i < 3; ++i) sqlite3_exec(db, kPlainQueries[i], collect, &results[i], nullptr);
  sqlite3_close(db);
  return results;
}

void fillRandom(std::mt19937& gen, RouteList* routes) {
  // Few distinct texts, so that duplicates and shared routes are common.
  std::uniform_int_distribution<int> count(0, 60);
  std::uniform_int_distribution<int> pick(0, 25);
  for (int n = count(gen); n > 0; --n) {
    int k = pick(gen);
    routes->push_back("10." + std::to_string(k) + ".0.0/" + std::to_string(8 + k % 3));
  }
}

class Queries : public ::testing::Test {
 protected:
  RouteList first;
  RouteList second;
  RouteStore store{false};
  StoreError failure;
  ResultList OnlyInFirst;
  ResultList OnlyInSecond;
  RouteList ExactMatches;

  // Loads both files' routes into new text tables and fills both difference lists.
  void loadAndDiffer() {
    ASSERT_TRUE(blPrepDB(store, true, &failure));
    ASSERT_TRUE(blInsertRoutes(store, first, true, &failure));
    ASSERT_TRUE(blInsertRoutes(store, second, false, &failure));
    vdGetDiffering(store, true, &OnlyInFirst, &failure);
    vdGetDiffering(store, false, &OnlyInSecond, &failure);
  }

  void TearDown() override {
    vdCleanUp(store, &failure);
    OnlyInFirst.clear();
    OnlyInSecond.clear();
    ExactMatches.clear();
    first.clear();
    second.clear();
  }
};

}  // namespace

TEST_F(Queries, EqualThePlainQueriesOnRandomTables) {
  std::mt19937 gen(42);
  for (int round = 0; round < 200; ++round) {
    TearDown();
    fillRandom(gen, &first);
    fillRandom(gen, &second);
    ASSERT_NO_FATAL_FAILURE(loadAndDiffer());
    ASSERT_TRUE(blGetMatching(store, &ExactMatches, &failure));
    std::vector<ResultList> expected = referenceResults(first, second);
    EXPECT_EQ(OnlyInFirst, expected[0]);
    EXPECT_EQ(OnlyInSecond, expected[1]);
    EXPECT_EQ(ResultList(ExactMatches.begin(), ExactMatches.end()), expected[2]);
  }
}

TEST_F(Queries, EmptyTablesGiveEmptyLists) {
  ASSERT_NO_FATAL_FAILURE(loadAndDiffer());
  EXPECT_TRUE(blGetMatching(store, &ExactMatches, &failure));
  EXPECT_TRUE(OnlyInFirst.empty() && OnlyInSecond.empty() && ExactMatches.empty());
}

TEST_F(Queries, SecondPreparationStartsFromEmptyDatabases) {
  first.push_back("10.0.0.0/8");
  ASSERT_TRUE(blPrepDB(store, true, &failure));
  ASSERT_TRUE(blInsertRoutes(store, first, true, &failure));
  // Also when the first preparation made tables of the other layout.
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blPrepDB(store, true, &failure));
  ASSERT_TRUE(blInsertRoutes(store, first, true, &failure));
  vdGetDiffering(store, true, &OnlyInFirst, &failure);
  EXPECT_EQ(OnlyInFirst, ResultList{"10.0.0.0/8"});
}

TEST_F(Queries, MatchingReportsAQueryError) {
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  EXPECT_FALSE(blGetMatching(store, &ExactMatches, &failure));
  EXPECT_EQ(failure.stream, StoreError::Stream::kReport);
  EXPECT_EQ(failure.text,
            "blGetMatching(): sqlite3_exec() returned an error: no such column: t1.route\n");
  StoreError differing;
  EXPECT_FALSE(vdGetDiffering(store, true, &OnlyInFirst, &differing));
  EXPECT_TRUE(OnlyInFirst.empty());
}
