// Captures that no device prints: lines of 50 MB, carriage returns alone,
// mixed line ends, binary data. Each is judged without a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/run_tavik.h"

namespace {

constexpr size_t kLongLine = 50 * 1024 * 1024;

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("tavik_bad_input_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  void vdWriteFile(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  RunResult run(const std::vector<std::string>& args) { return runTavik(args, dir_.string()); }

  std::filesystem::path dir_;
};

std::string strCount(const std::string& header, const std::string& countLine) {
  return "\nTotal route count:\n\n" + header + "\n" + countLine + "\n";
}

}  // namespace

TEST_F(BadInput, LongLinesAreSearchedWhole) {
  const std::string blanks(kLongLine, ' ');
  const std::string dashes(kLongLine, '-');
  const struct {
    std::string content;
    std::string out;
    int status;
  } cases[] = {
      // A route code, then one huge blank run before the address.
      {"O" + blanks + "10.1.1.0/24 [110/2]\n",
       strCount(" not found (RIB) |  not found ()", "1 .............. | ................ 0"), 0},
      {"O" + blanks + "x\n" + blanks + "\n" + dashes + "\n", "\nCould not recognize format of f\n",
       1},
      // Prompt lines made of thousands of characters that nearly form a prompt.
      {dashes + "\n" + blanks + "(Link Data) Network Mask: 1.1.1.1x\n" +
           "P 10.1.1.0/24, 1 successors, FD is 28160\n",
       strCount(" not found (EIGRP) |   not found ()", "1 ................ | .................. 0"),
       0},
      // The host name is the whole run before the '#'.
      {"edge" + dashes + "#\nP 10.1.1.0/24, 1 successors, FD is 28160\n",
       strCount(
           " edge" + dashes + "(EIGRP) |" + std::string((kLongLine + 1) / 2, ' ') + "not found ()",
           "1 " + std::string(kLongLine + 10, '.') + " | " + std::string(kLongLine + 12, '.') +
               " 0"),
       0},
  };
  for (const auto& c : cases) {
    vdWriteFile("f", c.content);
    RunResult r = run({"f", "--rc"});
    EXPECT_TRUE(r.out == c.out) << r.out.substr(0, 200);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
  }
}

TEST_F(BadInput, LineEndsOfEveryKind) {
  const std::string lines[] = {"R1#show ip route", "S*    0.0.0.0/0 [1/0] via 10.1.1.254",
                               "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
                               "C        10.1.1.0/24 is directly connected, Gi0/1",
                               "O        10.1.2.0 [110/2] via 10.1.1.2"};
  std::string lf, mixed, crOnly;
  for (size_t i = 0; i < std::size(lines); ++i) {
    lf += lines[i] + "\n";
    mixed += lines[i] + (i % 2 ? "\r\n" : "\n");
    crOnly += lines[i] + "\r";
  }
  const std::string count =
      strCount("   R1(RIB)   | not found ()", "3 ........... | ............. 0");
  vdWriteFile("lf", lf);
  vdWriteFile("mixed", mixed + "\r\n");
  vdWriteFile("cr", crOnly);
  EXPECT_EQ(run({"lf", "--rc"}).out, count);
  EXPECT_EQ(run({"mixed", "--rc"}).out, count);
  // One long line: no route line starts it, so nothing is recognised.
  RunResult r = run({"cr", "--rc"});
  EXPECT_EQ(r.out, "\nCould not recognize format of cr\n");
  EXPECT_EQ(r.status, 1);
}
