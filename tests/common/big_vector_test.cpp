#include "common/big_vector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <utility>

TEST(BigVector, KeepsItsElementsAcrossHeapAndMappedBlocks) {
  // Growing one element at a time moves the elements from heap blocks into
  // mapped ones and from smaller mapped blocks into larger ones.
  BigVector<uint64_t> values;
  for (uint64_t i = 0; i < 3'000'000; ++i) values.push_back(i * 7);
  ASSERT_EQ(values.size(), 3'000'000u);
  for (uint64_t i = 0; i < values.size(); i += 999) ASSERT_EQ(values[i], i * 7) << i;
  BigVector<uint64_t> copy = values;
  BigVector<uint64_t> moved = std::move(values);
  EXPECT_EQ(copy, moved);
  // Shrinking takes it back into a heap block.
  copy.resize(10);
  copy.shrink_to_fit();
  EXPECT_EQ(std::accumulate(copy.begin(), copy.end(), uint64_t{0}), uint64_t{7 * 45});
}

TEST(BigVector, RoundsToWholeHugePages) {
  EXPECT_EQ(wholeHugePages(0), 0u);
  EXPECT_EQ(wholeHugePages(1), size_t{2} << 20);
  EXPECT_EQ(wholeHugePages(size_t{2} << 20), size_t{2} << 20);
  EXPECT_EQ(wholeHugePages((size_t{2} << 20) + 1), size_t{4} << 20);
}
