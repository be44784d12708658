#include "cli/driver.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cli/completion.h"
#include "cli/options.h"
#include "cli/texts.h"
#include "common/capture.h"
#include "common/clock.h"
#include "common/file.h"
#include "common/output.h"
#include "common/run_flags.h"
#include "common/tasks.h"
#include "input/extract.h"
#include "input/hostname.h"
#include "input/reader.h"
#include "input/records.h"
#include "input/table_frames.h"
#include "report/report.h"
#include "report/unread_listing.h"

namespace {

const char kNotOpened[] = "Could not open input file ";
const char kNotRecognized[] = "\nCould not recognize format of ";
const char kNoRoutes[] = "No routes were found in ";

// How far reading, identifying and extracting one capture got, in the order
// of the steps; the caller prints what went wrong, in the run's order.
enum class Stage { kNotOpened, kReadFailed, kNotRecognized, kNotText, kNoRoutes, kDone };

// The routes that the reports of a run hold.
RouteFilter routeFilter(const RunFlags& flags) {
  RouteFilter filter;
  filter.dropDefaultRoute = flags.blComponents;
  filter.ipv4 = flags.blIpv4 || !flags.blIpv6;
  filter.ipv6 = flags.blIpv6 || !flags.blIpv4;
  return filter;
}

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
                    bool withRecords, unsigned threads) {
  Preparation p;
  Capture& file = p.capture;
  file.path = path;
  if (!blReadFile(input, &file.lines, &p.readError)) {
    p.stage = p.readError.empty() ? Stage::kNotOpened : Stage::kReadFailed;
    return p;
  }
  std::string host;
  if (blGetHostname(file.lines, &host)) file.host = host;
  PieceSplit split;
  split.pieces = threads;
  // For the report of what changed alone, a table without routes is an
  // empty table (before a VRF was made, after it was removed), also where
  // no line but its frame shows it.
  bool changesOnly = flags.blRouteChanges && !flags.blDifference && !flags.blMatch &&
                     !flags.blComponents && !flags.blRoutesCount;
  if (!identifyAndExtract(file.lines, routeFilter(flags), split, &file.format, &file.routes,
                          withRecords ? &file.starts : nullptr,
                          flags.blUnread ? &file.unread : nullptr) &&
      !(changesOnly && tableFrameTag(file.lines, &file.format))) {
    p.stage = looksBinary(file.lines.text()) ? Stage::kNotText : Stage::kNotRecognized;
  } else if (file.routes.empty() && !changesOnly) {
    p.stage = Stage::kNoRoutes;
  } else if (withRecords) {
    file.records = readRecords(file.lines, file.format, file.routes, file.starts,
                               flags.blRouteChanges ? &file.tables : nullptr);
  }
  return p;
}

// The rank of the step at which `p` stopped: reading, identifying, extracting.
int stepReached(const Preparation& p) {
  switch (p.stage) {
    case Stage::kNotOpened:
    case Stage::kReadFailed:
      return 0;
    case Stage::kNotRecognized:
    case Stage::kNotText:
      return 1;
    case Stage::kNoRoutes:
      return 2;
    case Stage::kDone:
      break;
  }
  return 3;
}

// Prints the message of the step at which `p` stopped for the file `arg`.
void printFailure(const Preparation& p, const std::string& arg) {
  if (p.stage == Stage::kReadFailed) {
    reportTrouble("error reading " + printableText(arg) + ": " + p.readError);
    return;
  }
  if (p.stage == Stage::kNotText) {
    reportTrouble(printableText(arg) +
                  " is not a text capture (binary, or an encoding other than UTF-8 and UTF-16)");
    return;
  }
  const char* message = p.stage == Stage::kNotOpened       ? kNotOpened
                        : p.stage == Stage::kNotRecognized ? kNotRecognized
                                                           : kNoRoutes;
  writeText(message + printableText(arg));
  endLine();
}

// Prepares both files, the second on a thread of its own while the first is
// prepared here. True when both are ready; else prints the message of the
// first step that failed, in the order: reading the first, reading the
// second, identifying the first, the second, extracting the first, the second.
bool prepareBoth(const RunFlags& flags, const std::string& arg1, const std::string& arg2,
                 const TestStreams& inputs, Preparation* first, Preparation* second) {
  Preparation* preparations[2] = {first, second};
  const ReadOnlyFile* files[2] = {inputs.first.get(), inputs.second.get()};
  const std::string* paths[2] = {&arg1, &arg2};
  runTasks(2, [&](size_t k) {
    *preparations[k] = prepare(*files[k], *paths[k], flags, flags.blRouteChanges,
                               std::max(hardwareThreads() / 2, 1u));
  });
  if (stepReached(*first) == 3 && stepReached(*second) == 3) return true;
  if (stepReached(*first) <= stepReached(*second)) {
    printFailure(*first, arg1);
  } else {
    printFailure(*second, arg2);
  }
  return false;
}

