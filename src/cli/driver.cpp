#include "cli/driver.h"

#include <string>
#include <vector>

#include "cli/completion.h"
#include "cli/options.h"
#include "cli/texts.h"
#include "common/clock.h"
#include "common/output.h"
#include "common/run_state.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "report/json.h"
#include "report/route_count.h"
#include "report/route_list.h"

namespace {

const char kNotOpened[] = "Could not open input file ";
const char kNotRecognized[] = "\nCould not recognize format of ";
const char kNoRoutes[] = "No routes were found in ";

// Prints `message`, the argument and a line end; returns false.
bool blFail(const std::string& message, const std::string& arg) {
  vdWrite(message + arg);
  vdLineEnd();
  return false;
}

// Reads the file named `arg` into `file`. A read that fails part-way is
// reported on standard error.
bool blRead(const std::string& arg, CaptureFile* file) {
  std::string error;
  if (blReadFile(arg, &file->lines, &error)) return true;
  if (error.empty()) return blFail(kNotOpened, arg);
  vdReportTrouble("error reading " + arg + ": " + error);
  return false;
}

bool blIdentify(const std::string& arg, CaptureFile* file) {
  return vdIDsource(file->lines, &file->format) || blFail(kNotRecognized, arg);
}

bool blExtract(const std::string& arg, CaptureFile* file) {
  return vdExtractRoutes(file->lines, file->format, &file->routes) || blFail(kNoRoutes, arg);
}

// Reads, identifies and extracts the first file alone, then prints its route
// count or, when `list`, its routes.
int intReportSingleFile(const std::string& arg, bool list) {
  if (!blRead(arg, &firstFile) || !blIdentify(arg, &firstFile) || !blExtract(arg, &firstFile)) {
    return 1;
  }
  if (runFlags.blJson) {
    vdJsonBegin(arg, nullptr);
    if (list) vdJsonRouteList();
    vdJsonEnd();
  } else if (list) {
    vdPrintRouteList(firstFile.routes);
  } else {
    vdPrintRouteCount();
  }
  return 0;
}

int intRunTwoFiles(double startMillis, const std::string& arg1, const std::string& arg2) {
  if (!blRead(arg1, &firstFile) || !blRead(arg2, &secondFile) || !blIdentify(arg1, &firstFile) ||
      !blIdentify(arg2, &secondFile) || !blExtract(arg1, &firstFile) ||
      !blExtract(arg2, &secondFile)) {
    return 1;
  }
  if (runFlags.blJson) {
    vdJsonBegin(arg1, &arg2);
  } else if (runFlags.blRoutesCount) {
    vdPrintRouteCount();
  }
  return intCompleteRun(startMillis, arg1, arg2);
}

// Interprets the command line `words` and carries out its decision; returns
// the exit status.
int intCarryOut(double startMillis, const std::vector<std::string>& words) {
  OptionPatterns optionPatterns;
  std::vector<std::string> args = vdTakeNewOptionWords(words, optionPatterns);
  // Standard output carries the document alone; messages go to standard error.
  if (runFlags.blJson) vdSendTextToStandardError();
  if (args.size() >= 2 && args[0] == kStandardInput && args[1] == kStandardInput) {
    vdReportTrouble("standard input (\"-\") can be only one of the two files");
    return 1;
  }
  TestStreams testStreams;
  switch (interpretCommandLine(args, optionPatterns, &testStreams)) {
    case Decision::kHelp:
      vdPrintHelp();
      return 0;
    case Decision::kVersion:
      vdPrintVersion();
      return 0;
    case Decision::kChangeLog:
      vdPrintChangeLog();
      return 0;
    case Decision::kRefused:
      return 1;
    case Decision::kSingleFileCount:
      return intReportSingleFile(args[0], false);
    case Decision::kList:
      return intReportSingleFile(args[0], true);
    case Decision::kTwoFileRun:
      return intRunTwoFiles(startMillis, args[0], args[1]);
  }
  return 1;
}

}  // namespace

int intRunTavik(int argc, char** argv) {
  double startMillis = dblClockMillis();
  vdSetUpOutput();
  int status = intCarryOut(startMillis, std::vector<std::string>(argv + 1, argv + argc));
  // What could not be written is reported here at the latest.
  vdFlush();
  return status;
}
