#include "input/unread.h"

#include "common/regex.h"
#include "input/layouts.h"
#include "input/line_traits.h"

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

}  // namespace

bool looksLikeRoute(std::string_view line) {
  if (!LineTraits(line).holdsPrefix() && !mayHoldMask(line)) return false;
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
