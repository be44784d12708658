// What changed between two captures, route by route: routes are matched by
// table and prefix (the k-th entry of a prefix in a table with the k-th of the
// other capture), and those in both are compared field by field.
#ifndef TAVIK_COMPARE_ROUTE_CHANGES_H_
#define TAVIK_COMPARE_ROUTE_CHANGES_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/route_record.h"

// Which fields are compared. Ages and uptimes are never read; the code as
// printed, and where the entry stands, are presentation, not route.
struct ComparedFields {
  bool protocol = true;
  bool distance = true;
  bool metric = true;
  // Next hops as sets; without their interfaces, as sets of addresses.
  bool nextHops = true;
  bool nextHopInterfaces = true;
  bool localPref = true;
  bool weight = true;
  bool asPath = true;
  // The selection or installation marks (a best path that moved, a route
  // no longer installed).
  bool status = true;
  // The paths of a BGP entry of several paths, by their next hops.
  bool paths = true;
};

// A route in both captures whose records differ in `fields` (their names in
// the records, in the order of ComparedFields).
struct ChangedRoute {
  const RouteRecord* before;
  const RouteRecord* after;
  std::vector<std::string_view> fields;
};

// The counts of one table; a table of one capture only is said so, not
// route by route.
struct TableSummary {
  std::string table;
  size_t added = 0;
  size_t removed = 0;
  size_t changed = 0;
  size_t unchanged = 0;
  // Of the removed, those whose addresses a shorter prefix of the table
  // still covers in the second capture.
  size_t covered = 0;
  // The table stands in the first capture only, or in the second only.
  bool onlyInFirst = false;
  bool onlyInSecond = false;
};

// Every change, each list sorted by table, then by address (IPv4 before IPv6,
// numerically), then by length.
struct RouteChanges {
  std::vector<TableSummary> tables;
  // Routes of the second capture only, and of the first only, in tables
  // that both hold.
  std::vector<const RouteRecord*> added;
  std::vector<const RouteRecord*> removed;
  std::vector<ChangedRoute> changed;
  // For each removed route, the route of the second capture that still
  // covers its addresses (see coveringRoutes), or null.
  std::vector<const RouteRecord*> coveredBy;
  // A route that left one table and entered another with the same fields:
  // for each added route, the removed one it came from, and for each removed
  // route, the added one it went to; null where it did not move.
  std::vector<const RouteRecord*> movedFrom;
  std::vector<const RouteRecord*> movedTo;
  // All three in one listing, in route order: the mark ('-' removed, '+'
  // added, '~' changed) and the index in its list.
  struct Listed {
    char mark;
    size_t index;
  };
  std::vector<Listed> listing;
  // True when anything was added, removed or changed, or a table stands in
  // one capture only.
  bool any() const;
};

// How the walk through both captures may be shared among threads.
struct WalkSplit {
  // At most this many stretches of route order, walked side by side.
  unsigned parts = 1;
  // No stretch holds fewer routes than this.
  size_t minimumRoutes = 200000;
};

// The tables that each of the two captures prints, with routes or without:
// a table that a capture prints empty is in it all the same (before a VRF
// was made, after it was removed), so its routes in the other capture were
// added or removed, not a table of one capture only.
using PrintedTables = std::array<std::vector<std::string_view>, 2>;

// The next hops of the paths that a BGP entry gained (`added`) and lost
// (`removed`) from `before` to `after`, each in printed order ("" for a path
// without an address), those among the entry's next hops (the best and the
// multipaths, which their change shows) left out; both empty where either
// record is of another table.
struct PathChanges {
  std::vector<std::string_view> added;
  std::vector<std::string_view> removed;
};
PathChanges comparePaths(const RouteRecord& before, const RouteRecord& after);

// Compares the records of two captures; the result points into them. A field
// null or empty on either side is no change.
RouteChanges compareRoutes(const RecordList& before, const RecordList& after,
                           const ComparedFields& fields, const WalkSplit& split = {},
                           const PrintedTables& printed = {});

// Reads the field names of `text` ("metric,distance", also "interfaces" for
// the next hops' interfaces, "status" and "paths") into `fields`, leaving
// them out of the
// comparison. False for a name that is no field, with `error` naming it and
// the names there are.
bool leaveOutFields(std::string_view text, ComparedFields* fields, std::string* error);

#endif  // TAVIK_COMPARE_ROUTE_CHANGES_H_
