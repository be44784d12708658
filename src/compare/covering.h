// Routes that left a table but whose addresses it still reaches: a removed
// route covered by a shorter prefix of the same table in the second capture.
#ifndef TAVIK_COMPARE_COVERING_H_
#define TAVIK_COMPARE_COVERING_H_

#include <vector>

#include "common/route_record.h"

// For each of `removed`, the longest prefix of `after` that holds it, in the
// same table and listing, the route itself and the default route not
// counted (a default route covers everything and says nothing); null where
// none does.
std::vector<const RouteRecord*> coveringRoutes(const std::vector<const RouteRecord*>& removed,
                                               const RecordList& after);

#endif  // TAVIK_COMPARE_COVERING_H_
