#include "common/ipv6.h"

#include <array>
#include <cstdint>

namespace {

// The value of each hex digit; -1 for any other byte.
constexpr std::array<int8_t, 256> kHexValues = [] {
  std::array<int8_t, 256> values{};
  values.fill(-1);
  for (int c = '0'; c <= '9'; ++c) values[c] = static_cast<int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) values[c] = static_cast<int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) values[c] = static_cast<int8_t>(c - 'A' + 10);
  return values;
}();

int hexValue(char c) {
  return kHexValues[static_cast<unsigned char>(c)];
}

// Reads a dotted quad, the whole of `text`, into two groups.
bool readQuad(std::string_view text, uint16_t* high, uint16_t* low) {
  unsigned octets[4] = {};
  size_t count = 0;
  size_t digits = 0;
  for (char c : text) {
    if (c == '.') {
      if (digits == 0 || ++count == 4) return false;
      digits = 0;
    } else if (c >= '0' && c <= '9' && digits < 3) {
      octets[count] = octets[count] * 10 + static_cast<unsigned>(c - '0');
      ++digits;
    } else {
      return false;
    }
  }
  if (count != 3 || digits == 0) return false;
  for (unsigned octet : octets) {
    if (octet > 255) return false;
  }
  *high = static_cast<uint16_t>(octets[0] << 8 | octets[1]);
  *low = static_cast<uint16_t>(octets[2] << 8 | octets[3]);
  return true;
}

}  // namespace

bool ipv6Groups(std::string_view text, std::array<uint16_t, 8>* address) {
  // One pass: the groups in order, and where "::" stands among them.
  std::array<uint16_t, 8> groups{};
  size_t count = 0;
  int gap = -1;
  size_t i = 0;
  const size_t n = text.size();
  if (n >= 2 && text[0] == ':' && text[1] == ':') {
    gap = 0;
    i = 2;
  } else if (n == 0 || text[0] == ':') {
    return false;
  }
  while (i < n) {
    size_t start = i;
    unsigned value = 0;
    for (int digit; i < n && i - start < 5 && (digit = hexValue(text[i])) >= 0; ++i) {
      value = value * 16 + static_cast<unsigned>(digit);
    }
    if (i < n && text[i] == '.') {
      // A dotted quad ends the address and counts as two groups.
      if (count + 2 > 8 || !readQuad(text.substr(start), &groups[count], &groups[count + 1])) {
        return false;
      }
      count += 2;
      break;
    }
    if (i == start || i - start > 4 || count == 8) return false;
    groups[count++] = static_cast<uint16_t>(value);
    if (i == n) break;
    if (text[i] != ':' || ++i == n) return false;
    if (text[i] == ':') {
      if (gap >= 0) return false;
      gap = static_cast<int>(count);
      ++i;
    }
  }
  if (gap < 0 ? count != 8 : count > 7) return false;
  std::array<uint16_t, 8> expanded{};
  size_t head = gap < 0 ? count : static_cast<size_t>(gap);
  for (size_t k = 0; k < head; ++k) expanded[k] = groups[k];
  for (size_t k = head; k < count; ++k) expanded[8 - (count - k)] = groups[k];
  *address = expanded;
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
  // The longest text: eight groups of four digits and seven colons, or six
  // groups and a dotted quad.
  char out[48];
  size_t size = 0;
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < hexGroups;) {
    if (i == bestStart) {
      out[size++] = ':';
      out[size++] = ':';
      i += bestLength;
      continue;
    }
    if (size > 0 && out[size - 1] != ':') out[size++] = ':';
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
      int digit = groups[i] >> shift & 15;
      started = started || digit != 0 || shift == 0;
      if (started) out[size++] = kHex[digit];
    }
    ++i;
  }
  if (mapped) {
    if (out[size - 1] != ':') out[size++] = ':';
    for (int octet = 0; octet < 4; ++octet) {
      unsigned value = groups[6 + octet / 2] >> (octet % 2 == 0 ? 8 : 0) & 255;
      if (octet > 0) out[size++] = '.';
      if (value >= 100) out[size++] = static_cast<char>('0' + value / 100);
      if (value >= 10) out[size++] = static_cast<char>('0' + value / 10 % 10);
      out[size++] = static_cast<char>('0' + value % 10);
    }
  }
  canonical->assign(out, size);
  return true;
}

bool holdsIpv6Groups(std::string_view text) {
  auto isHex = [&](size_t i) { return i < text.size() && hexValue(text[i]) >= 0; };
  for (size_t colon = text.find(':'); colon != std::string_view::npos;
       colon = text.find(':', colon + 1)) {
    if (colon + 1 < text.size() && text[colon + 1] == ':') return true;
    if (colon == 0 || !isHex(colon - 1)) continue;
    // Two inner groups of one to four digits, each closed by a colon, then
    // a digit of the last group.
    size_t at = colon + 1;
    bool groups = true;
    for (int group = 0; group < 2 && groups; ++group) {
      size_t digits = 0;
      while (isHex(at + digits)) ++digits;
      groups = digits >= 1 && digits <= 4 && at + digits < text.size() && text[at + digits] == ':';
      at += digits + 1;
    }
    if (groups && isHex(at)) return true;
  }
  return false;
}
