// End-to-end runs of the report of what changed between two captures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

const std::string kHead =
    "\nRoute changes:\n--- change_before.txt (core-1, RIB)\n+++ change_after.txt (core-1, RIB)\n"
    "\ntable      added removed changed unchanged\n";
const std::string kSummary =
    "CUST           0       0       0         1\n"
    "NEW      only in change_after.txt: 1 route\n"
    "OLD      only in change_before.txt: 1 route\n";

struct ChangeCase {
  std::vector<std::string> options;
  std::string out;
  int status;
};

}  // namespace

TEST(RouteChanges, TextReportsPerTableWhatCameWentAndChanged) {
  const ChangeCase cases[] = {
      {{"--route-changes"},
       kHead + kSummary +
           "default        1       1       2         1\n"
           "\ndefault\n"
           "~ 10.1.0.0/16 metric 20 -> 65\n"
           "~ 10.2.0.0/16 next_hops 10.9.9.2 GigabitEthernet0/1, 10.9.9.3 GigabitEthernet0/2 -> "
           "10.9.9.2 GigabitEthernet0/1\n"
           "+ 10.3.0.0/24 static [1/0] via 10.9.9.4\n"
           "- 10.10.0.0/16 static [1/0] via 10.9.9.1\n\n",
       0},
      {{"--route-changes", "--n", "--exit-code"},
       kHead + kSummary + "default        1       1       2         1\n\n",
       2},
      {{"--ignore=metric,next_hops", "--route-changes"},
       kHead + kSummary + "default        1       1       0         3\n" +
           "\ndefault\n+ 10.3.0.0/24 static [1/0] via 10.9.9.4\n"
           "- 10.10.0.0/16 static [1/0] via 10.9.9.1\n\n",
       0},
  };
  for (const ChangeCase& c : cases) {
    std::vector<std::string> args = {"change_before.txt", "change_after.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = runTavik(args, fixturesDir());
    EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.options);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status) << testing::PrintToString(c.options);
  }
  // A capture against itself: nothing changed.
  RunResult same =
      runTavik({"change_before.txt", "change_before.txt", "--route-changes", "--exit-code", "--n"},
               fixturesDir());
  EXPECT_EQ(same.status, 0);
  EXPECT_NE(same.out.find("default        0       0       0         4\n"), std::string::npos);
  // A field that is none is refused, and so is a list with another
  // separator than the comma: nothing is silently compared.
  for (const char* ignore : {"--ignore=age", "--ignore=metric;distance", "--ignore=metric.distance",
                             "--ignore=metric distance", "--ignore=metric/distance"}) {
    RunResult refused = runTavik(
        {"change_before.txt", "change_after.txt", "--route-changes", ignore}, fixturesDir());
    EXPECT_EQ(refused.status, 1) << ignore;
    EXPECT_NE(refused.err.find(" is no field"), std::string::npos) << refused.err;
  }
}

TEST(RouteChanges, JsonNamesTableAndPrefixOfEveryChange) {
  RunResult r = runTavik({"change_before.txt", "change_after.txt", "--route-changes", "--json"},
                         fixturesDir());
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json changes = nlohmann::json::parse(r.out)["route_changes"];
  EXPECT_EQ(changes["added_count"], 1);
  EXPECT_EQ(changes["added"][0]["prefix"], "10.3.0.0/24");
  EXPECT_EQ(changes["removed"][0]["table"], "default");
  EXPECT_EQ(changes["removed"][0]["prefix"], "10.10.0.0/16");
  ASSERT_EQ(changes["changed"].size(), 2u);
  EXPECT_EQ(changes["changed"][0]["prefix"], "10.1.0.0/16");
  EXPECT_EQ(changes["changed"][0]["fields"], nlohmann::json::array({"metric"}));
  EXPECT_EQ(changes["changed"][0]["old"]["metric"], 20);
  EXPECT_EQ(changes["changed"][0]["new"]["metric"], 65);
  EXPECT_EQ(changes["tables"][1]["only_in"], "second");
}

