#include "compare/covering.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "compare/address_order.h"

namespace {

// A prefix as a key: its table, its listing, its address family, its
// address cut to its length, and the length.
struct PrefixKey {
  std::string_view table;
  Family layouts;
  uint32_t family;
  uint64_t high;
  uint64_t low;
  uint32_t length;
  bool operator==(const PrefixKey&) const = default;
};

struct PrefixKeyHash {
  size_t operator()(const PrefixKey& k) const {
    size_t h = std::hash<std::string_view>()(k.table);
    for (uint64_t part :
         {uint64_t(k.layouts), uint64_t(k.family), k.high, k.low, uint64_t(k.length)}) {
      h = h * 1000003 ^ std::hash<uint64_t>()(part);
    }
    return h;
  }
};

// `order`'s address with every bit past `length` (at most its address's
// bits) cleared.
void cutTo(uint32_t length, AddressOrder* order) {
  if (order->family == 0) {
    order->high = length == 0 ? 0 : order->high >> (32 - length) << (32 - length);
    return;
  }
  if (length < 64) {
    order->high = length == 0 ? 0 : order->high >> (64 - length) << (64 - length);
    order->low = 0;
  } else if (length < 128) {
    order->low = length == 64 ? 0 : order->low >> (128 - length) << (128 - length);
  }
}

PrefixKey keyOf(const RouteRecord& record, const AddressOrder& order) {
  return {record.table, record.layouts, order.family, order.high, order.low, order.length};
}

}  // namespace

std::vector<const RouteRecord*> coveringRoutes(const std::vector<const RouteRecord*>& removed,
                                               const RecordList& after) {
  std::vector<const RouteRecord*> covering(removed.size(), nullptr);
  if (removed.empty()) return covering;
  std::unordered_map<PrefixKey, const RouteRecord*, PrefixKeyHash> prefixes;
  for (const RouteRecord& record : after) {
    AddressOrder order = addressOrder(record.prefix);
    // A text that is no prefix, or whose length is past its address's bits
    // ("10.0.0.0/99"), covers nothing; nor does the default route.
    if (order.family == 2 || order.length == 0 || order.length > (order.family == 0 ? 32u : 128u)) {
      continue;
    }
    cutTo(order.length, &order);
    prefixes.emplace(keyOf(record, order), &record);
  }
  for (size_t i = 0; i < removed.size(); ++i) {
    AddressOrder order = addressOrder(removed[i]->prefix);
    if (order.family == 2) continue;
    uint32_t bits = order.family == 0 ? 32 : 128;
    for (uint32_t length = std::min(order.length, bits); length-- > 1;) {
      cutTo(length, &order);
      order.length = length;
      auto found = prefixes.find(keyOf(*removed[i], order));
      if (found != prefixes.end()) {
        covering[i] = found->second;
        break;
      }
    }
  }
  return covering;
}
