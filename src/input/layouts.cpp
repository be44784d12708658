#include "input/layouts.h"

#include <string>

namespace {

// Pieces of the patterns. Every row is anchored at the start of the line and
// its leading blanks are taken possessively, so a row is tried once per line.
const std::string kIndent = R"(^[ \t]*+)";
const std::string kAddress = R"(((?:\d{1,3}\.){3}\d{1,3}))";
const std::string kLength = R"((\/\d{1,2}))";
// The route ends here: no further digit, dot, slash or letter is glued to it.
const std::string kRouteEnd = R"((?![\w./:]))";
// A table's network column ends in a blank or the end of the line; a next hop
// may carry a name ("10.0.0.2(r2)").
const std::string kBlankOrEnd = R"((?=[ \t]|$))";

// The first token of a route code: "O", "S*", "O*E2", "C>*", "n*Nd", "NG".
const std::string kCodeFirst = R"((?:[A-Za-z]\d?|NG|DH|DP)(?:[*>%+&=]{1,3}(?:[A-Za-z]{1,2}\d?)?)?)";
// A further token of a two- or three-part code: "B E", "O E1", "i ia", "S   %".
const std::string kCodeNext = R"((?:IA|ia|N[12dio]|E[123X]?|L[12]|su|[IBOAp]|[*>%+&=]{1,3}))";
// Up to three tokens, each standing alone.
const std::string kCodeField =
    "(" + kCodeFirst + R"((?!\w)(?:[ \t]{1,8})" + kCodeNext + R"((?![\w*>%+&=])){0,2}))";
// An address followed by "via" is a next hop ("> to 10.1.1.1 via ge-0/0/0.0"
// under a Junos entry), not a network.
const std::string kNotNextHop = R"((?![ \t]+via[ \t]))";

// What follows the route of a routing-table line.
const std::string kRouteTableTail = R"((?=[ \t]*$|[ \t]+\[|[ \t]+is[ \t]|[ \t]+via[ \t]))";

// A BGP status field: marks, path-type letters and single or double blanks
// between them ("*>i", "* >", "*  ec", "d e", "*|e", "  l").
const std::string kStatusField =
    R"(((?:[*>|=#]|[A-Za-z](?![A-Za-z]{2}))(?:[*>|=#A-Za-z]|[ ]{1,2}(?=[*>|=#A-Za-z]))*+))";

const std::string kJunosRoute = kIndent + "()" + kAddress + kLength;

const std::string kDigits = "0123456789";
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace

std::span<const Layout> layouts() {
  using F = Family;
  using C = UnprintedLength;
  static const Layout rows[] = {
      // P 10.1.1.0/24, 1 successors, FD is 28160
      {"EIGRP", F::kEigrpTopology, CharSet("PAUQRrs"),
       Regex(kIndent + "([PAUQRrs])[ \\t]++" + kAddress + kLength + ".+FD is"), C::kPrinted, false,
       false},
      // *>  10.1.1.0/24, Intra, cost 2, area 0
      {"OSPF", F::kOspfRib, CharSet("*"),
       Regex(kIndent + R"((\*>?)[ \t]++)" + kAddress + kLength + ".+cost"), C::kPrinted, false,
       false},
      // C>* 10.1.1.0/24 is directly connected, eth0
      {"FRR_RIB", F::kRouteTable, CharSet(kLetters),
       Regex(kIndent + R"(([A-Za-z]>[*qrot=]?)[ \t]*+)" + kAddress + kLength + kRouteEnd),
       C::kPrinted, true, false},
      // O E2     10.1.3.0/24 [110/20] via 10.1.1.2, 00:01:02, GigabitEthernet0/1
      {"RIB", F::kRouteTable, CharSet(kLetters),
       Regex(kIndent + kCodeField + "[ \\t]++" + kAddress + kLength + "?" + kRouteEnd +
             kRouteTableTail),
       C::kSubnetted, true, false},
      // Routing entry for 10.1.1.0/24
      {"RIB", F::kRouteTable, CharSet("R"),
       Regex(kIndent + "()Routing entry for " + kAddress + kLength + "?" + kRouteEnd),
       C::kSubnetted, false, false},
      // 10.1.4.0/24, ubest/mbest: 1/0
      {"NXOS_RIB", F::kNxosTable, CharSet(kDigits),
       Regex(kIndent + "()" + kAddress + kLength + R"(, (?:ubest/mbest:|\d+ ucast next-hop))"),
       C::kPrinted, false, false},
      // 10.1.8.0/24        *[BGP/170] 1d 02:03:04, localpref 100
      {"JBGP", F::kJunosRoute, CharSet(kDigits), Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[BGP/)"),
       C::kPrinted, false, false},
      // 10.1.9.0/24        *[OSPF/10] 00:10:11, metric 2
      {"JOSPF", F::kJunosRoute, CharSet(kDigits), Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[OSPF)"),
       C::kPrinted, false, false},
      // 10.1.7.0/24        *[Static/5] 2w1d 03:04:05
      {"JRIB", F::kJunosRoute, CharSet(kDigits),
       Regex(kJunosRoute + R"([ \t]++[*+@#-]?\[[A-Za-z][\w-]*/)"), C::kPrinted, false, false},
      // * 10.1.2.0/24            Self                 I     (advertising-protocol)
      //   10.1.2.0/24            10.0.0.2      100    I     (receive-protocol)
      {"JBGP", F::kJunosRoute, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength +
             R"([ \t]++(?:(?:\d{1,3}\.){3}\d{1,3}|Self)(?![\w.]))"),
       C::kPrinted, false, false},
      // * ? 10.1.2.0/24        D   0                       >ge-0/0/0.0   (terse)
      {"JRIB", F::kJunosRoute, CharSet("*?VIUN"),
       Regex(kIndent + R"((\*?[ ]?[?VIUN]?)[ \t]++)" + kAddress + kLength +
             R"([ \t]++[A-Z][ \t]++\d)"),
       C::kPrinted, false, false},
      // 10.1.2.0/24 (1 entry, 1 announced)
      {"JRIB", F::kJunosRoute, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength + R"([ \t]++\(\d+ entr)"), C::kPrinted,
       false, false},
      // Any other line that begins with a prefix.
      {nullptr, F::kJunosRoute, CharSet("*" + kDigits),
       Regex(kIndent + R"((\*[ ]|))" + kAddress + kLength + R"((?=[ \t]|$))"), C::kPrinted, false,
       false},
      // *>i 10.1.6.0/24      10.1.1.2                 0    100      0 i
      {"BGP", F::kBgpTable, CharSet("*>|=#" + kLetters),
       Regex(kIndent + kStatusField + "[ \\t]*+" + kAddress + kLength + "?" + kBlankOrEnd +
             kNotNextHop),
       C::kClassful, true, true},
      // BGP routing table entry for 10.1.6.0/24, version 5
      {"BGP", F::kBgpTable, CharSet("B"),
       Regex(kIndent + R"(()BGP routing table entry for (?:[\d.]+:\d+:)?)" + kAddress + kLength +
             "?" + kRouteEnd),
       C::kClassful, false, false},
  };
  return rows;
}

char firstVisible(std::string_view line) {
  for (char c : line) {
    if (c != ' ' && c != '\t') return c;
  }
  return '\0';
}

bool matchesLayout(const Layout& layout, std::string_view line, char first, Match* match) {
  if (!layout.firstChars.has(first) || !finds(layout.pattern, line, match)) return false;
  if (!layout.checkStatusField) return true;
  size_t letters = 0;
  bool mark = false;
  for (char c : match->group(1)) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    letters = letter ? letters + 1 : 0;
    if (letters > 2) return false;
    if (c == '*' || c == '>' || c == '|' || c == '=') mark = true;
  }
  // A path-type letter glued to the network stands for a status.
  return mark || (letters > 0 && match->end(1) == match->start(2));
}

Family familyOf(std::string_view tag) {
  for (const Layout& row : layouts()) {
    if (row.tag != nullptr && tag == row.tag) return row.family;
  }
  return Family::kNone;
}

const Regex& subnettedHeader() {
  static const Regex header(kIndent + R"((?:\d{1,3}\.){3}\d{1,3}(\/\d{1,2})[ \t]+is[ \t]+)"
                                      R"((?:variably[ \t]+)?subnetted)");
  return header;
}
