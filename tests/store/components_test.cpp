#include "store/components.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/capture.h"
#include "report/comparison.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/pair_storage.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The pair query as first written, over every row, in the order that one
// worker running it stores its pairs.
const char kReferenceQuery[] =
    "select cidr1, cidr2 from tbl_routes_1, tbl_routes_2 where (((ip1 & mask1) = (ip2 & mask1)) "
    "OR ((ip2 & mask2) = (ip1 & mask2))) AND (cidr1 != cidr2) AND (mask1 != mask2) AND "
    "(tbl_routes_1.rowid BETWEEN 0 AND 2147483647) order by tbl_routes_1.rowid, "
    "tbl_routes_2.rowid;";

Rows selectRows(sqlite3* conn, const char* sql) {
  Rows rows;
  sqlite3_exec(
      conn, sql,
      [](void* out, int, char** values, char**) {
        static_cast<Rows*>(out)->emplace_back(values[0], values[1]);
        return 0;
      },
      &rows, nullptr);
  return rows;
}

std::string randomRoute(std::mt19937& gen) {
  std::uniform_int_distribution<int> roll(0, 99);
  int kind = roll(gen);
  // Texts that the loader leaves out, now and then.
  if (kind < 3) {
    const char* odd[] = {"10.1.1.0", "10.1.1.0Error", "10.1.1.0/", "10.1.1.0/33", "10.1.1.0/08"};
    return odd[roll(gen) % 5];
  }
  if (kind < 5) return "0.0.0.0/0";
  // A small address space, so that networks often hold one another.
  auto octet = [&] { return std::to_string(std::uniform_int_distribution<int>(0, 3)(gen)); };
  std::string first = kind < 8 ? "300" : kind < 11 ? "010" : "10";
  int length = kind < 15 ? 32 : std::uniform_int_distribution<int>(0, 32)(gen);
  return first + "." + octet() + "." + octet() + "." + octet() + "/" + std::to_string(length);
}

class Components : public ::testing::Test {
 protected:
  Capture first;
  Capture second;
  RouteStore store{false};
  StoreError failure;

  void TearDown() override {
    vdCleanUp(store, &failure);
    first.routes.clear();
    second.routes.clear();
  }

  Rows run(int32_t workers) {
    EXPECT_TRUE(blPrepDB(store, false, &failure));
    EXPECT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
    EXPECT_TRUE(blInsertIPRoutes(store, second.routes, false, &failure));
    EXPECT_TRUE(vdExecThreads(store, workers, true, &failure));
    // Past kPairsInMemory pairs, a temporary database file holds them.
    sqlite3* results =
        store.componentResults.file ? store.componentResults.file : store.sqltResultsConn;
    return selectRows(results, "select cidr1, cidr2 from tbl_results order by rowid");
  }
};

}  // namespace

TEST_F(Components, SearchFindsThePairsOfThePairQuery) {
  std::mt19937 gen(2026);
  // The search goes through the first table a few thousand rows at a time:
  // the last sizes cross several of those chunks.
  for (auto [size, secondSize] : std::vector<std::pair<size_t, size_t>>{
           {0, 0}, {1, 1}, {7, 7}, {60, 60}, {400, 400}, {2000, 2000}, {13000, 150}}) {
    TearDown();
    for (size_t i = 0; i < size + 1; ++i) first.routes.push_back(randomRoute(gen));
    for (size_t i = 0; i < secondSize; ++i) second.routes.push_back(randomRoute(gen));
    Rows expected;
    // Worker counts that split the rows unevenly, also on a two-core machine.
    for (int32_t workers : {1, 2, 3, 7}) {
      Rows found = run(workers);
      if (workers == 1) expected = selectRows(store.sqltRoutesConn, kReferenceQuery);
      EXPECT_EQ(found, expected) << size << " and " << secondSize << " routes, " << workers
                                 << " workers";
    }
    if (size >= 400) {
      EXPECT_GT(expected.size(), size);
    }
    // Past kPairsInMemory pairs they were stored in a temporary file.
    EXPECT_EQ(store.componentResults.file != nullptr, expected.size() > kPairsInMemory)
        << expected.size() << " pairs";
  }
}

