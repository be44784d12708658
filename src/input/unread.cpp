#include "input/unread.h"

#include <cctype>

#include "common/regex.h"
#include "input/layouts.h"

namespace {

// True when `line` may hold a dotted mask after an address: a mask's first
// octet, then a dot, after a blank. Cheaper than the pattern, which most
// lines of addresses without a length need not meet.
bool mayHoldMask(std::string_view line) {
  for (size_t dot = line.find('.'); dot != std::string_view::npos; dot = line.find('.', dot + 1)) {
    if (dot < 4 || (line[dot - 4] != ' ' && line[dot - 4] != '\t')) continue;
    std::string_view octet = line.substr(dot - 3, 3);
    for (std::string_view first : {"255", "254", "252", "248", "240", "224", "192", "128"}) {
      if (octet == first) return true;
    }
  }
  return false;
}

// True when `line` may hold an address with a length: a slash with a digit
// after it, and before it a run of hex digits and dots that holds a dot or
// follows a colon ("1.0/24", "::/64", "db8::1/128"), which "[110/20]",
// "(28160/2816)" and "ge-0/0/0.0" have not.
bool mayHoldLength(std::string_view line) {
  for (size_t slash = line.find('/'); slash != std::string_view::npos;
       slash = line.find('/', slash + 1)) {
    if (slash + 1 == line.size() || line[slash + 1] < '0' || line[slash + 1] > '9') continue;
    size_t begin = slash;
    bool dot = false;
    while (begin > 0 &&
           (std::isxdigit(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '.')) {
      dot = dot || line[begin - 1] == '.';
      --begin;
    }
    if (dot || (begin > 0 && line[begin - 1] == ':')) return true;
  }
  return false;
}

}  // namespace

bool looksLikeRoute(std::string_view line) {
  if (!mayHoldLength(line) && !mayHoldMask(line)) return false;
  // An address that follows no word, dot, colon, slash or bracket (so not a
  // part of "1/4.4.4.4/4.4.4.4" or "ID(2001:db8::/64)"), then a length or a
  // non-zero contiguous mask; or two colons and more, then a length.
  static const Regex prefix(
      R"((?<![\w.:/(])(?:\d{1,3}(?:\.\d{1,3}){3}(?:/\d{1,2}\b|[ \t]+(?:255|254|252|248|240|224|192|128))"
      R"((?:\.(?:255|254|252|248|240|224|192|128|0)){3}\b)|(?:[0-9A-Fa-f]{0,4}:){2,7}[0-9A-Fa-f.]*)"
      R"(/\d{1,3}\b))");
  // A command: typed after a prompt ("R1#", "eva(config)#", "user@r1>"), or
  // a "show" command echoed alone.
  static const Regex command(R"(^[ \t]*(?:[\w.@()/:~-]{2,}[#>$%][ \t]*[a-z]|sh(?:o|ow)?[ \t]))",
                             true);
  return finds(prefix, line) && !finds(subnettedHeader(), line) && !finds(command, line);
}
