#include "input/extract.h"

#include <gtest/gtest.h>

#include "common/masks.h"
#include "input/identify.h"

namespace {

struct ExtractCase {
  const char* name;
  const char* capture;
  const char* format;
  bool components;
  RouteList expected;
};

const char kRib[] =
    "Gateway of last resort is 10.1.1.254 to network 0.0.0.0\n"
    "\n"
    "R     192.168.9.0 [120/1] via 10.1.1.3, 00:00:10, GigabitEthernet0/1\n"
    "S*    0.0.0.0/0 [1/0] via 10.1.1.254\n"
    "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
    "C        10.1.1.0/24 is directly connected, GigabitEthernet0/1\n"
    "L        10.1.1.1/32 is directly connected, GigabitEthernet0/1\n"
    "      172.16.0.0/24 is subnetted, 2 subnets\n"
    "O        172.16.1.0 [110/2] via 10.1.1.2, 00:01:02, GigabitEthernet0/1\n"
    "O        172.16.2.0 [110/2] via 10.1.1.2, 00:01:02, GigabitEthernet0/1\n"
    "                   [110/2] via 10.1.1.3, 00:01:02, GigabitEthernet0/2\n"
    "R     192.168.5.0 [120/1] via 10.1.1.3, 00:00:10, GigabitEthernet0/1\n"
    "O E2     10.20.0.0/16 [110/20] via 10.1.2.2, 00:09:12, GigabitEthernet0/2\n"
    "O E1     10.30.0.0/16 [110/20] via 10.1.2.2, 00:09:12, GigabitEthernet0/2\n";

const char kBgp[] =
    "     Network          Next Hop            Metric LocPrf Weight Path\n"
    " *>i  10.0.0.0         10.1.1.2                 0    100      0 i\n"
    " * i                   10.1.1.3                 0    100      0 i\n"
    " *>i  172.16.0.0       10.1.1.2                 0    100      0 i\n"
    " *>i  192.168.1.0      10.1.1.2                 0    100      0 i\n"
    " *>i  10.1.6.0/24      10.1.1.2                 0    100      0 i\n"
    " *>i  0.0.0.0          10.1.1.2                 0    100      0 i\n"
    " *>i  127.0.0.0        10.1.1.2                 0    100      0 i\n"
    " *>i  224.1.1.0        10.1.1.2                 0    100      0 i\n"
    " *>i  240.1.1.0        10.1.1.2                 0    100      0 i\n"
    " *>i  300.1.1.0        10.1.1.2                 0    100      0 i\n"
    " *>i  0.0.0.0/8        10.1.1.2                 0    100      0 i\n"
    " * i 10.9.9.0         10.1.1.3                 0    100      0 i\n";

const char kNxosOspf[] =
    "    Link connected to: a Stub Network\n"
    "     (Link ID) Network/Subnet Number: 10.1.5.0\n"
    "     (Link Data) Network Mask: 255.255.255.0\n"
    "      Number of TOS metrics: 0\n"
    "     (Link ID) Network/Subnet Number: 10.1.6.0\n"
    "      Number of TOS metrics: 0\n"
    "     (Link ID) Network/Subnet Number: 10.1.7.0\n"
    "     (Link Data) Network Mask: 255.0.255.0\n"
    "     (Link ID) Network/Subnet Number: 0.0.0.0\n"
    "     (Link Data) Network Mask: 0.0.0.0\n"
    "     (Link ID) Network/Subnet Number: 10.1.8.0\n"
    "     (Link Data) Network Mask: 255.255.0.0\n"
    "     (Link ID) Network/Subnet Number: 10.1.9.0\n";

const char kJrib[] =
    "inet.0: 12 destinations, 12 routes (12 active, 0 holddown, 0 hidden)\n"
    "+ = Active Route, - = Last Active, * = Both\n"
    "\n"
    "0.0.0.0/0          *[Static/5] 2w1d 03:04:05\n"
    "10.1.7.0/24        *[Direct/0] 2w1d 03:04:05\n"
    "10.1.7.1/32        *[Local/0] 2w1d 03:04:05\n"
    "                      Local via ge-0/0/0.0\n"
    "10.1.9.0/24        *[OSPF/10] 00:10:11, metric 2\n"
    "10.1.9.0/24        *[OSPF/10] 00:10:11, metric 2\n";

const ExtractCase kCases[] = {
    {"rib",
     kRib,
     "RIB",
     false,
     {"192.168.9.0", "0.0.0.0/0", "10.1.1.0/24", "10.1.1.1/32", "172.16.1.0/24", "172.16.2.0/24",
      "192.168.5.0/24", "10.20.0.0/16", "10.30.0.0/16"}},
    {"rib components",
     kRib,
     "RIB",
     true,
     {"192.168.9.0", "10.1.1.0/24", "10.1.1.1/32", "172.16.1.0/24", "172.16.2.0/24",
      "192.168.5.0/24", "10.20.0.0/16", "10.30.0.0/16"}},
    {"bgp",
     kBgp,
     "BGP",
     false,
     {"10.0.0.0/8", "172.16.0.0/16", "192.168.1.0/24", "10.1.6.0/24", "0.0.0.0/0", "224.1.1.0/28",
      "240.1.1.0/30", "0.0.0.0/0", "10.9.9.0/8"}},
    {"bgp components",
     kBgp,
     "BGP",
     true,
     {"10.0.0.0/8", "172.16.0.0/16", "192.168.1.0/24", "10.1.6.0/24", "224.1.1.0/28",
      "240.1.1.0/30", "10.9.9.0/8"}},
    {"nxos ospf",
     kNxosOspf,
     "NXOS_OSPF",
     false,
     {"10.1.5.0/24", "10.1.6.0/", "10.1.7.0/", "0.0.0.0/0", "10.1.8.0/16"}},
    {"nxos ospf components",
     kNxosOspf,
     "NXOS_OSPF",
     true,
     {"10.1.5.0/24", "10.1.6.0/", "10.1.7.0/", "10.1.8.0/16"}},
    {"jrib",
     kJrib,
     "JRIB",
     false,
     {"0.0.0.0/0", "10.1.7.0/24", "10.1.7.1/32", "10.1.9.0/24", "10.1.9.0/24"}},
    {"jrib components",
     kJrib,
     "JRIB",
     true,
     {"10.1.7.0/24", "10.1.7.1/32", "10.1.9.0/24", "10.1.9.0/24"}},
    {"eigrp",
     "P 10.1.1.0/24, 1 successors, FD is 28160\nP 0.0.0.0/0, 1 successors, FD is 1\n",
     "EIGRP",
     true,
     {"10.1.1.0/24"}},
    {"ospf rib",
     "*>  10.1.1.0/24, Intra, cost 1, area 0\n*   010.1.2.0/99, Inter, cost 3\n",
     "OSPF",
     false,
     {"10.1.1.0/24", "010.1.2.0/99"}},
    {"nxos rib",
     "10.1.4.0/24, ubest/mbest: 1/0\n    *via 10.1.1.3, Eth1/2\n",
     "NXOS_RIB",
     false,
     {"10.1.4.0/24"}},
    // The active BGP route and the inactive OSPF one are read by the Junos
    // layouts, after the tag's own pattern.
    {"jbgp",
     "10.1.8.0/24        [BGP/170] 1d\n10.1.9.0/24        *[BGP/170] 1d\n",
     "JBGP",
     false,
     {"10.1.8.0/24", "10.1.9.0/24"}},
    {"jospf",
     "10.1.9.0/24        *[OSPF/10] 00:10:11\n10.1.8.0/24        [OSPF/10]\n",
     "JOSPF",
     false,
     {"10.1.9.0/24", "10.1.8.0/24"}},
    {"unknown tag", kJrib, "NONE", false, {}},
};

}  // namespace

