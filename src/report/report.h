// The reports of a run, through one interface: a text implementation that
// prints the side-by-side tables as each comparison is made, and a JSON one
// that writes one document once every comparison is made. A run chooses one
// with makeReport and hands it each result as it has it.
#ifndef TAVIK_REPORT_REPORT_H_
#define TAVIK_REPORT_REPORT_H_

#include <memory>

#include "common/capture.h"
#include "common/run_flags.h"
#include "compare/route_changes.h"
#include "store/queries.h"

class Report {
 public:
  virtual ~Report() = default;

  // The route count of each capture.
  virtual void routeCounts() = 0;
  // The first capture's routes in file order, with their records under --json.
  virtual void routeList() = 0;
  // The routes found in one capture only, each list sorted in byte order.
  virtual void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) = 0;
  // The first capture's routes that the second holds too, in its order.
  virtual void matches(const RouteList& exactMatches) = 0;
  // What changed between the captures, route by route.
  virtual void routeChanges(const RouteChanges& changes) = 0;
  // The component pairs that `reader` reads; the report closes the reader
  // once it has read them. False, after reporting it, when they cannot be
  // read.
  virtual bool components(std::unique_ptr<ComponentReader> reader) = 0;
  // Ends the reports of a two-file run begun at `startMillis` (the elapsed
  // time under --t) or of a one-file run. False, after reporting it and
  // taking back what it wrote, when a report cannot be completed.
  virtual bool finish(double startMillis) = 0;
};

// The report that `flags` ask for (JSON under --json, else text) on `first`
// and `second`, or on `first` alone when `second` is null. The captures must
// outlive the report.
std::unique_ptr<Report> makeReport(const RunFlags& flags, const Capture& first,
                                   const Capture* second);

#endif  // TAVIK_REPORT_REPORT_H_
