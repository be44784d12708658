// Scores the route records of the real captures beside the project against
// what each capture prints of each route: the IPv4 records against
// truth_attrs/<folder>/<capture>.json, the IPv6 records against
// truth_attrs6/, every field that the truth holds (the BGP fields and paths
// included), a value that the truth's DOUBTS.tsv gives as the alternative
// accepted. Prints per folder and family the routes, those with every field
// equal, and the fields that differ most; asserts 97% on the folders that
// held_folders.txt lists. Skipped when the folders are absent.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/held_folders.h"
#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct RecordScore {
  int routes = 0;
  int equal = 0;
  std::map<std::string, int> differing;
};

// The values a doubted field may also take, by "file index field"; a doubt
// whose alternative is a description rather than a value leaves its field
// unscored (held as a null json of type discarded).
using Doubts = std::map<std::string, json>;

// The value that a doubt's alternative text names: the text itself as JSON,
// a leading quoted string ("VRF1" (the VRF named ...)), or one bare word.
json alternativeValue(const std::string& text) {
  json whole = json::parse(text, nullptr, false);
  if (!whole.is_discarded()) return whole;
  if (text.size() > 1 && text[0] == '"') {
    size_t close = text.find('"', 1);
    if (close != std::string::npos) return text.substr(1, close - 1);
  }
  if (text.find_first_of(" ,;:()[]{}") == std::string::npos && text != "-") return text;
  return json(json::value_t::discarded);
}

Doubts readDoubts(const fs::path& tsv) {
  Doubts doubts;
  std::ifstream in(tsv);
  std::string line;
  std::getline(in, line);  // the heading
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    if (cells.size() < 7) continue;
    // The field cell names one field or several ("protocol,distance"), maybe
    // followed by a remark in parentheses.
    std::string fields = cells[4].substr(0, cells[4].find(' '));
    json value = alternativeValue(cells[6]);
    std::istringstream names(fields);
    for (std::string field; std::getline(names, field, ',');) {
      doubts[cells[0] + " " + cells[1] + " " + field] = value;
    }
  }
  return doubts;
}

// Adds to `score` how the records `got` compare with `truth`, the file at
// `relative` in its tree: the n-th record of a prefix with the n-th truth
// of that prefix, on every field of the truth.
void scoreRecords(const json& truth, const json& got, const std::string& relative,
                  const Doubts& doubts, RecordScore* score) {
  std::map<std::string, std::vector<const json*>> byPrefix;
  for (const json& record : got) byPrefix[record["prefix"]].push_back(&record);
  std::map<std::string, size_t> used;
  for (size_t index = 0; index < truth.size(); ++index) {
    const json& want = truth[index];
    ++score->routes;
    const std::string prefix = want["prefix"];
    const auto& candidates = byPrefix[prefix];
    size_t n = used[prefix]++;
    const json* record = n < candidates.size() ? candidates[n] : nullptr;
    bool equal = true;
    for (const auto& [field, value] : want.items()) {
      if (field == "prefix") continue;
      json have = record && record->contains(field) ? (*record)[field] : json();
      if (have == value) continue;
      auto doubt = doubts.find(relative + " " + std::to_string(index) + " " + field);
      if (doubt != doubts.end() && (doubt->second.is_discarded() || doubt->second == have)) {
        continue;
      }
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

// Scores every capture that the tree `truthDir` has records of, by folder.
std::map<std::string, RecordScore> scoreTree(const fs::path& root, const fs::path& truthDir) {
  std::map<std::string, RecordScore> folders;
  const Doubts doubts = readDoubts(truthDir / "DOUBTS.tsv");
  for (const auto& entry : fs::recursive_directory_iterator(truthDir)) {
    const fs::path& truthFile = entry.path();
    if (truthFile.extension() != ".json") continue;
    std::string folder = truthFile.parent_path().filename().string();
    fs::path capture = root / folder / truthFile.stem();
    capture += ".txt";
    json truth = json::parse(std::ifstream(truthFile));
    if (truth.empty() || !fs::exists(capture)) continue;
    RunResult r = runTavik({capture.string(), "--list", "--json"}, root.string());
    json records = r.status == 0 ? json::parse(r.out)["records"] : json::array();
    scoreRecords(truth, records, fs::relative(truthFile, truthDir).string(), doubts,
                 &folders[folder]);
  }
  return folders;
}

}  // namespace

TEST(RealCaptures, RecordWhatTheTruthRecords) {
  const fs::path root = TAVIK_CAPTURES_DIR;
  if (!fs::is_directory(root / "truth_attrs")) GTEST_SKIP() << "no ground truth at " << root;
  std::printf("%-52s %6s %6s  %s\n", "folder (IPv4, then IPv6)", "routes", "equal",
              "fields that differ most");
  int scored = 0;
  for (bool ipv6 : {false, true}) {
    const fs::path truthDir = root / (ipv6 ? "truth_attrs6" : "truth_attrs");
    if (!fs::is_directory(truthDir)) continue;
    const std::set<std::string> held = heldFolders(ipv6 ? "records6" : "records4");
    for (const auto& [folder, s] : scoreTree(root, truthDir)) {
      std::printf("%-52s %6d %6d  %s\n", (folder + (ipv6 ? " v6" : " v4")).c_str(), s.routes,
                  s.equal, mostDiffering(s.differing).c_str());
      if (held.count(folder)) {
        EXPECT_GE(s.equal * 100, s.routes * 97) << folder << (ipv6 ? " IPv6" : " IPv4");
      }
      ++scored;
    }
  }
  EXPECT_GT(scored, 0);
}
