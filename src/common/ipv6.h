// IPv6 addresses in one text: the canonical form of RFC 5952.
#ifndef TAVIK_COMMON_IPV6_H_
#define TAVIK_COMMON_IPV6_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Stores in `address` the eight 16-bit groups of the IPv6 address `text` and
// returns true; false, leaving `address` untouched, when `text` is no IPv6
// address.
bool ipv6Groups(std::string_view text, std::array<uint16_t, 8>* address);

// Stores in `canonical` the RFC 5952 text of the IPv6 address `text` (lower
// case, no leading zeros, the longest run of two or more zero groups, the
// first of equals, written "::"; an IPv4-mapped address ends in its dotted
// quad) and returns true; false, leaving `canonical` untouched, when `text`
// is no IPv6 address (a zone id, a length or any other text included).
bool canonicalIpv6(std::string_view text, std::string* canonical);

// True when `text` holds "::", or four groups of hex digits joined by colons
// ("fe80:0:1:2", each inner group of one to four digits), as an IPv6 address
// does and a time ("10:00:01") does not.
bool holdsIpv6Groups(std::string_view text);

#endif  // TAVIK_COMMON_IPV6_H_
