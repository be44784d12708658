// Where a route sorts within its table, and the numbers of its address.
#ifndef TAVIK_COMPARE_ADDRESS_ORDER_H_
#define TAVIK_COMPARE_ADDRESS_ORDER_H_

#include <cstdint>
#include <string_view>

// Where a route sorts within its table: IPv4 (family 0) before IPv6 (1)
// before any other text (2), each by address, then length.
struct AddressOrder {
  uint32_t family = 2;
  uint64_t high = 0;
  uint64_t low = 0;
  uint32_t length = 0;
};

// The order of `prefix` ("10.1.0.0/16", "2001:db8::/32"); family 2 for a
// text that is no prefix.
AddressOrder addressOrder(std::string_view prefix);

#endif  // TAVIK_COMPARE_ADDRESS_ORDER_H_