// A table printed without a route (a VRF just made, or all its routes gone)
// is an empty table: its routes in the other capture came or went. The other
// reports keep their message for such a capture.
TEST(RouteChanges, ATablePrintedWithoutRoutesIsAnEmptyTable) {
  RunResult added =
      runTavik({"change_empty_vrf.txt", "change_filled_vrf.txt", "--route-changes"}, fixturesDir());
  EXPECT_EQ(added.out,
            "\nRoute changes:\n--- change_empty_vrf.txt (core-1, RIB)\n"
            "+++ change_filled_vrf.txt (core-1, RIB)\n\n"
            "table    added removed changed unchanged\n"
            "CUST         2       0       0         0\n\n"
            "CUST\n"
            "+ 172.16.0.0/16 static [1/0] via 10.9.9.1\n"
            "+ 172.16.1.0/24 connected via GigabitEthernet0/3\n\n");
  EXPECT_EQ(added.status, 0) << added.err;
  RunResult removed = runTavik(
      {"change_filled_vrf.txt", "change_empty_vrf.txt", "--route-changes", "--n", "--exit-code"},
      fixturesDir());
  EXPECT_NE(removed.out.find("CUST         0       2       0         0\n"), std::string::npos)
      << removed.out;
  EXPECT_EQ(removed.status, 2);
  // Beside a capture of several tables, the empty one is a table both hold.
  RunResult several = runTavik(
      {"change_empty_vrf.txt", "change_before.txt", "--route-changes", "--n"}, fixturesDir());
  EXPECT_NE(several.out.find("CUST           1       0       0         0\n"), std::string::npos)
      << several.out;
  RunResult differences =
      runTavik({"change_empty_vrf.txt", "change_filled_vrf.txt", "--d"}, fixturesDir());
  EXPECT_EQ(differences.out, "\nCould not recognize format of change_empty_vrf.txt\n");
  EXPECT_EQ(differences.status, 1);
}

// Entries of one prefix meet only within one kind of listing: a log of a
// route table then a BGP table against one of the same two in the other
// order changed nothing.
TEST(RouteChanges, EntriesMeetWithinTheirKindOfListing) {
  RunResult r = runTavik(
      {"log_route_then_bgp.txt", "log_bgp_then_route.txt", "--route-changes", "--exit-code", "--n"},
      fixturesDir());
  EXPECT_NE(r.out.find("default        0       0       0         4\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.status, 0);
}

// Control bytes of a file name or a capture (a table name, an interface) are
// printed escaped: a capture cannot drive the terminal.
TEST(RouteChanges, ControlBytesArePrintedEscaped) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavik_escape_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string after = "a\x1b[2J.txt";
  std::ofstream(dir / "before.txt")
      << "R1#show ip route vrf all\n"
         "Routing Table: A\x1b[31mX\n"
         "S        10.1.0.0/16 [1/0] via 10.9.9.1, Gi0/1\x1b]0;t\x07\n";
  std::ofstream(dir / after) << "R1#show ip route vrf all\n"
                                "Routing Table: A\x1b[31mX\n"
                                "S        10.1.0.0/16 [1/0] via 10.9.9.1\n"
                                "Routing Table: B\n"
                                "S        10.2.0.0/16 [1/0] via 10.9.9.1\n";
  RunResult r = runTavik({"before.txt", after, "--route-changes"}, dir.string());
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
  for (const char* escaped :
       {"+++ a\\x1b[2J.txt (R1, RIB)\n", "only in a\\x1b[2J.txt: 1 route\n",
        "\nA\\x1b[31mX\n~ 10.1.0.0/16 next_hops 10.9.9.1 Gi0/1\\x1b]0;t\\x07 -> "
        "10.9.9.1\n"}) {
    EXPECT_NE(r.out.find(escaped), std::string::npos) << escaped << "\n" << r.out;
  }
  std::filesystem::remove_all(dir);
}

// A route text whose length is past its address's bits, as the route-table
// pattern may read one, covers nothing.
TEST(RouteChanges, ATextPastItsAddressBitsCoversNothing) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavik_cover_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "before.txt") << "R1#show ip route\n"
                                       "O        10.1.1.0/24 [110/2] via 10.9.9.1\n";
  std::ofstream(dir / "after.txt") << "R1#show ip route\n"
                                      "O        10.0.0.0/99 [110/2] via 10.9.9.1\n"
                                      "O        10.0.0.0/8 [110/2] via 10.9.9.1\n";
  RunResult r = runTavik({"before.txt", "after.txt", "--route-changes"}, dir.string());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("- 10.1.1.0/24 ospf [110/2] via 10.9.9.1 (covered by 10.0.0.0/8)"),
            std::string::npos)
      << r.out;
  std::filesystem::remove_all(dir);
}