TEST(ExtractRoutes, FollowsTheRuleOfEachFormat) {
  for (const ExtractCase& c : kCases) {
    InputLines lines;
    lines.assign(c.capture);
    RouteList routes;
    EXPECT_EQ(vdExtractRoutes(lines, c.format, RouteFilter{c.components}, &routes),
              !c.expected.empty())
        << c.name;
    EXPECT_EQ(routes, c.expected) << c.name;
  }
}

TEST(ExtractRoutes, SubnetLengthHoldsUntilTheNextHeaderOnly) {
  InputLines lines;
  lines.assign(
      "      10.0.0.0/16 is subnetted, 1 subnets\n"
      "O        10.1.0.0 [110/2] via 10.9.9.9\n"
      "      172.16.0.0/24 is subnetted, 1 subnets\n"
      "O        172.16.1.0 [110/2] via 10.9.9.9\n"
      "R     192.168.5.0 [120/1] via 10.9.9.9\n");
  RouteList routes;
  ASSERT_TRUE(vdExtractRoutes(lines, "RIB", RouteFilter{}, &routes));
  EXPECT_EQ(routes, (RouteList{"10.1.0.0/16", "172.16.1.0/24", "192.168.5.0/24"}));
}

TEST(MaskAndClassfulTables, MapTheirTexts) {
  EXPECT_EQ(strMask2Prefix("0.0.0.0"), "0");
  EXPECT_EQ(strMask2Prefix("128.0.0.0"), "1");
  EXPECT_EQ(strMask2Prefix("255.255.255.0"), "24");
  EXPECT_EQ(strMask2Prefix("255.255.255.252"), "30");
  EXPECT_EQ(strMask2Prefix("255.255.255.255"), "32");
  EXPECT_EQ(strMask2Prefix("255.255.255.000"), "");
  EXPECT_EQ(strMask2Prefix("255.0.255.0"), "");
  EXPECT_EQ(strMask2Prefix(""), "");
  for (const char* text : {"255.255.255.00", "255.255.255.0 ", "256.0.0.0", "255.255.255",
                           "255.255.255.0.0", "+255.0.0.0", "255..255.0", "1255.0.0.0"}) {
    EXPECT_EQ(strMask2Prefix(text), "") << text;
  }
  for (size_t n = 0; n < maskTexts().size(); ++n) {
    EXPECT_EQ(strMask2Prefix(maskTexts()[n]), std::to_string(n));
  }
  const std::pair<const char*, const char*> classful[] = {
      {"0.1.0.0", "/8"},      {"126.0.0.0", "/8"},  {"127.0.0.0", "Error"},
      {"128.0.0.0", "/16"},   {"191.1.0.0", "/16"}, {"192.0.0.0", "/24"},
      {"223.1.1.0", "/24"},   {"224.0.0.0", "/28"}, {"239.0.0.0", "/28"},
      {"240.0.0.0", "/30"},   {"255.0.0.0", "/30"}, {"256.0.0.0", "Error"},
      {"999.0.0.0", "Error"}, {"010.0.0.0", "/8"},  {"99999999999999999999.1", "Error"}};
  for (const auto& [network, length] : classful) {
    EXPECT_EQ(strClassfulPrefix(network), length) << network;
  }
}

