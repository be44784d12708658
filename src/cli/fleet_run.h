// Two folders of captures compared device by device: a maintenance window
// checked on every router it touched, in one run.
#ifndef TAVIK_CLI_FLEET_RUN_H_
#define TAVIK_CLI_FLEET_RUN_H_

#include <string>

#include "common/run_flags.h"

// Reads every capture of `beforeFolder` and `afterFolder` (not their
// subfolders), pairs them by device, compares each device's captures on the
// machine's threads and writes the fleet report. Returns the exit status: 1
// when a capture could not be read or a device not compared (each named with
// its reason, the others reported all the same); else 2 when `flags` ask
// for a verdict and a device changed (or went beyond the limit), a device of
// one folder counting as a change; else 0.
int runFleet(const RunFlags& flags, const std::string& beforeFolder,
             const std::string& afterFolder);

#endif  // TAVIK_CLI_FLEET_RUN_H_
