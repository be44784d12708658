#include "cli/completion.h"

#include <functional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/clock.h"
#include "common/output.h"
#include "common/run_state.h"
#include "report/comparison.h"
#include "report/json.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/queries.h"

std::string strElapsed(uint64_t millis) {
  uint64_t seconds = millis / 1000;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60) + "." + std::to_string(millis % 1000);
}

namespace {

void vdPrintElapsed(double startMillis) {
  vdLineEnd();
  vdWrite("Elapsed calculation time: " + strElapsed(ullElapsedMillis(startMillis)));
  vdLineEnd();
}

// Prepares the databases (text tables when `textMode`) and loads both files
// with `insert`. A file that fails to load is named. False after a failure:
// reports on what was loaded would be built on partial data.
bool blPrepareAndLoad(bool textMode, const std::function<bool(bool)>& insert,
                      const std::string& firstArg, const std::string& secondArg) {
  if (!blPrepDB(textMode)) {
    vdReportTrouble("the route databases could not be prepared");
    return false;
  }
  bool loaded = true;
  if (!insert(true)) {
    vdWrite(strPrintable(firstArg) + " failed at insertion.\n");
    loaded = false;
  }
  if (!insert(false)) {
    vdWrite(strPrintable(secondArg) + " failed at insertion.\n");
    loaded = false;
  }
  return loaded;
}

// The difference and exact-match comparisons that runFlags ask for, each with
// its text report when that is the output; false after a failure.
bool blCompareTexts(const std::string& firstArg, const std::string& secondArg) {
  if (!blPrepareAndLoad(true, blInsertRoutes, firstArg, secondArg)) return false;
  if (runFlags.blDifference) {
    if (!vdGetDiffering(true) || !vdGetDiffering(false)) return false;
    if (!runFlags.blJson) vdPrintDiffering();
  }
  if (runFlags.blMatch) {
    if (!blGetMatching()) return false;
    if (!runFlags.blJson) vdPrintMatching();
  }
  return true;
}

// The component search, then its text report, or under --json the count that
// its part of the document gives, read into `reader`; false after a failure.
bool blCompareAddresses(const std::string& firstArg, const std::string& secondArg,
                        ComponentReader* reader) {
  // The second file's rows are made on a thread of their own while the first
  // file's are made and loaded.
  AddressRows second;
  std::thread maker;
  try {
    maker = std::thread([&second] { second = addressRoutes(secondFile.routes); });
  } catch (const std::system_error&) {
    // No thread to be had: the rows are made when they are loaded.
  }
  auto insert = [&](bool firstFile) {
    if (firstFile) return blInsertAddressRoutes(true, addressRoutes(::firstFile.routes));
    if (maker.joinable()) {
      maker.join();
    } else {
      second = addressRoutes(secondFile.routes);
    }
    return blInsertAddressRoutes(false, std::move(second));
  };
  bool loaded = blPrepareAndLoad(false, insert, firstArg, secondArg);
  if (maker.joinable()) maker.join();
  return loaded && vdExecThreads(intDefaultWorkerCount(), !runFlags.blNumbers) &&
         (runFlags.blJson ? blOpenComponents(reader) : vdPrintComponents());
}

// The whole document of a run whose comparisons are made; false, after
// reporting it, when the component pairs cannot be read.
bool blWriteDocument(double startMillis, const std::string& firstArg, const std::string& secondArg,
                     const ComponentReader& reader) {
  vdJsonBegin(firstArg, &secondArg);
  if (runFlags.blDifference) vdJsonDiffering();
  if (runFlags.blMatch) vdJsonMatching();
  if (runFlags.blComponents && !blJsonComponents(reader)) return false;
  if (runFlags.blTime) vdJsonElapsed(startMillis);
  vdJsonEnd();
  return true;
}

// The comparisons that runFlags ask for and their reports, with the elapsed
// time and the closing line end; false after a failure.
bool blCompare(double startMillis, const std::string& firstArg, const std::string& secondArg) {
  ComponentReader reader;
  bool completed =
      (!runFlags.blDifference && !runFlags.blMatch) || blCompareTexts(firstArg, secondArg);
  completed =
      completed && (!runFlags.blComponents || blCompareAddresses(firstArg, secondArg, &reader));
  if (runFlags.blJson) {
    // A document is written whole or not at all: nothing of it is written
    // before every comparison is made, and a failure takes it back.
    completed = completed && blWriteDocument(startMillis, firstArg, secondArg, reader);
    if (!completed) vdRetractOutput();
  } else if (completed) {
    if (runFlags.blTime) vdPrintElapsed(startMillis);
    vdLineEnd();
  }
  return completed;
}

}  // namespace

int intCompleteRun(double startMillis, const std::string& firstArg, const std::string& secondArg) {
  bool completed = blCompare(startMillis, firstArg, secondArg);
  if (!vdCleanUp() || !completed) return 1;
  bool differs = !OnlyInFirst.empty() || !OnlyInSecond.empty();
  return runFlags.blExitCode && runFlags.blDifference && differs ? 2 : 0;
}
