// A capture read in pieces side by side gives what one read from its first
// line to its last gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/file.h"
#include "e2e/run_tavik.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "input/text_pieces.h"

namespace {

// Everything an identification and an extraction give, as comparable text.
struct Reading {
  bool identified = false;
  SourceFormat tag;
  std::vector<std::tuple<std::string, size_t, Family, std::string>> routes;
  std::vector<std::tuple<size_t, std::string, UnreadReason>> unread;

  bool operator==(const Reading&) const = default;
};

// What the routes, their starts and the unread lines give, into `reading`.
void note(const RouteList& routes, const std::vector<RouteStart>& starts,
          const std::vector<UnreadLine>& unread, Reading* reading) {
  for (size_t i = 0; i < routes.size(); ++i) {
    reading->routes.emplace_back(routes[i], starts[i].line, starts[i].family,
                                 std::string(starts[i].section));
  }
  for (const UnreadLine& line : unread) {
    reading->unread.emplace_back(line.line, std::string(line.text), line.reason);
  }
}

// Identified, then extracted in the pieces of `split`.
Reading readInPieces(const InputLines& lines, const PieceSplit& split) {
  Reading reading;
  reading.identified = vdIDsource(lines, &reading.tag);
  if (!reading.identified) return reading;
  RouteList routes;
  std::vector<RouteStart> starts;
  std::vector<UnreadLine> unread;
  vdExtractRoutes(lines, reading.tag, RouteFilter{}, &routes, &starts, &unread, split);
  note(routes, starts, unread, &reading);
  return reading;
}

// Identified and extracted together.
Reading readTogether(const InputLines& lines, const PieceSplit& split) {
  Reading reading;
  RouteList routes;
  std::vector<RouteStart> starts;
  std::vector<UnreadLine> unread;
  reading.identified =
      identifyAndExtract(lines, RouteFilter{}, split, &reading.tag, &routes, &starts, &unread);
  note(routes, starts, unread, &reading);
  return reading;
}

// Every way of reading `lines` gives what identifying, then extracting in one
// piece gives.
void compareReadings(const InputLines& lines, const std::string& name) {
  const Reading whole = readInPieces(lines, {});
  EXPECT_EQ(readTogether(lines, {}), whole) << name;
  for (const PieceSplit& split :
       {PieceSplit{2, 1, 0}, PieceSplit{3, 1, 3}, PieceSplit{7, 64, 200}, PieceSplit{64, 16, 1}}) {
    const std::string how = " in " + std::to_string(split.pieces) + " pieces, " +
                            std::to_string(split.leadLines) + " lines before";
    EXPECT_EQ(readInPieces(lines, split), whole) << name << how;
    EXPECT_EQ(readTogether(lines, split), whole) << name << how;
  }
}

}  // namespace

TEST(Pieces, CutAtLineEnds) {
  const std::string text = "a\nbb\n\nccc\r\nd\ne";
  for (unsigned pieces : {1u, 2u, 3u, 5u, 20u}) {
    std::vector<std::string_view> cut = cutAtLines(text, {pieces, 1, 0});
    EXPECT_LE(cut.size(), pieces);
    std::string joined;
    for (size_t k = 0; k < cut.size(); ++k) {
      EXPECT_FALSE(cut[k].empty());
      if (k + 1 < cut.size()) {
        EXPECT_EQ(cut[k].back(), '\n');
      }
      joined.append(cut[k]);
    }
    EXPECT_EQ(joined, text) << pieces;
  }
  // Too short to cut: one piece.
  EXPECT_EQ(cutAtLines(text, {8, 1024, 0}).size(), 1u);
  const std::string_view whole = text;
  EXPECT_EQ(linesBefore(whole, whole.substr(6), 1), "\n");
  EXPECT_EQ(linesBefore(whole, whole.substr(6), 2), "bb\n\n");
  EXPECT_EQ(linesBefore(whole, whole.substr(6), 9), "a\nbb\n\n");
  EXPECT_EQ(linesBefore(whole, whole.substr(0), 3), "");
}

// A layout's line comes first, a line of the nine patterns later: the nine's
// tag holds, as does the layout's where no such line follows.
TEST(Pieces, TagOfALaterLineOfTheNineHolds) {
  const std::string layoutFirst =
      " *>  10.1.0.0/16      192.0.2.1                0             0 65001 i\n"
      " *>  10.3.0.0/16      192.0.2.1                0             0 65001 i\n";
  const std::string nineLater =
      layoutFirst + "O        10.2.0.0/16 [110/2] via 10.1.1.2, 00:01:02, Gi0/1\n";
  for (const auto& [text, tag] : {std::pair{layoutFirst, "BGP"}, std::pair{nineLater, "RIB"}}) {
    InputLines lines;
    lines.assign(text);
    SourceFormat format;
    RouteList routes;
    ASSERT_TRUE(identifyAndExtract(lines, RouteFilter{}, {}, &format, &routes, nullptr, nullptr));
    EXPECT_EQ(format, tag);
    compareReadings(lines, tag);
  }
}

// The project's own captures (the examples, the fixtures, the fuzzers'
// seeds), read as the real ones below.
TEST(Pieces, GiveWhatOneReadGivesOnTheProjectsCaptures) {
  int compared = 0;
  for (const std::string& dir : {std::string(TAVIK_EXAMPLES_DIR), fixturesDir(),
                                 std::string(TAVIK_TESTS_DIR) + "/fuzz/corpus/capture"}) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      ReadOnlyFile file(entry.path().string());
      InputLines lines;
      std::string error;
      ASSERT_TRUE(blReadFile(file, &lines, &error)) << entry.path();
      compareReadings(lines, entry.path().string());
      ++compared;
    }
  }
  EXPECT_GT(compared, 40);
}

// Every real capture, cut in pieces of a few lines each, with no lines,
// three lines and many before each piece: the lines before a piece give its
// state in some pieces and not in others, which are read again.
TEST(Pieces, GiveWhatOneReadGivesOnRealCaptures) {
  const std::filesystem::path root = TAVIK_CAPTURES_DIR;
  if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no real captures at " << root;
  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".txt") continue;
    ReadOnlyFile file(path.string());
    InputLines lines;
    std::string error;
    ASSERT_TRUE(blReadFile(file, &lines, &error)) << path;
    compareReadings(lines, path.string());
    ++compared;
  }
  EXPECT_GT(compared, 200);
}
