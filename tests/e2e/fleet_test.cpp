// End-to-end runs of two folders compared device by device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const char kSummary[] =
    "device   captures  tables   added removed changed unchanged\n"
    "core-1   1 + 1        1       1       1       1         2\n"
    "edge-02  1 + 1        1       0       0       0         2\n"
    "new-sw   0 + 1   only in fleet/after\n"
    "notes    0 + 1   not compared: fleet/after/notes.txt: its format is not recognised\n"
    "nx-1     1 + 2        2       0       0       1         2\n"
    "old-fw   1 + 0   only in fleet/before\n"
    "r2       1 + 1        1       0       0       1         1\n";

// A folder of its own under the temporary folder, removed with the test.
class FleetFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavik_fleet_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "before");
    fs::create_directories(dir_ / "after");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Copies the fixture fleet's captures of `devices` into the folders here.
  void copy(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      for (const char* side : {"before", "after"}) {
        fs::path from = fs::path(fixturesDir()) / "fleet" / side / name;
        if (fs::exists(from)) fs::copy_file(from, dir_ / side / name);
      }
    }
  }
  RunResult run(std::vector<std::string> options) {
    options.insert(options.begin(), {"before", "after", "--route-changes"});
    return runTavik(options, dir_.string());
  }
  fs::path dir_;
};

}  // namespace

TEST(Fleet, SummaryThenEachDeviceAndTroubleNamed) {
  RunResult r = runTavik({"--route-changes", "fleet/before", "fleet/after"}, fixturesDir());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.out.rfind(
          std::string("\nDevices compared:\n--- fleet/before\n+++ fleet/after\n\n") + kSummary, 0),
      0u)
      << r.out;
  EXPECT_NE(r.out.find("=== nx-1\n(2 captures after read as one log, in name order)\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("- 10.2.1.0/24 ospf [110/20] via 10.9.9.2 GigabitEthernet0/1 (covered by "
                       "10.2.0.0/16)\n"),
            std::string::npos);
  EXPECT_EQ(r.err,
            "tavik: notes not compared: fleet/after/notes.txt: its format is not recognised\n");
}

// Each paired device's object is the one its pair of captures gives alone.
TEST(Fleet, JsonHoldsEachDevicesOwnReport) {
  RunResult r =
      runTavik({"fleet/before", "fleet/after", "--route-changes", "--json"}, fixturesDir());
  ASSERT_EQ(r.status, 1);
  json fleet = json::parse(r.out);
  ASSERT_EQ(fleet["devices"].size(), 7u);
  size_t checked = 0;
  for (const json& device : fleet["devices"]) {
    if (device["before"].is_null() || device["after"].is_null()) {
      EXPECT_TRUE(device["route_changes"].is_null());
      continue;
    }
    if (device["after"].size() != 1 || !device["problem"].is_null()) continue;
    RunResult pair = runTavik(
        {device["before"][0], device["after"][0], "--route-changes", "--json"}, fixturesDir());
    EXPECT_EQ(device["route_changes"], json::parse(pair.out)["route_changes"]) << device["device"];
    ++checked;
  }
  EXPECT_EQ(checked, 3u);
  EXPECT_EQ(fleet["unreadable"], json::array());
  EXPECT_EQ(fleet["summary"]["not_compared"], 1);
  EXPECT_EQ(fleet["summary"]["one_folder_only"], 2);
  EXPECT_EQ(fleet["summary"]["changed"], 3);
}

// --exit-code: 2 when anything changed in any device; --limit= moves the
// line to a count or share of a table; covered removals can be left out.
TEST_F(FleetFolders, VerdictOnBothSidesOfTheLimit) {
  copy({"edge02.txt"});
  EXPECT_EQ(run({"--exit-code"}).status, 0);
  copy({"core-1.txt", "core-1.log"});
  // core-1's table: 3 of its 4 routes changed, one of them a covered removal.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"--exit-code"}, 2},
      {{}, 0},
      {{"--limit=3"}, 0},
      {{"--limit=2"}, 2},
      {{"--limit=75%"}, 0},
      {{"--limit=74%"}, 2},
      {{"--limit=2", "--except-covered"}, 0},
  };
  for (const auto& [options, status] : cases) {
    RunResult r = run(options);
    EXPECT_EQ(r.status, status) << (options.empty() ? "" : options.back());
    EXPECT_EQ(
        r.out.find("Beyond the limit: core-1, default: 3 of 4 routes changed") != std::string::npos,
        status == 2 && !options.empty() && options[0] != "--exit-code")
        << r.out;
  }
  // A device of one folder goes beyond any limit.
  copy({"old-fw.txt"});
  RunResult r = run({"--limit=80%"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("\nBeyond the limit: old-fw: only in before\n"), std::string::npos)
      << r.out;
}

TEST_F(FleetFolders, RefusedWordsAreNamed) {
  copy({"edge02.txt"});
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--ignore", "metric"}, "--ignore needs a value"},
      {{"--limit"}, "--limit needs a value"},
      {{"--limit=lots"}, "\"lots\" is no limit"},
      {{"--ignore=metrics"}, "metrics"},
      {{"--route-change"}, "unknown option --route-change"},
  };
  for (const auto& [options, message] : cases) {
    RunResult r = run(options);
    EXPECT_EQ(r.status, 1) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << message;
  }
  // Folders in another mode: refused as a missing file always was, and said why.
  RunResult r = runTavik({"before", "after", "--route-changes", "--d"}, dir_.string());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("before is a folder"), std::string::npos) << r.err;
}
