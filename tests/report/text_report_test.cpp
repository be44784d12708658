#include "report/text_report.h"

#include <gtest/gtest.h>

TEST(ElapsedTime, PlainDecimalsWithoutPadding) {
  EXPECT_EQ(elapsedText(0), "0:0:0.0");
  EXPECT_EQ(elapsedText(62004), "0:1:2.4");
  EXPECT_EQ(elapsedText(3723040), "1:2:3.40");
  EXPECT_EQ(elapsedText(90000000), "25:0:0.0");
}
