// The report of what changed between two captures, as a person reads it in a
// terminal: a summary a table, then every route that came, went or changed,
// marked like a unified diff.
#ifndef TAVIK_REPORT_CHANGE_LISTING_H_
#define TAVIK_REPORT_CHANGE_LISTING_H_

#include <string>

#include "common/capture.h"
#include "common/route_record.h"
#include "common/run_flags.h"
#include "common/writer.h"
#include "compare/route_changes.h"

// Prints the summary of `changes` between `first` and `second` and, unless
// under --n, the routes: "- prefix ..." removed, "+ prefix ..." added,
// "~ prefix field old -> new, ..." changed, under the name of their table.
void printRouteChanges(Writer& out, const Capture& first, const Capture& second,
                       const RunFlags& flags, const RouteChanges& changes);

#endif  // TAVIK_REPORT_CHANGE_LISTING_H_