// A table that one capture prints without a route and the other not at all
// was created or deleted: it is listed, and counts as a change.
TEST(RouteChanges, AnEmptyTableInOneCaptureOnlyIsListed) {
  RunResult r = runTavik(
      {"vrf_absent.txt", "vrf_created_empty.txt", "--route-changes", "--exit-code"}, fixturesDir());
  EXPECT_NE(r.out.find("\nB        only in vrf_created_empty.txt: 0 routes\n"
                       "default        0       0       0         1\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.status, 2);
}

// Changes are listed in route order whatever the capture's order: by address
// as a number in each family, IPv4 before IPv6, then by length.
TEST(RouteChanges, AreListedInRouteOrder) {
  RunResult r = runTavik({"order_before.txt", "order_after.txt", "--route-changes"}, fixturesDir());
  EXPECT_NE(r.out.find("\ndefault\n"
                       "+ 10.1.0.0/29 static [1/0] via 10.9.9.1\n"
                       "+ 10.2.0.0/16 static [1/0] via 10.9.9.1\n"
                       "+ 2001:db8:0:a::/64 static [1/0] via Null0\n"
                       "+ 2001:db8:0:10::/64 static [1/0] via Null0\n"),
            std::string::npos)
      << r.out;
}

// A route no longer selected or installed (FRRouting's "O>*" to "Or", a BGP
// best path's "*>" to "r>" RIB failure) changes its status; a BGP entry's
// path gained or lost beside its best is listed by its next hop, in text and
// JSON; --ignore= leaves both out.
TEST(RouteChanges, StatusAndPathsOfAnEntryChange) {
  const std::vector<std::string> pair = {"status_before.txt", "status_after.txt",
                                         "--route-changes"};
  RunResult text = runTavik(pair, fixturesDir());
  EXPECT_NE(text.out.find("~ 10.1.0.0/24 status O>* -> Or\n"
                          "~ 10.2.0.0/16 paths +via 10.9.9.5, -via 10.9.9.3\n"
                          "~ 10.3.0.0/16 status *> -> r>\n"),
            std::string::npos)
      << text.out;
  std::vector<std::string> asJson = pair;
  asJson.push_back("--json");
  RunResult json = runTavik(asJson, fixturesDir());
  nlohmann::json changed = nlohmann::json::parse(json.out)["route_changes"]["changed"];
  ASSERT_EQ(changed.size(), 3u) << json.out;
  EXPECT_EQ(changed[1]["fields"], nlohmann::json::parse(R"(["paths"])"));
  EXPECT_EQ(changed[1]["paths_added"], nlohmann::json::parse(R"(["10.9.9.5"])"));
  EXPECT_EQ(changed[1]["paths_removed"], nlohmann::json::parse(R"(["10.9.9.3"])"));
  EXPECT_EQ(changed[0]["new"]["status"], "Or");
  EXPECT_FALSE(changed[0].contains("paths_added"));
  std::vector<std::string> ignoring = pair;
  ignoring.push_back("--ignore=status,paths");
  ignoring.push_back("--exit-code");
  RunResult ignored = runTavik(ignoring, fixturesDir());
  EXPECT_NE(ignored.out.find("default        0       0       0         4\n"), std::string::npos)
      << ignored.out;
  EXPECT_EQ(ignored.status, 0);
}

// A prefix that left one table for another with the same fields moved; the
// same prefix with another next hop is an addition of its own.
TEST(RouteChanges, APrefixThatChangedTableMoved) {
  RunResult r = runTavik({"move_before.txt", "move_after.txt", "--route-changes"}, fixturesDir());
  EXPECT_NE(r.out.find("\nA\n- 10.8.0.0/16 static [1/0] via 10.9.9.1 (moved to B)\n\nB\n"
                       "+ 10.8.0.0/16 static [1/0] via 10.9.9.1 (moved from A)\n"
                       "+ 10.8.1.0/24 static [1/0] via 10.9.9.2\n"),
            std::string::npos)
      << r.out;
  nlohmann::json changes = nlohmann::json::parse(
      runTavik({"move_before.txt", "move_after.txt", "--route-changes", "--json"}, fixturesDir())
          .out)["route_changes"];
  EXPECT_EQ(changes["removed"][0]["moved_to"], "B");
  EXPECT_EQ(changes["added"][0]["moved_from"], "A");
  EXPECT_TRUE(changes["added"][1]["moved_from"].is_null());
}

// A log that ran a command twice is compared on its last capture, and says so.
TEST(RouteChanges, ACommandCapturedTwiceIsComparedOnItsLast) {
  RunResult r =
      runTavik({"log_once.txt", "log_twice.txt", "--route-changes", "--exit-code"}, fixturesDir());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "\nRoute changes:\n--- log_once.txt (edge-1, RIB)\n+++ log_twice.txt (edge-1, RIB)\n"
            "(log_twice.txt: \"show ip route\" captured 2 times; the last compared)\n\n"
            "table      added removed changed unchanged\n"
            "default        0       0       0         2\n\n");
}
