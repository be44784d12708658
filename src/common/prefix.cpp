#include "common/prefix.h"

#include <array>

#include "common/ipv6.h"

namespace {

// The value of the decimal digit `c`, or 10 or more for any other byte.
unsigned digitValue(char c) {
  return static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
}

// Reads the dotted quad at `*at`, four octets of one to three digits, into
// 16-bit lanes, and moves `*at` past it; false, `*at` left as it was, where
// no quad stands there or another character than a slash follows it.
bool readOctets(const char** at, const char* end, uint64_t* lanes) {
  const char* p = *at;
  uint64_t value = 0;
  for (int k = 0; k < 4; ++k) {
    if (k > 0 && (p == end || *p++ != '.')) return false;
    // One to three digits, read without a loop: a full table holds millions.
    unsigned octet = p != end ? digitValue(*p) : 10;
    if (octet >= 10) return false;
    unsigned d;
    if (++p != end && (d = digitValue(*p)) < 10) {
      octet = octet * 10 + d;
      if (++p != end && (d = digitValue(*p)) < 10) {
        octet = octet * 10 + d;
        ++p;
      }
    }
    value = value << 16 | octet;
  }
  if (p != end && *p != '/') return false;
  *at = p;
  *lanes = value;
  return true;
}

// The IPv4 octet of `prefix` at `index` (0 the first), as printed.
unsigned octetAt(const Prefix& prefix, int index) {
  return static_cast<unsigned>(prefix.low >> (48 - 16 * index) & 0xffff);
}

}  // namespace

Prefix parsePrefix(std::string_view text) {
  Prefix prefix;
  const char* at = text.data();
  const char* const end = at + text.size();
  if (readOctets(&at, end, &prefix.low)) {
    prefix.family = AddressFamily::kIpv4;
  } else {
    std::string_view address = text.substr(0, text.find('/'));
    std::array<uint16_t, 8> groups{};
    if (address.find(':') == std::string_view::npos || !ipv6Groups(address, &groups)) return {};
    for (int g = 0; g < 4; ++g) prefix.high = prefix.high << 16 | groups[g];
    for (int g = 4; g < 8; ++g) prefix.low = prefix.low << 16 | groups[g];
    prefix.family = AddressFamily::kIpv6;
    at += address.size();
  }
  if (at == end) return prefix;
  // The length after the slash: up to three digits, or none.
  const char* digits = ++at;
  if (end - digits > 3) return {};
  for (; at != end; ++at) {
    unsigned d = digitValue(*at);
    if (d >= 10) return {};
    prefix.length = static_cast<uint16_t>(prefix.length * 10 + d);
  }
  prefix.lengthPrinted = at != digits;
  prefix.lengthPadded = at - digits > 1 && *digits == '0';
  return prefix;
}

unsigned addressBits(const Prefix& prefix) {
  if (prefix.family == AddressFamily::kIpv6) return 128;
  if (prefix.family != AddressFamily::kIpv4) return 0;
  for (int k = 0; k < 4; ++k) {
    if (octetAt(prefix, k) > 255) return 0;
  }
  return 32;
}

unsigned __int128 alignedAddress(const Prefix& prefix) {
  if (prefix.family == AddressFamily::kIpv6) {
    return static_cast<unsigned __int128>(prefix.high) << 64 | prefix.low;
  }
  unsigned __int128 address = 0;
  for (int k = 0; k < 4; ++k) address = address << 8 | octetAt(prefix, k);
  return address << 96;
}

int64_t octetSum(const Prefix& prefix) {
  int64_t sum = 0;
  for (int k = 0; k < 4; ++k) sum += static_cast<int64_t>(octetAt(prefix, k)) << (8 * k);
  return sum;
}
