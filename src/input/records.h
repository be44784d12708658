// Reading what a capture says of each route beyond its prefix.
#ifndef TAVIK_INPUT_RECORDS_H_
#define TAVIK_INPUT_RECORDS_H_

#include <cstddef>
#include <vector>

#include "common/capture.h"
#include "common/route_record.h"

// The record of every route of `routes`, read from `lines` by the layouts of
// `format`, in the same order; `startLines` holds the 1-based line at which
// each route's entry starts (vdExtractRoutes gives them).
std::vector<RouteRecord> readRecords(const InputLines& lines, const SourceFormat& format,
                                     const RouteList& routes,
                                     const std::vector<size_t>& startLines);

#endif  // TAVIK_INPUT_RECORDS_H_
