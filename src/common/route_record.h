// What a capture says of each route beyond its prefix: the table it stands
// in, the protocol that put it there, the code or status as printed, the
// distance and metric, and every next hop of the entry. A field that the
// capture does not print stays empty (null), never guessed.
#ifndef TAVIK_COMMON_ROUTE_RECORD_H_
#define TAVIK_COMMON_ROUTE_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A next hop as printed: an address, an interface, or both; empty when not
// printed.
struct NextHop {
  std::string address;
  std::string interface;
  bool operator==(const NextHop&) const = default;
};

struct RouteRecord {
  // The route's text, as the route list holds it.
  std::string prefix;
  // "default" for the global table; else the VRF or instance name as printed.
  std::string table = "default";
  // One of kProtocols; empty when the entry does not say.
  std::string protocol;
  // The code or status field as printed ("O E2", "*>i", "OSPF").
  std::string code;
  std::optional<int64_t> distance;
  // BGP: the MED.
  std::optional<int64_t> metric;
  // In BGP tables, the next hops of the best and multipath paths.
  std::vector<NextHop> nextHops;
  // BGP tables, of the best path: the local preference, the weight, and the
  // AS path as printed (the origin code left out).
  std::optional<int64_t> localPref;
  std::optional<int64_t> weight;
  std::string asPath;
  // Where the entry starts, counted from 1.
  size_t line = 0;
  // The section of the capture that printed it: the command echoed above it
  // ("show ip bgp"), or the capture's tag where no command was echoed.
  std::string section;
};

// The protocol names a record can carry.
inline constexpr std::string_view kProtocols[] = {"connected", "local",     "static", "rip", "ospf",
                                                  "isis",      "eigrp",     "bgp",    "odr", "nhrp",
                                                  "lisp",      "aggregate", "other"};

#endif  // TAVIK_COMMON_ROUTE_RECORD_H_
