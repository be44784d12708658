// A run that fails after its output began: what it wrote to a regular file on
// standard output is taken back, and an input written while it was read ends
// the run with status 1 and a message naming it, never a report that mixes
// two versions of the file with status 0.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/run_tavik.h"

namespace {

class FailedRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tavik_failed_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    // A capture of 20,000 routes: its document is far larger than a pipe holds.
    shell(
        "awk 'BEGIN { print \"R1#show ip route\"; for (i = 0; i < 20000; i++) "
        "printf \"S        10.%d.%d.0/24 [1/0] via 10.9.9.1\\n\", i / 256, i % 256 }' > big.txt");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  RunResult shell(const std::string& script) { return runShell(script, dir_.string()); }

  std::filesystem::path dir_;
};

}  // namespace

TEST_F(FailedRuns, AFailedWriteTakesBackTheDocument) {
  // Writes past 64 kB fail (EFBIG): the file is left as the run found it.
  RunResult r = shell(
      "printf 'kept\\n' > out.json; (trap '' XFSZ; ulimit -f 64; "
      "$TAVIK big.txt --list --json >> out.json); echo \"status $?\"; cat out.json");
  EXPECT_EQ(r.out, "status 1\nkept\n");
  EXPECT_EQ(r.err, "tavik: File too large\n");
}

TEST_F(FailedRuns, AnInputWrittenWhileItIsReadEndsTheRun) {
  // The run writes into a pipe that is read only after the input changed:
  // by then the input has been read, and the report is on its way.
  for (const char* change : {"echo 'S        10.250.0.0/24 [1/0] via 10.9.9.1' >> big.txt",
                             "cp big.txt copy.txt; printf 'R1#show ip route\\n' > big.txt"}) {
    RunResult r = shell(std::string("rm -f out; mkfifo out; $TAVIK big.txt --list --json > out & "
                                    "exec 3< out; head -c 1 <&3 > /dev/null; ") +
                        change + "; cat <&3 > /dev/null; wait $!; echo \"status $?\"");
    EXPECT_EQ(r.out, "status 1\n") << change;
    EXPECT_TRUE(r.err == "tavik: big.txt changed while it was read\n" ||
                r.err == "tavik: an input file was cut short while it was read\n")
        << change << ": " << r.err;
  }
}
