#include "input/identify.h"

#include "input/layouts.h"
#include "input/patterns.h"
#include "input/render.h"

namespace {

// The tag of the first identifying layout row that `line` matches, or nullptr.
const char* layoutTag(std::string_view line) {
  Match m;
  for (const Layout& row : layouts()) {
    if (row.tag != nullptr && blMatchLayout(row, line, &m)) return row.tag;
  }
  return nullptr;
}

}  // namespace

bool vdIDsource(const InputLines& lines, SourceFormat* format) {
  const RoutePatterns& rx = routePatterns;
  const std::pair<const Regex*, const char*> formats[] = {
      {&rx.rxEIGRP, "EIGRP"},       {&rx.rxOSPF, "OSPF"},           {&rx.rxRIB, "RIB"},
      {&rx.rxNXOS_RIB, "NXOS_RIB"}, {&rx.rxNXOS_OSPF, "NXOS_OSPF"}, {&rx.rxBGP, "BGP"},
      {&rx.rxJRIB, "JRIB"},         {&rx.rxJBGP, "JBGP"},           {&rx.rxJOSPF, "JOSPF"},
  };
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    for (const auto& [pattern, tag] : formats) {
      if (blSearch(*pattern, line)) {
        *format = tag;
        return true;
      }
    }
  }
  // None of the nine: the first line of a layout that real devices print.
  std::string rendered;
  LineCursor again(lines);
  while (again.blNext(&line)) {
    const char* tag = layoutTag(line);
    if (tag == nullptr && blRenderLine(line, &rendered)) tag = layoutTag(rendered);
    if (tag != nullptr) {
      *format = tag;
      return true;
    }
  }
  return false;
}
