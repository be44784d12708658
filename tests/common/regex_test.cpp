#include "common/regex.h"

#include <gtest/gtest.h>

TEST(Regex, FollowsEcmaScriptLineRules) {
  Match m;
  EXPECT_FALSE(blSearch(Regex("a.b"), "a\rb"));
  EXPECT_FALSE(blSearch(Regex("a$"), "a\n"));
  EXPECT_TRUE(blSearch(Regex("a$"), "xa"));
  EXPECT_FALSE(blSearch(Regex("^a"), "b\na"));
  EXPECT_TRUE(blSearch(Regex("\\s"), "\v"));
  EXPECT_FALSE(blSearch(Regex("\\w"), "\xe9"));
  EXPECT_TRUE(blSearch(Regex("--d", true), "x--DEBUG"));
  ASSERT_TRUE(blSearch(Regex("(a)|(b)"), "b", &m));
  EXPECT_EQ(m.group(1), "");
  EXPECT_EQ(m.group(2), "b");
  EXPECT_EQ(m.group(7), "");
}
