// The report of what changed, on every real routing-table capture beside the
// project: compared with itself it finds nothing; compared with a copy edited
// as a change edits a network (one route's metric, one route's next hop, one
// route's lines deleted, one route moved under another table's header) it
// names exactly that route and that field. The edits are made in the folders
// whose records held_folders.txt holds. Skipped when the captures are absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/held_folders.h"
#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
}

// The offsets in `text` from `from` on where `word` stands alone: no digit,
// dot or letter glued to it on either side.
std::vector<size_t> wholeOccurrences(const std::string& text, const std::string& word,
                                     size_t from) {
  std::vector<size_t> found;
  auto glued = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; };
  for (size_t at = text.find(word, from); at != std::string::npos; at = text.find(word, at + 1)) {
    bool left = at > 0 && glued(text[at - 1]);
    bool right = at + word.size() < text.size() && glued(text[at + word.size()]);
    if (!left && !right) found.push_back(at);
  }
  return found;
}

// `digits` with its last digit changed, the width kept.
std::string otherNumber(std::string digits) {
  char& last = digits.back();
  last = last == '9' ? '8' : static_cast<char>(last + 1);
  return digits;
}

struct Variant {
  std::string name;
  std::vector<std::string> lines;
  // What the report must say: the route (table and prefix) and the change.
  std::string table;
  std::string prefix;
  std::string expected;  // "metric", "next_hops", "removed", "moved to <table>"
};

// The report of `before` against `after` as JSON.
json routeChanges(const fs::path& before, const fs::path& after) {
  RunResult r = runTavik({before.string(), after.string(), "--route-changes", "--json"}, ".");
  if (r.status != 0) return json();
  return json::parse(r.out)["route_changes"];
}

// The entry lines of record `k`: from its line to the line before the next
// record's, or to the end.
std::pair<size_t, size_t> entryLines(const json& records, size_t k, size_t lineCount) {
  size_t begin = records[k]["line"].get<size_t>() - 1;
  size_t end = k + 1 < records.size() ? records[k + 1]["line"].get<size_t>() - 1 : lineCount;
  return {begin, std::max(end, begin + 1)};
}

// Makes the variants of a capture whose lines are `lines` and records
// `records`; a kind of edit that no route allows is left out.
std::vector<Variant> variantsOf(const std::vector<std::string>& lines, const json& records) {
  std::map<std::pair<std::string, std::string>, int> seen;
  for (const json& r : records) ++seen[{r["table"], r["prefix"]}];
  auto unique = [&](const json& r) { return seen[{r["table"], r["prefix"]}] == 1; };
  std::vector<Variant> variants;
  bool metric = false, hop = false, removed = false, moved = false;
  for (size_t k = 0; k < records.size(); ++k) {
    const json& r = records[k];
    if (!unique(r)) continue;
    auto [begin, end] = entryLines(records, k, lines.size());
    const std::string& first = lines[begin];
    std::string prefix = r["prefix"];
    size_t afterPrefix = first.find(prefix.substr(0, prefix.find('/')));
    if (afterPrefix == std::string::npos) continue;
    afterPrefix += prefix.find('/');
    if (!metric && r["metric"].is_number()) {
      // The metric where the entry prints it once, in one of its usual forms.
      std::string digits = std::to_string(r["metric"].get<int64_t>());
      size_t count = 0, line = 0, offset = 0;
      for (const std::string& form :
           {"/" + digits + "]", "metric " + digits, "cost " + digits, "FD is " + digits}) {
        for (size_t i = begin; i < end; ++i) {
          for (size_t at : wholeOccurrences(lines[i], form, i == begin ? afterPrefix : 0)) {
            ++count;
            line = i;
            offset = at + form.find(digits);
          }
        }
      }
      if (count == 1) {
        Variant v{"metric", lines, r["table"], prefix, "metric"};
        v.lines[line].replace(offset, digits.size(), otherNumber(digits));
        variants.push_back(v);
        metric = true;
      }
    }
    if (!hop && !r["next_hops"].empty() && r["next_hops"][0]["address"].is_string()) {
      std::string address = r["next_hops"][0]["address"];
      size_t count = 0;
      size_t line = 0, offset = 0;
      for (size_t i = begin; i < end; ++i) {
        for (size_t at : wholeOccurrences(lines[i], address, i == begin ? afterPrefix : 0)) {
          ++count;
          line = i;
          offset = at;
        }
      }
      if (count == 1 && address.find('.') != std::string::npos) {
        Variant v{"next hop", lines, r["table"], prefix, "next_hops"};
        std::string last = address.substr(address.rfind('.') + 1);
        v.lines[line].replace(offset + address.size() - last.size(), last.size(),
                              otherNumber(last));
        variants.push_back(v);
        hop = true;
      }
    }
    // An entry whose lines after the first continue it: indented, and no
    // header of the entries after it.
    bool continuation = true;
    for (size_t i = begin + 1; i < end; ++i) {
      const std::string& l = lines[i];
      continuation = continuation && !l.empty() && (l[0] == ' ' || l[0] == '\t') &&
                     l.find("subnetted") == std::string::npos &&
                     l.find("VRF") == std::string::npos && l.find("Table") == std::string::npos;
    }
    if (!removed && k + 1 < records.size()) {
      if (continuation) {
        Variant v{"deleted", lines, r["table"], prefix, "removed"};
        v.lines.erase(v.lines.begin() + begin, v.lines.begin() + end);
        variants.push_back(v);
        removed = true;
      }
    }
    if (!moved && continuation && first.find(prefix) != std::string::npos) {
      // Before the first route of another table.
      for (size_t other = 0; other < records.size(); ++other) {
        if (records[other]["table"] == r["table"] || other == k) continue;
        if (seen[{records[other]["table"], prefix}] != 0) break;
        auto [otherBegin, otherEnd] = entryLines(records, other, lines.size());
        (void)otherEnd;
        // A table that each line names itself ("... table local", Linux) is
        // entered by no move.
        const std::string otherTable = records[other]["table"];
        if (lines[otherBegin].find("table " + otherTable) != std::string::npos) continue;
        Variant v{"moved",
                  {},
                  r["table"],
                  prefix,
                  "moved to " + records[other]["table"].get<std::string>()};
        for (size_t i = 0; i < lines.size(); ++i) {
          if (i == otherBegin) {
            for (size_t j = begin; j < end; ++j) v.lines.push_back(lines[j]);
          }
          if (i < begin || i >= end) v.lines.push_back(lines[i]);
        }
        variants.push_back(v);
        moved = true;
        break;
      }
    }
  }
  return variants;
}

