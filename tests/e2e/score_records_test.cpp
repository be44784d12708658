// Scores the route records of the real routing-table captures beside the
// project against what each capture prints of each route
// (truth_attrs/<folder>/<capture>.json), field by field, and prints per
// folder the routes, those with every field equal, and the fields that differ
// most. Skipped when the folder is absent.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;

const char* const kFields[] = {"table", "protocol", "distance", "metric", "next_hops"};

struct RecordScore {
  int routes = 0;
  int equal = 0;
  std::map<std::string, int> differing;
};

// Adds to `score` how the records `got` compare with `truth`: the n-th
// record of a prefix with the n-th truth of that prefix.
void scoreRecords(const json& truth, const json& got, RecordScore* score) {
  std::map<std::string, std::vector<const json*>> byPrefix;
  for (const json& record : got) byPrefix[record["prefix"]].push_back(&record);
  std::map<std::string, size_t> used;
  for (const json& want : truth) {
    ++score->routes;
    const std::string prefix = want["prefix"];
    const auto& candidates = byPrefix[prefix];
    size_t n = used[prefix]++;
    bool equal = true;
    for (const char* field : kFields) {
      if (n < candidates.size() && (*candidates[n])[field] == want[field]) continue;
      ++score->differing[field];
      equal = false;
    }
    if (equal) ++score->equal;
  }
}

std::string mostDiffering(const std::map<std::string, int>& differing) {
  std::vector<std::pair<int, std::string>> counts;
  for (const auto& [field, n] : differing) counts.emplace_back(-n, field);
  std::sort(counts.begin(), counts.end());
  std::string text;
  for (size_t i = 0; i < counts.size() && i < 3; ++i) {
    text += (i ? ", " : "") + counts[i].second + " " + std::to_string(-counts[i].first);
  }
  return text;
}

}  // namespace

TEST(RealCaptures, RecordWhatTheTruthRecords) {
  const std::filesystem::path root = TAVIK_CAPTURES_DIR;
  const std::filesystem::path truthDir = root / "truth_attrs";
  if (!std::filesystem::is_directory(truthDir)) GTEST_SKIP() << "no ground truth at " << truthDir;
  std::map<std::string, RecordScore> folders;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(truthDir)) {
    const std::filesystem::path& truthFile = entry.path();
    if (truthFile.extension() != ".json") continue;
    std::string folder = truthFile.parent_path().filename().string();
    std::filesystem::path capture = root / folder / truthFile.stem();
    capture += ".txt";
    json truth = json::parse(std::ifstream(truthFile));
    if (truth.empty() || !std::filesystem::exists(capture)) continue;
    RunResult r = runTavik({capture.string(), "--list", "--json"}, root.string());
    json records = r.status == 0 ? json::parse(r.out)["records"] : json::array();
    scoreRecords(truth, records, &folders[folder]);
  }
  ASSERT_FALSE(folders.empty());
  std::printf("%-52s %6s %6s  %s\n", "folder", "routes", "equal", "fields that differ most");
  for (const auto& [folder, s] : folders) {
    std::printf("%-52s %6d %6d  %s\n", folder.c_str(), s.routes, s.equal,
                mostDiffering(s.differing).c_str());
    EXPECT_GE(s.equal * 100, s.routes * 97) << folder;
  }
}
