// Reading one capture for a run: its lines read, its host name, its format
// identified, its routes extracted and, when asked, their records read.
#ifndef TAVIK_CLI_PREPARATION_H_
#define TAVIK_CLI_PREPARATION_H_

#include <string>

#include "common/capture.h"
#include "common/file.h"
#include "common/run_flags.h"

// How far reading, identifying and extracting one capture got, in the order
// of the steps.
enum class Stage { kNotOpened, kReadFailed, kNotRecognized, kNotText, kNoRoutes, kDone };

// A capture as reading left it, and how far reading got.
struct Preparation {
  Stage stage = Stage::kDone;
  std::string readError;
  Capture capture;
};

// Reads, identifies and extracts the capture `input`, typed as `path`, the
// default route left out when `flags` ask for the component search, with the
// records of its routes when `withRecords`, on `threads` threads at most;
// prints nothing.
Preparation prepare(const ReadOnlyFile& input, const std::string& path, const RunFlags& flags,
                    bool withRecords, unsigned threads);

// The same for a capture whose lines are read already (`p->capture.lines`).
void prepareLines(const RunFlags& flags, bool withRecords, unsigned threads, Preparation* p);

// The rank of the step at which `p` stopped: reading, identifying, extracting.
int stepReached(const Preparation& p);

// Prints the message of the step at which `p` stopped for the file `arg`.
void printFailure(const Preparation& p, const std::string& arg);

// What went wrong with `p`, in a few words ("its format is not recognised").
std::string failureReason(const Preparation& p);

#endif  // TAVIK_CLI_PREPARATION_H_
