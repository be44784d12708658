#include "cli/completion.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "common/output.h"
#include "common/tasks.h"
#include "compare/change_limit.h"
#include "compare/route_changes.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/queries.h"

namespace {

// Prints `failure`, a failure of the store, where its text goes.
void printStoreError(const StoreError& failure) {
  switch (failure.stream) {
    case StoreError::Stream::kTrouble:
      reportTrouble(failure.text);
      return;
    case StoreError::Stream::kError:
      writeError(failure.text);
      return;
    case StoreError::Stream::kReport:
      writeText(failure.text);
      return;
  }
}

// Prints what failed in a step of the store, when it says what.
void printIfSaid(const StoreError& failure) {
  if (!failure.text.empty()) printStoreError(failure);
}

// What the text comparisons found.
struct TextResults {
  ResultList OnlyInFirst;
  ResultList OnlyInSecond;
  RouteList ExactMatches;
};

// Prepares the databases of `store` (text tables when `textMode`) and loads
// both files with `insert`. A file that fails to load is named after what
// failed. False after a failure: reports on what was loaded would be built on
// partial data.
bool prepareAndLoad(RouteStore& store, bool textMode,
                    const std::function<bool(bool, StoreError*)>& insert, const Capture& first,
                    const Capture& second) {
  StoreError failure;
  if (!blPrepDB(store, textMode, &failure)) {
    if (failure.text.empty()) failure.text = "the route databases could not be prepared";
    printStoreError(failure);
    return false;
  }
  bool loaded = true;
  for (const Capture* file : {&first, &second}) {
    StoreError loadFailure;
    if (insert(file == &first, &loadFailure)) continue;
    printIfSaid(loadFailure);
    writeText(printableText(file->path) + " failed at insertion.\n");
    loaded = false;
  }
  return loaded;
}

// The difference and exact-match comparisons that `flags` ask for, each
// handed to `report` once made; false after a failure.
bool compareTexts(const RunFlags& flags, const Capture& first, const Capture& second,
                  RouteStore& store, Report& report, TextResults* results) {
  auto insert = [&](bool firstFile, StoreError* failure) {
    return blInsertRoutes(store, firstFile ? first.routes : second.routes, firstFile, failure);
  };
  if (!prepareAndLoad(store, true, insert, first, second)) return false;
  StoreError failure;
  if (flags.blDifference) {
    if (!vdGetDiffering(store, true, &results->OnlyInFirst, &failure) ||
        !vdGetDiffering(store, false, &results->OnlyInSecond, &failure)) {
      printIfSaid(failure);
      return false;
    }
    std::sort(results->OnlyInFirst.begin(), results->OnlyInFirst.end());
    std::sort(results->OnlyInSecond.begin(), results->OnlyInSecond.end());
    report.differences(results->OnlyInFirst, results->OnlyInSecond);
  }
  if (flags.blMatch) {
    if (!blGetMatching(store, &results->ExactMatches, &failure)) {
      printIfSaid(failure);
      return false;
    }
    report.matches(results->ExactMatches);
  }
  return true;
}

// The component search, its pairs handed to `report` through a reader that
// keeps a failure to read them in `readFailure` (the report may read them
// as late as it finishes); false after a failure.
bool compareAddresses(const RunFlags& flags, const Capture& first, const Capture& second,
                      RouteStore& store, Report& report, StoreError* readFailure) {
  // The second file's rows are made on a thread of their own while the first
  // file's are made and loaded.
  AddressRows secondRows;
  Ipv6Rows secondIpv6Rows;
  auto makeSecondRows = [&] {
    secondRows = addressRoutes(second.routes);
    secondIpv6Rows = ipv6Routes(second.routes);
  };
  std::thread maker;
  try {
    maker = std::thread(makeSecondRows);
  } catch (const std::system_error&) {
    // No thread to be had: the rows are made when they are loaded.
  }
  auto insert = [&](bool firstFile, StoreError* failure) {
    if (firstFile) {
      return insertAddressRoutes(store, true, addressRoutes(first.routes), ipv6Routes(first.routes),
                                 failure);
    }
    if (maker.joinable()) {
      maker.join();
    } else {
      makeSecondRows();
    }
    return insertAddressRoutes(store, false, std::move(secondRows), std::move(secondIpv6Rows),
                               failure);
  };
  bool loaded = prepareAndLoad(store, false, insert, first, second);
  if (maker.joinable()) maker.join();
  if (!loaded) return false;
  StoreError failure;
  if (!vdExecThreads(store, defaultWorkerCount(), !flags.blNumbers, &failure)) {
    printIfSaid(failure);
    return false;
  }
  auto reader = std::make_unique<ComponentReader>(store, readFailure);
  return openComponents(reader.get()) && report.components(std::move(reader));
}

}  // namespace

int verdict(const RunFlags& flags, bool differs, const RouteChanges& changes) {
  ChangeLimit limit = changeLimitOf(flags);
  if (limit.set) return differs || !tablesBeyond(changes, limit).empty() ? 2 : 0;
  return flags.blExitCode && (differs || changes.any()) ? 2 : 0;
}

int completeRun(const RunFlags& flags, const Capture& first, const Capture& second, Report& report,
                double startMillis) {
  RouteStore store(flags.blDebug);
  TextResults results;
  StoreError readFailure;
  bool completed = (!flags.blDifference && !flags.blMatch) ||
                   compareTexts(flags, first, second, store, report, &results);
  completed = completed && (!flags.blComponents ||
                            compareAddresses(flags, first, second, store, report, &readFailure));
  RouteChanges changes;
  if (completed && flags.blRouteChanges) {
    // The field names were checked when the command line was read.
    ComparedFields compared;
    std::string error;
    leaveOutFields(flags.ignoredFields, &compared, &error);
    changes = compareRoutes(first.records, second.records, compared, {hardwareThreads()},
                            {first.tables, second.tables});
    report.routeChanges(changes);
  }
  completed = completed && report.finish(startMillis);
  printIfSaid(readFailure);
  StoreError cleanUpFailure;
  bool cleaned = vdCleanUp(store, &cleanUpFailure);
  printIfSaid(cleanUpFailure);
  if (!cleaned || !completed) return 1;
  bool differs =
      flags.blDifference && (!results.OnlyInFirst.empty() || !results.OnlyInSecond.empty());
  return verdict(flags, differs, changes);
}
