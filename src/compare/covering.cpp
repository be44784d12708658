#include "compare/covering.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace {

// A prefix as a key: its table, its listing, its address's bits (32 or 128),
// its address cut to its length, and the length.
struct PrefixKey {
  std::string_view table;
  Family layouts;
  unsigned bits;
  unsigned __int128 address;
  unsigned length;
  bool operator==(const PrefixKey&) const = default;
};

struct PrefixKeyHash {
  size_t operator()(const PrefixKey& k) const {
    size_t h = std::hash<std::string_view>()(k.table);
    for (uint64_t part : {uint64_t(k.layouts), uint64_t(k.bits), uint64_t(k.address >> 64),
                          uint64_t(k.address), uint64_t(k.length)}) {
      h = h * 1000003 ^ std::hash<uint64_t>()(part);
    }
    return h;
  }
};

// The key of `record`'s table and listing, of the address `aligned` (see
// alignedAddress) of `bits` cut to `length` bits.
PrefixKey keyOf(const RouteRecord& record, unsigned bits, unsigned __int128 aligned,
                unsigned length) {
  unsigned __int128 kept = length == 0 ? 0 : ~static_cast<unsigned __int128>(0) << (128 - length);
  return {record.table, record.layouts, bits, aligned & kept, length};
}

}  // namespace

std::vector<const RouteRecord*> coveringRoutes(const std::vector<const RouteRecord*>& removed,
                                               const RecordList& after) {
  std::vector<const RouteRecord*> covering(removed.size(), nullptr);
  if (removed.empty()) return covering;
  std::unordered_map<PrefixKey, const RouteRecord*, PrefixKeyHash> prefixes;
  for (const RouteRecord& record : after) {
    unsigned bits = addressBits(record.parsed);
    unsigned length = record.parsed.length;
    // A text that is no prefix, or whose length is past its address's bits
    // ("10.0.0.0/99"), covers nothing; nor does the default route.
    if (bits == 0 || length == 0 || length > bits) continue;
    prefixes.emplace(keyOf(record, bits, alignedAddress(record.parsed), length), &record);
  }
  for (size_t i = 0; i < removed.size(); ++i) {
    const Prefix& prefix = removed[i]->parsed;
    unsigned bits = addressBits(prefix);
    unsigned __int128 aligned = alignedAddress(prefix);
    for (unsigned length = std::min<unsigned>(prefix.length, bits); length-- > 1;) {
      auto found = prefixes.find(keyOf(*removed[i], bits, aligned, length));
      if (found != prefixes.end()) {
        covering[i] = found->second;
        break;
      }
    }
  }
  return covering;
}
