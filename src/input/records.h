// Reading what a capture says of each route beyond its prefix.
#ifndef TAVIK_INPUT_RECORDS_H_
#define TAVIK_INPUT_RECORDS_H_

#include <cstddef>
#include <vector>

#include "common/capture.h"
#include "common/route_record.h"
#include "common/route_start.h"

// The record of every route of `routes` of a capture tagged `format`, read
// from `lines`, in the same order; `starts` says where each route's entry
// starts and which family of layouts printed it (vdExtractRoutes gives them).
std::vector<RouteRecord> readRecords(const InputLines& lines, const SourceFormat& format,
                                     const RouteList& routes,
                                     const std::vector<RouteStart>& starts);

#endif  // TAVIK_INPUT_RECORDS_H_
