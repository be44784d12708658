// Scores the route lists of the real captures beside the project against the
// routes each one really lists (truth/<folder>/<capture>.routes), as
// multisets, and prints a table per folder. Skipped when the folder is absent.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

struct Score {
  int files = 0;
  int truth = 0;
  int found = 0;
  int missed = 0;
  int invented = 0;
};

std::map<std::string, int> routeCounts(const std::string& text) {
  std::map<std::string, int> counts;
  std::istringstream lines(text);
  std::string route;
  while (lines >> route) ++counts[route];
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
  const std::filesystem::path truthDir = root / "truth";
  if (!std::filesystem::is_directory(truthDir)) GTEST_SKIP() << "no ground truth at " << truthDir;
  std::map<std::string, Score> folders;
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
    Score& score = folders[folder];
    ++score.files;
    scoreRecords(routeCounts(truth.str()), routeCounts(r.status == 0 ? r.out : ""), &score);
  }
  ASSERT_FALSE(folders.empty());
  std::printf("%-52s %5s %6s %6s %6s %8s\n", "folder", "files", "truth", "found", "missed",
              "invented");
  for (const auto& [folder, s] : folders) {
    std::printf("%-52s %5d %6d %6d %6d %8d\n", folder.c_str(), s.files, s.truth, s.found, s.missed,
                s.invented);
    EXPECT_GE(s.found * 100, s.truth * 97) << folder;
    EXPECT_EQ(s.invented, 0) << folder;
  }
}
