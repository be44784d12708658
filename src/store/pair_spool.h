// The component pairs of a search in the order found, for their listing: in
// memory up to kSpoolPairsInMemory, then in a temporary file that is unlinked
// as soon as it is made, so that it is gone however the process ends.
#ifndef TAVIK_STORE_PAIR_SPOOL_H_
#define TAVIK_STORE_PAIR_SPOOL_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/big_vector.h"

// A component match: the positions of its two routes in addressTable1 and
// addressTable2.
using ComponentPair = std::pair<uint32_t, uint32_t>;
using ComponentPairs = BigVector<ComponentPair>;

inline constexpr size_t kSpoolPairsInMemory = size_t{1} << 20;

class PairSpool {
 public:
  PairSpool() = default;
  ~PairSpool();
  PairSpool(const PairSpool&) = delete;
  PairSpool& operator=(const PairSpool&) = delete;
  PairSpool(PairSpool&& other) noexcept;
  PairSpool& operator=(PairSpool&& other) noexcept;

  // Appends `pairs`. False, with the system's reason in `error`, when the
  // file cannot be made or written.
  bool append(const ComponentPairs& pairs, std::string* error);
  // Hands every pair to `pair`, in the order appended. False, with the
  // system's reason in `error`, when the file cannot be read back.
  bool each(const std::function<void(const ComponentPair&)>& pair, std::string* error) const;

  size_t size() const { return inMemory_.size() + inFile_; }

 private:
  ComponentPairs inMemory_;
  int fd_ = -1;
  size_t inFile_ = 0;
};

#endif  // TAVIK_STORE_PAIR_SPOOL_H_
