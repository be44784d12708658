// Writing the report of what changed to the file --report= names, in the form
// its extension names.
#ifndef TAVIK_REPORT_PAGE_FILE_H_
#define TAVIK_REPORT_PAGE_FILE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/capture.h"
#include "common/run_flags.h"
#include "report/change_page.h"
#include "report/report.h"

// The head of a page of a run of `flags`: what was `compared`, when (now),
// the options, the ignored fields, the limit and `verdict`.
PageHead pageHead(const RunFlags& flags, const std::string& compared, const std::string& verdict);

// "no change", "changed", "beyond the limit (2 tables)", and ", 1 capture
// not read" where there was trouble.
std::string verdictText(bool changed, const RunFlags& flags, size_t tablesBeyond, size_t troubles);

// Writes the document of `devices` and their `details` to flags.reportPath.
// False, with `error` saying why, when it cannot be written (nothing is left
// at that path then but what was there).
bool writePageFile(const RunFlags& flags, const PageHead& head,
                   const std::vector<DeviceSummary>& devices,
                   const std::vector<std::string>& details, std::string* error);

// The report that writes the page of a pair of captures: it keeps what
// changed and writes the file when the run finishes; the other reports are
// not on the page.
std::unique_ptr<Report> makePageReport(const RunFlags& flags, const Capture& first,
                                       const Capture& second);

#endif  // TAVIK_REPORT_PAGE_FILE_H_
