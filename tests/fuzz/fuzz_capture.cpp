// libFuzzer target: arbitrary bytes as a capture, through decoding into lines,
// format identification, route extraction (with and without the default-route
// filter), host names, the header layout, the route count report and the
// route list. The capture is also read by the rule of every other tag, so that
// each family of layouts meets every input, and each line is rendered.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/run_state.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "input/render.h"
#include "report/route_count.h"
#include "report/route_list.h"

namespace {

const char* const kTags[] = {"EIGRP", "OSPF", "RIB",  "NXOS_RIB", "NXOS_OSPF",
                             "BGP",   "JRIB", "JBGP", "JOSPF",    "FRR_RIB"};

}  // namespace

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
    vdDecodeText(&firstFile.lines.buffer());
    firstFile.format.clear();
    firstFile.routes.clear();
    if (vdIDsource(firstFile.lines, &firstFile.format)) {
      vdExtractRoutes(firstFile.lines, firstFile.format, &firstFile.routes);
    }
    vdPrintRouteCount();
    vdPrintRouteList(firstFile.routes);
    for (const char* tag : kTags) {
      RouteList routes;
      vdExtractRoutes(firstFile.lines, tag, &routes);
      for (std::string_view route : routes) {
        if (components && route == "0.0.0.0/0") std::abort();
      }
    }
  }
  LineCursor cursor(firstFile.lines);
  std::string_view line;
  std::string shown;
  while (cursor.blNext(&line)) {
    // Every byte shown comes from one byte of the line.
    if (blRenderLine(line, &shown) && shown.size() > line.size()) std::abort();
  }
  return 0;
}
