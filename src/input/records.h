// Reading what a capture says of each route beyond its prefix.
#ifndef TAVIK_INPUT_RECORDS_H_
#define TAVIK_INPUT_RECORDS_H_

#include <cstddef>
#include <string_view>
#include <vector>

#include "common/capture.h"
#include "common/route_record.h"
#include "common/route_start.h"

// The record of every route of `routes` of a capture tagged `format`, read
// from `lines`, in the same order; `starts` says where each route's entry
// starts and which family of layouts printed it (vdExtractRoutes gives them).
// The records point into `lines` and `routes`. With `tables`, also the
// tables that the capture prints, routes or not, in order: each named by a
// header, or in force where a line shows a table (table_frames.h). The
// records are read in `parts` runs of routes, each on a thread of its own;
// the records are the same for any number of parts.
RecordList readRecords(const InputLines& lines, const SourceFormat& format, const RouteList& routes,
                       const std::vector<RouteStart>& starts,
                       std::vector<std::string_view>* tables = nullptr, unsigned parts = 1);

#endif  // TAVIK_INPUT_RECORDS_H_
