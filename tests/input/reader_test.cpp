// The text of a capture as its file's bytes give it: encodings, line ends and
// the time stamps of terminal loggers.
#include "input/reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string decoded(const std::string& bytes) {
  TextBuffer text;
  EXPECT_TRUE(text.assign(bytes));
  decodeText(&text);
  return std::string(text.view());
}

}  // namespace

TEST(DecodeText, EncodingsLineEndsAndTimeStamps) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8 mark", "\xef\xbb\xbfR1#show\n", "R1#show\n"},
      {"UTF-16LE with its mark, a pair and a lone surrogate",
       std::string("\xff\xfeR\0"
                   "1\0#\0\n\0\x3d\xd8\x00\xde\x00\xd8!\0",
                   18),
       "R1#\n\xf0\x9f\x98\x80\xef\xbf\xbd!"},
      {"UTF-16BE with its mark", std::string("\xfe\xff\0R\0\xe9\0\n", 8), "R\xc3\xa9\n"},
      {"UTF-16 of an odd length: the last byte is no character", std::string("\xff\xfeR\0X", 5),
       "R"},
      {"UTF-16 ending in half a pair", std::string("\xff\xfeR\0\x00\xd8", 6), "R\xef\xbf\xbd"},
      {"a UTF-16 mark alone", "\xff\xfe", ""},
      {"a UTF-8 mark alone", "\xef\xbb\xbf", ""},
      {"old line ends", "a\rb\r", "a\nb\n"},
      {"stamps on every line",
       "[2026-12-01 10:00:01] R1#show ip route\n[2026-12-01 10:00:01] C 10.1.0.0/16\n",
       "R1#show ip route\nC 10.1.0.0/16\n"},
      {"ISO stamps with fractions, blank lines kept",
       "2026-12-01 10:00:01.123 R1#show\n\n2026-12-01 10:00:02,5 O 10.2.0.0/16\n",
       "R1#show\n\nO 10.2.0.0/16\n"},
      {"syslog-style stamps", "Dec  1 10:00:01: R1#show\nDec  1 10:00:02: S 10.3.0.0/16\n",
       "R1#show\nS 10.3.0.0/16\n"},
      {"a stamp on one line of three is kept", "[10:00:01] R1#show\nC 10.1.0.0/16\nC 10.2.0.0/16\n",
       "[10:00:01] R1#show\nC 10.1.0.0/16\nC 10.2.0.0/16\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(decoded(c.bytes), c.text) << c.name;
}

TEST(DecodeText, BinaryIsToldFromText) {
  EXPECT_TRUE(looksBinary(std::string("R1#show\0", 8)));
  EXPECT_TRUE(looksBinary(std::string("R1#show\n\0ip\n", 12)));
  EXPECT_FALSE(looksBinary(std::string("R1#show ip route\n\n\0\0", 20)));
  EXPECT_TRUE(looksBinary(std::string(100, '\x01')));
  EXPECT_FALSE(looksBinary("R1#show ip route\n\x1b[1mC\x1b[0m 10.1.0.0/16\r\n"));
}
