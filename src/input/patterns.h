// The route-line patterns: compiled once at start-up, read-only afterwards,
// searched anywhere in a line and case-sensitive.
#ifndef TAVIK_INPUT_PATTERNS_H_
#define TAVIK_INPUT_PATTERNS_H_

#include <string_view>

#include "common/char_set.h"
#include "common/regex.h"

struct RoutePatterns {
  // Identification, tried in this order.
  Regex rxEIGRP;
  Regex rxOSPF;
  Regex rxRIB;
  Regex rxNXOS_RIB;
  Regex rxNXOS_OSPF;
  Regex rxBGP;
  Regex rxJRIB;
  Regex rxJBGP;
  Regex rxJOSPF;
  // Extraction only.
  Regex rxJRIBRoute;
  Regex rxNXOS_Mask;
  Regex rxSubnetted;
  Regex rxFirstOctet;

  RoutePatterns();
};

// The process-wide patterns.
extern const RoutePatterns routePatterns;

// The characters that a line can begin with when `pattern`, one of the
// process-wide patterns anchored at the start of the line, matches it;
// nullptr for a pattern that is searched anywhere in the line.
const CharSet* firstCharacters(const Regex& pattern);

// False when `line` lacks what rxBGP requires before its address: a '*' or
// 'r', then a '>' or blanks, a path-type letter, blanks and a digit. A line
// that has it may match.
bool mayHoldBgpStatus(std::string_view line);

#endif  // TAVIK_INPUT_PATTERNS_H_
