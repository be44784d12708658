#include "input/extract.h"

#include "common/masks.h"
#include "input/patterns.h"

namespace {

constexpr std::string_view kDefaultRoute = "0.0.0.0/0";

// A further path of a "show ip bgp" network has a blank network column, so
// this many blanks or more stand between its path-type letter and its next hop.
constexpr size_t kFurtherPathBlanks = 10;

void vdAppendRoute(std::string_view route, RouteList* routes) {
  if (runFlags.blComponents && route == kDefaultRoute) return;
  routes->push_back(route);
}

void vdExtractGeneric(const InputLines& lines, const Regex& pattern, RouteList* routes) {
  Match m;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    if (blSearch(pattern, line, &m)) vdAppendRoute(m.group(1), routes);
  }
}

void vdExtractRIB(const InputLines& lines, RouteList* routes) {
  // Set by each subnetted header and never cleared: it also applies to later
  // route lines without a length outside that header's block.
  std::string subnetLength;
  Match m;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    if (blSearch(routePatterns.rxSubnetted, line, &m)) subnetLength = m.group(2);
    if (!blSearch(routePatterns.rxRIB, line, &m)) continue;
    std::string route(m.group(3));
    std::string_view ownLength = m.group(5);
    if (ownLength.empty()) {
      route += subnetLength;
    } else {
      route += ownLength;
    }
    vdAppendRoute(route, routes);
  }
}

void vdExtractBGP(const InputLines& lines, RouteList* routes) {
  Match m;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    if (!blSearch(routePatterns.rxBGP, line, &m)) continue;
    // Group 2 ends right before the path-type letter; the blanks follow it.
    if (m.start(3) - m.end(2) - 1 >= kFurtherPathBlanks) continue;
    std::string network(m.group(3));
    std::string length(m.group(5));
    if (network == "0.0.0.0") {
      length = "/0";
    } else if (length.empty()) {
      length = strClassfulPrefix(network);
    }
    vdAppendRoute(network + length, routes);
  }
}

void vdExtractNXOSOSPF(const InputLines& lines, RouteList* routes) {
  std::string pending;
  Match m;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    if (pending.empty()) {
      if (blSearch(routePatterns.rxNXOS_OSPF, line, &m)) pending = m.group(1);
      continue;
    }
    // The line after a network is its mask line, whatever it holds.
    std::string_view mask;
    if (blSearch(routePatterns.rxNXOS_Mask, line, &m)) mask = m.group(1);
    vdAppendRoute(pending + "/" + strMask2Prefix(mask), routes);
    pending.clear();
  }
}

const Regex* genericPattern(const SourceFormat& format) {
  const RoutePatterns& rx = routePatterns;
  if (format == "EIGRP") return &rx.rxEIGRP;
  if (format == "OSPF") return &rx.rxOSPF;
  if (format == "NXOS_RIB") return &rx.rxNXOS_RIB;
  if (format == "JRIB") return &rx.rxJRIBRoute;
  if (format == "JBGP") return &rx.rxJBGP;
  if (format == "JOSPF") return &rx.rxJOSPF;
  return nullptr;
}

}  // namespace

bool vdExtractRoutes(const InputLines& lines, const SourceFormat& format, RouteList* routes) {
  if (const Regex* pattern = genericPattern(format)) {
    vdExtractGeneric(lines, *pattern, routes);
  } else if (format == "RIB") {
    vdExtractRIB(lines, routes);
  } else if (format == "BGP") {
    vdExtractBGP(lines, routes);
  } else if (format == "NXOS_OSPF") {
    vdExtractNXOSOSPF(lines, routes);
  }
  return !routes->empty();
}

std::string strMask2Prefix(std::string_view mask) {
  const auto& masks = maskTexts();
  for (size_t n = 0; n < masks.size(); ++n) {
    if (masks[n] == mask) return std::to_string(n);
  }
  return {};
}

std::string strClassfulPrefix(std::string_view network) {
  Match m;
  if (!blSearch(routePatterns.rxFirstOctet, network, &m)) return "Error";
  // Only the first few digits matter: anything past 999 is "Error" anyway.
  unsigned n = 0;
  for (char digit : m.group(1)) {
    n = n * 10 + static_cast<unsigned>(digit - '0');
    if (n > 999) break;
  }
  if (n <= 126) return "/8";
  if (n == 127) return "Error";
  if (n <= 191) return "/16";
  if (n <= 223) return "/24";
  if (n <= 239) return "/28";
  if (n <= 255) return "/30";
  return "Error";
}
