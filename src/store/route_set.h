// A set of route texts for looking texts up byte for byte: an open-addressing
// hash table over the positions of a RouteList, which it does not copy. Work
// on many texts is done in batches that fetch the memory of later texts while
// earlier ones are compared, since a table of a million routes lives far from
// the processor's caches.
#ifndef TAVIK_STORE_ROUTE_SET_H_
#define TAVIK_STORE_ROUTE_SET_H_

#include <cstdint>
#include <string_view>

#include "common/big_vector.h"
#include "common/capture.h"

class RouteSet {
 public:
  // Holds every text of `routes`, which must outlive the set unchanged.
  explicit RouteSet(const RouteList& routes);

  // Whether the set holds each route of `routes`, in order: (*held)[i] is 1
  // when some route of the set's list equals routes[i] byte for byte, else 0.
  void lookUp(const RouteList& routes, BigVector<char>* held) const;

 private:
  // The slot that holds a text equal to routes[i] (of hash `hash`), or the
  // empty slot where it would go.
  size_t slotOf(const RouteList& routes, size_t i, uint64_t hash) const;

  const RouteList& routes_;
  // Each slot: the upper half of its text's hash, then the text's position + 1
  // in the lower half; 0 for an empty slot.
  BigVector<uint64_t> slots_;
  size_t mask_ = 0;
};

#endif  // TAVIK_STORE_ROUTE_SET_H_
