// What the quick tests of the patterns and the layout rows need to know of a
// line before a pattern is tried on it.
#ifndef TAVIK_INPUT_LINE_TRAITS_H_
#define TAVIK_INPUT_LINE_TRAITS_H_

#include <cstdint>
#include <string_view>

class LineTraits {
 public:
  // Looks at every character of `line` once.
  explicit LineTraits(std::string_view line);

  // The first character after the blanks; '\0' for none.
  char first() const { return first_; }
  bool hasDot() const { return (held_ & kDot) != 0; }
  bool hasSlash() const { return (held_ & kSlash) != 0; }
  bool hasColon() const { return (held_ & kColon) != 0; }
  bool hasParenthesis() const { return (held_ & kParenthesis) != 0; }
  bool hasStar() const { return (held_ & kStar) != 0; }
  bool hasLetterR() const { return (held_ & kLetterR) != 0; }
  // The line holds a colon and a slash, as an IPv6 prefix does.
  bool mayHoldIpv6Prefix() const { return hasColon() && hasSlash(); }

  // One bit for each character looked for.
  static constexpr uint8_t kDot = 1;
  static constexpr uint8_t kSlash = 2;
  static constexpr uint8_t kColon = 4;
  static constexpr uint8_t kParenthesis = 8;
  static constexpr uint8_t kStar = 16;
  static constexpr uint8_t kLetterR = 32;

 private:
  char first_ = '\0';
  uint8_t held_ = 0;
};

#endif  // TAVIK_INPUT_LINE_TRAITS_H_