TEST(IdentifySource, FirstMatchingLineAndPatternDecide) {
  using namespace std::string_view_literals;
  const std::pair<std::string_view, const char*> cases[] = {
      {"P 10.1.1.0/24, 1 successors, FD is 28160", "EIGRP"},
      {"P  10.1.1.0/24, 1 successors, FD is 28160", "EIGRP"},
      {"O IA     10.1.3.0/24 [110/3] via 10.1.1.2, 00:01:02, GigabitEthernet0/1", "RIB"},
      {"O E2     10.1.3.0/24 [110/20] via 10.1.1.2", "RIB"},
      {"10.1.4.0/24, ubest/mbest: 1/0", "NXOS_RIB"},
      {"     (Link ID) Network/Subnet Number: 10.1.5.0", "NXOS_OSPF"},
      // The nine patterns do not take a blank after the network: the layout
      // of IOS router links does.
      {"     (Link ID) Network/Subnet Number: 10.1.5.0 ", "OSPF_DB"},
      {" *>i  10.1.6.0/24      10.1.1.2                 0    100      0 i", "BGP"},
      {" *>   10.1.6.0/24      0.0.0.0                  0         32768 i", "BGP"},
      {"0.0.0.0/0          *[Static/5] 2w1d 03:04:05\n10.1.7.0/24        *[Direct/0] 2w1d", "JRIB"},
      {"10.1.8.0/24        [BGP/170] 1d 02:03:04, localpref 100", "JBGP"},
      {"10.1.8.0/24        *[BGP/170] 1d 02:03:04, localpref 100", "JBGP"},
      {"10.1.9.0/24        *[OSPF/10] 00:10:11, metric 2\n10.1.7.0/24        *[Direct/0]", "JOSPF"},
      {"*>  10.1.1.0/24, Intra, cost 1, area 0", "OSPF"},
      {"P 10.1.1.0/24, 1 successors, fd is 28160", ""},
      {"R1#show ip route\n\nS*    0.0.0.0/0 [1/0]\nP 10.1.1.0/24, 1 successors, FD is 1", "RIB"},
      {"", ""},
      {"O\0 \0 \0 \0 \0 \0 \0 \0001\0.\0001\0.\0001\0.\0000\0/\0002\0004\0"sv, ""},
  };
  for (const auto& [capture, expected] : cases) {
    InputLines lines;
    lines.assign(capture);
    SourceFormat format = "kept";
    EXPECT_EQ(vdIDsource(lines, &format), *expected != '\0') << capture;
    EXPECT_EQ(format, *expected ? expected : "kept") << capture;
  }
}

