// tavik inside scripts: the JSON document, the diff-style exit status,
// standard input as a file, and failures that are never silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;

const std::string kR1 = fixturesDir() + "/r1_rib.txt";

const json kR1File = {{"path", "r1_rib.txt"}, {"host", "R1"}, {"format", "RIB"}, {"routes", 7}};
const json kEdgeFile = {
    {"path", "edge02_jrib.txt"}, {"host", "edge-02"}, {"format", "JRIB"}, {"routes", 4}};

// Runs tavik in the fixture folder and parses its standard output, which
// must be one JSON document and nothing else.
json runJson(const std::vector<std::string>& args, int status = 0) {
  RunResult r = runTavik(args, fixturesDir());
  EXPECT_EQ(r.status, status);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.back(), '\n');
  return json::parse(r.out);
}

}  // namespace

TEST(Json, EveryReportAsOneDocument) {
  const json differences = {{"only_in_first_count", 6},
                            {"only_in_second_count", 3},
                            {"only_in_first",
                             {"10.1.1.0/24", "10.1.1.1/32", "172.16.1.0/24", "172.16.2.0/24",
                              "192.168.5.0/24", "192.168.9.0"}},
                            {"only_in_second", {"10.1.7.0/24", "10.1.7.1/32", "10.1.9.0/24"}}};
  const json matches = {{"count", 1}, {"routes", {"0.0.0.0/0"}}};
  EXPECT_EQ(runJson({"r1_rib.txt", "edge02_jrib.txt", "--d", "--m", "--json"}),
            (json{{"files", {kR1File, kEdgeFile}},
                  {"differences", differences},
                  {"exact_matches", matches}}));
  EXPECT_EQ(runJson({"r1_rib.txt", "edge02_jrib.txt", "--d", "--m", "--n", "-JSON"}),
            (json{{"files", {kR1File, kEdgeFile}},
                  {"differences", {{"only_in_first_count", 6}, {"only_in_second_count", 3}}},
                  {"exact_matches", {{"count", 1}}}}));
  EXPECT_EQ(runJson({"r1_rib.txt", "--rc", "--json"}), (json{{"files", {kR1File}}}));
  // A word of ours is a whole word: glued to another it is no option.
  EXPECT_EQ(
      runTavik({"r1_rib.txt", "--rc--json"}, fixturesDir()).out.rfind("\nTotal route count", 0),
      0u);
  json listed = runJson({"r1_rib.txt", "--list", "--json"});
  json records = listed["records"];
  listed.erase("records");
  EXPECT_EQ(listed, (json{{"files", {kR1File}},
                          {"routes",
                           {"192.168.9.0", "0.0.0.0/0", "10.1.1.0/24", "10.1.1.1/32",
                            "172.16.1.0/24", "172.16.2.0/24", "192.168.5.0/24"}}}));
  // A record a route, in the same order.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[5], json::parse(R"({"prefix": "172.16.2.0/24", "table": "default",
      "protocol": "ospf", "code": "O", "status": null, "distance": 110, "metric": 2, "next_hops": [
      {"address": "10.1.1.2", "interface": "GigabitEthernet0/1"},
      {"address": "10.1.1.3", "interface": "GigabitEthernet0/2"}], "local_pref": null,
      "weight": null, "as_path": null, "origin": null, "paths": null, "line": 11,
      "section": "show ip route"})"));
  const json pairs = {{{"first", "10.0.0.0/8"}, {"second", "10.1.0.0/16"}},
                      {{"first", "172.16.4.0/22"}, {"second", "172.16.0.0/16"}}};
  json components = runJson({"comp_r1.txt", "comp_edge02.txt", "--c", "--json"});
  EXPECT_EQ(components["components"], (json{{"count", 2}, {"pairs", pairs}}));
  EXPECT_EQ(runJson({"comp_r1.txt", "comp_edge02.txt", "--c", "--n", "--json"})["components"],
            (json{{"count", 2}}));
  json timed = runJson({"r1_rib.txt", "edge02_jrib.txt", "--rc", "--t", "--json"});
  EXPECT_TRUE(timed["elapsed_seconds"].is_number());
  EXPECT_GE(timed["elapsed_seconds"].get<double>(), 0);
}

TEST(Json, FailuresLeaveStandardOutputEmpty) {
  RunResult r = runTavik({"missing.txt", "edge02_jrib.txt", "--d", "--json"}, fixturesDir());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "\nFirst parameter is not a file path or the file could not be opened.\n");
  EXPECT_EQ(r.status, 1);
  r = runTavik({"not_a_capture.txt", "--list", "--json"}, fixturesDir());
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "\nCould not recognize format of not_a_capture.txt\n");
  EXPECT_EQ(r.status, 1);
}

