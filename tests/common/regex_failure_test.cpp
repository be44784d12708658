// A search that cannot be completed ends the run with its reason; it is never
// taken for "no match".
#include <gtest/gtest.h>

#include <string>

#include "common/regex.h"

TEST(RegexDeathTest, AFailedSearchEndsTheRun) {
  // Every repetition of the group keeps a frame on the JIT stack (or, without
  // the JIT, on the heap), so a long enough subject exhausts it.
  const Regex nested("^(?:(a)|b)*$");
  const std::string subject(50'000'000, 'a');
  EXPECT_EXIT(finds(nested, subject), testing::ExitedWithCode(1),
              "tavik: pattern matching failed: ");
}
