// The route-line patterns: compiled once at start-up, read-only afterwards,
// searched anywhere in a line and case-sensitive.
#ifndef TAVIK_INPUT_PATTERNS_H_
#define TAVIK_INPUT_PATTERNS_H_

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

#endif  // TAVIK_INPUT_PATTERNS_H_
