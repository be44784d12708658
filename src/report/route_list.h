// The routes of one capture, one a line, for scripts.
#ifndef TAVIK_REPORT_ROUTE_LIST_H_
#define TAVIK_REPORT_ROUTE_LIST_H_

#include "common/capture.h"

// Writes every route of `routes` to standard output, one a line, in file
// order, duplicates kept, and nothing else.
void printRouteList(const RouteList& routes);

#endif  // TAVIK_REPORT_ROUTE_LIST_H_
