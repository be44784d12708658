// A set of characters, for the quick test of a line's first character.
#ifndef TAVIK_COMMON_CHAR_SET_H_
#define TAVIK_COMMON_CHAR_SET_H_

#include <bitset>
#include <string_view>

class CharSet {
 public:
  explicit CharSet(std::string_view chars) {
    for (char c : chars) bits_.set(static_cast<unsigned char>(c));
  }
  bool has(char c) const { return bits_.test(static_cast<unsigned char>(c)); }

 private:
  std::bitset<256> bits_;
};

#endif  // TAVIK_COMMON_CHAR_SET_H_
