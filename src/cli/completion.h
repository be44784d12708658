// The second half of a two-file run: the comparison actions, their reports,
// the elapsed time, the closing line and the clean-up.
#ifndef TAVIK_CLI_COMPLETION_H_
#define TAVIK_CLI_COMPLETION_H_

#include "common/capture.h"
#include "common/run_flags.h"
#include "compare/route_changes.h"
#include "report/report.h"

// The exit status of a run that completed: 2 when `flags` ask for a verdict
// (--exit-code, --limit=) and the routes `differs` (found in one file only)
// or `changes` went beyond it (any change, or a table beyond the limit);
// else 0.
int verdict(const RunFlags& flags, bool differs, const RouteChanges& changes);

// Runs the comparisons of `first` and `second` that `flags` ask for and hands
// each result to `report`, which then finishes (the elapsed time since
// `startMillis` when asked and the closing line end, or the whole JSON
// document); cleans up the databases and returns the exit status: 0; 2 under
// --exit-code when the difference report found a route in one file only; 1
// when a database step failed (reported on standard error), in which case no
// report on partial data is printed, and under --json nothing at all.
int completeRun(const RunFlags& flags, const Capture& first, const Capture& second, Report& report,
                double startMillis);

#endif  // TAVIK_CLI_COMPLETION_H_