TEST_F(Components, ACountKeepsNoPair) {
  for (const char* route : {"10.0.0.0/8", "10.1.0.0/16", "10.1.1.0/24"}) {
    first.routes.push_back(route);
    second.routes.push_back(route);
  }
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, second.routes, false, &failure));
  ASSERT_TRUE(vdExecThreads(store, 2, false, &failure));
  EXPECT_EQ(store.componentResults.count, 6u);
  EXPECT_TRUE(selectRows(store.sqltResultsConn, "select cidr1, cidr2 from tbl_results").empty());
  // The report counts what the search found.
  testing::internal::CaptureStdout();
  RunFlags numbers;
  numbers.blNumbers = true;
  ComponentReader reader(store, &failure);
  ASSERT_TRUE(openComponents(&reader));
  EXPECT_TRUE(vdPrintComponents(first, second, numbers, reader));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Component matches: 6\n"),
            std::string::npos);
}

TEST_F(Components, DebugMessagesOfTheSearch) {
  for (const char* route : {"10.0.0.0/8", "172.16.4.0/22", "10.1.1.0/24", "10.9.0.0/16"}) {
    first.routes.push_back(route);
  }
  second.routes.push_back("10.1.0.0/16");
  RouteStore debugStore(true);
  testing::internal::CaptureStdout();
  ASSERT_TRUE(blPrepDB(debugStore, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(debugStore, first.routes, true, &failure));
  ASSERT_TRUE(blInsertIPRoutes(debugStore, second.routes, false, &failure));
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(vdExecThreads(debugStore, 3, true, &failure));
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  out = std::regex_replace(out, std::regex("Joining thread [0-9]+\n"), "Joining thread N\n");
  // Each worker closes its connections on its own thread: the lines of the
  // three workers come in any order among the others.
  for (const char* line : {"Results DB closed.\n", "Routes DB closed.\n"}) {
    for (int worker = 0; worker < 3; ++worker) {
      size_t at = out.find(line);
      ASSERT_NE(at, std::string::npos) << out;
      out.erase(at, std::string(line).size());
    }
  }
  EXPECT_EQ(out,
            "Max rowid in tbl_routes_1: 4\n"
            "vdExecThreads(): 3 threads dispatched, each processing 1 rows.\n"
            "Joining thread N\nRemaining threads counter: 2\n"
            "Joining thread N\nRemaining threads counter: 1\n"
            "Joining thread N\nRemaining threads counter: 0\n"
            "All threads completed.\n");
}

TEST_F(Components, LoadsAddressAndMaskIntegers) {
  for (const char* route : {"10.20.30.0/24", "010.1.1.0/24", "0.0.0.0/0", "300.1.1.1/32",
                            "10.1.1.0Error", "10.1.1.0/33", "10.1.1.0/08", "10.1.1.0"}) {
    first.routes.push_back(route);
  }
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
  Rows rows = selectRows(store.sqltRoutesConn,
                         "select ip1 || ' ' || mask1, cidr1 from tbl_routes_1 order by rowid");
  EXPECT_EQ(rows, (Rows{{"1971210 16777215", "10.20.30.0/24"},
                        {"65802 16777215", "010.1.1.0/24"},
                        {"0 0", "0.0.0.0/0"},
                        {"16843308 4294967295", "300.1.1.1/32"}}));
}

TEST_F(Components, EmptyFirstTableEndsTheSearch) {
  second.routes.push_back("10.0.0.0/8");
  ASSERT_TRUE(blPrepDB(store, false, &failure));
  ASSERT_TRUE(blInsertIPRoutes(store, first.routes, true, &failure));
  testing::internal::CaptureStdout();
  // Nothing to search is no failure of the run.
  EXPECT_TRUE(vdExecThreads(store, 1, true, &failure));
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Could not retrieve maximum rowid or table is empty.\n");
  EXPECT_EQ(store.sqltRoutesConn, nullptr);
}

// The loader computes the address and mask integers itself; they must equal
// what the insert statement's arithmetic made of the octet texts, on every
// text the loader accepts, and it must accept the same texts.
TEST(RouteIntegers, EqualTheStatementsArithmetic) {
  const std::regex route(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})\/(\d{1,2}))");
  const std::regex mask(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "select (?1 + (?2 << 8) + (?3 << 16) + (?4 << 24)), (?5 + (?6 << 8) "
                               "+ (?7 << 16) + (?8 << 24))",
                               -1, &stmt, nullptr),
            SQLITE_OK);
  std::mt19937 gen(1016);
  auto number = [&](int most, bool zeros) {
    std::string zero = zeros && gen() % 4 == 0 ? (gen() % 2 ? "0" : "00") : "";
    std::string digits = zero + std::to_string(std::uniform_int_distribution<int>(0, most)(gen));
    return digits.substr(0, most > 99 ? 3 : 2);
  };
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text = gen() % 8 == 0 ? "0.0.0.0" : number(999, true);
    if (text != "0.0.0.0") {
      for (int k = 0; k < 3; ++k) {
        text += '.';
        text += number(gen() % 2 ? 255 : 999, true);
      }
    }
    // No length, a slash alone, the classful rule's mark, or a length.
    const char* const endings[] = {"", "/", "Error"};
    int ending = static_cast<int>(gen() % 10);
    if (ending < 3) {
      text += endings[ending];
    } else {
      text += '/';
      text += number(gen() % 3 ? 32 : 99, true);
    }
    std::smatch r;
    std::smatch m;
    std::string maskText;
    bool expected = std::regex_search(text, r, route);
    if (expected) {
      maskText = std::string(strPrefix2Mask(r[5].str()));
      expected = std::regex_search(maskText, m, mask);
    }
    int64_t ip = 0;
    int64_t maskValue = 0;
    ASSERT_EQ(routeIntegers(parsePrefix(text), &ip, &maskValue), expected) << text;
    if (!expected) continue;
    ++accepted;
    std::vector<std::string> octets;
    for (int g = 1; g <= 4; ++g) octets.push_back(r[g].str());
    for (int g = 1; g <= 4; ++g) octets.push_back(m[g].str());
    for (int p = 0; p < 8; ++p) {
      sqlite3_bind_text(stmt, p + 1, octets[p].c_str(), -1, SQLITE_TRANSIENT);
    }
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(ip, sqlite3_column_int64(stmt, 0)) << text;
    EXPECT_EQ(maskValue, sqlite3_column_int64(stmt, 1)) << text;
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_GT(accepted, 5000);
}

