// Which lines that gave no route look like routes all the same.
#ifndef TAVIK_INPUT_UNREAD_H_
#define TAVIK_INPUT_UNREAD_H_

#include <string_view>

// True when `line` holds a prefix: an IPv4 address with a length ("/24") or
// a dotted mask after it, or an IPv6 address with a length; a subnetted
// header ("10.0.0.0/8 is variably subnetted, ...") holds none of a route.
bool looksLikeRoute(std::string_view line);

#endif  // TAVIK_INPUT_UNREAD_H_
