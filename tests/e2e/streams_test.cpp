// Inputs as scripts and terminals hand them over: named pipes and process
// substitutions read once, standard input closed or named twice, byte-order
// marks, and file names that would drive a terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/run_tavik.h"

namespace {

class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tavik_streams_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    for (const char* name : {"r1_rib.txt", "edge02_jrib.txt"}) {
      std::filesystem::copy_file(fixturesDir() + "/" + name, dir_ / name);
    }
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult shell(const std::string& script) { return runShell(script, dir_.string()); }

  std::filesystem::path dir_;
};

}  // namespace

TEST_F(Streams, EveryStreamIsReadOnce) {
  const RunResult files = shell("$TAVIK r1_rib.txt edge02_jrib.txt --rc --d");
  ASSERT_EQ(files.status, 0);
  const char* scripts[] = {
      // Both writers are gone before a second opening could find them.
      "mkfifo f1 f2; cat r1_rib.txt > f1 & cat edge02_jrib.txt > f2 & "
      "timeout 20 $TAVIK f1 f2 --rc --d",
      "timeout 20 $TAVIK <(cat r1_rib.txt) <(cat edge02_jrib.txt) --rc --d",
      "cat r1_rib.txt | timeout 20 $TAVIK - <(cat edge02_jrib.txt) --rc --d",
      "cat edge02_jrib.txt | timeout 20 $TAVIK <(cat r1_rib.txt) - --rc --d",
  };
  for (const char* script : scripts) {
    RunResult r = shell(script);
    // The pipes have no prompt-free names to show: only the routes compare.
    EXPECT_EQ(r.status, 0) << script << r.err;
    EXPECT_EQ(r.out.substr(r.out.find("Differing")), files.out.substr(files.out.find("Differing")))
        << script;
  }
}

TEST_F(Streams, ClosedOrTwiceNamedStandardInputIsRefused) {
  const struct {
    const char* script;
    const char* err;
    int status;
  } cases[] = {
      {"$TAVIK r1_rib.txt - --d --exit-code <&-", "tavik: standard input (\"-\") is closed\n", 1},
      {"$TAVIK - --list <&-", "tavik: standard input (\"-\") is closed\n", 1},
      // A closed standard input lends its number to no file.
      {"$TAVIK r1_rib.txt edge02_jrib.txt --d --exit-code <&-", "", 2},
      {"cat r1_rib.txt | $TAVIK - /dev/stdin --d",
       "tavik: - and /dev/stdin are one stream, which can be read only once\n", 1},
      // One regular file named twice is read twice.
      {"$TAVIK - /dev/stdin --d --exit-code < r1_rib.txt", "", 0},
  };
  for (const auto& c : cases) {
    RunResult r = shell(c.script);
    EXPECT_EQ(r.err, c.err) << c.script;
    EXPECT_EQ(r.status, c.status) << c.script;
  }
}

TEST_F(Streams, ByteOrderMarkIsNoPartOfTheFirstLine) {
  std::ifstream in(dir_ / "r1_rib.txt");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The route on the first line is the one a mark would hide.
  text = text.substr(text.find('\n') + 1);
  std::ofstream(dir_ / "plain.txt") << text;
  std::ofstream(dir_ / "bom.txt") << "\xef\xbb\xbf" << text;
  RunResult plain = shell("$TAVIK plain.txt --list");
  RunResult bom = shell("$TAVIK bom.txt --list");
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(bom.out, plain.out);
  EXPECT_EQ(shell("$TAVIK bom.txt plain.txt --d --exit-code").status, 0);
}

TEST_F(Streams, FileNamesInMessagesCannotDriveTheTerminal) {
  std::ofstream(dir_ / "title\x1b]0;pwned\x07\nline\x7f\xc2\x9b.txt") << "no routes here\n";
  std::ofstream(dir_ / "caf\xc3\xa9.txt") << "no routes here\n";
  RunResult odd = shell("$TAVIK title* --rc; $TAVIK title* r1_rib.txt --d --json");
  EXPECT_EQ(odd.out,
            "\nCould not recognize format of title\\x1b]0;pwned\\x07\\nline\\x7f\\xc2\\x9b.txt\n");
  EXPECT_EQ(odd.err,
            "\nCould not recognize format of title\\x1b]0;pwned\\x07\\nline\\x7f\\xc2\\x9b.txt\n");
  // Ordinary names, UTF-8 letters included, print as they are.
  EXPECT_EQ(shell("$TAVIK caf*.txt --rc").out, "\nCould not recognize format of caf\xc3\xa9.txt\n");
}
