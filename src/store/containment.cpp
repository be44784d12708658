#include "store/containment.h"

#include <algorithm>
#include <map>

namespace {

// Only the low 32 bits of an address take part in the test: every mask fits in
// them. Swapping the bytes puts the first octet in the most significant byte.
uint32_t swapped(int64_t value) {
  return __builtin_bswap32(static_cast<uint32_t>(value));
}

using Entry = MaskGroup::Entry;

// Merges two groups on the address bits that both masks cover and appends the
// pairs of equal keys whose texts differ.
void vdMergeGroups(const MaskGroup& a, const AddressRows& first, const MaskGroup& b,
                   const AddressRows& second, std::vector<ComponentPair>* pairs) {
  // The loader stores only network masks, which are leading ones after the
  // byte swap: one of two masks then holds the other, and the test holds
  // exactly when the addresses agree on the bits of the shorter one.
  uint32_t common = swapped(a.mask) & swapped(b.mask);
  const std::vector<Entry>& x = a.entries;
  const std::vector<Entry>& y = b.entries;
  size_t i = 0;
  size_t j = 0;
  while (i < x.size() && j < y.size()) {
    uint32_t kx = x[i].key & common;
    uint32_t ky = y[j].key & common;
    if (kx < ky) {
      ++i;
    } else if (ky < kx) {
      ++j;
    } else {
      size_t iEnd = i;
      while (iEnd < x.size() && (x[iEnd].key & common) == kx) ++iEnd;
      size_t jEnd = j;
      while (jEnd < y.size() && (y[jEnd].key & common) == kx) ++jEnd;
      for (size_t p = i; p < iEnd; ++p) {
        for (size_t q = j; q < jEnd; ++q) {
          if (first.texts[x[p].position] != second.texts[y[q].position]) {
            pairs->emplace_back(x[p].position, y[q].position);
          }
        }
      }
      i = iEnd;
      j = jEnd;
    }
  }
}

}  // namespace

std::vector<MaskGroup> groupByMask(const AddressRows& rows) {
  std::map<int64_t, std::vector<Entry>> byMask;
  for (size_t i = 0; i < rows.size(); ++i) {
    byMask[rows.masks[i]].push_back({swapped(rows.ips[i]), static_cast<uint32_t>(i)});
  }
  std::vector<MaskGroup> groups;
  for (auto& [mask, entries] : byMask) {
    std::sort(entries.begin(), entries.end());
    groups.push_back({mask, std::move(entries)});
  }
  return groups;
}

void AddressRows::vdAdd(int64_t ip, int64_t mask, std::string_view text) {
  ips.push_back(ip);
  masks.push_back(mask);
  texts.push_back(text);
}

ContainmentIndex::ContainmentIndex(AddressRows rows)
    : rows_(std::move(rows)), groups_(groupByMask(rows_)) {}

void ContainmentIndex::vdFindPairs(const AddressRows& first,
                                   const std::vector<MaskGroup>& firstGroups,
                                   std::vector<ComponentPair>* pairs) const {
  size_t before = pairs->size();
  for (const MaskGroup& a : firstGroups) {
    for (const MaskGroup& b : groups_) {
      if (a.mask != b.mask) vdMergeGroups(a, first, b, rows_, pairs);
    }
  }
  std::sort(pairs->begin() + static_cast<std::ptrdiff_t>(before), pairs->end());
}
