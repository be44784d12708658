// The words of the report of what changed, shared by its text, page and
// Markdown forms: a route that came or went, a change field by field, a
// capture's label. Texts are as the capture prints them, not escaped: each
// form escapes them as it must.
#ifndef TAVIK_REPORT_CHANGE_TEXTS_H_
#define TAVIK_REPORT_CHANGE_TEXTS_H_

#include <string>

#include "common/capture.h"
#include "common/route_record.h"
#include "compare/route_changes.h"

// "ospf [110/20] via 10.9.9.2 Gi0/1 path 65001": protocol, [distance/
// metric], next hops and a BGP path, what a capture prints of each.
std::string routeDetails(const RouteRecord& record);

// The prefix, then its details: "10.1.0.0/16 ospf [110/20] via ...".
std::string routeText(const RouteRecord& record);

// "r1.txt (R1, RIB)": the file as typed, the host name when a prompt gives
// one, and the format tag.
std::string captureLabel(const Capture& capture);

// The record that an item of the listing names (a changed route's new one).
const RouteRecord& listedRecord(const RouteChanges& changes, const RouteChanges::Listed& item);

// " (covered by 10.2.0.0/16) (moved to B)" of a route that came or went;
// empty where neither holds.
std::string listedNote(const RouteChanges& changes, const RouteChanges::Listed& item);

// "metric 20 -> 30, paths +via 10.1.1.3, -via 10.1.1.4": each field that
// changed ("-" where a capture prints none).
std::string changedText(const ChangedRoute& change);

// "r2.txt: \"show ip route\" captured 2 times; the last compared".
std::string repeatedNote(const Capture& capture, const RepeatedCommand& repeated);

#endif  // TAVIK_REPORT_CHANGE_TEXTS_H_
