// libFuzzer target: arbitrary bytes as a capture, through reading into lines,
// format identification, route extraction (with and without the default-route
// filter), host names, the header layout and the route count report.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "common/run_state.h"
#include "input/extract.h"
#include "input/identify.h"
#include "report/route_count.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Reports are written as usual, but not shown.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (bool components : {false, true}) {
    runFlags.blComponents = components;
    firstFile.lines.vdAssign(bytes);
    firstFile.format.clear();
    firstFile.routes.clear();
    if (vdIDsource(firstFile.lines, &firstFile.format)) {
      vdExtractRoutes(firstFile.lines, firstFile.format, &firstFile.routes);
    }
    vdPrintRouteCount();
  }
  return 0;
}
