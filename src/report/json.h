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

#include <string>
#include <string_view>

#include "common/route_record.h"
#include "store/queries.h"

// `text` as a JSON string, quotes included.
std::string strJsonString(std::string_view text);

// Opens the document with the "files" member: the first file, and the second
// when `secondPath` is given (the paths as typed).
void vdJsonBegin(const std::string& firstPath, const std::string* secondPath);

// The first file's routes, in file order ("routes"), and their records in the
// same order ("records").
void vdJsonRouteList();

// One route record as a JSON object: prefix, table, protocol, code, distance,
// metric, next_hops (objects of address and interface), line; a field the
// capture does not print is null.
std::string strJsonRecord(const RouteRecord& record);

// OnlyInFirst and OnlyInSecond, sorted in byte order ("differences").
void vdJsonDiffering();

// ExactMatches in the first file's order ("exact_matches").
void vdJsonMatching();

// The pairs of tbl_results in stored order ("components"), read through
// `reader`. Returns false, after reporting it, when they cannot be read; the
// document is then left unfinished, for the run to take back.
bool blJsonComponents(const ComponentReader& reader);

// The elapsed time since `startMillis` in seconds ("elapsed_seconds").
void vdJsonElapsed(double startMillis);

// Closes the document and ends its line.
void vdJsonEnd();

#endif  // TAVIK_REPORT_JSON_H_
