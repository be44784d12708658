// The lines that show a routing table without a route.
#include "input/table_frames.h"

#include <gtest/gtest.h>

#include <string>

// Each row reads its own example, as printed and indented; rows that begin
// with a name are tried only when every row is asked for.
TEST(TableFrames, EachRowReadsItsExample) {
  for (const TableFrame& frame : tableFrames()) {
    const std::string example = frame.example;
    EXPECT_STREQ(frameTagOf(example, true), frame.tag) << example;
    EXPECT_STREQ(frameTagOf("   " + example, true), frame.tag) << example;
    if (*frame.lead == '\0') {
      EXPECT_EQ(frameTagOf(example, false), nullptr) << example;
    } else {
      EXPECT_STREQ(frameTagOf(example, false), frame.tag) << example;
    }
  }
  for (const char* line : {"", "Gateway", "Codes: L - local, C - connected, S - static",
                           "O    10.1.0.0/16 [110/2] via 10.1.1.2", "inet.0: routes"}) {
    EXPECT_EQ(frameTagOf(line, true), nullptr) << line;
  }
}
