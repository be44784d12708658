// libFuzzer target: arbitrary bytes as a capture, through decoding into lines,
// format identification, route extraction (with and without the default-route
// filter), host names, the header layout, the route count report and the
// route list. The capture is also read by the rule of every other tag, so that
// each family of layouts meets every input, with the records of its routes,
// and each line is rendered; the lines that look like routes and gave none
// are lines of the capture that gave no route. Read in pieces side by side,
// a capture gives what it gives read whole, and its records read in parts
// are those read in one walk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/capture.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "input/records.h"
#include "input/render.h"
#include "report/json.h"
#include "report/route_count.h"
#include "report/route_list.h"

namespace {

// Pieces of a few lines each, read side by side.
const PieceSplit kSmallPieces{4, 24, 2};

const char* const kTags[] = {"EIGRP", "OSPF", "RIB",  "NXOS_RIB", "NXOS_OSPF",
                             "BGP",   "JRIB", "JBGP", "JOSPF",    "FRR_RIB"};

// Every record names its route and a line of the capture, and what it holds
// was printed there: each interface, each address but an IPv6 one (written in
// its canonical form), and the table, are text of the capture.
void checkRecords(const RecordList& records, const RouteList& routes, std::string_view text) {
  if (records.size() != routes.size()) std::abort();
  for (size_t i = 0; i < records.size(); ++i) {
    const RouteRecord& record = records[i];
    if (record.prefix != routes[i] || record.line == 0) std::abort();
    if (record.table != "default" && text.find(record.table) == std::string_view::npos) {
      std::abort();
    }
    for (const NextHop& hop : record.nextHops) {
      if (text.find(hop.interface) == std::string_view::npos) std::abort();
      bool ipv6 = hop.address.find(':') != std::string::npos;
      if (!ipv6 && text.find(hop.address) == std::string_view::npos) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Reports are written as usual, but not shown.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Capture capture;
  for (bool components : {false, true}) {
    capture = Capture();
    capture.lines.assign(bytes);
    decodeText(&capture.lines.buffer());
    const std::string_view text = capture.lines.text();
    if (vdIDsource(capture.lines, &capture.format)) {
      vdExtractRoutes(capture.lines, capture.format, RouteFilter{components}, &capture.routes);
    }
    // Identified and read together, in pieces of a few lines, it gives the
    // same.
    SourceFormat together;
    RouteList pieced;
    bool identified = identifyAndExtract(capture.lines, RouteFilter{components}, kSmallPieces,
                                         &together, &pieced, nullptr, nullptr);
    if (identified == capture.format.empty() ||
        (identified && (together != capture.format || !(pieced == capture.routes)))) {
      std::abort();
    }
    vdPrintRouteCount(capture, Capture());
    printRouteList(capture.routes);
    for (const char* tag : kTags) {
      RouteList routes;
      std::vector<RouteStart> starts;
      std::vector<UnreadLine> unread;
      vdExtractRoutes(capture.lines, tag, RouteFilter{components}, &routes, &starts, &unread);
      for (std::string_view route : routes) {
        if (components && route == "0.0.0.0/0") std::abort();
      }
      // Each unread line is a line of the capture, after the one before it,
      // and gave no route.
      size_t after = 0;
      size_t next = 0;
      for (const UnreadLine& line : unread) {
        if (line.line <= after || line.text.data() < text.data() ||
            line.text.data() + line.text.size() > text.data() + text.size()) {
          std::abort();
        }
        while (next < starts.size() && starts[next].line < line.line) ++next;
        if (next < starts.size() && starts[next].line == line.line) std::abort();
        after = line.line;
      }
      const RecordList records = readRecords(capture.lines, tag, routes, starts);
      checkRecords(records, routes, capture.lines.text());
      // Read in parts side by side, the records are the same.
      const RecordList inParts = readRecords(capture.lines, tag, routes, starts, nullptr, 3);
      for (size_t i = 0; i < records.size(); ++i) {
        if (jsonRecord(inParts[i]) != jsonRecord(records[i])) std::abort();
      }
      RouteList piecedRoutes;
      std::vector<RouteStart> piecedStarts;
      vdExtractRoutes(capture.lines, tag, RouteFilter{components}, &piecedRoutes, &piecedStarts,
                      nullptr, kSmallPieces);
      if (!(piecedRoutes == routes) || piecedStarts.size() != starts.size()) std::abort();
      for (size_t i = 0; i < starts.size(); ++i) {
        if (piecedStarts[i].line != starts[i].line ||
            piecedStarts[i].section != starts[i].section) {
          std::abort();
        }
      }
    }
  }
  LineCursor cursor(capture.lines);
  std::string_view line;
  std::string shown;
  while (cursor.next(&line)) {
    // Every byte shown comes from one byte of the line.
    if (renderLine(line, &shown) && shown.size() > line.size()) std::abort();
  }
  return 0;
}
