// Lines of a megabyte of one character class (hex letters, digits, blanks,
// dots, colons, "*", ">") inside every bundled example's route table are read
// through and change none of its routes. A pattern that tries itself again at
// every character of such a line takes hours here instead of milliseconds;
// bench/long_lines.sh shows the time growing in proportion to the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/extract.h"
#include "input/identify.h"
#include "input/records.h"

namespace {

struct Reading {
  std::vector<std::string> routes;
  std::vector<RouteStart> starts;
  size_t records = 0;
};

Reading readAll(const std::string& text) {
  InputLines lines;
  lines.assign(text);
  SourceFormat tag;
  Reading reading;
  if (!vdIDsource(lines, &tag)) return reading;
  RouteList routes;
  vdExtractRoutes(lines, tag, RouteFilter{}, &routes, &reading.starts);
  reading.records = readRecords(lines, tag, routes, reading.starts).size();
  reading.routes.assign(routes.begin(), routes.end());
  return reading;
}

// `text` with `line` put after its line number `after` (1-based).
std::string withLineAfter(const std::string& text, size_t after, const std::string& line) {
  size_t at = 0;
  for (size_t n = 0; n < after && at != std::string::npos; ++n) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
  }
  if (at == std::string::npos) at = text.size();
  return text.substr(0, at) + line + "\n" + text.substr(at);
}

}  // namespace

TEST(LongLines, OfEveryClassLeaveTheRoutesAsTheyWere) {
  const std::string classes = "a1 .:*>";
  for (const auto& entry : std::filesystem::directory_iterator(TAVIK_EXAMPLES_DIR)) {
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const Reading plain = readAll(text.str());
    ASSERT_FALSE(plain.starts.empty()) << entry.path();
    for (char c : classes) {
      for (const char* lead : {" ", ""}) {
        std::string line = lead + std::string(size_t{1} << 20, c);
        Reading read = readAll(withLineAfter(text.str(), plain.starts.front().line, line));
        EXPECT_EQ(read.routes, plain.routes) << entry.path() << " '" << c << "'";
        EXPECT_EQ(read.records, plain.records) << entry.path() << " '" << c << "'";
      }
    }
  }
}
