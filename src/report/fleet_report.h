// The report of two folders compared device by device: a summary table, then
// each device's report of what changed as a pair of captures gives it; or,
// under --json, one document holding each device's "route_changes" object.
#ifndef TAVIK_REPORT_FLEET_REPORT_H_
#define TAVIK_REPORT_FLEET_REPORT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "common/run_flags.h"
#include "common/writer.h"
#include "compare/change_limit.h"
#include "fleet/pairing.h"
#include "report/change_page.h"

// One device as its comparison left it.
struct DeviceOutcome {
  DeviceCaptures captures;
  // Why it could not be compared ("r1.txt: its format is not recognised");
  // empty when it was, or when it stands in one folder only.
  std::string problem;
  // Its summary: its tables' counts and their sums (for a device compared).
  DeviceSummary counts;
  bool anyChange = false;
  std::vector<TableBeyond> beyond;
  // Its details on the page --report= writes.
  std::string page;
  // Its report as a pair gives it: the text report, or the "route_changes"
  // object; empty for a device of one folder or not compared.
  std::string report;
};

// A file of a folder that could not be read at all.
struct UnreadableCapture {
  std::string path;
  std::string reason;
};

// What the summary says of a device in place of its counts: "not compared:
// reason", "only in FOLDER"; empty for a device compared.
std::string deviceState(const DeviceOutcome& device, const std::string& beforeFolder,
                        const std::string& afterFolder);

// Writes the report of `devices` (in name order) and `unreadable` to `out`
// as `flags` ask: text, or under --json the document
//   {"devices": [{"device", "before", "after", "problem", "route_changes"}],
//    "unreadable": [{"path", "reason"}], "summary": {...}}
// where "before" and "after" list the device's captures (null for a side it
// lacks) and "route_changes" is null for a device not compared; under a
// limit, the summary's "beyond_limit" names each device and table beyond it,
// a device of one folder with a null table.
void writeFleetReport(Writer& out, const RunFlags& flags, const std::string& beforeFolder,
                      const std::string& afterFolder, const std::vector<DeviceOutcome>& devices,
                      const std::vector<UnreadableCapture>& unreadable);

#endif  // TAVIK_REPORT_FLEET_REPORT_H_
