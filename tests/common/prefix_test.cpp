#include "common/prefix.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

#include "common/capture.h"

namespace {

using Wide = unsigned __int128;

Wide wide(uint64_t high, uint64_t low) {
  return static_cast<Wide>(high) << 64 | low;
}

}  // namespace

// Every form a route text takes, each read once into the numbers that order,
// load and cover it.
TEST(Prefix, EveryFormOfARouteText) {
  constexpr AddressFamily k4 = AddressFamily::kIpv4;
  constexpr AddressFamily k6 = AddressFamily::kIpv6;
  constexpr AddressFamily kNo = AddressFamily::kNone;
  // A text of no prefix gives every field at its default.
  const struct {
    const char* text;
    AddressFamily family;
    unsigned length;
    bool printed;
    bool padded;
    unsigned bits;  // addressBits
    Wide aligned;   // alignedAddress, where bits is not 0
    int64_t sum;    // octetSum, IPv4
  } cases[] = {
      {"10.20.30.0/24", k4, 24, true, false, 32, wide(0x0a141e0000000000, 0), 1971210},
      {"0.0.0.0/0", k4, 0, true, false, 32, 0, 0},
      {"010.1.1.0/24", k4, 24, true, false, 32, wide(0x0a01010000000000, 0), 65802},
      // An octet past 255 is loaded as printed, its bits over the next one's,
      // and is no address to cover or be covered.
      {"10.300.0.0/16", k4, 16, true, false, 0, 0, 10 + (300 << 8)},
      {"10.0.0.0/08", k4, 8, true, true, 32, wide(0x0a00000000000000, 0), 10},
      {"10.0.0.0/99", k4, 99, true, false, 32, wide(0x0a00000000000000, 0), 10},
      {"10.0.0.0", k4, 0, false, false, 32, wide(0x0a00000000000000, 0), 10},
      {"10.0.0.0/", k4, 0, false, false, 32, wide(0x0a00000000000000, 0), 10},
      {"10.0.0.0Error", kNo, 0, false, false, 0, 0, 0},
      {"10.0.0/8", kNo, 0, false, false, 0, 0, 0},
      {"10.0.0.0.0/8", kNo, 0, false, false, 0, 0, 0},
      {"1000.0.0.0/8", kNo, 0, false, false, 0, 0, 0},
      {"10.0.0.0/1000", kNo, 0, false, false, 0, 0, 0},
      {"10.0.0.0/2a", kNo, 0, false, false, 0, 0, 0},
      {"2001:db8::/32", k6, 32, true, false, 128, wide(0x20010db800000000, 0), 0},
      {"2001:db8::1/128", k6, 128, true, false, 128, wide(0x20010db800000000, 1), 0},
      {"::/0", k6, 0, true, false, 128, 0, 0},
      {"::ffff:10.0.0.0/104", k6, 104, true, false, 128, wide(0, 0xffff0a000000), 0},
      {"2001:db8::/064", k6, 64, true, true, 128, wide(0x20010db800000000, 0), 0},
      {"fe80::1%eth0/64", kNo, 0, false, false, 0, 0, 0},
      {"", kNo, 0, false, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Prefix prefix = parsePrefix(c.text);
    EXPECT_EQ(prefix.family, c.family) << c.text;
    EXPECT_EQ(prefix.length, c.length) << c.text;
    EXPECT_EQ(prefix.lengthPrinted, c.printed) << c.text;
    EXPECT_EQ(prefix.lengthPadded, c.padded) << c.text;
    EXPECT_EQ(addressBits(prefix), c.bits) << c.text;
    if (c.bits != 0) {
      EXPECT_TRUE(alignedAddress(prefix) == c.aligned) << c.text;
    }
    if (c.family == k4) {
      EXPECT_EQ(octetSum(prefix), c.sum) << c.text;
    }
  }
}

// IPv4 sorts before IPv6 before any other text, and within a family the
// numbers sort as the addresses do.
TEST(Prefix, NumbersSortAsAddresses) {
  const char* const inOrder[] = {"9.255.255.255/32", "10.0.0.0/8", "10.0.0.1/32",
                                 "192.168.0.0/16",   "::/0",       "2001:db8::/32",
                                 "fe80::/10",        "Error"};
  for (size_t i = 1; i < std::size(inOrder); ++i) {
    Prefix a = parsePrefix(inOrder[i - 1]);
    Prefix b = parsePrefix(inOrder[i]);
    EXPECT_LT(std::tuple(a.family, a.high, a.low), std::tuple(b.family, b.high, b.low))
        << inOrder[i - 1] << " before " << inOrder[i];
  }
}

// A route list holds each route's prefix beside its text, through appends and
// a clear.
TEST(Prefix, ARouteListParsesWhatItHolds) {
  RouteList list{"10.0.0.0/8", "2001:db8::/32"};
  RouteList more{"10.0.0.0", "192.168.1.0/24"};
  list.append(more);
  ASSERT_EQ(list.size(), 4u);
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list.prefixAt(i), parsePrefix(list[i])) << i;
  list.clear();
  list.push_back("172.16.0.0/12");
  EXPECT_EQ(list.prefixAt(0), parsePrefix("172.16.0.0/12"));
}
