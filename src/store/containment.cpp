#include "store/containment.h"

#include <algorithm>

namespace {

// Only the low 32 bits of an integer take part in the test: every mask fits in
// them. Swapping the bytes puts the first octet in the most significant byte.
uint32_t swapped(int64_t value) {
  return __builtin_bswap32(static_cast<uint32_t>(value));
}

// The first index from `i` on (where the masked key is below `key`) whose
// masked key is at least `key`, or `end`: a gallop, then a binary search, so
// that skipping over a long run costs its logarithm.
template <typename Key, typename Entry>
size_t skipped(const BigVector<Entry>& v, size_t i, size_t end, Key common, Key key) {
  size_t step = 1;
  while (i + step < end && (v[i + step].key & common) < key) {
    i += step;
    step *= 2;
  }
  auto below = [common, key](const Entry& e) { return (e.key & common) < key; };
  auto from = v.begin() + static_cast<std::ptrdiff_t>(i + 1);
  auto to = v.begin() + static_cast<std::ptrdiff_t>(std::min(i + step, end));
  return static_cast<size_t>(std::partition_point(from, to, below) - v.begin());
}

// Merges group `a` of `x` with group `b` of `y` on the address bits that both
// masks cover and appends the pairs of equal keys.
template <typename Key>
void mergeGroups(const MaskGroupsOf<Key>& x, const typename MaskGroupsOf<Key>::Group& a,
                 const MaskGroupsOf<Key>& y, const typename MaskGroupsOf<Key>::Group& b,
                 ComponentPairs* pairs) {
  // The loader stores only network masks, which are leading ones after the
  // byte swap: one of two masks then holds the other, and the test holds
  // exactly when the addresses agree on the bits of the shorter one.
  Key common = a.mask & b.mask;
  const auto& xs = x.entries;
  const auto& ys = y.entries;
  size_t i = a.begin;
  size_t j = b.begin;
  while (i < a.end && j < b.end) {
    Key kx = xs[i].key & common;
    Key ky = ys[j].key & common;
    if (kx < ky) {
      i = skipped(xs, i, a.end, common, ky);
    } else if (ky < kx) {
      j = skipped(ys, j, b.end, common, kx);
    } else {
      size_t iEnd = i;
      while (iEnd < a.end && (xs[iEnd].key & common) == kx) ++iEnd;
      size_t jEnd = j;
      while (jEnd < b.end && (ys[jEnd].key & common) == kx) ++jEnd;
      for (size_t p = i; p < iEnd; ++p) {
        for (size_t q = j; q < jEnd; ++q) pairs->emplace_back(xs[p].position, ys[q].position);
      }
      i = iEnd;
      j = jEnd;
    }
  }
}

}  // namespace

MaskGroups groupByMask(std::span<const AddressRoute> rows, size_t begin, size_t end) {
  // Sorted once on (mask, key, position), then cut where the mask changes.
  struct Sortable {
    uint64_t maskAndKey;
    uint32_t position;
    bool operator<(const Sortable& other) const {
      return maskAndKey != other.maskAndKey ? maskAndKey < other.maskAndKey
                                            : position < other.position;
    }
  };
  BigVector<Sortable> sortable;
  sortable.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) {
    uint64_t mask = swapped(rows[i].mask);
    sortable.push_back({mask << 32 | swapped(rows[i].ip), static_cast<uint32_t>(i)});
  }
  std::sort(sortable.begin(), sortable.end());
  MaskGroups grouped;
  grouped.entries.reserve(sortable.size());
  for (const Sortable& s : sortable) {
    auto mask = static_cast<uint32_t>(s.maskAndKey >> 32);
    if (grouped.groups.empty() || grouped.groups.back().mask != mask) {
      grouped.groups.push_back({mask, grouped.entries.size(), grouped.entries.size()});
    }
    grouped.entries.push_back({static_cast<uint32_t>(s.maskAndKey), s.position});
    grouped.groups.back().end = grouped.entries.size();
  }
  return grouped;
}

Ipv6Groups groupIpv6ByMask(std::span<const Ipv6Route> rows, size_t begin, size_t end) {
  BigVector<uint32_t> order;
  order.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) order.push_back(static_cast<uint32_t>(i));
  std::sort(order.begin(), order.end(), [rows](uint32_t x, uint32_t y) {
    const Ipv6Route& a = rows[x];
    const Ipv6Route& b = rows[y];
    if (a.mask != b.mask) return a.mask < b.mask;
    if (a.address != b.address) return a.address < b.address;
    return x < y;
  });
  Ipv6Groups grouped;
  grouped.entries.reserve(order.size());
  for (uint32_t i : order) {
    if (grouped.groups.empty() || grouped.groups.back().mask != rows[i].mask) {
      grouped.groups.push_back({rows[i].mask, grouped.entries.size(), grouped.entries.size()});
    }
    grouped.entries.push_back({rows[i].address, i});
    grouped.groups.back().end = grouped.entries.size();
  }
  return grouped;
}

template <typename Key>
void ContainmentIndexOf<Key>::findPairs(const MaskGroupsOf<Key>& first,
                                        ComponentPairs* pairs) const {
  size_t before = pairs->size();
  for (const auto& a : first.groups) {
    for (const auto& b : groups_.groups) {
      if (a.mask != b.mask) mergeGroups(first, a, groups_, b, pairs);
    }
  }
  std::sort(pairs->begin() + static_cast<std::ptrdiff_t>(before), pairs->end());
}

template class ContainmentIndexOf<uint32_t>;
template class ContainmentIndexOf<Ipv6Key>;
