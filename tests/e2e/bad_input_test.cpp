// Captures that no device prints: lines of 50 MB, carriage returns alone,
// mixed line ends, binary data. Each is judged without a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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

  void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  RunResult run(const std::vector<std::string>& args) { return runTavik(args, dir_.string()); }

  std::filesystem::path dir_;
};

std::string countTable(const std::string& header, const std::string& countLine) {
  return "\nTotal route count:\n\n" + header + "\n" + countLine + "\n";
}

}  // namespace

TEST_F(BadInput, LongLinesOfTerminalControlsAreRenderedInLinearTime) {
  const std::string cases[] = {
      std::string(kLongLine, '\b'),
      std::string(kLongLine, '\r'),
      [] {
        std::string csi;
        while (csi.size() < kLongLine) csi += "\x1b[1;32m";
        return csi;
      }(),
      "\x1b]0;" + std::string(kLongLine, 'x'),
      "\x1b[" + std::string(kLongLine, '1'),
      std::string(kLongLine / 2, ' ') + std::string(kLongLine / 2, '\b'),
  };
  for (const std::string& junk : cases) {
    // The junk line is passed over; the route after it is found.
    writeFile("f", junk + "\nC        10.1.1.0/24 is directly connected, Gi0/1\n" + junk);
    RunResult r = run({"f", "--list"});
    EXPECT_EQ(r.out, "10.1.1.0/24\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 0);
  }
}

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
       countTable(" not found (RIB) |  not found ()", "1 .............. | ................ 0"), 0},
      {"O" + blanks + "x\n" + blanks + "\n" + dashes + "\n", "\nCould not recognize format of f\n",
       1},
      // Prompt lines made of thousands of characters that nearly form a prompt.
      {dashes + "\n" + blanks + "(Link Data) Network Mask: 1.1.1.1x\n" +
           "P 10.1.1.0/24, 1 successors, FD is 28160\n",
       countTable(" not found (EIGRP) |   not found ()",
                  "1 ................ | .................. 0"),
       0},
      // The host name is the whole run before the '#'.
      {"edge" + dashes + "#\nP 10.1.1.0/24, 1 successors, FD is 28160\n",
       countTable(
           " edge" + dashes + "(EIGRP) |" + std::string((kLongLine + 1) / 2, ' ') + "not found ()",
           "1 " + std::string(kLongLine + 10, '.') + " | " + std::string(kLongLine + 12, '.') +
               " 0"),
       0},
  };
  for (const auto& c : cases) {
    writeFile("f", c.content);
    RunResult r = run({"f", "--rc"});
    EXPECT_TRUE(r.out == c.out) << r.out.substr(0, 200);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
  }
}

// The fields of a key/value listing are read in time linear in the line:
// a line of words without a colon, or of colons alone, below an entry.
TEST_F(BadInput, LongFieldLinesAreReadWhole) {
  std::string words;
  while (words.size() < kLongLine) words += "a ";
  writeFile("f",
            "<HUAWEI> display ipv6 routing-table\n"
            " Destination  : 2001:DB8:1::                 PrefixLength : 64\n"
            " NextHop      : " +
                words + "! :x\n" + std::string(kLongLine, ':') + "\n");
  RunResult r = run({"f", "--list", "--json"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"prefix\": \"2001:db8:1::/64\""), std::string::npos);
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
      countTable("   R1(RIB)   | not found ()", "3 ........... | ............. 0");
  writeFile("lf", lf);
  writeFile("mixed", mixed + "\r\n");
  writeFile("cr", crOnly);
  EXPECT_EQ(run({"lf", "--rc"}).out, count);
  EXPECT_EQ(run({"mixed", "--rc"}).out, count);
  // Carriage returns and no line feed: old-style line ends, each one a line.
  EXPECT_EQ(run({"cr", "--rc"}).out, count);
  RunResult r = run({"cr", "--list"});
  EXPECT_EQ(r.out, run({"lf", "--list"}).out);
  EXPECT_EQ(r.status, 0);
}

