// Scores the route lists of the real captures beside the project against the
// routes each one really lists, as multisets: the IPv4 routes against
// truth/<folder>/<capture>.routes, the IPv6 routes against truth6/, and
// prints a table per folder and family; asserts 97% found and none invented
// on the folders that held_folders.txt lists. Skipped when the folders are
// absent.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/held_folders.h"
#include "e2e/run_tavik.h"

namespace {

struct Score {
  int files = 0;
  int truth = 0;
  int found = 0;
  int missed = 0;
  int invented = 0;
};

// The routes of `text`, one a line, of one family: IPv6 or IPv4.
std::map<std::string, int> routeCounts(const std::string& text, bool ipv6) {
  std::map<std::string, int> counts;
  std::istringstream lines(text);
  std::string route;
  while (lines >> route) {
    if ((route.find(':') != std::string::npos) == ipv6) ++counts[route];
  }
  return counts;
}

// Adds to `score` how the listed routes `got` compare with `truth`.
void scoreRecords(const std::map<std::string, int>& truth, const std::map<std::string, int>& got,
                  Score* score) {
  for (const auto& [route, n] : truth) {
    auto it = got.find(route);
    int same = it == got.end() ? 0 : std::min(n, it->second);
    score->truth += n;
    score->found += same;
    score->missed += n - same;
  }
  for (const auto& [route, n] : got) {
    auto it = truth.find(route);
    score->invented += n - (it == truth.end() ? 0 : std::min(n, it->second));
  }
}

}  // namespace

TEST(RealCaptures, ListTheirRoutesAsTheTruthHasThem) {
  const std::filesystem::path root = TAVIK_CAPTURES_DIR;
  if (!std::filesystem::is_directory(root / "truth")) GTEST_SKIP() << "no ground truth at " << root;
  // Per folder, the IPv4 and the IPv6 scores.
  std::map<std::string, Score[2]> folders;
  for (bool ipv6 : {false, true}) {
    const std::filesystem::path truthDir = root / (ipv6 ? "truth6" : "truth");
    if (!std::filesystem::is_directory(truthDir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(truthDir)) {
      const std::filesystem::path& truthFile = entry.path();
      if (truthFile.extension() != ".routes") continue;
      std::string folder = truthFile.parent_path().filename().string();
      std::filesystem::path capture = root / folder / truthFile.stem();
      capture += ".txt";
      if (!std::filesystem::exists(capture)) continue;
      std::ifstream in(truthFile);
      std::stringstream truth;
      truth << in.rdbuf();
      RunResult r = runTavik({capture.string(), "--list"}, root.string());
      ASSERT_TRUE(r.status == 0 || r.status == 1) << capture;
      Score& score = folders[folder][ipv6];
      ++score.files;
      scoreRecords(routeCounts(truth.str(), ipv6), routeCounts(r.status == 0 ? r.out : "", ipv6),
                   &score);
    }
  }
  ASSERT_FALSE(folders.empty());
  std::printf("%-52s %5s %6s %6s %6s %8s\n", "folder (IPv4, then IPv6)", "files", "truth", "found",
              "missed", "invented");
  const std::set<std::string> held[2] = {heldFolders("routes4"), heldFolders("routes6")};
  for (const auto& [folder, scores] : folders) {
    for (bool ipv6 : {false, true}) {
      const Score& s = scores[ipv6];
      std::printf("%-52s %5d %6d %6d %6d %8d\n", (folder + (ipv6 ? " v6" : " v4")).c_str(), s.files,
                  s.truth, s.found, s.missed, s.invented);
      if (!held[ipv6].count(folder)) continue;
      EXPECT_GE(s.found * 100, s.truth * 97) << folder << (ipv6 ? " IPv6" : " IPv4");
      EXPECT_EQ(s.invented, 0) << folder << (ipv6 ? " IPv6" : " IPv4");
    }
  }
}
