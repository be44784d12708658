// The route-line and prompt patterns must match exactly as ECMAScript matches
// their plain forms. std::regex (ECMAScript grammar) is the reference here,
// on short random lines made of the pieces these patterns care about.
#include "input/patterns.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "common/ipv6.h"
#include "input/hostname.h"
#include "input/identify.h"
#include "input/layouts.h"
#include "input/line_traits.h"
#include "input/render.h"

namespace {

const std::vector<std::string> kPieces = {" ",
                                          "  ",
                                          "   ",
                                          "\t",
                                          "\r",
                                          "*",
                                          ">",
                                          "r",
                                          "i",
                                          "x",
                                          "O",
                                          "C",
                                          "P",
                                          "E2",
                                          "E1",
                                          "IA",
                                          "N1",
                                          "%",
                                          "+",
                                          "10.1.1.0",
                                          "0.0.0.0",
                                          "300.1.2.3",
                                          "1.2.3",
                                          "/24",
                                          "/8",
                                          "/",
                                          ".",
                                          "1",
                                          "#",
                                          "@",
                                          "-",
                                          "(",
                                          ")",
                                          "R1",
                                          "ab",
                                          "_",
                                          "\xe9",
                                          ",",
                                          "FD is",
                                          "cost",
                                          "ubest/mbest:",
                                          "is",
                                          "subnetted,",
                                          "variably",
                                          "2",
                                          "subnets",
                                          "[BGP",
                                          "*[OSPF",
                                          "*[Direct",
                                          "(Link ID)",
                                          " Network/Subnet Number:",
                                          "(Link Data)",
                                          " Network Mask:",
                                          "255.255.255.0",
                                          ":",
                                          "::",
                                          "2001:db8:",
                                          "fe80::1",
                                          "ABCD:",
                                          "12345",
                                          "/64"};

std::string randomLine(std::mt19937& gen) {
  std::uniform_int_distribution<size_t> count(0, 9);
  std::uniform_int_distribution<size_t> piece(0, kPieces.size() - 1);
  std::string line;
  for (size_t n = count(gen); n > 0; --n) line += kPieces[piece(gen)];
  return line;
}

// A known line with up to three random edits: near misses and near matches.
std::string mutatedLine(std::mt19937& gen, const std::vector<std::string>& known) {
  std::string line = known[std::uniform_int_distribution<size_t>(0, known.size() - 1)(gen)];
  for (int edits = std::uniform_int_distribution<int>(0, 3)(gen); edits > 0; --edits) {
    size_t at = std::uniform_int_distribution<size_t>(0, line.size())(gen);
    switch (std::uniform_int_distribution<int>(0, 2)(gen)) {
      case 0:
        line.insert(at, kPieces[std::uniform_int_distribution<size_t>(0, kPieces.size() - 1)(gen)]);
        break;
      case 1:
        line.erase(at, std::uniform_int_distribution<size_t>(1, 3)(gen));
        break;
      default:
        if (at < line.size()) line[at] = std::string_view(" \t\r*.1/")[at % 7];
    }
  }
  return line;
}

struct Case {
  const char* name;
  const Regex* ours;
  const char* plain;
  std::vector<int> groups;
  std::vector<std::string> samples;  // matching lines to mutate
};

// Lines that the random pieces rarely assemble.
const std::vector<std::string> kKnownLines = {
    "P 10.1.1.0/24, 1 successors, FD is 28160",
    "O IA     10.1.3.0/24 [110/3] via 10.1.1.2",
    "O E2     10.1.3.0/24 [110/20] via 10.1.1.2",
    "S*    0.0.0.0/0 [1/0] via 10.1.1.254",
    "O        172.16.1.0 [110/2] via 10.1.1.2",
    "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
    " * i                   10.1.1.3                 0    100      0 i",
    " *>i  10.0.0.0         10.1.1.2                 0    100      0 i",
    "     (Link ID) Network/Subnet Number: 10.1.5.0",
    "     (Link Data) Network Mask: 255.255.255.0",
    "10.1.8.0/24        [BGP/170] 1d 02:03:04, localpref 100",
    "R1#show ip route",
    "  core-1#show ip bgp",
    "admin@edge-02>show route",
    "--#--ab",
    "(-)#",
    "-(#x",
    "router.lab#",
    "a-b(c)#",
    "OE2 2001:DB8:5::/64 [110/20]",
    "     via FE80::1, GigabitEthernet0/0",
    " *>  2000:363:8000::/35",
    "                      2001:db8::1         0             0 6939 1000 i",
    "B>*2064:100::3/128 [20/0] via fc00::6, PortChannel0005, 1d11h34m",
    "2001:db8:1::/127   *[BGP/170] 2d 04:05:35, MED 0, localpref 100",
    "2001:db8:cdc9:144::/64, ubest/mbest: 1/0"};

// Returns whether the line matched, after checking that both forms agree.
bool expectSame(const Case& c, const std::regex& reference, const std::string& line) {
  std::smatch expected;
  bool found = std::regex_search(line, expected, reference);
  Match m;
  EXPECT_EQ(finds(*c.ours, line, &m), found) << c.name << " on \"" << line << "\"";
  if (!found) return false;
  for (int g : c.groups) {
    EXPECT_EQ(std::string(m.group(g)), expected[g].str())
        << c.name << " group " << g << " on \"" << line << "\"";
  }
  return true;
}

}  // namespace

