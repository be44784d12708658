// Records read in parts, each on a thread of its own, are the records of one
// walk down the lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/capture.h"
#include "common/file.h"
#include "common/real_captures.h"
#include "input/extract.h"
#include "input/reader.h"
#include "input/records.h"
#include "report/json.h"

namespace {

// The records of `lines` and the tables it prints, read in `parts` parts, as
// text.
std::vector<std::string> recordsInParts(const InputLines& lines, unsigned parts) {
  SourceFormat format;
  RouteList routes;
  std::vector<RouteStart> starts;
  if (!identifyAndExtract(lines, RouteFilter{}, {}, &format, &routes, &starts, nullptr)) return {};
  std::vector<std::string_view> tables;
  std::vector<std::string> text;
  for (const RouteRecord& record : readRecords(lines, format, routes, starts, &tables, parts)) {
    text.push_back(jsonRecord(record));
  }
  for (std::string_view table : tables) text.push_back("table " + std::string(table));
  return text;
}

}  // namespace

// Every real capture, and all of them as one log (many commands, tables and
// BGP titles, so that parts begin under each of them), in any number of parts.
TEST(RecordPieces, ReadInPartsAsInOneWalk) {
  const std::vector<std::filesystem::path> paths = realCapturePaths();
  if (paths.empty()) GTEST_SKIP() << "no real captures at " << TAVIK_CAPTURES_DIR;
  std::string log;
  for (const std::filesystem::path& path : paths) {
    InputLines lines;
    ReadOnlyFile file(path.string());
    std::string error;
    ASSERT_TRUE(blReadFile(file, &lines, &error)) << path;
    log.append(lines.text()).append("\n");
    const std::vector<std::string> whole = recordsInParts(lines, 1);
    for (unsigned parts : {2u, 7u}) {
      EXPECT_EQ(recordsInParts(lines, parts), whole) << path << " in " << parts << " parts";
    }
  }
  InputLines all;
  all.assign(log);
  const std::vector<std::string> whole = recordsInParts(all, 1);
  ASSERT_GT(whole.size(), 1000u);
  for (unsigned parts : {2u, 3u, 16u, 257u}) {
    EXPECT_EQ(recordsInParts(all, parts), whole) << "all captures in " << parts << " parts";
  }
}
