#include "input/identify.h"

#include "input/layouts.h"
#include "input/patterns.h"
#include "input/render.h"

namespace {

// The tag of the first identifying layout row that `line` matches, or nullptr.
const char* layoutTag(std::string_view line) {
  Match m;
  LineTraits traits(line);
  for (const Layout& row : layouts()) {
    if (row.tag != nullptr && matchesLayout(row, line, traits, &m)) return row.tag;
  }
  return nullptr;
}

}  // namespace

bool vdIDsource(const InputLines& lines, SourceFormat* format) {
  const RoutePatterns& rx = routePatterns;
  // Seven of the patterns are anchored at the start of the line: a line that
  // does not begin with one of their first characters cannot match them.
  // rxNXOS_OSPF holds "(Link ID)": a line without a '(' cannot match it.
  const struct {
    const Regex* pattern;
    const char* tag;
    bool needsParenthesis;
    // nullptr: searched anywhere in the line.
    const CharSet* first = firstCharacters(*pattern);
  } formats[] = {
      {&rx.rxEIGRP, "EIGRP", false},
      {&rx.rxOSPF, "OSPF", false},
      {&rx.rxRIB, "RIB", false},
      {&rx.rxNXOS_RIB, "NXOS_RIB", false},
      {&rx.rxNXOS_OSPF, "NXOS_OSPF", true},
      {&rx.rxBGP, "BGP", false},
      {&rx.rxJRIB, "JRIB", false},
      {&rx.rxJBGP, "JBGP", false},
      {&rx.rxJOSPF, "JOSPF", false},
  };
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) {
    // Each of the nine matches an IPv4 address: a line without a dot is none.
    if (line.find('.') == std::string_view::npos) continue;
    char first = line.empty() ? '\0' : line[0];
    for (const auto& f : formats) {
      if (f.first != nullptr && !f.first->has(first)) continue;
      if (f.needsParenthesis && line.find('(') == std::string_view::npos) continue;
      if (finds(*f.pattern, line)) {
        *format = f.tag;
        return true;
      }
    }
  }
  // None of the nine: the first line of a layout that real devices print.
  std::string rendered;
  LineCursor again(lines);
  while (again.next(&line)) {
    const char* tag = layoutTag(line);
    if (tag == nullptr && renderLine(line, &rendered)) tag = layoutTag(rendered);
    if (tag != nullptr) {
      *format = tag;
      return true;
    }
  }
  return false;
}
