// A route's prefix as numbers: parsed once, when the route is read, and used
// wherever routes are put in order, loaded into an address table or searched
// for the routes that hold them.
#ifndef TAVIK_COMMON_PREFIX_H_
#define TAVIK_COMMON_PREFIX_H_

#include <cstdint>
#include <string_view>

// In the order routes sort within a table: IPv4, then IPv6, then any other
// text.
enum class AddressFamily : uint8_t { kIpv4, kIpv6, kNone };

struct Prefix {
  // IPv6: the address's 128 bits, the high half first. IPv4: in `low`, the
  // four octets as printed, 16 bits each, the first highest, since a route
  // text's octet may stand past 255 (up to 999) and is loaded as printed.
  uint64_t high = 0;
  uint64_t low = 0;
  // The length as printed; 0 where the text prints none.
  uint16_t length = 0;
  AddressFamily family = AddressFamily::kNone;
  // Whether digits follow the slash, and whether they begin with a needless
  // zero ("/08").
  bool lengthPrinted = false;
  bool lengthPadded = false;
  bool operator==(const Prefix&) const = default;
};

// `text` as numbers: "10.1.0.0/16", "2001:db8::/32", and the forms without
// a length ("10.1.0.0", "10.1.0.0/"). Family kNone for any other text
// ("10.1.0.0Error", a length of more than three digits, a zone).
Prefix parsePrefix(std::string_view text);

// The bits of the address of `prefix`: 32 or 128; 0 where it has no address
// (any other text, or an IPv4 octet past 255).
unsigned addressBits(const Prefix& prefix);

// The address of `prefix` in the highest of 128 bits (an IPv4 address in the
// top 32); only where addressBits is not 0.
unsigned __int128 alignedAddress(const Prefix& prefix);

// The octets of an IPv4 `prefix` as printed, the first in the least
// significant byte: o1 + (o2 << 8) + (o3 << 16) + (o4 << 24), which overlap
// where an octet is past 255, as SQL's 64-bit arithmetic adds them.
int64_t octetSum(const Prefix& prefix);

#endif  // TAVIK_COMMON_PREFIX_H_