TEST(ExtractRoutes, NotesTheLinesThatLookLikeRoutesAndGaveNone) {
  InputLines lines;
  lines.assign(
      "BGP routing table information for VRF default\n"
      "Router identifier 10.9.9.9, local AS number 65001\n"
      "       Network             Next Hop         Metric  LocPref Weight Path\n"
      " * >   10.16.0.0/20        10.1.1.1         0       450     0       65002 i\n"
      " *     10.16.0.0/20        10.1.1.2         0       350     0       65003 i\n"
      " * >   10.17.0.0/20        10.1.1.1         0       450     0       65002 i\n"
      " note  10.18.0.0/20 left out\n"
      "R9#show running-config\n"
      "ip route 10.19.0.0 255.255.0.0 10.1.1.1\n");
  SourceFormat format;
  ASSERT_TRUE(vdIDsource(lines, &format));
  RouteList routes;
  std::vector<UnreadLine> unread;
  ASSERT_TRUE(vdExtractRoutes(lines, format, RouteFilter{}, &routes, nullptr, &unread));
  EXPECT_EQ(routes, (RouteList{"10.16.0.0/20", "10.17.0.0/20"}));
  ASSERT_EQ(unread.size(), 3U);
  const std::pair<size_t, UnreadReason> expected[] = {
      {5, UnreadReason::kFurtherPath},
      {7, UnreadReason::kUnknown},
      {9, UnreadReason::kNotTableLine},
  };
  for (size_t i = 0; i < unread.size(); ++i) {
    EXPECT_EQ(unread[i].line, expected[i].first);
    EXPECT_EQ(unread[i].reason, expected[i].second) << unread[i].text;
  }
}

// A dotted mask after a route table's network is its length (ASA, old IOS);
// a mask that is not contiguous makes no route, and the line is noted.
TEST(ExtractRoutes, ADottedMaskGivesTheLength) {
  InputLines lines;
  lines.assign(
      "S*       0.0.0.0 0.0.0.0 [1/0] via 192.2.0.1, outside\n"
      "C        10.10.1.1 255.255.0.0 is directly connected, _internal_loopback\n"
      "O E2     10.20.58.64 255.255.255.192\n"
      "            [110/11] via 172.20.192.3, 3w6d, wan1\n"
      "SI       10.121.0.0 255.0.0.0 [1/0] is directly connected, gig3\n"
      "S        10.30.0.0 255.0.255.0 [1/0] via 10.1.1.1, outside\n"
      "C        10.40.0.0 is directly connected, inside\n");
  SourceFormat format;
  ASSERT_TRUE(vdIDsource(lines, &format));
  EXPECT_EQ(format, "RIB");
  RouteList routes;
  std::vector<UnreadLine> unread;
  ASSERT_TRUE(vdExtractRoutes(lines, format, RouteFilter{}, &routes, nullptr, &unread));
  EXPECT_EQ(routes, (RouteList{"0.0.0.0/0", "10.10.1.1/16", "10.20.58.64/26", "10.121.0.0/8",
                               "10.40.0.0"}));
  ASSERT_EQ(unread.size(), 1U);
  EXPECT_EQ(unread[0].line, 6U);
  EXPECT_EQ(unread[0].reason, UnreadReason::kInvalidPrefix);
}
