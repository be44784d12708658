// The route count report.
#ifndef TAVIK_REPORT_ROUTE_COUNT_H_
#define TAVIK_REPORT_ROUTE_COUNT_H_

// Prints "Total route count:" and the number of routes of each file side by
// side under the header line.
void vdPrintRouteCount();

#endif  // TAVIK_REPORT_ROUTE_COUNT_H_
