// The second half of a two-file run: the comparison actions, the elapsed time,
// the closing line and the clean-up.
#ifndef TAVIK_CLI_COMPLETION_H_
#define TAVIK_CLI_COMPLETION_H_

#include <cstdint>
#include <string>

// "H:M:S.mmm" as the elapsed-time line prints it: plain decimals, no padding.
std::string strElapsed(uint64_t millis);

// Runs the comparisons that runFlags ask for, prints the elapsed time since
// `startMillis` when asked and the closing line end (under --json, writes the
// whole document once every comparison is made), cleans up the databases and
// returns the exit status: 0; 2 under --exit-code when the difference report
// found a route in one file only; 1 when a database step failed (reported on
// standard error), in which case no report on partial data is printed, and
// under --json nothing at all.
int intCompleteRun(double startMillis, const std::string& firstArg, const std::string& secondArg);

#endif  // TAVIK_CLI_COMPLETION_H_
