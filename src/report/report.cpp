#include "report/report.h"

#include "report/json.h"
#include "report/text_report.h"

std::unique_ptr<Report> makeReport(const RunFlags& flags, const Capture& first,
                                   const Capture* second) {
  return flags.blJson ? makeJsonReport(flags, first, second) : makeTextReport(flags, first, second);
}
