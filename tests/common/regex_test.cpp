#include "common/regex.h"

#include <gtest/gtest.h>

TEST(Regex, FollowsEcmaScriptLineRules) {
  Match m;
  EXPECT_FALSE(finds(Regex("a.b"), "a\rb"));
  EXPECT_FALSE(finds(Regex("a$"), "a\n"));
  EXPECT_TRUE(finds(Regex("a$"), "xa"));
  EXPECT_FALSE(finds(Regex("^a"), "b\na"));
  EXPECT_TRUE(finds(Regex("\\s"), "\v"));
  EXPECT_FALSE(finds(Regex("\\w"), "\xe9"));
  EXPECT_TRUE(finds(Regex("--d", true), "x--DEBUG"));
  ASSERT_TRUE(finds(Regex("(a)|(b)"), "b", &m));
  EXPECT_EQ(m.group(1), "");
  EXPECT_EQ(m.group(2), "b");
  EXPECT_EQ(m.group(7), "");
}
