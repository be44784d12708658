// End-to-end runs of the command line, the built-in texts, the refusals and
// the route counts: standard output, standard error and exit status, byte for
// byte, with the fixture folder as working directory.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

// Runs the program once for each row of a table of argument lists and compares standard output,
// standard error and exit status with the row's exact expectation. Constants hold the expected
// texts that several rows share, while the longer help and change log texts come from golden
// files. This helper yields an empty string for a file it cannot open, so a missing golden file
// shows up as a text mismatch. A second test checks the elapsed time by its shape, since its
// digits vary from run to run.
std::string goldenText(const std::string& name) {
  std::ifstream in(std::string(TAVIK_TESTS_DIR) + "/e2e/golden/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// No row of the table sets err, so its default demands a silent standard error from every run,
// refusals included: their messages are expected on standard output, with status 1.
struct CliCase {
  std::vector<std::string> args;
  std::string out;
  int status;
  std::string err = "";
};

// The leading space separates this from the argument the program echoes. For an empty argument
// nothing stands between, so two spaces follow the colon.
const std::string kUnknown = " Run tavik -help for more information.\n";
const std::string kVersion = "\nVersion: 2.1, Compiled on December 18, 2026\n";
const std::string kT1 = "\nNeed at least one action parameter.\n";
const std::string kT2 = "\nFirst parameter is not a file path or the file could not be opened.\n";
const std::string kT3 =
    "\nSecond argument is not a file path nor a recognized parameter. Run tavik -help for more "
    "information.\n";
// Has no line end on either side, unlike the other refusals, and is matched letter for letter. It
// answers one file followed by two separate option words, where the joined word --rc--t is
// accepted.
const std::string kT4 = "Secong argument is not a file path or it could not be openned.";
// Options count when they occur inside a longer word: --debug with --coms is refused just like --d
// with --c.
const std::string kT5 = "\nOptions --d and --c cannot be combined.\n";
const std::string kT6 = "\nOptions --n can be used only in combination with --d, --m or --c\n";

const std::string kCountR1Alone =
    "\nTotal route count:\n\n"
    "   R1(RIB)   | not found ()\n"
    "7 ........... | ............. 0\n";
const std::string kListR1 =
    "192.168.9.0\n0.0.0.0/0\n10.1.1.0/24\n10.1.1.1/32\n172.16.1.0/24\n172.16.2.0/24\n"
    "192.168.5.0/24\n";
// Ends without the closing empty line: rows with two files add one more line end, while the count
// of a single file has none.
const std::string kCountR1Edge =
    "\nTotal route count:\n\n"
    "    R1(RIB)    | edge-02(JRIB)\n"
    "7 ............ | .............. 4\n";

}  // namespace

TEST(CommandLine, PrintsTextsRefusesAndCounts) {
  const std::string help = goldenText("help.out");
  // Similar spellings may take different paths, so keep the near-duplicates: -routescount is an
  // action but -routecount is not, and --d is an unknown parameter when alone but an input file
  // name after a single capture.
  const CliCase cases[] = {
      {{}, help, 0},
      {{"-HELP"}, help, 0},
      {{"x--h--v"}, help, 0},
      {{"--version"}, kVersion, 0},
      {{"--verbose"}, kVersion, 0},
      {{"--cl"}, goldenText("changelog.out"), 0},
      {{"-h"}, "\nUnknown or unapplicable parameter: -h" + kUnknown, 1},
      {{"--d"}, "\nUnknown or unapplicable parameter: --d" + kUnknown, 1},
      {{"r1_rib.txt"}, "\nUnknown or unapplicable parameter: r1_rib.txt" + kUnknown, 1},
      {{""}, "\nUnknown or unapplicable parameter: " + kUnknown, 1},
      {{"r1_rib.txt", "edge02_jrib.txt"}, kT1, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "-stats"}, kT1, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "-debug"}, kT1, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "-routecount"}, kT1, 1},
      {{"missing.txt", "edge02_jrib.txt", "--rc"}, kT2, 1},
      {{"a_dir", "edge02_jrib.txt", "--rc"}, kT2, 1},
      {{"", "edge02_jrib.txt", "--rc"}, kT2, 1},
      {{"r1_rib.txt", "missing.txt", "--rc"}, kT3, 1},
      {{"r1_rib.txt", "-difference"}, kT3, 1},
      {{"r1_rib.txt", "--rc", "--t"}, kT4, 1},
      {{"r1_rib.txt", "--S", "--rc"}, kT4, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "--d", "--c"}, kT5, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "--debug", "--coms"}, kT5, 1},
      {{"r1_rib.txt", "edge02_jrib.txt", "--rc", "--n"}, kT6, 1},
      {{"r1_rib.txt", "--d"}, "Could not open input file --d\n", 1},
      {{"r1_rib.txt", "--RC"}, kCountR1Alone, 0},
      {{"r1_rib.txt", "--rc--t"}, kCountR1Alone, 0},
      {{"r1_rib.txt", "--rc--d--c--n"},
       "\nTotal route count:\n\n   R1(RIB)   | not found ()\n6 ........... | ............. 0\n",
       0},
      {{"r1_rib.txt", "edge02_jrib.txt", "--rc"}, kCountR1Edge + "\n", 0},
      {{"r1_rib.txt", "edge02_jrib.txt", "-rc", "-"}, kCountR1Edge + "\n", 0},
      {{"edge02_jrib.txt", "r1_rib.txt", "-routescount"},
       "\nTotal route count:\n\n edge-02(JRIB) |    R1(RIB)\n4 ............ | .............. 7\n\n",
       0},
      {{"missing.txt", "--rc"}, kT2, 1},
      {{"empty.txt", "--rc"}, "\nCould not recognize format of empty.txt\n", 1},
      {{"not_a_capture.txt", "--rc"}, "\nCould not recognize format of not_a_capture.txt\n", 1},
      {{"r1_rib.txt", "not_a_capture.txt", "--rc"},
       "\nCould not recognize format of not_a_capture.txt\n",
       1},
      {{"not_a_capture.txt", "empty.txt", "--rc"},
       "\nCould not recognize format of not_a_capture.txt\n",
       1},
      {{"bgp_further_path_only.txt", "--rc"},
       "No routes were found in bgp_further_path_only.txt\n",
       1},
      {{"r1_rib.txt", "--list"}, kListR1, 0},
      {{"r1_rib.txt", "-LIST"}, kListR1, 0},
      {{"missing.txt", "--list"}, kT2, 1},
      {{"a_dir", "--list"}, kT2, 1},
      {{"not_a_capture.txt", "--list"}, "\nCould not recognize format of not_a_capture.txt\n", 1},
      {{"bgp_further_path_only.txt", "--list"},
       "No routes were found in bgp_further_path_only.txt\n",
       1},
      // Only a file and the one word: with two files, or another word, the
      // line has no action; with an action, the action runs as before.
      {{"r1_rib.txt", "edge02_jrib.txt", "--list"}, kT1, 1},
      {{"r1_rib.txt", "--list", "--t"}, kT1, 1},
      {{"r1_rib.txt", "--list--rc"}, kCountR1Alone, 0},
      {{"r1_rib.txt", "--list--d"}, "Could not open input file --list--d\n", 1},
      {{"r1_rib.txt", "nxos_ospf_pending.txt", "--rc"},
       "No routes were found in nxos_ospf_pending.txt\n",
       1},
      // A third file is named, never silently left out.
      {{"r1_rib.txt", "edge02_jrib.txt", "cmp_r1.txt", "--d"},
       "\nUnknown or unapplicable parameter: cmp_r1.txt Run tavik -help for more information.\n",
       1},
  };
  // Taken before the first run and compared after the last, so a run that leaves a file behind in
  // the fixture folder fails the test.
  const std::vector<std::string> before = listDirectory(fixturesDir());
  for (const CliCase& c : cases) {
    std::string shown;
    // The quotes keep an empty argument visible in a failure message, as ''.
    for (const std::string& arg : c.args) shown += " '" + arg + "'";
    RunResult r = runTavik(c.args, fixturesDir());
    EXPECT_EQ(r.out, c.out) << "tavik" << shown;
    EXPECT_EQ(r.err, c.err) << "tavik" << shown;
    EXPECT_EQ(r.status, c.status) << "tavik" << shown;
  }
  EXPECT_EQ(listDirectory(fixturesDir()), before);
}

TEST(CommandLine, ElapsedTimeComesAfterTheReports) {
  RunResult r = runTavik({"r1_rib.txt", "edge02_jrib.txt", "--rc--t"}, fixturesDir());
  // The fixed 0:0: means that the run has to finish within a minute.
  const std::string head = kCountR1Edge + "\nElapsed calculation time: 0:0:";
  // Has to be an assertion that stops the test: on output shorter than head, the substr below
  // would throw.
  ASSERT_EQ(r.out.compare(0, head.size(), head), 0) << r.out;
  std::string rest = r.out.substr(head.size());
  // Seconds, a dot, milliseconds, the line end and the closing line end.
  EXPECT_NE(rest.find('.'), std::string::npos) << rest;
  EXPECT_EQ(rest.substr(rest.size() - 2), "\n\n") << rest;
  // The first character that is neither digit nor dot must be the first of the two closing line
  // ends. For "0.012\n\n", seven characters long, that is index 5, which is 7 - 2.
  EXPECT_EQ(rest.find_first_not_of("0123456789."), rest.size() - 2) << rest;
  EXPECT_EQ(r.status, 0);
}
