// The page and the Markdown that --report= writes: their counts are the JSON
// report's, their texts escaped, and the page, opened in a real browser,
// shows every device and change and fetches nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class Page : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavik_page_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The fleet fixture's report written to `name` here; its JSON document.
  json writeFleet(const std::string& name) {
    RunResult r = runTavik({"fleet/before", "fleet/after", "--route-changes", "--json",
                            "--report=" + (dir_ / name).string()},
                           fixturesDir());
    EXPECT_EQ(r.status, 1);
    return json::parse(r.out);
  }
  fs::path dir_;
};

// The DOM of `page` after its scripts ran in headless Chromium, and the
// addresses of every request the browser made while it did, in `requests`.
std::string renderedDom(const fs::path& page, const fs::path& work,
                        std::vector<std::string>* requests) {
  fs::path netLog = work / "netlog.json";
  std::string command =
      "chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--user-data-dir='" +
      (work / "profile").string() + "' --log-net-log='" + netLog.string() +
      "' --dump-dom 'file://" + page.string() + "' 2>/dev/null";
  RunResult r = runShell(command, work.string());
  EXPECT_EQ(r.status, 0) << r.err;
  json log = json::parse(readText(netLog), nullptr, false);
  if (!log.is_discarded()) {
    for (const json& event : log["events"]) {
      if (event.contains("params") && event["params"].contains("url")) {
        requests->push_back(event["params"]["url"]);
      }
    }
  }
  return r.out;
}

bool haveChromium() {
  return runShell("command -v chromium", "/").status == 0;
}

}  // namespace

TEST_F(Page, OpensInABrowserWithEveryDeviceAndChangeAndFetchesNothing) {
  if (!haveChromium()) {
    if (std::getenv("CI") != nullptr) FAIL() << "chromium is not installed";
    GTEST_SKIP() << "chromium is not installed";
  }
  json report = writeFleet("fleet.html");
  std::vector<std::string> requests;
  std::string dom = renderedDom(dir_ / "fleet.html", dir_, &requests);
  // Every device's row, with the JSON report's counts.
  for (const json& device : report["devices"]) {
    std::string name = device["device"];
    size_t counts[3] = {0, 0, 0};
    if (!device["route_changes"].is_null()) {
      const char* keys[] = {"added", "removed", "changed"};
      for (const json& table : device["route_changes"]["tables"]) {
        for (size_t k = 0; k < 3; ++k) counts[k] += table[keys[k]].get<size_t>();
      }
    }
    std::string row = "<tr class=\"device-row\" data-device=\"" + name + "\" data-added=\"" +
                      std::to_string(counts[0]) + "\" data-removed=\"" + std::to_string(counts[1]) +
                      "\" data-changed=\"" + std::to_string(counts[2]) + "\"";
    EXPECT_NE(dom.find(row), std::string::npos) << row;
  }
  EXPECT_TRUE(
      std::regex_search(dom, std::regex("<tr class=\"route removed\"><td class=\"mark\">"
                                        "[^<]+</td><td class=\"prefix\">10\\.2\\.1\\.0/24<")))
      << dom;
  // The scripts ran: the filter box is shown.
  EXPECT_NE(dom.find("<input id=\"filter\" type=\"search\""), std::string::npos);
  EXPECT_EQ(dom.find("<input id=\"filter\" type=\"search\" placeholder=\"Filter: prefix, next "
                     "hop, table\" aria-label=\"Filter\" hidden"),
            std::string::npos);
  // Nothing is fetched by the page: the browser's own requests aside, none
  // leaves the file.
  for (const std::string& url : requests) {
    bool browsers = std::regex_search(url, std::regex("^https?://[a-z0-9.-]*(google|gstatic|"
                                                      "googleapis)\\.com/"));
    EXPECT_TRUE(url.rfind("file://", 0) == 0 || url.rfind("data:", 0) == 0 || browsers) << url;
  }
  std::string page = readText(dir_ / "fleet.html");
  EXPECT_FALSE(std::regex_search(page, std::regex("(src|href)=|url\\(|https?:|fetch\\(")));
}

TEST_F(Page, TextIsEscapedAndMarkdownHoldsTheSummary) {
  fs::create_directories(dir_ / "before");
  fs::create_directories(dir_ / "after");
  const std::string name = "r<1>&\"x";
  std::ofstream(dir_ / "before" / (name + ".txt"))
      << "S        10.1.0.0/16 [1/0] via 10.9.9.1\nS        10.2.0.0/16 [1/0] via 10.9.9.1\n";
  std::ofstream(dir_ / "after" / (name + ".txt")) << "S        10.1.0.0/16 [1/0] via 10.9.9.1\n";
  for (const char* file : {"p.html", "p.md"}) {
    RunResult r = runTavik({"before", "after", "--route-changes", std::string("--report=") + file},
                           dir_.string());
    EXPECT_EQ(r.status, 0) << r.err;
  }
  std::string html = readText(dir_ / "p.html");
  EXPECT_NE(html.find("data-device=\"r&lt;1&gt;&amp;&quot;x\""), std::string::npos);
  EXPECT_EQ(html.find(name), std::string::npos);
  std::string markdown = readText(dir_ / "p.md");
  EXPECT_NE(markdown.find("| r\\<1>\\&\"x | 1 + 1 | 1 | 0 | 1 | 0 | 1 |\n"), std::string::npos)
      << markdown;
  EXPECT_NE(markdown.find("- **-** 10.2.0.0/16 static \\[1/0\\] via 10.9.9.1 (line 2)\n"),
            std::string::npos)
      << markdown;
  // A pair of captures is a fleet of one device.
  RunResult pair = runTavik({"change_before.txt", "change_after.txt", "--route-changes",
                             "--report=" + (dir_ / "pair.md").string()},
                            fixturesDir());
  EXPECT_EQ(pair.status, 0);
  EXPECT_NE(readText(dir_ / "pair.md").find("| core-1 | 1 + 1 | 4 | 2 | 2 | 2 | 2 |\n"),
            std::string::npos);
  // The other reports of a pair are on the page too.
  pair = runTavik(
      {"r1_rib.txt", "edge02_jrib.txt", "--d", "--m", "--report=" + (dir_ / "other.md").string()},
      fixturesDir());
  EXPECT_EQ(pair.status, 0);
  std::string other = readText(dir_ / "other.md");
  EXPECT_NE(other.find("## Only in edge02\\_jrib.txt (3)\n\n- 10.1.7.0/24\n"), std::string::npos)
      << other;
  EXPECT_NE(other.find("## In both (1)\n\n- 0.0.0.0/0\n"), std::string::npos) << other;
  // One file makes no page.
  EXPECT_EQ(runTavik({"r1_rib.txt", "--rc", "--report=one.md"}, fixturesDir()).status, 1);
  // Any other extension is refused before anything is read.
  RunResult refused =
      runTavik({"before", "after", "--route-changes", "--report=p.pdf"}, dir_.string());
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("must end in .html (a page) or .md"), std::string::npos);
}
