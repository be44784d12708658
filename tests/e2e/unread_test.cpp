// --unread lists the lines that look like routes and gave none, each with the
// reason when one is known, after the reports and as each file's "skipped"
// array under --json; the reports themselves stay as they were.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "e2e/run_tavik.h"

namespace {

const std::string kListing =
    "\nLines of unread_log.txt that look like routes and gave none: 3\n"
    "11:    route 10.3.0.0/16 was here\n"
    "15: C   2001:DB8::1::/64 [0/0]  (not a valid prefix)\n"
    "18: ip route 192.168.0.0 255.255.0.0 10.1.1.2  (not a table line)\n";

}  // namespace

TEST(Unread, ListsLinesThatLookLikeRoutesWithTheirReasons) {
  RunResult alone = runTavik({"unread_log.txt", "--unread"}, fixturesDir());
  RunResult count = runTavik({"unread_log.txt", "--rc"}, fixturesDir());
  EXPECT_EQ(alone.out, count.out + kListing);
  EXPECT_EQ(alone.status, 0);

  // Two files: the reports as without the word, then each file's listing.
  RunResult plain = runTavik({"unread_log.txt", "dual_r1.txt", "--d"}, fixturesDir());
  RunResult listed = runTavik({"unread_log.txt", "dual_r1.txt", "--d", "--Unread"}, fixturesDir());
  EXPECT_EQ(listed.out, plain.out.substr(0, plain.out.size() - 1) + kListing +
                            "\nLines of dual_r1.txt that look like routes and gave none: 0\n\n");

  RunResult json = runTavik({"unread_log.txt", "--list", "--json", "-unread"}, fixturesDir());
  ASSERT_EQ(json.status, 0) << json.err;
  nlohmann::json skipped = nlohmann::json::parse(json.out)["files"][0]["skipped"];
  EXPECT_EQ(skipped, nlohmann::json::parse(R"([
      {"line": 11, "text": "   route 10.3.0.0/16 was here", "reason": null},
      {"line": 15, "text": "C   2001:DB8::1::/64 [0/0]", "reason": "not a valid prefix"},
      {"line": 18, "text": "ip route 192.168.0.0 255.255.0.0 10.1.1.2",
       "reason": "not a table line"}])"));
  // A capture that gives no route says so, then lists its unread lines.
  RunResult none = runTavik({"unread_none.txt", "--ipv6", "--unread"}, fixturesDir());
  EXPECT_EQ(none.out,
            "No routes were found in unread_none.txt\n"
            "\nLines of unread_none.txt that look like routes and gave none: 1\n"
            "3:    route 10.3.0.0/16 was here\n");
  EXPECT_EQ(none.status, 1);

  // Without the word, no file holds the key.
  RunResult quiet = runTavik({"unread_log.txt", "--list", "--json"}, fixturesDir());
  EXPECT_FALSE(nlohmann::json::parse(quiet.out)["files"][0].contains("skipped"));
}
