#include "store/route_set.h"

#include <functional>

namespace {

// Texts ahead of the one being placed or looked up whose slots are fetched.
constexpr size_t kAhead = 16;

uint64_t hashOf(std::string_view text) {
  return std::hash<std::string_view>{}(text);
}

// Calls `each(i, hash)` for every route in order, after asking for the
// memory of the slot of route i + kAhead.
template <typename Each>
void pipeline(const RouteList& routes, const BigVector<uint64_t>& slots, size_t mask, Each each) {
  uint64_t hashes[kAhead];
  size_t n = routes.size();
  for (size_t i = 0; i < n + kAhead; ++i) {
    // Route i - kAhead is done with before route i takes its place.
    if (i >= kAhead) each(i - kAhead, hashes[i % kAhead]);
    if (i < n) {
      hashes[i % kAhead] = hashOf(routes[i]);
      __builtin_prefetch(&slots[hashes[i % kAhead] & mask]);
    }
  }
}

}  // namespace

RouteSet::RouteSet(const RouteList& routes) : routes_(routes) {
  // At most half the slots are used, so probes stay short.
  size_t capacity = 16;
  while (capacity < 2 * routes.size()) capacity *= 2;
  slots_.assign(capacity, 0);
  mask_ = capacity - 1;
  pipeline(routes, slots_, mask_, [this, &routes](size_t i, uint64_t hash) {
    uint64_t& slot = slots_[slotOf(routes, i, hash)];
    if (slot == 0) slot = (hash & ~uint64_t{0xffffffff}) | (i + 1);
  });
}

size_t RouteSet::slotOf(const RouteList& routes, size_t i, uint64_t hash) const {
  uint64_t tag = hash & ~uint64_t{0xffffffff};
  size_t slot = hash & mask_;
  while (slots_[slot] != 0) {
    uint64_t held = slots_[slot];
    if ((held & ~uint64_t{0xffffffff}) == tag && routes_[(held & 0xffffffff) - 1] == routes[i]) {
      break;
    }
    slot = (slot + 1) & mask_;
  }
  return slot;
}

void RouteSet::lookUp(const RouteList& routes, BigVector<char>* held) const {
  held->assign(routes.size(), 0);
  pipeline(routes, slots_, mask_, [this, &routes, held](size_t i, uint64_t hash) {
    (*held)[i] = slots_[slotOf(routes, i, hash)] != 0;
  });
}
