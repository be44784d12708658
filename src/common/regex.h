// Regular expressions compiled once with PCRE2 and its JIT.
//
// Patterns follow ECMAScript's rules for the constructs this program uses:
// '.' matches neither a line feed nor a carriage return, '^' matches only at
// the start of the subject and '$' only at its very end, and \d, \s and \w are
// ASCII classes. A search finds the leftmost match; groups that took no part
// in it read as empty text.
#ifndef TAVIK_COMMON_REGEX_H_
#define TAVIK_COMMON_REGEX_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

typedef struct pcre2_real_code_8 pcre2_code_8;

class Regex {
 public:
  // Compiles `pattern`; `ignoreCase` makes letters match in either case.
  // A pattern that does not compile is a programming error: the process aborts.
  // Memory that runs out ends the run (failOutOfMemory).
  explicit Regex(std::string_view pattern, bool ignoreCase = false);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  pcre2_code_8* code() const { return code_; }
  // True when the pattern was compiled to machine code.
  bool jit() const { return jit_; }

 private:
  pcre2_code_8* code_;
  bool jit_ = false;
};

// The groups of one successful search; valid while the subject lives.
class Match {
 public:
  // Text of group `n` (0 is the whole match); empty when the group is unset.
  std::string_view group(int n) const;
  // Offset in the subject where group `n` starts; only for a set group.
  size_t start(int n) const;
  // Offset just past the end of group `n`; only for a set group.
  size_t end(int n) const;

 private:
  friend bool finds(const Regex&, std::string_view, Match*);
  static constexpr int kMaxGroups = 16;
  std::string_view subject_;
  size_t offsets_[2 * kMaxGroups] = {};
  int count_ = 0;
};

// Searches `subject` for the leftmost match of `rx`. Returns true on a match
// and, when `match` is given, stores its groups there.
bool finds(const Regex& rx, std::string_view subject, Match* match = nullptr);

#endif  // TAVIK_COMMON_REGEX_H_
