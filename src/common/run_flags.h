// What the command line asks of a run, decided once before any input is read
// and passed to what needs it.
#ifndef TAVIK_COMMON_RUN_FLAGS_H_
#define TAVIK_COMMON_RUN_FLAGS_H_

#include <string>

// Truth values, false at start, each set by its option word, and the values
// that option words carry.
struct RunFlags {
  bool blDifference = false;
  bool blMatch = false;
  bool blComponents = false;
  bool blRoutesCount = false;
  bool blNumbers = false;
  bool blTime = false;
  bool blDebug = false;
  // The reports as one JSON document instead of the tables.
  bool blJson = false;
  // Exit status 2 when the difference report found a route in one file only.
  bool blExitCode = false;
  // Every report holds the routes of this family only (both: both families).
  bool blIpv4 = false;
  bool blIpv6 = false;
  // The report of what changed, route by route, and the fields it leaves out
  // of the comparison ("metric,distance").
  bool blRouteChanges = false;
  std::string ignoredFields;
  // Each capture's lines that look like routes and gave none, listed after
  // the reports.
  bool blUnread = false;
  // One capture's routes in file order.
  bool blList = false;
  // The change policy of --exit-code ("5%", "20"; empty: any change), and
  // whether removed routes still covered are left out of it.
  std::string changeLimit;
  bool blExceptCovered = false;
  // Where the report of what changed is written as well, as a page or
  // Markdown (by the extension); empty: nowhere.
  std::string reportPath;
};

#endif  // TAVIK_COMMON_RUN_FLAGS_H_
