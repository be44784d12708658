// End-to-end runs on captures that hold both families: every report holds
// both, each IPv6 prefix in its canonical text, a prefix contains only
// prefixes of its own family, and --ipv4 / --ipv6 keep one family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/run_tavik.h"

namespace {

const std::string kHeader = "   R1(RIB)   | r2(FRR_RIB)\n";

struct FamilyCase {
  std::vector<std::string> options;
  std::string out;
};

}  // namespace

TEST(Ipv6, EveryReportHoldsBothFamiliesOrTheOneAskedFor) {
  const FamilyCase cases[] = {
      {{"--d", "--m"},
       "\nDiffering routes:\n\n" + kHeader + "2001:db8:0:1::/64  | ..... missing\n\n\n" + kHeader +
           "missing .... |  2001:db8:0:2:1::/80\n\n\nExact matches:\n\n" + kHeader +
           "10.1.0.0/16\n10.9.9.0/24\n2001:db8::/32\n2001:db8:0:2::/64\n\n"},
      {{"--m", "--ipv4"}, "\nExact matches:\n\n" + kHeader + "10.1.0.0/16\n10.9.9.0/24\n\n"},
      {{"--m", "--ipv6"},
       "\nExact matches:\n\n" + kHeader + "2001:db8::/32\n2001:db8:0:2::/64\n\n"},
      {{"--m", "--ipv6", "--ipv4"},
       "\nExact matches:\n\n" + kHeader +
           "10.1.0.0/16\n10.9.9.0/24\n2001:db8::/32\n2001:db8:0:2::/64\n\n"},
      {{"--c"},
       "\nComponent matches:\n\n" + kHeader +
           "2001:db8::/32 | 2001:db8:0:2::/64\n"
           "2001:db8::/32 | 2001:db8:0:2:1::/80\n"
           "2001:db8:0:1::/64 | 2001:db8::/32\n"
           "2001:db8:0:2::/64 | 2001:db8::/32\n"
           "2001:db8:0:2::/64 | 2001:db8:0:2:1::/80\n\n"},
      {{"--c", "--ipv4"}, "\nComponent matches:\n\n" + kHeader + "None found.\n\n"},
      {{"--rc", "--ipv6", "--exit-code", "--d", "--json"},
       "{\"files\": [{\"path\": \"dual_r1.txt\", \"host\": \"R1\", \"format\": \"RIB\", "
       "\"routes\": 3}, {\"path\": \"dual_r2.txt\", \"host\": \"r2\", \"format\": \"FRR_RIB\", "
       "\"routes\": 3}], \"differences\": {\"only_in_first_count\": 1, "
       "\"only_in_second_count\": 1, \"only_in_first\": [\"2001:db8:0:1::/64\"], "
       "\"only_in_second\": [\"2001:db8:0:2:1::/80\"]}}\n"},
  };
  for (const FamilyCase& c : cases) {
    std::vector<std::string> args = {"dual_r1.txt", "dual_r2.txt"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult r = runTavik(args, fixturesDir());
    EXPECT_EQ(r.out, c.out) << testing::PrintToString(c.options);
    EXPECT_EQ(r.err, "") << testing::PrintToString(c.options);
    bool differs = c.options.back() == "--json";
    EXPECT_EQ(r.status, differs ? 2 : 0) << testing::PrintToString(c.options);
  }
  // A list of one capture, one family.
  RunResult list = runTavik({"dual_r1.txt", "--list", "--ipv6"}, fixturesDir());
  EXPECT_EQ(list.out, "2001:db8::/32\n2001:db8:0:1::/64\n2001:db8:0:2::/64\n");
  EXPECT_EQ(list.status, 0);
}

// An IPv4-mapped ("::ffff:10.0.0.0/104") or IPv4-compatible ("::10.0.0.0/104")
// route is an IPv6 route: it contains no IPv4 route, however its text ends.
TEST(Ipv6, MappedAndCompatibleRoutesStayIpv6) {
  RunResult r = runTavik({"mapped_ipv6.txt", "change_before.txt", "--c"}, fixturesDir());
  EXPECT_EQ(r.out, "\nComponent matches:\n\n   R1(RIB)   | core-1(RIB)\nNone found.\n\n");
  EXPECT_EQ(r.status, 0);
}
