// Extracting the IPv4 routes of an identified capture.
#ifndef TAVIK_INPUT_EXTRACT_H_
#define TAVIK_INPUT_EXTRACT_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/capture.h"
#include "common/route_start.h"
#include "common/unread_line.h"
#include "input/text_pieces.h"

// Which of the routes read an extraction keeps.
struct RouteFilter {
  // The default routes "0.0.0.0/0" and "::/0" are left out (the component
  // search's runs).
  bool dropDefaultRoute = false;
  // The routes of each family are kept.
  bool ipv4 = true;
  bool ipv6 = true;
};

// Appends to `routes` (passed empty) every route that the rule of `format`
// finds in `lines` and `filter` keeps, in file order; to `starts`, when
// given, where each one was read; and to `unread`, when given, every line
// that looks like a route and gave none. An IPv6 route is written in its
// canonical text (RFC 5952). A long text may be read in pieces side by side,
// as `split` allows; what it gives is the same. Returns true when `routes` is
// not empty.
bool vdExtractRoutes(const InputLines& lines, const SourceFormat& format, const RouteFilter& filter,
                     RouteList* routes, std::vector<RouteStart>* starts = nullptr,
                     std::vector<UnreadLine>* unread = nullptr, const PieceSplit& split = {});

// Tags `format` as vdIDsource does and extracts the routes of that format as
// vdExtractRoutes does, reading the lines once where a layout gives the tag.
// Returns false, with `format` as it was, when the capture is not recognised;
// else true, whether routes were found or not.
bool identifyAndExtract(const InputLines& lines, const RouteFilter& filter, const PieceSplit& split,
                        SourceFormat* format, RouteList* routes, std::vector<RouteStart>* starts,
                        std::vector<UnreadLine>* unread);

// The prefix length of a contiguous dotted mask as digits ("24" for
// "255.255.255.0"); empty text for any other text.
std::string strMask2Prefix(std::string_view mask);

// The classful length of a network whose text begins with digits: "/8", "/16",
// "/24", "/28" or "/30", or "Error" for 127 and for first numbers above 255.
std::string strClassfulPrefix(std::string_view network);

#endif  // TAVIK_INPUT_EXTRACT_H_
