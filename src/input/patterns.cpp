#include "input/patterns.h"

// Some patterns are written in an equivalent form that PCRE2 searches in time
// linear in the line's length, where the plain form backtracks quadratically
// over long blank runs. Each such form matches exactly the same lines with the
// same groups; the comment above it gives the plain form.
RoutePatterns::RoutePatterns()
    : rxEIGRP(R"(^[PAUQRrs]\s+((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+FD is)"),
      rxOSPF(R"(^\*>?\s+((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+cost)"),
      // ^[LCSRMBDOmniUHGgoPlap](\s+|\*)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)?\s+
      //   ((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?
      // After a blank run, either a code follows it, or the run gives up its last blank to the
      // second \s+ and the address follows the run: trying those two ends directly, in the same
      // order, avoids re-splitting the run at every position.
      rxRIB(R"(^[LCSRMBDOmniUHGgoPlap](?|(\s++)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)\s+)"
            R"(|(\s+)()\s|(\*)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)?\s+))"
            R"(((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?)"),
      rxNXOS_RIB(R"(^((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+ubest\/mbest:)"),
      rxNXOS_OSPF(R"(\(Link ID\) Network/Subnet Number:\s+((\d{1,3}\.){3}\d{1,3})$)"),
      rxBGP(R"((\*|r)(>|\s+)[imbfxact]\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?)"),
      rxJRIB(R"(^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+\*\[(Direct|Local))"),
      rxJBGP(R"(^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+\[BGP)"),
      rxJOSPF(R"(^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+\*\[OSPF)"),
      rxJRIBRoute(R"(^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2})))"),
      // \s+\(Link Data\)\s+Network Mask:\s+((\d{1,3}\.){3}\d{1,3})$
      // A match that opens with a blank run always starts where the run starts, so starts
      // inside a run are skipped.
      rxNXOS_Mask(R"((?<!\s)\s+\(Link Data\)\s+Network Mask:\s+((\d{1,3}\.){3}\d{1,3})$)"),
      // \s+(\d{1,3}\.){3}\d{1,3}(\/\d{1,2})\s+is\s+(variably\s+)?subnetted,\s+\d+\s+subnet
      // Starts inside a blank run are skipped, as for rxNXOS_Mask.
      rxSubnetted(
          R"((?<!\s)\s+(\d{1,3}\.){3}\d{1,3}(\/\d{1,2})\s+is\s+(variably\s+)?subnetted,\s+\d+\s+subnet)"),
      rxFirstOctet(R"(^(\d+))") {}

const RoutePatterns routePatterns;

const CharSet* firstCharacters(const Regex& pattern) {
  static const CharSet kDigits("0123456789");
  static const CharSet kEigrp("PAUQRrs");
  static const CharSet kOspf("*");
  static const CharSet kRib("LCSRMBDOmniUHGgoPlap");
  const RoutePatterns& rx = routePatterns;
  if (&pattern == &rx.rxEIGRP) return &kEigrp;
  if (&pattern == &rx.rxOSPF) return &kOspf;
  if (&pattern == &rx.rxRIB) return &kRib;
  for (const Regex* led : {&rx.rxNXOS_RIB, &rx.rxJRIB, &rx.rxJBGP, &rx.rxJOSPF, &rx.rxJRIBRoute}) {
    if (&pattern == led) return &kDigits;
  }
  return nullptr;
}

namespace {

// \s of the patterns: the blank, the tab and the other ASCII white space.
bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Where the run of white space that starts at `i` ends.
size_t skipSpace(std::string_view line, size_t i) {
  while (i < line.size() && isSpace(line[i])) ++i;
  return i;
}

// Whether rxBGP's "(>|\s+)[imbfxact]\s+\d" holds from `i`. Neither alternative
// can end inside a blank run, as a letter or a digit follows each.
bool statusFollows(std::string_view line, size_t i) {
  if (i < line.size() && line[i] == '>') {
    ++i;
  } else {
    size_t end = skipSpace(line, i);
    if (end == i) return false;
    i = end;
  }
  static const CharSet kPathType("imbfxact");
  if (i + 1 >= line.size() || !kPathType.has(line[i]) || !isSpace(line[i + 1])) return false;
  i = skipSpace(line, i + 1);
  return i < line.size() && line[i] >= '0' && line[i] <= '9';
}

}  // namespace

bool mayHoldBgpStatus(std::string_view line) {
  for (char mark : {'*', 'r'}) {
    for (size_t at = line.find(mark); at != std::string_view::npos; at = line.find(mark, at + 1)) {
      if (statusFollows(line, at + 1)) return true;
    }
  }
  return false;
}
