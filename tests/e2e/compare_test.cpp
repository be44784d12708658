// End-to-end runs of the difference and exact-match reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

// Compares two captures through the program and checks the difference and exact-match reports, as
// listings and as counts, alone and combined. The expected texts are assembled from shared blocks,
// and this header has to be defined before the blocks that embed it, because strings at this level
// are initialised in order of definition. The last test writes captures of its own to find the
// length at which a listing gains a trailer.
const std::string kHeader = "    R1(RIB)    | edge-02(JRIB)\n";
const std::string kDifferences = "\nDiffering routes:\n\n" + kHeader +
                                 "10.1.0.0/16 .. | ....... missing\n"
                                 "10.10.0.0/16 . | ....... missing\n"
                                 "10.2.0.0/16 .. | ....... missing\n"
                                 "\n\n" +
                                 kHeader + "missing ...... |  192.168.5.0/24\n";
const std::string kDifferenceCounts = "\nDiffering routes:\n\n" + kHeader +
                                      "3............. | ....... missing\n"
                                      "missing ...... | ..............1\n";
// The same prefix stands on two lines and kMatchCount says 2, so repeated matches are neither
// merged nor counted once.
const std::string kMatches = "\nExact matches:\n\n" + kHeader + "10.5.0.0/16\n10.5.0.0/16\n";
const std::string kMatchCount = "\n" + kHeader + "Exact matches: 2\n";
const std::string kDebugPrep =
    "blPrepDB(): Table tbl_routes_1 created\nblPrepDB(): Table tbl_routes_2 created\n"
    "blPrepDB(): Table tbl_results created\n";
// Agrees with the other reports on the same pair: 5 is 3 differing plus 2 matching routes, and 3
// is 1 plus 2.
const std::string kCounts =
    "\nTotal route count:\n\n" + kHeader + "5 ............ | .............. 3\n";

struct CompareCase {
  std::vector<std::string> options;
  std::string out;
};

}  // namespace

TEST(CompareReports, PrintDifferencesAndExactMatches) {
  // The order of the output does not follow the order of the options: counts come first, then
  // debug messages, differences and matches. Differences and matches each end with an extra line
  // end, the counts do not.
  const CompareCase cases[] = {
      {{"--d"}, kDifferences + "\n"},
      {{"--m"}, kMatches + "\n"},
      {{"--d", "--m"}, kDifferences + "\n" + kMatches + "\n"},
      {{"--m--d"}, kDifferences + "\n" + kMatches + "\n"},
      {{"--n", "--d"}, kDifferenceCounts + "\n"},
      {{"--m", "--n"}, kMatchCount + "\n"},
      {{"--nums--dif--match"}, kDifferenceCounts + "\n" + kMatchCount + "\n"},
      {{"--rc", "--d"}, kCounts + kDifferences + "\n"},
      {{"--debug"}, kDebugPrep + kDifferences + "\n"},
      // --deb holds --d.
      {{"--deb", "--m", "--rc"}, kCounts + kDebugPrep + kDifferences + "\n" + kMatches + "\n"},
  };
  for (const CompareCase& c : cases) {
    std::vector<std::string> args = {"cmp_r1.txt", "cmp_edge02.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = runTavik(args, fixturesDir());
    EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.options);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

TEST(CompareReports, NoMatchAndNoDifference) {
  RunResult r = runTavik({"cmp_r1.txt", "r1_rib.txt", "--m"}, fixturesDir());
  EXPECT_EQ(r.out, "\nExact matches:\n\n R1(RIB) | R1(RIB)\nNone found.\n\n");
  r = runTavik({"cmp_r1.txt", "r1_rib.txt", "--m", "--n"}, fixturesDir());
  EXPECT_EQ(r.out, "\n R1(RIB) | R1(RIB)\nExact matches: 0\nNone found.\n\n");
  // A file compared with itself has no differences. The listing then leaves out even the header,
  // while the counted form below still prints it with two zeros.
  r = runTavik({"cmp_r1.txt", "cmp_r1.txt", "--d"}, fixturesDir());
  EXPECT_EQ(r.out, "\nDiffering routes:\n\n");  // the title, then the closing line
  r = runTavik({"cmp_r1.txt", "cmp_r1.txt", "--d", "--n"}, fixturesDir());
  EXPECT_EQ(r.out,
            "\nDiffering routes:\n\n R1(RIB) | R1(RIB)\n0....... | . missing\n"
            "missing  | ........0\n\n");
}

TEST(CompareReports, LongDifferenceListingsEndWithATrailer) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavik_trailer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string trailer = "        ^    ^    ^    ^\n        differing routes\n\n" + kHeader;
  // The files share no route, so all of them differ: 30 + 20 = 50 gives no trailer and 30 + 21 =
  // 51 does, with --n as well.
  for (int second : {20, 21}) {
    std::ofstream a(dir / "a.txt");
    a << "R1#show ip route\n";
    for (int i = 0; i < 30; ++i) a << "S     10.1." << i << ".0/24 [1/0] via 10.9.9.9\n";
    // Closing writes out the buffered lines. The stream is still in scope when the program reads
    // the file, so its destructor would come too late.
    a.close();
    std::ofstream b(dir / "b.txt");
    b << "\nadmin@edge-02> show route\n";
    for (int i = 0; i < second; ++i) b << "10.2." << i << ".0/24      *[Local/0] 1w0d\n";
    b.close();
    for (bool numbers : {false, true}) {
      std::vector<std::string> args = {"a.txt", "b.txt", "--d"};
      if (numbers) args.push_back("--n");
      RunResult r = runTavik(args, dir.string());
      const std::string ending = trailer + "\n";
      // The size test comes first because the subtraction is unsigned and would wrap round on
      // output shorter than the ending.
      bool hasTrailer = r.out.size() > ending.size() &&
                        r.out.compare(r.out.size() - ending.size(), ending.size(), ending) == 0;
      EXPECT_EQ(hasTrailer, second == 21) << second << (numbers ? " --n" : "");
    }
  }
  std::filesystem::remove_all(dir);
}
