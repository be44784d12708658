#include "cli/completion.h"

#include <chrono>

#include "common/output.h"
#include "common/run_state.h"
#include "report/comparison.h"
#include "store/components.h"
#include "store/databases.h"
#include "store/loading.h"
#include "store/queries.h"

double dblClockMillis() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

std::string strElapsed(uint64_t millis) {
  uint64_t seconds = millis / 1000;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60) + "." + std::to_string(millis % 1000);
}

namespace {

void vdPrintElapsed(double startMillis) {
  double endMillis = dblClockMillis();
  double elapsed = (startMillis < 0 || endMillis < 0) ? 0 : endMillis - startMillis;
  vdLineEnd();
  vdWrite("Elapsed calculation time: " + strElapsed(static_cast<uint64_t>(elapsed)));
  vdLineEnd();
}

// Loads both files with `insert`; a file that fails to load is named and the
// run goes on with what was loaded.
void vdLoadBoth(bool (*insert)(bool), const std::string& firstArg, const std::string& secondArg) {
  if (!insert(true)) vdWrite(firstArg + " failed at insertion.\n");
  if (!insert(false)) vdWrite(secondArg + " failed at insertion.\n");
}

}  // namespace

int intCompleteRun(double startMillis, const std::string& firstArg, const std::string& secondArg) {
  if (runFlags.blDifference || runFlags.blMatch) {
    blPrepDB(true);
    vdLoadBoth(blInsertRoutes, firstArg, secondArg);
    if (runFlags.blDifference) {
      vdGetDiffering(true);
      vdGetDiffering(false);
      vdPrintDiffering();
    }
    if (runFlags.blMatch) {
      blGetMatching();
      vdPrintMatching();
    }
  }
  if (runFlags.blComponents) {
    blPrepDB(false);
    vdLoadBoth(blInsertIPRoutes, firstArg, secondArg);
    vdExecThreads();
    vdPrintComponents();
  }
  if (runFlags.blTime) vdPrintElapsed(startMillis);
  vdLineEnd();
  vdCleanUp();
  return 0;
}
