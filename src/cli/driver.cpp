#include "cli/driver.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/completion.h"
#include "cli/fleet_run.h"
#include "cli/options.h"
#include "cli/preparation.h"
#include "cli/texts.h"
#include "common/capture.h"
#include "common/clock.h"
#include "common/file.h"
#include "common/output.h"
#include "common/run_flags.h"
#include "common/tasks.h"
#include "report/report.h"
#include "report/unread_listing.h"

namespace {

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
  const std::optional<std::string>& host1 = first.capture.host;
  const std::optional<std::string>& host2 = second.capture.host;
  if (flags.blRouteChanges && host1 && host2 && *host1 != *host2) {
    reportTrouble("warning: the captures are of two devices, " + printableText(*host1) + " and " +
                  printableText(*host2) + "; compared all the same");
  }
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
  std::vector<std::string> args;
  std::string wordError;
  bool wordsKnown = takeOwnWords(words, optionPatterns, &flags, &args, &wordError);
  // Standard output carries the document alone; messages go to standard error.
  if (flags.blJson) sendTextToStandardError();
  if (!wordsKnown) {
    reportTrouble(wordError);
    return 1;
  }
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
    case Decision::kTwoFolderRun:
      return runFleet(flags, args[0], args[1]);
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