TEST(RoutePatterns, MatchAsTheirPlainEcmaScriptForms) {
  const RoutePatterns& rx = routePatterns;
  const Case cases[] = {
      {"rxRIB",
       &rx.rxRIB,
       R"(^[LCSRMBDOmniUHGgoPlap](\s+|\*)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)?\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?)",
       {0, 2, 3, 5},
       {"O IA     10.1.3.0/24 [110/3]", "O        172.16.1.0 [110/2]", "S*    0.0.0.0/0 [1/0]"}},
      {"rxNXOS_Mask",
       &rx.rxNXOS_Mask,
       R"(\s+\(Link Data\)\s+Network Mask:\s+((\d{1,3}\.){3}\d{1,3})$)",
       {0, 1},
       {"     (Link Data) Network Mask: 255.255.255.0", " \t (Link Data)  Network Mask:  1.2.3.4"}},
      {"rxSubnetted",
       &rx.rxSubnetted,
       R"(\s+(\d{1,3}\.){3}\d{1,3}(\/\d{1,2})\s+is\s+(variably\s+)?subnetted,\s+\d+\s+subnet)",
       {0, 2},
       {"      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks",
        "  172.16.0.0/24 is subnetted, 12 subnets"}},
      {"rxBGP",
       &rx.rxBGP,
       R"((\*|r)(>|\s+)[imbfxact]\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?)",
       {0, 2, 3, 5},
       {" * i                   10.1.1.3  0 i", " *>i  10.0.0.0         10.1.1.2",
        "r> b 1.2.3.4/5"}},
      {"rxEIGRP",
       &rx.rxEIGRP,
       R"(^[PAUQRrs]\s+((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+FD is)",
       {1},
       {"P 10.1.1.0/24, 1 successors, FD is 28160", "r  1.2.3.4/32, FD is 5"}},
      {"rxNXOS_OSPF",
       &rx.rxNXOS_OSPF,
       R"(\(Link ID\) Network/Subnet Number:\s+((\d{1,3}\.){3}\d{1,3})$)",
       {1},
       {"     (Link ID) Network/Subnet Number: 10.1.5.0",
        "(Link ID) Network/Subnet Number:\t1.1.1.1"}},
  };
  std::mt19937 gen(20261216);
  for (const Case& c : cases) {
    std::regex reference(c.plain);
    int matched = 0;
    for (const std::string& line : kKnownLines) matched += expectSame(c, reference, line);
    for (int i = 0; i < 5000; ++i) {
      matched += expectSame(c, reference, randomLine(gen));
      matched += expectSame(c, reference, mutatedLine(gen, c.samples));
    }
    EXPECT_GT(matched, 100) << c.name << " was hardly exercised";
  }
}

