// End-to-end runs of the component report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

// Checks the report that pairs a route of one capture with a route of the other when one network
// contains the other. Most runs go through a helper that fixes the two fixture files and varies
// the options, and the remaining tests cover debug output, the length at which a trailer appears,
// and a first file that leaves the address table empty.
const std::string kHeader = "    R1(RIB)    | edge-02(JRIB)\n";
const std::string kPairs = "\nComponent matches:\n\n" + kHeader +
                           "10.0.0.0/8.... | ...10.1.0.0/16\n"
                           "172.16.4.0/22. | .172.16.0.0/16\n";

RunResult runPair(std::vector<std::string> options) {
  std::vector<std::string> args = {"comp_r1.txt", "comp_edge02.txt"};
  args.insert(args.end(), options.begin(), options.end());
  return runTavik(args, fixturesDir());
}

}  // namespace

TEST(ComponentReport, ListsPairsWithoutTheDefaultRoute) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--c"}, kPairs + "\n"},
      {{"--coms", "--n"}, "\n" + kHeader + "Component matches: 2\n\n"},
      {{"--m", "--c"}, "\nExact matches:\n\n" + kHeader + "192.168.1.0/24\n\n" + kPairs + "\n"},
      {{"--rc", "--c"},
       "\nTotal route count:\n\n" + kHeader + "3 ............ | .............. 3\n" + kPairs +
           "\n"},
  };
  for (const auto& [options, out] : cases) {
    RunResult r = runPair(options);
    EXPECT_EQ(r.out, out) << testing::PrintToString(options);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
  RunResult none = runTavik({"comp_r1.txt", "comp_r1.txt", "--c"}, fixturesDir());
  EXPECT_EQ(none.out, "\nComponent matches:\n\n R1(RIB) | R1(RIB)\nNone found.\n\n");
  // With --n the zero stands alone, without the "None found." line that the listing prints.
  none = runTavik({"comp_r1.txt", "comp_r1.txt", "--c", "--n"}, fixturesDir());
  EXPECT_EQ(none.out, "\n R1(RIB) | R1(RIB)\nComponent matches: 0\n\n");
}

TEST(ComponentReport, DebugMessagesOfTheRun) {
  // The search's own messages, which depend on the worker count, are tested
  // with the search itself.
  RunResult r = runPair({"--c", "--n", "-debug"});
  std::string out = r.out;
  size_t from = out.find("Max rowid in tbl_routes_1: 3\n");
  size_t to = out.find("All threads completed.\n");
  // Both markers must be present before the erase below, whose position and length are computed
  // from them.
  ASSERT_NE(from, std::string::npos) << out;
  ASSERT_NE(to, std::string::npos) << out;
  // Cuts from the first marker through the end of the second, both included, so that the text left
  // over is the same for any number of workers.
  out.erase(from, to + std::string("All threads completed.\n").size() - from);
  EXPECT_EQ(out,
            "blPrepDB(): Table tbl_routes_1 created\nblPrepDB(): Table tbl_routes_2 created\n"
            "blPrepDB(): Table tbl_results created\n\n" +
                kHeader + "Component matches: 2\nResults DB closed.\n\n");
}

TEST(ComponentReport, LongListingsEndWithATrailer) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavik_components_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string trailer =
      "       ^    ^    ^    ^\n      component  matches\n\n" + kHeader + "\n";
  for (int pairs : {50, 51}) {
    // The unnamed stream is destroyed at the end of this statement, which writes the file out
    // before the run.
    std::ofstream(dir / "a.txt") << "R1#show ip route\nB     10.0.0.0/8 [20/0] via 10.9.9.9\n";
    std::ofstream b(dir / "b.txt");
    b << "\nadmin@edge-02> show route\n";
    for (int i = 0; i < pairs; ++i) b << "10.2." << i << ".0/24      *[Local/0] 1w0d\n";
    b.close();
    RunResult r = runTavik({"a.txt", "b.txt", "--c"}, dir.string());
    bool hasTrailer = r.out.size() > trailer.size() &&
                      r.out.compare(r.out.size() - trailer.size(), trailer.size(), trailer) == 0;
    EXPECT_EQ(hasTrailer, pairs == 51) << r.out;
  }
  std::filesystem::remove_all(dir);
}

TEST(ComponentReport, AFirstFileWithoutAddressRoutesFindsNone) {
  // Its only route has no length: the address table stays empty, which is said,
  // and the report finds nothing.
  for (bool json : {false, true}) {
    std::vector<std::string> args = {"bare_network.txt", "comp_edge02.txt", "--c"};
    if (json) args.push_back("--json");
    RunResult r = runTavik(args, fixturesDir());
    EXPECT_EQ(r.status, 0) << r.err;
    std::string said = "Could not retrieve maximum rowid or table is empty.\n";
    // With --json the message has to be all of standard error, which keeps it out of the document.
    // Without it, the message opens standard output, ahead of the report.
    EXPECT_EQ(json ? r.err : r.out.substr(0, said.size()), said);
    EXPECT_NE(r.out.find(json ? "\"components\": {\"count\": 0, \"pairs\": []}" : "None found.\n"),
              std::string::npos)
        << r.out;
  }
}
