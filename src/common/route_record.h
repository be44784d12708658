// What a capture says of each route beyond its prefix: the table it stands
// in, the protocol that put it there, the code or status as printed, the
// distance and metric, and every next hop of the entry. A field that the
// capture does not print stays empty (null), never guessed.
#ifndef TAVIK_COMMON_ROUTE_RECORD_H_
#define TAVIK_COMMON_ROUTE_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_vector.h"
#include "common/prefix.h"
#include "common/route_start.h"

// A next hop as printed: an address, an interface, or both; empty when not
// printed.
struct NextHop {
  std::string address;
  std::string interface;
  bool operator==(const NextHop&) const = default;
};

// A number that a capture may not print: in 8 bytes where std::optional takes
// 16, for the millions of records of full tables. The lowest int64_t stands
// for "not printed" (no device prints it).
class OptionalNumber {
 public:
  OptionalNumber() = default;
  OptionalNumber(std::nullopt_t) {}
  OptionalNumber(std::optional<int64_t> value) : value_(value.value_or(kNone)) {}
  explicit operator bool() const { return value_ != kNone; }
  // The number; only when there is one.
  int64_t operator*() const { return value_; }
  bool operator==(const OptionalNumber&) const = default;

 private:
  static constexpr int64_t kNone = std::numeric_limits<int64_t>::min();
  int64_t value_ = kNone;
};

// One path of a BGP table entry as printed: its next hop (empty where none is
// printed), its numbers under the table's columns, its AS path and origin
// code, and its status field without blanks ("*>i").
struct PathRecord {
  std::string nextHop;
  OptionalNumber metric;
  OptionalNumber localPref;
  OptionalNumber weight;
  // The AS numbers and sets, one blank apart; read says whether the path's
  // columns were read at all ("" with read: only the origin code printed).
  std::string asPath;
  bool asPathRead = false;
  // 'i', 'e' or '?'; 0 where none is printed.
  char origin = 0;
  bool best = false;
  std::string status;
  bool operator==(const PathRecord&) const = default;
};

// A BGP status field as a path lists it: without its blanks ("* >i" is "*>i").
inline std::string statusWithoutBlanks(std::string_view status) {
  std::string text;
  for (char c : status) {
    if (c != ' ' && c != '\t') text += c;
  }
  return text;
}

// True when `a` and `b` are one status but for their blanks.
inline bool sameStatus(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  for (;;) {
    while (i < a.size() && (a[i] == ' ' || a[i] == '\t')) ++i;
    while (j < b.size() && (b[j] == ' ' || b[j] == '\t')) ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (a[i++] != b[j++]) return false;
  }
}

// The texts of a record are views: into the capture's route list (the
// prefix), into its lines (code, section, most tables), or into texts kept
// for the life of the process (protocols, tags, tables named otherwise), so
// that a full table's records take little memory. A record lives no longer
// than its capture.
struct RouteRecord {
  // The route's text, as the route list holds it, and its prefix as the
  // list parsed it.
  std::string_view prefix;
  Prefix parsed;
  // "default" for the global table; else the VRF or instance name as printed.
  std::string_view table = "default";
  // One of kProtocols; empty when the entry does not say.
  std::string_view protocol;
  // The code or status field as printed ("O E2", "*>i", "OSPF").
  std::string_view code;

  OptionalNumber distance;
  // BGP: the MED.
  OptionalNumber metric;
  // In BGP tables, the next hops of the best and multipath paths.
  std::vector<NextHop> nextHops;
  // BGP tables, of the best path: the local preference, the weight, and the
  // AS path as printed (the origin code left out).
  OptionalNumber localPref;
  OptionalNumber weight;
  std::string asPath;
  // BGP tables: every path of an entry of two paths or more, in printed
  // order. An entry of one path (most of a full table) keeps none here: the
  // record's own fields are its path's (onePath).
  std::vector<PathRecord> paths;
  // Where the entry starts, counted from 1.
  size_t line = 0;
  // The family of layouts that printed it: a route table, a BGP table, ...
  Family layouts = Family::kNone;
  // BGP tables, of the best path: whether its AS path column was read, and
  // its origin code ('i', 'e', '?'; 0 where none is printed).
  bool asPathRead = false;
  char origin = 0;
  // A BGP entry of one path, and whether that path is marked best.
  bool onePath = false;
  bool onePathBest = false;
  // Where status() is printed: the code itself (FRRouting's, a BGP
  // entry's), or a text of its own (Junos's active mark, Huawei's route
  // state), a view kept here.
  enum class Status : uint8_t { kNone, kCode, kText };
  Status statusFrom = Status::kNone;
  std::string_view statusText;
  // The section of the capture that printed it: the command echoed above it
  // ("show ip bgp"), or the capture's tag where no command was echoed.
  std::string_view section;

  // What the device says of the route's selection or installation, as
  // printed: FRRouting's code ("C>*", "Or"), a BGP entry's best path status
  // ("*>i", "r>i"), Junos's active mark ("*", "+", "-"), Huawei's state
  // ("Active Adv", "Inactive Adv Relied"); empty where the layout prints
  // none.
  std::string_view status() const {
    if (statusFrom == Status::kCode) return code;
    if (statusFrom == Status::kText) return statusText;
    return {};
  }
  // status() as reports show it: a code without its blanks ("* >i" is
  // "*>i"), a text of its own as printed.
  std::string shownStatus() const {
    if (statusFrom == Status::kText) return std::string(statusText);
    return statusWithoutBlanks(status());
  }
};

// The protocol names a record can carry.
inline constexpr std::string_view kProtocols[] = {"connected", "local",     "static", "rip", "ospf",
                                                  "isis",      "eigrp",     "bgp",    "odr", "nhrp",
                                                  "lisp",      "aggregate", "other"};

// The protocol of the vocabulary that `word` names ("ospf"), or "other".
inline std::string_view protocolNamed(std::string_view word) {
  for (std::string_view known : kProtocols) {
    if (word == known) return known;
  }
  return "other";
}

// The records of one capture, in route order: a full table's fill hundreds
// of megabytes, held in huge pages (see big_vector.h).
using RecordList = BigVector<RouteRecord>;

#endif  // TAVIK_COMMON_ROUTE_RECORD_H_
