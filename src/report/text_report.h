// The reports of a run as the side-by-side tables of a terminal.
#ifndef TAVIK_REPORT_TEXT_REPORT_H_
#define TAVIK_REPORT_TEXT_REPORT_H_

#include <cstdint>
#include <memory>
#include <string>

#include "report/report.h"

// "H:M:S.mmm" as the elapsed-time line prints it: plain decimals, no padding.
std::string elapsedText(uint64_t millis);

// The report that prints each table as it is handed its results; see
// makeReport.
std::unique_ptr<Report> makeTextReport(const RunFlags& flags, const Capture& first,
                                       const Capture* second);

#endif  // TAVIK_REPORT_TEXT_REPORT_H_