// Empty when `changes` names exactly what `v` changed; else what it said.
std::string judged(const json& changes, const Variant& v) {
  if (changes.is_null()) return "no report";
  const json& added = changes["added"];
  const json& removed = changes["removed"];
  const json& changed = changes["changed"];
  auto names = [&v](const json& record) {
    return record["table"] == v.table && record["prefix"] == v.prefix;
  };
  bool right = false;
  if (v.expected == "removed") {
    right = added.empty() && changed.empty() && removed.size() == 1 && names(removed[0]);
  } else if (v.expected.rfind("moved to ", 0) == 0) {
    std::string to = v.expected.substr(9);
    // Out of a table it leaves empty, the table is said to be gone.
    bool out = removed.size() == 1 ? names(removed[0]) : removed.empty();
    right = changed.empty() && out && added.size() == 1 && added[0]["table"] == to &&
            added[0]["prefix"] == v.prefix;
  } else {
    right = added.empty() && removed.empty() && changed.size() == 1 && names(changed[0]) &&
            changed[0]["fields"] == json::array({v.expected});
  }
  return right ? "" : changes.dump().substr(0, 600);
}

}  // namespace

TEST(RealCaptures, RouteChangesNameExactlyTheEditedRoute) {
  const fs::path root = TAVIK_CAPTURES_DIR;
  const fs::path truthDir = root / "truth_attrs";
  if (!fs::is_directory(truthDir)) GTEST_SKIP() << "no ground truth at " << truthDir;
  const fs::path work = fs::temp_directory_path() / ("tavik_variants_" + std::to_string(getpid()));
  fs::create_directories(work);
  std::map<std::string, int> made;
  const std::set<std::string> held = heldFolders("records4");
  for (const auto& entry : fs::recursive_directory_iterator(truthDir)) {
    if (entry.path().extension() != ".json") continue;
    if (!held.count(entry.path().parent_path().filename().string())) continue;
    fs::path capture = root / entry.path().parent_path().filename() / entry.path().stem();
    capture += ".txt";
    if (!fs::exists(capture)) continue;
    RunResult listed = runTavik({capture.string(), "--list", "--json"}, ".");
    if (listed.status != 0) continue;
    json records = json::parse(listed.out)["records"];
    json self = routeChanges(capture, capture);
    ASSERT_FALSE(self.is_null()) << capture;
    EXPECT_TRUE(self["added"].empty() && self["removed"].empty() && self["changed"].empty())
        << capture;
    std::vector<std::string> lines = readLines(capture);
    for (const Variant& v : variantsOf(lines, records)) {
      fs::path edited = work / capture.filename();
      writeLines(edited, v.lines);
      EXPECT_EQ(judged(routeChanges(capture, edited), v), "")
          << capture << ": " << v.name << " " << v.table << " " << v.prefix;
      ++made[v.name];
    }
  }
  fs::remove_all(work);
  for (const auto& [name, count] : made) std::printf("%-10s %d captures\n", name.c_str(), count);
  EXPECT_GT(made["metric"], 20);
  EXPECT_GT(made["next hop"], 20);
  EXPECT_GT(made["deleted"], 20);
  EXPECT_GT(made["moved"], 3);
}
