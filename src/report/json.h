// The reports of a run as one JSON document on standard output, written piece
// by piece once every comparison of the run is made, so that no listing is
// ever held whole as one document in memory and a failed comparison leaves
// nothing written. Keys, in this order, each present when its report is:
//
//   {"files": [{"path": "r1.txt", "host": "R1", "format": "RIB", "routes": 7},
//              {"path": "-", "host": null, "format": "JRIB", "routes": 4}],
//    "routes": ["10.1.1.0/24", ...],                        (--list)
//    "records": [{"prefix": "10.1.1.0/24", "table": "default",
//                 "protocol": "ospf", "code": "O E2", "distance": 110,
//                 "metric": 20, "next_hops": [{"address": "10.1.1.2",
//                 "interface": "Gi0/1"}], "line": 14}, ...],  (--list)
//    "differences": {"only_in_first_count": 2, "only_in_second_count": 1,
//                    "only_in_first": [...], "only_in_second": [...]},
//    "exact_matches": {"count": 5, "routes": [...]},
//    "components": {"count": 3, "pairs": [{"first": "10.0.0.0/8",
//                                          "second": "10.1.0.0/16"}, ...]},
//    "elapsed_seconds": 0.012}                              (--t)
//
// With --n the lists are left out and only the counts given. A host that no
// prompt gives is null. Texts are escaped as JSON requires; bytes that are not
// UTF-8 become U+FFFD.
#ifndef TAVIK_REPORT_JSON_H_
#define TAVIK_REPORT_JSON_H_

#include <memory>
#include <string>
#include <string_view>

#include "common/route_record.h"
#include "common/writer.h"
#include "compare/route_changes.h"
#include "report/report.h"

// `text` as a JSON string, quotes included.
std::string jsonString(std::string_view text);

// One route record as a JSON object: prefix, table, protocol, code, distance,
// metric, next_hops (objects of address and interface), local_pref, weight,
// as_path, line; a field the capture does not print is null.
std::string jsonRecord(const RouteRecord& record);

// The "route_changes" object of the document to `out`: the tables with their
// counts, the tables beyond --limit=, then, unless under --n, the routes
// added, removed and changed.
void writeRouteChangesObject(Writer& out, const RunFlags& flags, const RouteChanges& changes);

// The report that writes the document above; see makeReport.
std::unique_ptr<Report> makeJsonReport(const RunFlags& flags, const Capture& first,
                                       const Capture* second);

#endif  // TAVIK_REPORT_JSON_H_
