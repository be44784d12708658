// Finding component matches without comparing every route with every route:
// the routes of each side are grouped by mask and sorted by address, so each
// group of one side is merged once with each group of the other.
//
// Two routes pair up when, on the address and mask integers stored for them,
// ((ip1 & mask1) = (ip2 & mask1) or (ip2 & mask2) = (ip1 & mask2)), their masks
// differ and their texts differ: one route's network holds the other. Both
// integers are made from the text, so routes whose masks differ always differ
// in text too. IPv4 routes pair with IPv4 routes and IPv6 with IPv6, by the
// same test on 32-bit and on 128-bit integers.
#ifndef TAVIK_STORE_CONTAINMENT_H_
#define TAVIK_STORE_CONTAINMENT_H_

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "common/big_vector.h"
#include "store/databases.h"

// Some routes of a table grouped by mask, in ascending mask order; within a
// group, entries are sorted by key, then position. The key is the address
// with its first octet in the most significant byte, so that each network is
// a contiguous range of keys; the masks are leading ones alike.
template <typename Key>
struct MaskGroupsOf {
  struct Entry {
    Key key;
    uint32_t position;
  };
  struct Group {
    Key mask;
    // Where its entries begin and end in `entries`.
    size_t begin;
    size_t end;
  };
  BigVector<Entry> entries;
  std::vector<Group> groups;
};

using MaskGroups = MaskGroupsOf<uint32_t>;

// The routes rows[begin, end) grouped by mask; positions index `rows`.
MaskGroups groupByMask(std::span<const AddressRoute> rows, size_t begin, size_t end);

using Ipv6Groups = MaskGroupsOf<Ipv6Key>;

// The routes rows[begin, end) grouped by mask; positions index `rows`.
Ipv6Groups groupIpv6ByMask(std::span<const Ipv6Route> rows, size_t begin, size_t end);

// The second table's routes, ready for the pair search; read-only once built,
// so any number of threads may search it at once.
template <typename Key>
class ContainmentIndexOf {
 public:
  // `second`: every route of the second table, grouped.
  explicit ContainmentIndexOf(MaskGroupsOf<Key> second) : groups_(std::move(second)) {}

  // Appends to `pairs` every component match of a route of `first` (routes
  // of the first table, grouped) with a route of the second table, ordered
  // by the first route's position, then by the second's.
  void findPairs(const MaskGroupsOf<Key>& first, ComponentPairs* pairs) const;

 private:
  MaskGroupsOf<Key> groups_;
};

using ContainmentIndex = ContainmentIndexOf<uint32_t>;
using Ipv6ContainmentIndex = ContainmentIndexOf<Ipv6Key>;

#endif  // TAVIK_STORE_CONTAINMENT_H_