namespace {

std::string utf16Text(const std::string& text) {
  std::string wide = "\xff\xfe";
  for (char c : text) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

std::string randomBytes(size_t size) {
  std::mt19937 gen(99);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(gen());
  return bytes;
}

const char kRib[] =
    "R1#show ip route\n"
    "S*    0.0.0.0/0 [1/0] via 10.1.1.254\n"
    "C        10.1.1.0/24 is directly connected, Gi0/1\n"
    "O        10.1.2.0/24 [110/2] via 10.1.1.2\n";

// Every length of 0.0.0.0, and octets and lengths out of range.
std::string oddRoutes() {
  std::string capture = "\nadmin@edge-02> show route\n10.1.1.0/24        *[Direct/0] 1w\n";
  for (int length = 0; length <= 32; ++length) {
    capture += "0.0.0.0/" + std::to_string(length) + "        *[Static/5] 1w\n";
  }
  capture += "300.1.1.0/24       *[Static/5] 1w\n10.1.1.0/40        *[Static/5] 1w\n";
  return capture;
}

struct BadCase {
  const char* name;
  std::vector<std::string> args;
  std::string out;
  int status;
};

}  // namespace

TEST_F(BadInput, EveryKindOfFileAndWordIsJudged) {
  std::filesystem::create_directory(dir_ / "a dir");
  writeFile("rib.txt", kRib);
  writeFile("bom.txt", "\xEF\xBB\xBF" + std::string(kRib));
  writeFile("truncated.txt", std::string(kRib) + "O        10.1.3.0/24 [110/2] via 10.1");
  writeFile("cut.txt", std::string(kRib) + "O        10.1.4");
  writeFile("odd.txt", oddRoutes());
  writeFile("edge 02 --m.txt", "\nadmin@edge-02> show route\n10.1.1.0/24        *[Direct/0] 1w\n");
  const std::string ribAlone =
      countTable("   R1(RIB)   | not found ()", "3 ........... | ............. 0");
  const std::string unrecognised = "\nCould not recognize format of ";
  const BadCase cases[] = {
      {"directory as second file",
       {"rib.txt", "a dir", "--rc"},
       "\nSecond argument is not a file path nor a recognized parameter. Run tavik -help for more "
       "information.\n",
       1},
      {"UTF-8 byte-order mark", {"bom.txt", "--rc"}, ribAlone, 0},
      {"truncated after the address",
       {"truncated.txt", "--rc"},
       countTable("   R1(RIB)   | not found ()", "4 ........... | ............. 0"),
       0},
      // --c in the word also leaves the default route out of the count.
      {"truncated in the address",
       {"cut.txt", "--rc--c"},
       countTable("   R1(RIB)   | not found ()", "2 ........... | ............. 0"),
       0},
      {"odd routes counted",
       {"odd.txt", "--rc"},
       countTable(" edge-02(JRIB) | not found ()", "36 ........... | .............. 0"),
       0},
      {"same file twice",
       {"rib.txt", "rib.txt", "--d", "--m", "--n"},
       "\nDiffering routes:\n\n R1(RIB) | R1(RIB)\n0....... | . missing\nmissing  | ........0\n\n\n"
       " R1(RIB) | R1(RIB)\nExact matches: 3\n\n",
       0},
      {"empty words",
       {"rib.txt", "", "--d"},
       "\nSecond argument is not a file path nor a recognized parameter. Run tavik -help for more "
       "information.\n",
       1},
      {"only an empty word", {"rib.txt", ""}, "\nNeed at least one action parameter.\n", 1},
      {"spaces and option text in a name",
       {"rib.txt", "edge 02 --m.txt"},
       "\nExact matches:\n\n    R1(RIB)    | edge-02(JRIB)\n10.1.1.0/24\n\n",
       0},
      {"letter case and glued words",
       {"rib.txt", "rib.txt", "--N--M", "-RoutesCount"},
       "\nTotal route count:\n\n R1(RIB) | R1(RIB)\n3 ...... | ........ 3\n\n R1(RIB) | "
       "R1(RIB)\nExact matches: 3\n\n",
       0},
  };
  const std::vector<std::string> before = listDirectory(dir_.string());
  for (const BadCase& c : cases) {
    RunResult r = run(c.args);
    EXPECT_EQ(r.out, c.out) << c.name;
    // A file's name that sets an option is said on standard error.
    EXPECT_EQ(r.err, c.name == std::string("spaces and option text in a name")
                         ? "tavik: the file name edge 02 --m.txt sets the option -match|--m\n"
                         : "")
        << c.name;
    EXPECT_EQ(r.status, c.status) << c.name;
  }
  EXPECT_EQ(listDirectory(dir_.string()), before);
}

TEST_F(BadInput, OddRoutesInComparisons) {
  writeFile("rib.txt", kRib);
  writeFile("odd.txt", oddRoutes());
  // Lengths above 32 and octets above 255 are compared as text.
  RunResult r = run({"odd.txt", "rib.txt", "--d", "--n"});
  EXPECT_EQ(r.out,
            "\nDiffering routes:\n\n edge-02(JRIB) |    R1(RIB)\n34............ | ....... "
            "missing\nmissing ...... | ..............1\n\n");
  // The component search leaves out the default route and 10.1.1.0/40;
  // 0.0.0.0/1 to /4 hold both routes of R1 (10 begins with four zero bits),
  // and 300.1.1.0/24 stands where its integer puts it, far from them.
  r = run({"odd.txt", "rib.txt", "--c", "--n"});
  EXPECT_EQ(r.out, "\n edge-02(JRIB) |    R1(RIB)\nComponent matches: 8\n\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(BadInput, BinaryFilesAreSaidToBeNoTextAndUtf16IsRead) {
  writeFile("nul.txt", std::string(4096, '\0'));
  writeFile("random.bin", randomBytes(1 << 16));
  writeFile("utf16.txt", utf16Text(kRib));
  for (const char* name : {"nul.txt", "random.bin"}) {
    RunResult r = run({name, "--rc"});
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err, std::string("tavik: ") + name +
                         " is not a text capture (binary, or an encoding other than UTF-8 and "
                         "UTF-16)\n");
    EXPECT_EQ(r.status, 1) << name;
  }
  RunResult utf16 = run({"utf16.txt", "--rc"});
  EXPECT_EQ(utf16.out,
            countTable("   R1(RIB)   | not found ()", "3 ........... | ............. 0"));
  EXPECT_EQ(utf16.status, 0);
}