namespace {

// A random IPv6 route in a small address space, so that networks often hold
// one another; now and then a text that is no route.
std::string randomIpv6Route(std::mt19937& gen) {
  std::uniform_int_distribution<int> roll(0, 99);
  int kind = roll(gen);
  if (kind < 3) return kind == 0 ? "2001:db8::/129" : kind == 1 ? "2001:db8::" : "::/0";
  auto group = [&] { return std::to_string(std::uniform_int_distribution<int>(0, 2)(gen)); };
  std::string text = "2001:db8:" + group() + ":" + group() + "::" + group();
  const int lengths[] = {32, 40, 48, 56, 60, 64, 100, 127, 128};
  return text + "/" + std::to_string(lengths[roll(gen) % 9]);
}

// The pairs of every route of `first` with every route of `second`, each
// family by itself (IPv4 first), by the test itself: the masks differ and the
// addresses agree on the bits of the shorter one.
Rows bruteForcePairs(const RouteList& first, const RouteList& second) {
  Rows pairs;
  AddressRows v4First = addressRoutes(first);
  AddressRows v4Second = addressRoutes(second);
  for (const AddressRoute& a : v4First) {
    for (const AddressRoute& b : v4Second) {
      int64_t common = a.mask & b.mask;
      if (a.mask != b.mask && (a.ip & common) == (b.ip & common)) {
        pairs.emplace_back(std::string(a.text), std::string(b.text));
      }
    }
  }
  Ipv6Rows v6First = ipv6Routes(first);
  Ipv6Rows v6Second = ipv6Routes(second);
  for (const Ipv6Route& a : v6First) {
    for (const Ipv6Route& b : v6Second) {
      Ipv6Key common = a.mask & b.mask;
      if (a.mask != b.mask && (a.address & common) == (b.address & common)) {
        pairs.emplace_back(std::string(a.text), std::string(b.text));
      }
    }
  }
  return pairs;
}

}  // namespace

TEST_F(Components, BothFamiliesPairAsABruteForceSearchPairsThem) {
  std::mt19937 gen(616);
  for (auto [size, secondSize] :
       std::vector<std::pair<size_t, size_t>>{{0, 5}, {5, 0}, {30, 30}, {900, 700}, {9000, 300}}) {
    TearDown();
    for (size_t i = 0; i < size; ++i) {
      first.routes.push_back(gen() % 2 ? randomRoute(gen) : randomIpv6Route(gen));
    }
    for (size_t i = 0; i < secondSize; ++i) {
      second.routes.push_back(gen() % 2 ? randomRoute(gen) : randomIpv6Route(gen));
    }
    Rows expected = bruteForcePairs(first.routes, second.routes);
    for (int32_t workers : {1, 2, 3, 7}) {
      EXPECT_EQ(run(workers), expected)
          << size << " and " << secondSize << " routes, " << workers << " workers";
    }
  }
}
