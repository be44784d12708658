#include "compare/address_order.h"

#include <algorithm>
#include <array>

#include "common/ipv6.h"

AddressOrder addressOrder(std::string_view prefix) {
  AddressOrder order;
  size_t slash = prefix.find('/');
  std::string_view address = prefix.substr(0, slash);
  uint32_t length = 0;
  if (slash != std::string_view::npos) {
    for (char c : prefix.substr(slash + 1)) {
      if (c < '0' || c > '9' || length > 999) return order;
      length = length * 10 + static_cast<uint32_t>(c - '0');
    }
  }
  std::array<uint16_t, 8> groups{};
  if (address.find(':') != std::string_view::npos) {
    if (!ipv6Groups(address, &groups)) return order;
    order.family = 1;
    for (int g = 0; g < 4; ++g) order.high = order.high << 16 | groups[g];
    for (int g = 4; g < 8; ++g) order.low = order.low << 16 | groups[g];
  } else {
    uint64_t value = 0;
    int octets = 0;
    uint64_t octet = 0;
    bool digit = false;
    for (char c : address) {
      if (c == '.' && digit && octets < 3) {
        value = value << 8 | std::min<uint64_t>(octet, 255);
        ++octets;
        octet = 0;
        digit = false;
      } else if (c >= '0' && c <= '9' && octet < 1000) {
        octet = octet * 10 + static_cast<uint64_t>(c - '0');
        digit = true;
      } else {
        return order;
      }
    }
    if (octets != 3 || !digit) return order;
    order.family = 0;
    order.high = value << 8 | std::min<uint64_t>(octet, 255);
  }
  order.length = length;
  return order;
}
