// The route count report.
#ifndef TAVIK_REPORT_ROUTE_COUNT_H_
#define TAVIK_REPORT_ROUTE_COUNT_H_

#include "common/capture.h"

// Prints "Total route count:" and the number of routes of each capture side
// by side under the header line.
void vdPrintRouteCount(const Capture& first, const Capture& second);

#endif  // TAVIK_REPORT_ROUTE_COUNT_H_
