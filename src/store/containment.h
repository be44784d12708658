// Finding component matches without comparing every route with every route:
// the second file's routes are grouped by mask and sorted by address, so each
// group is merged once with each group of the first file's routes.
//
// Two routes pair up when, on the address and mask integers stored for them,
// ((ip1 & mask1) = (ip2 & mask1) or (ip2 & mask2) = (ip1 & mask2)), their masks
// differ and their texts differ: one route's network holds the other.
#ifndef TAVIK_STORE_CONTAINMENT_H_
#define TAVIK_STORE_CONTAINMENT_H_

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "common/run_state.h"

// The routes of one table, in row order: address and mask integers as stored
// (the first octet in the least significant byte) and the route texts.
struct AddressRows {
  std::vector<int64_t> ips;
  std::vector<int64_t> masks;
  RouteList texts;

  size_t size() const { return ips.size(); }
  // Appends one row.
  void vdAdd(int64_t ip, int64_t mask, std::string_view text);
};

// A component match: the positions of its two routes in their AddressRows.
using ComponentPair = std::pair<uint32_t, uint32_t>;

// The routes of one mask: (key, position) sorted by key, then position. The
// key is the address with its first octet in the most significant byte, so
// that each network is a contiguous range of keys.
struct MaskGroup {
  struct Entry {
    uint32_t key;
    uint32_t position;
    bool operator<(const Entry& other) const {
      return key != other.key ? key < other.key : position < other.position;
    }
  };
  int64_t mask;
  std::vector<Entry> entries;
};

// The routes of `rows` grouped by mask, in ascending mask order.
std::vector<MaskGroup> groupByMask(const AddressRows& rows);

// The second table's routes, ready for the pair search; read-only once built,
// so any number of threads may search it at once.
class ContainmentIndex {
 public:
  // Keeps `rows` (the second table) and sorts a view of them by mask and address.
  explicit ContainmentIndex(AddressRows rows);

  const AddressRows& rows() const { return rows_; }

  // Appends to `pairs` every component match of a route of `first` with a
  // route of the second table, ordered by the first route's position, then
  // by the second's. `firstGroups` is groupByMask(first).
  void vdFindPairs(const AddressRows& first, const std::vector<MaskGroup>& firstGroups,
                   std::vector<ComponentPair>* pairs) const;

 private:
  AddressRows rows_;
  std::vector<MaskGroup> groups_;
};

#endif  // TAVIK_STORE_CONTAINMENT_H_
