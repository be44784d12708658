// What a terminal shows of a session-log line.
#include "input/render.h"

#include <gtest/gtest.h>

#include "input/line_traits.h"

TEST(RenderLine, ReplaysTerminalControls) {
  const struct {
    const char* name;
    std::string line;
    std::string shown;  // empty when the line shows as it stands
  } cases[] = {
      {"plain line", "C    10.1.1.0/24 is directly connected", ""},
      {"trailing blanks of a plain line", "10.1.5.0 ", ""},
      {"backspace erases", "abc\b\bX", "aXc"},
      {"backspace at column 0", "\b\bab", "ab"},
      {"carriage return overwrites", "12345\rab", "ab345"},
      {"pager erased with backspaces and blanks",
       " --More-- \b\b\b\b\b\b\b\b\b\b          \b\b\b\b\b\b\b\b\b\bO  10.2.0.0/16",
       "O  10.2.0.0/16"},
      {"pager in reverse video erased with a carriage return",
       "\x1b[7m--More--\x1b[m\r\x1b[KO  10.3.0.0/16", "O  10.3.0.0/16"},
      {"pager with a percentage erased with blanks",
       "---(more 42%)---\r                \rB  10.4.0.0/16", "B  10.4.0.0/16"},
      {"pager left in front of the line", "--More--B  10.5.0.0/16", "B  10.5.0.0/16"},
      {"other pager prompts", "  -- More -- x", "x"},
      {"only the prompt at the start", "<--- More ---> <--- More --->", "<--- More --->"},
      {"colour", "\x1b[1;32mR1\x1b[0m#", "R1#"},
      {"window title", "\x1b]0;R1: ~\x07R1#", "R1#"},
      {"title ended by ST", "\x1b]2;t\x1b\\R1#", "R1#"},
      {"two-byte escape",
       "\x1b"
       "7R1#",
       "R1#"},
      {"unterminated CSI", "R1#\x1b[12", "R1#"},
      {"erase to the end of the line", "abcdef\r\x1b[Kxy", "xy"},
      {"erase to the start is dropped", "abcdef\r\x1b[1Kxy", "xycdef"},
      {"erasure leaves blanks", "10.1.5.0    \b\b\b", "10.1.5.0"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(renderLine(c.line, &out), !c.shown.empty()) << c.name;
    if (!c.shown.empty()) {
      EXPECT_EQ(out, c.shown) << c.name;
    }
  }
}

TEST(RenderLine, ALineHoldsTerminalControlsWhereverOneStands) {
  const std::string plain(100, 'x');
  EXPECT_FALSE(LineTraits("").hasControls());
  EXPECT_FALSE(LineTraits(plain).hasControls());
  // In a block of sixteen bytes, in the bytes after the last block, and
  // where a line begins.
  for (size_t at : {size_t{0}, size_t{15}, size_t{16}, size_t{95}, size_t{99}}) {
    for (char control : {'\x1b', '\r', '\b'}) {
      std::string text = plain;
      text[at] = control;
      EXPECT_TRUE(LineTraits(text).hasControls()) << at << " " << int{control};
      EXPECT_TRUE(mayRender(LineTraits(text).first(), LineTraits(text).hasControls()));
    }
  }
}
