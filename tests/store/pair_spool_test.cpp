#include "store/pair_spool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(PairSpool, GivesBackEveryPairInOrderFromMemoryAndFile) {
  PairSpool spool;
  std::string error;
  // Chunks of uneven sizes, past the pairs kept in memory more than once.
  uint32_t next = 0;
  for (size_t size : {size_t{3}, kSpoolPairsInMemory - 1, size_t{70000}, kSpoolPairsInMemory,
                      size_t{0}, size_t{5}}) {
    ComponentPairs chunk;
    for (size_t i = 0; i < size; ++i, ++next) chunk.emplace_back(next, ~next);
    ASSERT_TRUE(spool.append(chunk, &error)) << error;
  }
  EXPECT_EQ(spool.size(), next);
  PairSpool moved = std::move(spool);
  uint32_t expected = 0;
  bool inOrder = true;
  ASSERT_TRUE(moved.each(
      [&](const ComponentPair& pair) {
        inOrder = inOrder && pair.first == expected && pair.second == ~expected;
        ++expected;
      },
      &error))
      << error;
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(expected, next);
}