TEST(HostPrompt, MatchesAsItsPlainEcmaScriptForms) {
  std::regex hostPrompt(R"(^\W*((\w|-|\(|\))+)#)");
  std::regex userHostPrompt(R"(^\W*\w+@((\w|-|\(|\))+)(>|#))");
  std::mt19937 gen(7);
  std::vector<std::string> lines = kKnownLines;
  for (int i = 0; i < 20000; ++i) {
    lines.push_back(randomLine(gen));
    lines.push_back(mutatedLine(gen, kKnownLines));
  }
  for (const std::string& line : lines) {
    // As the line stands, or else as a terminal shows it.
    std::string rendered;
    std::smatch m;
    std::string expected = kHostNotFound;
    if (std::regex_search(line, m, hostPrompt) || std::regex_search(line, m, userHostPrompt) ||
        (renderLine(line, &rendered) && (std::regex_search(rendered, m, hostPrompt) ||
                                         std::regex_search(rendered, m, userHostPrompt)))) {
      expected = m[1].str();
    }
    InputLines input;
    input.assign(line);
    std::string host;
    blGetHostname(input, &host);
    // Where neither form finds a host, another vendor's prompt may give one
    // (hostname_test.cpp): a text of the line.
    if (expected == kHostNotFound && host != kHostNotFound) {
      ASSERT_TRUE(line.find(host) != std::string::npos || rendered.find(host) != std::string::npos)
          << "on \"" << line << "\"";
      continue;
    }
    ASSERT_EQ(host, expected) << "on \"" << line << "\"";
  }
}

namespace {

// The known lines, then 20,000 random and 20,000 mutated ones.
std::vector<std::string> sampleLines(unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<std::string> lines = kKnownLines;
  for (int i = 0; i < 20000; ++i) {
    lines.push_back(randomLine(gen));
    lines.push_back(mutatedLine(gen, kKnownLines));
  }
  return lines;
}

}  // namespace

// Identification skips patterns by a line's first character and by a
// character every match holds; the tag must be the one that trying every
// pattern in order gives.
TEST(IdentifySource, QuickTestsChangeNoTag) {
  const RoutePatterns& rx = routePatterns;
  const std::pair<const Regex*, const char*> nine[] = {
      {&rx.rxEIGRP, "EIGRP"},       {&rx.rxOSPF, "OSPF"},           {&rx.rxRIB, "RIB"},
      {&rx.rxNXOS_RIB, "NXOS_RIB"}, {&rx.rxNXOS_OSPF, "NXOS_OSPF"}, {&rx.rxBGP, "BGP"},
      {&rx.rxJRIB, "JRIB"},         {&rx.rxJBGP, "JBGP"},           {&rx.rxJOSPF, "JOSPF"},
  };
  std::vector<std::string> lines = sampleLines(17);
  int tagged = 0;
  for (const std::string& line : lines) {
    const char* expected = nullptr;
    for (const auto& [pattern, tag] : nine) {
      if (finds(*pattern, line)) {
        expected = tag;
        break;
      }
    }
    if (expected == nullptr) continue;
    ++tagged;
    InputLines input;
    input.assign(line);
    SourceFormat format;
    ASSERT_TRUE(vdIDsource(input, &format)) << line;
    ASSERT_EQ(format, expected) << line;
  }
  EXPECT_GT(tagged, 1000);
}

// The one-pass traits of a line and the quick test of rxBGP built on them
// must agree with plain searches: a quick test that turns a matching line
// away would lose its route.
TEST(QuickTests, AgreeWithPlainSearches) {
  const Regex kIpv6Groups(R"(::|[0-9A-Fa-f]{1,4}(?::[0-9A-Fa-f]{1,4}){3})");
  int bgp = 0;
  int ipv6 = 0;
  for (const std::string& line : sampleLines(23)) {
    LineTraits traits(line);
    auto holds = [&](char c) { return line.find(c) != std::string::npos; };
    size_t first = line.find_first_not_of(" \t");
    ASSERT_EQ(traits.first(), first == std::string::npos ? '\0' : line[first]) << line;
    ASSERT_EQ(traits.hasDot(), holds('.')) << line;
    ASSERT_EQ(traits.hasSlash(), holds('/')) << line;
    ASSERT_EQ(traits.hasColon(), holds(':')) << line;
    ASSERT_EQ(traits.hasParenthesis(), holds('(')) << line;
    ASSERT_EQ(holdsIpv6Groups(line), finds(kIpv6Groups, line)) << line;
    for (const Layout& row : layouts()) {
      // Rows of host routes need no slash (matchesLayout passes them by).
      if (!row.ipv6 || row.unprintedLength == UnprintedLength::kHost || !finds(row.pattern, line)) {
        continue;
      }
      ++ipv6;
      ASSERT_TRUE(traits.mayHoldIpv6Prefix()) << line;
    }
    if (!finds(routePatterns.rxBGP, line)) continue;
    ++bgp;
    ASSERT_TRUE(mayHoldBgpStatus(line)) << line;
  }
  EXPECT_GT(bgp, 500);
  EXPECT_GT(ipv6, 500);
}
