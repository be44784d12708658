#include "input/line_traits.h"

#include <cctype>
#include <cstring>

#include "input/patterns.h"

namespace {

// Sixteen bytes compared at once (SSE2, NEON or plain code, as the compiler
// chooses for the target).
typedef unsigned char Bytes16 __attribute__((vector_size(16)));

// The characters looked for, in the order of their bits (LineTraits::kDot
// first).
constexpr char kLookedFor[] = {'.', '/', ':', '(', '[', '\x1b', '\r', '\b'};
constexpr int kCount = sizeof kLookedFor;

// For each character looked for, sixteen copies of it, and sixteen of its
// bit.
struct Spread {
  Bytes16 chars[kCount];
  Bytes16 bits[kCount];
};

const Spread kSpread = [] {
  Spread spread;
  for (int k = 0; k < kCount; ++k) {
    std::memset(&spread.chars[k], kLookedFor[k], sizeof spread.chars[k]);
    std::memset(&spread.bits[k], 1 << k, sizeof spread.bits[k]);
  }
  return spread;
}();

}  // namespace

void LineTraits::skipIndent() const {
  indentSkipped_ = true;
  std::string_view line = line_;
  // Eight blanks a step through a long indent, then one at a time.
  static constexpr uint64_t kEightBlanks = 0x2020202020202020;
  for (uint64_t word; rest_ + 8 <= line.size(); rest_ += 8) {
    std::memcpy(&word, line.data() + rest_, 8);
    if (word != kEightBlanks) break;
  }
  while (rest_ < line.size() && (line[rest_] == ' ' || line[rest_] == '\t')) ++rest_;
  if (rest_ < line.size()) first_ = line[rest_];
}

bool LineTraits::holdsPrefix() const {
  if (prefix_ >= 0) return prefix_ == 1;
  prefix_ = 0;
  if (!hasSlash()) return false;
  std::string_view line = line_;
  for (size_t slash = line.find('/'); slash != std::string_view::npos;
       slash = line.find('/', slash + 1)) {
    if (slash + 1 == line.size() || line[slash + 1] < '0' || line[slash + 1] > '9') continue;
    // Back over hex digits to the first dot or colon, and over the scope of
    // a link-local address ("fe80::%ether1/64") where the digits stop at one.
    auto hex = [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    size_t at = slash;
    for (bool scoped = false;; scoped = true) {
      while (at > 0 && hex(line[at - 1])) --at;
      if (at > 0 && (line[at - 1] == '.' || line[at - 1] == ':')) {
        prefix_ = 1;
        return true;
      }
      if (scoped) break;
      size_t limit = slash > 33 ? slash - 33 : 0;
      size_t percent = at;
      while (percent > limit &&
             (std::isalnum(static_cast<unsigned char>(line[percent - 1])) ||
              line[percent - 1] == '.' || line[percent - 1] == '-' || line[percent - 1] == '_')) {
        --percent;
      }
      if (percent == 0 || line[percent - 1] != '%') break;
      at = percent - 1;
    }
  }
  return false;
}

bool LineTraits::mayHoldBgpStatus() const {
  if (bgpStatus_ < 0) bgpStatus_ = ::mayHoldBgpStatus(line_) ? 1 : 0;
  return bgpStatus_ == 1;
}

void LineTraits::lookAtRest() const {
  if (!indentSkipped_) skipIndent();
  looked_ = true;
  std::string_view line = line_;
  size_t i = rest_;
  if (line.size() - i < 16) {
    for (; i < line.size(); ++i) {
      for (int k = 0; k < kCount; ++k) {
        if (line[i] == kLookedFor[k]) held_ |= static_cast<uint8_t>(1u << k);
      }
    }
    return;
  }
  // Each character is compared with all six at once, sixteen characters a
  // step: cheaper on a route line than a library search for each. The last
  // step ends at the line's end and may look at some characters again.
  Bytes16 seen[kCount] = {};
  for (size_t at = i;; at += 16) {
    if (at + 16 > line.size()) at = line.size() - 16;
    Bytes16 chunk;
    std::memcpy(&chunk, line.data() + at, 16);
    for (int k = 0; k < kCount; ++k) seen[k] |= chunk == kSpread.chars[k];
    if (at + 16 == line.size()) break;
  }
  // Each found character's bit, gathered into one byte.
  Bytes16 bits = {};
  for (int k = 0; k < kCount; ++k) bits |= seen[k] & kSpread.bits[k];
  uint64_t halves[2];
  std::memcpy(halves, &bits, 16);
  uint64_t folded = halves[0] | halves[1];
  folded |= folded >> 32;
  folded |= folded >> 16;
  folded |= folded >> 8;
  held_ = static_cast<uint8_t>(folded);
}
