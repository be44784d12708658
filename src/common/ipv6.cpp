#include "common/ipv6.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the groups of `text` (no "::" in it) into `groups` from `at` on; a
// dotted quad may end the text and counts as two groups. False when a group
// is malformed or there are more than `limit` groups.
bool readGroups(std::string_view text, std::array<uint16_t, 8>* groups, size_t* count,
                size_t limit) {
  *count = 0;
  if (text.empty()) return true;
  size_t start = 0;
  while (start <= text.size()) {
    size_t colon = text.find(':', start);
    std::string_view group =
        text.substr(start, colon == std::string_view::npos ? colon : colon - start);
    if (colon == std::string_view::npos && group.find('.') != std::string_view::npos) {
      unsigned a, b, c, d;
      char tail;
      std::string quad(group);
      if (std::sscanf(quad.c_str(), "%3u.%3u.%3u.%3u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 ||
          b > 255 || c > 255 || d > 255 || *count + 2 > limit) {
        return false;
      }
      (*groups)[(*count)++] = static_cast<uint16_t>(a << 8 | b);
      (*groups)[(*count)++] = static_cast<uint16_t>(c << 8 | d);
      return true;
    }
    if (group.empty() || group.size() > 4 || *count + 1 > limit) return false;
    unsigned value = 0;
    for (char ch : group) {
      int digit = hexValue(ch);
      if (digit < 0) return false;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    (*groups)[(*count)++] = static_cast<uint16_t>(value);
    if (colon == std::string_view::npos) return true;
    start = colon + 1;
  }
  return false;
}

}  // namespace

bool ipv6Groups(std::string_view text, std::array<uint16_t, 8>* address) {
  std::array<uint16_t, 8> head{};
  std::array<uint16_t, 8> tail{};
  size_t headCount = 0;
  size_t tailCount = 0;
  size_t gap = text.find("::");
  if (gap != std::string_view::npos) {
    if (text.find("::", gap + 1) != std::string_view::npos) return false;
    std::string_view before = text.substr(0, gap);
    std::string_view after = text.substr(gap + 2);
    if (before.find('.') != std::string_view::npos || after.starts_with(":")) return false;
    if (!readGroups(before, &head, &headCount, 7) ||
        !readGroups(after, &tail, &tailCount, 7 - headCount)) {
      return false;
    }
  } else if (!readGroups(text, &head, &headCount, 8) || headCount != 8) {
    return false;
  }
  std::array<uint16_t, 8> groups{};
  for (size_t i = 0; i < headCount; ++i) groups[i] = head[i];
  for (size_t i = 0; i < tailCount; ++i) groups[8 - tailCount + i] = tail[i];
  *address = groups;
  return true;
}

bool canonicalIpv6(std::string_view text, std::string* canonical) {
  std::array<uint16_t, 8> groups{};
  if (!ipv6Groups(text, &groups)) return false;
  // The longest run of zero groups, two or more, the first of equals.
  size_t bestStart = 8;
  size_t bestLength = 1;
  for (size_t i = 0; i < 8;) {
    size_t j = i;
    while (j < 8 && groups[j] == 0) ++j;
    if (j - i > bestLength) {
      bestStart = i;
      bestLength = j - i;
    }
    i = j == i ? i + 1 : j;
  }
  bool mapped = groups[0] == 0 && groups[1] == 0 && groups[2] == 0 && groups[3] == 0 &&
                groups[4] == 0 && groups[5] == 0xffff;
  size_t hexGroups = mapped ? 6 : 8;
  std::string out;
  out.reserve(40);
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < hexGroups;) {
    if (i == bestStart) {
      out += "::";
      i += bestLength;
      continue;
    }
    if (!out.empty() && out.back() != ':') out += ':';
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
      int digit = groups[i] >> shift & 15;
      started = started || digit != 0 || shift == 0;
      if (started) out += kHex[digit];
    }
    ++i;
  }
  if (mapped) {
    if (out.back() != ':') out += ':';
    out += std::to_string(groups[6] >> 8) + "." + std::to_string(groups[6] & 255) + "." +
           std::to_string(groups[7] >> 8) + "." + std::to_string(groups[7] & 255);
  }
  *canonical = out;
  return true;
}
