#include "cli/driver.h"

#include <string>
#include <vector>

#include "cli/completion.h"
#include "cli/options.h"
#include "cli/texts.h"
#include "common/output.h"
#include "common/run_state.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "report/route_count.h"
#include "report/route_list.h"

namespace {

// Prints `message`, the argument and a line end; returns the failure status.
int intFail(const std::string& message, const std::string& arg) {
  vdWrite(message + arg);
  vdLineEnd();
  return 1;
}

bool blRead(const std::string& arg, CaptureFile* file) {
  return blReadFile(arg, &file->lines);
}
bool blIdentify(CaptureFile* file) {
  return vdIDsource(file->lines, &file->format);
}
bool blExtract(CaptureFile* file) {
  return vdExtractRoutes(file->lines, file->format, &file->routes);
}

const char kNotOpened[] = "Could not open input file ";
const char kNotRecognized[] = "\nCould not recognize format of ";
const char kNoRoutes[] = "No routes were found in ";

int intCountSingleFile(const std::string& arg) {
  if (!blRead(arg, &firstFile)) return intFail(kNotOpened, arg);
  if (!blIdentify(&firstFile)) return intFail(kNotRecognized, arg);
  if (!blExtract(&firstFile)) return intFail(kNoRoutes, arg);
  vdPrintRouteCount();
  return 0;
}

int intListSingleFile(const std::string& arg) {
  if (!blRead(arg, &firstFile)) return intFail(kNotOpened, arg);
  if (!blIdentify(&firstFile)) return intFail(kNotRecognized, arg);
  if (!blExtract(&firstFile)) return intFail(kNoRoutes, arg);
  vdPrintRouteList(firstFile.routes);
  return 0;
}

int intRunTwoFiles(double startMillis, const std::string& arg1, const std::string& arg2) {
  if (!blRead(arg1, &firstFile)) return intFail(kNotOpened, arg1);
  if (!blRead(arg2, &secondFile)) return intFail(kNotOpened, arg2);
  if (!blIdentify(&firstFile)) return intFail(kNotRecognized, arg1);
  if (!blIdentify(&secondFile)) return intFail(kNotRecognized, arg2);
  if (!blExtract(&firstFile)) return intFail(kNoRoutes, arg1);
  if (!blExtract(&secondFile)) return intFail(kNoRoutes, arg2);
  if (runFlags.blRoutesCount) vdPrintRouteCount();
  return intCompleteRun(startMillis, arg1, arg2);
}

}  // namespace

int intRunTavik(int argc, char** argv) {
  double startMillis = dblClockMillis();
  vdSetUpOutput();
  OptionPatterns optionPatterns;
  std::vector<std::string> args(argv + 1, argv + argc);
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
      return intCountSingleFile(args[0]);
    case Decision::kList:
      return intListSingleFile(args[0]);
    case Decision::kTwoFileRun:
      return intRunTwoFiles(startMillis, args[0], args[1]);
  }
  return 1;
}
