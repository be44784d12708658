// What the quick tests of the patterns and the layout rows need to know of a
// line before a pattern is tried on it.
#ifndef TAVIK_INPUT_LINE_TRAITS_H_
#define TAVIK_INPUT_LINE_TRAITS_H_

#include <cstdint>
#include <string_view>

class LineTraits {
 public:
  // Looks at nothing yet: the blanks that begin `line`, and then the rest,
  // every character once, are looked at when a test below first asks.
  explicit LineTraits(std::string_view line) : line_(line) {}

  // The first character after the blanks; '\0' for none.
  char first() const {
    if (!indentSkipped_) skipIndent();
    return first_;
  }
  bool hasDot() const { return holds(kDot); }
  bool hasSlash() const { return holds(kSlash); }
  bool hasColon() const { return holds(kColon); }
  bool hasParenthesis() const { return holds(kParenthesis); }
  bool hasBracket() const { return holds(kBracket); }
  // The line holds an escape, a carriage return or a backspace: a terminal
  // may show it otherwise than it stands.
  bool hasControls() const { return holds(kControls); }
  // The line holds an address glued to a length ("10.1.0.0/16",
  // "2001:db8::/32"): a slash after a run of hex digits, dots and colons that
  // holds a dot or a colon, before a digit ("ge-0/0/0.0" holds none). Asked
  // once.
  bool holdsPrefix() const;
  // The line holds a colon and such a prefix, as a line of an IPv6 prefix
  // does.
  bool mayHoldIpv6Prefix() const { return hasColon() && holdsPrefix(); }
  // The line holds what the BGP route-line pattern requires before its
  // address (see mayHoldBgpStatus), asked once.
  bool mayHoldBgpStatus() const;

 private:
  // One bit for each character looked for, in the order in which
  // line_traits.cpp lists them.
  static constexpr uint8_t kDot = 1;
  static constexpr uint8_t kSlash = 2;
  static constexpr uint8_t kColon = 4;
  static constexpr uint8_t kParenthesis = 8;
  static constexpr uint8_t kBracket = 16;
  static constexpr uint8_t kControls = 32 | 64 | 128;

  bool holds(uint8_t bits) const {
    if (!looked_) lookAtRest();
    return (held_ & bits) != 0;
  }
  // Finds where the first blanks end, and the character there.
  void skipIndent() const;
  // Finds which of the characters the line holds after its first blanks.
  void lookAtRest() const;

  std::string_view line_;
  mutable bool indentSkipped_ = false;
  mutable size_t rest_ = 0;
  mutable char first_ = '\0';
  mutable bool looked_ = false;
  mutable uint8_t held_ = 0;
  // -1 until asked.
  mutable int8_t bgpStatus_ = -1;
  mutable int8_t prefix_ = -1;
};

#endif  // TAVIK_INPUT_LINE_TRAITS_H_