TEST(Json, PathsAndHostsAreEscaped) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavik_json_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string odd = "we\"i\\rd\t\x01\xff.txt";
  std::filesystem::copy_file(kR1, dir / odd);
  std::ofstream(dir / "no_prompt.txt") << "C        10.1.1.0/24 is directly connected, Gi0/1\n";
  RunResult r = runTavik({odd, "no_prompt.txt", "--rc", "--json"}, dir.string());
  std::filesystem::remove_all(dir);
  ASSERT_EQ(r.status, 0) << r.err;
  json doc = json::parse(r.out);
  EXPECT_EQ(doc["files"][0]["path"], "we\"i\\rd\t\x01\xEF\xBF\xBD.txt");
  EXPECT_EQ(doc["files"][1]["host"], nullptr);
  EXPECT_EQ(doc["files"][1]["routes"], 1);
}

TEST(ExitCode, TwoWhenTheDifferenceReportFoundARoute) {
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"r1_rib.txt", "edge02_jrib.txt", "--d", "--exit-code"}, 2},
      {{"r1_rib.txt", "edge02_jrib.txt", "--d", "--n", "-EXIT-CODE", "--json"}, 2},
      {{"r1_rib.txt", "r1_rib.txt", "--d", "--exit-code"}, 0},
      {{"r1_rib.txt", "edge02_jrib.txt", "--m", "--exit-code"}, 0},
      {{"r1_rib.txt", "edge02_jrib.txt", "--d"}, 0},
      {{"missing.txt", "edge02_jrib.txt", "--d", "--exit-code"}, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(runTavik(c.args, fixturesDir()).status, c.status) << c.args[3];
  }
  // The word changes nothing else.
  RunResult with = runTavik({"r1_rib.txt", "edge02_jrib.txt", "--d", "--exit-code"}, fixturesDir());
  RunResult without = runTavik({"r1_rib.txt", "edge02_jrib.txt", "--d"}, fixturesDir());
  EXPECT_EQ(with.out, without.out);
}

TEST(StandardInput, IsReadAsEitherFile) {
  RunResult file = runTavik({"r1_rib.txt", "edge02_jrib.txt", "--rc"}, fixturesDir());
  RunResult first = runTavik({"-", "edge02_jrib.txt", "--rc"}, fixturesDir(), kR1);
  EXPECT_EQ(first.out, file.out);
  EXPECT_EQ(first.status, 0);
  RunResult second = runTavik({"edge02_jrib.txt", "-", "--d"}, fixturesDir(), kR1);
  EXPECT_NE(second.out.find("edge-02(JRIB) |    R1(RIB)"), std::string::npos) << second.out;
  EXPECT_EQ(second.status, 0);
  RunResult list = runTavik({"-", "--list"}, fixturesDir(), kR1);
  EXPECT_EQ(list.out, runTavik({"r1_rib.txt", "--list"}, fixturesDir()).out);
  RunResult both = runTavik({"-", "-", "--d"}, fixturesDir(), kR1);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err, "tavik: standard input (\"-\") can be only one of the two files\n");
  EXPECT_EQ(both.status, 1);
}

TEST(NoSilentFailure, WritesAndReadsThatFail) {
  const std::vector<std::string> runs[] = {
      {"r1_rib.txt", "edge02_jrib.txt", "--d", "--m"},
      {"r1_rib.txt", "--list"},
      {"r1_rib.txt", "edge02_jrib.txt", "--d", "--json"},
      {"-help"},
  };
  for (const auto& args : runs) {
    RunResult full = runTavik(args, fixturesDir(), "", StandardOutput::kDevFull);
    EXPECT_EQ(full.err, "tavik: No space left on device\n") << args[0];
    EXPECT_EQ(full.status, 1);
    RunResult closed = runTavik(args, fixturesDir(), "", StandardOutput::kClosed);
    EXPECT_EQ(closed.err, "tavik: Bad file descriptor\n") << args[0];
    EXPECT_EQ(closed.status, 1);
  }
  // A file whose read fails part-way is no capture, whole or partial.
  RunResult read = runTavik({"/proc/self/mem", "--list"}, fixturesDir());
  EXPECT_EQ(read.out, "");
  EXPECT_EQ(read.err, "tavik: error reading /proc/self/mem: Input/output error\n");
  EXPECT_EQ(read.status, 1);
}
