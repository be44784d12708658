#include "common/ipv6.h"

#include <gtest/gtest.h>

TEST(Ipv6, CanonicalTextOfRfc5952) {
  const struct {
    const char* text;
    const char* canonical;  // nullptr: no IPv6 address
  } cases[] = {
      {"FC01:101:8:E007::", "fc01:101:8:e007::"},
      {"2001:0db8:0000:0000:0000:0000:0000:0001", "2001:db8::1"},
      {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"},
      {"2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1"},
      {"::", "::"},
      {"::1", "::1"},
      {"fe80::", "fe80::"},
      {"::ffff:10.1.1.1", "::ffff:10.1.1.1"},
      {"::10.1.1.1", "::a01:101"},
      {"1:2:3:4:5:6:7::", "1:2:3:4:5:6:7:0"},
      {":::", nullptr},
      {"1::2::3", nullptr},
      {"fe80::1%eth0", nullptr},
      {"12345::", nullptr},
      {"1:2:3:4:5:6:7:8:9", nullptr},
      {"1:2:3", nullptr},
      {"10.1.1.1", nullptr},
      {"::ffff:300.1.1.1", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    std::string canonical = "untouched";
    bool ok = canonicalIpv6(c.text, &canonical);
    EXPECT_EQ(ok, c.canonical != nullptr) << c.text;
    EXPECT_EQ(canonical, c.canonical ? c.canonical : "untouched") << c.text;
  }
}