// Reads, identifies and extracts the first file alone, then prints its route
// count or, when `list`, its routes.
int reportSingleFile(const RunFlags& flags, const std::string& arg, const ReadOnlyFile& input,
                     bool list) {
  Preparation p = prepare(input, arg, flags, list && flags.blJson, hardwareThreads());
  if (p.stage != Stage::kDone) {
    printFailure(p, arg);
    // A capture that gave no route is where the unread lines matter most.
    if (p.stage == Stage::kNoRoutes && flags.blUnread && !flags.blJson) {
      printUnreadLines(p.capture);
    }
    return 1;
  }
  std::unique_ptr<Report> report = makeReport(flags, p.capture, nullptr);
  if (list) {
    report->routeList();
  } else {
    report->routeCounts();
  }
  return report->finish(0) ? 0 : 1;
}

int runTwoFiles(const RunFlags& flags, double startMillis, const std::string& arg1,
                const std::string& arg2, const TestStreams& inputs) {
  if (inputs.first->sameStream(*inputs.second)) {
    reportTrouble(printableText(arg1) + " and " + printableText(arg2) +
                  " are one stream, which can be read only once");
    return 1;
  }
  Preparation first;
  Preparation second;
  if (!prepareBoth(flags, arg1, arg2, inputs, &first, &second)) return 1;
  std::unique_ptr<Report> report = makeReport(flags, first.capture, &second.capture);
  if (flags.blRoutesCount) report->routeCounts();
  int status = completeRun(flags, first.capture, second.capture, *report, startMillis);
  // The two captures are released side by side: a full table's records take
  // a while to free.
  report.reset();
  Preparation* preparations[2] = {&first, &second};
  runTasks(2, [&](size_t k) { *preparations[k] = {}; });
  return status;
}

// `status`, the status of a run that read the inputs of `streams` (named by
// `args`); but a run whose input was written while it was read may report
// two versions of it at once: it ends (endRun) with a message naming it.
int endedIfChanged(int status, const std::vector<std::string>& args, const TestStreams& streams) {
  const ReadOnlyFile* files[2] = {streams.first.get(), streams.second.get()};
  for (size_t k = 0; k < 2; ++k) {
    if (files[k] != nullptr && files[k]->changedSinceOpened()) {
      endRun(printableText(args[k]) + " changed while it was read");
    }
  }
  return status;
}

// Interprets the command line `words` and carries out its decision; returns
// the exit status.
int carryOut(double startMillis, const std::vector<std::string>& words, bool standardInputClosed) {
  OptionPatterns optionPatterns;
  RunFlags flags;
  std::vector<std::string> args = takeNewOptionWords(words, optionPatterns, &flags);
  // Standard output carries the document alone; messages go to standard error.
  if (flags.blJson) sendTextToStandardError();
  if (args.size() >= 2 && args[0] == kStandardInput && args[1] == kStandardInput) {
    reportTrouble("standard input (\"-\") can be only one of the two files");
    return 1;
  }
  bool readsStandardInput = (!args.empty() && args[0] == kStandardInput) ||
                            (args.size() >= 2 && args[1] == kStandardInput);
  if (standardInputClosed && readsStandardInput) {
    reportTrouble("standard input (\"-\") is closed");
    return 1;
  }
  TestStreams testStreams;
  switch (interpretCommandLine(args, optionPatterns, &flags, &testStreams)) {
    case Decision::kHelp:
      printHelp();
      return 0;
    case Decision::kVersion:
      printVersion();
      return 0;
    case Decision::kChangeLog:
      printChangeLog();
      return 0;
    case Decision::kRefused:
      return 1;
    case Decision::kSingleFileCount:
      return endedIfChanged(reportSingleFile(flags, args[0], *testStreams.first, false), args,
                            testStreams);
    case Decision::kList:
      return endedIfChanged(reportSingleFile(flags, args[0], *testStreams.first, true), args,
                            testStreams);
    case Decision::kTwoFileRun:
      return endedIfChanged(runTwoFiles(flags, startMillis, args[0], args[1], testStreams), args,
                            testStreams);
  }
  return 1;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  double startMillis = clockMillis();
  bool standardInputClosed = fillClosedStandardDescriptors();
  setUpOutput();
  int status =
      carryOut(startMillis, std::vector<std::string>(argv + 1, argv + argc), standardInputClosed);
  // What could not be written is reported here at the latest.
  flushOutput();
  return status;
}
