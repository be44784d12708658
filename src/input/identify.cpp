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

// rxNXOS_OSPF holds "(Link ID)": a line without a '(' cannot match it.
bool holdsParenthesis(std::string_view, const LineTraits& traits) {
  return traits.hasParenthesis();
}

}  // namespace

bool vdIDsource(const InputLines& lines, SourceFormat* format) {
  const RoutePatterns& rx = routePatterns;
  // Seven of the patterns are anchored at the start of the line: a line that
  // does not begin with one of their first characters cannot match them.
  // The other two have quick tests of their own.
  const struct {
    const Regex* pattern;
    const char* tag;
    // False when the line cannot match; nullptr: no such test.
    bool (*mayMatch)(std::string_view line, const LineTraits& traits);
    // nullptr: searched anywhere in the line.
    const CharSet* first = firstCharacters(*pattern);
  } formats[] = {
      {&rx.rxEIGRP, "EIGRP", nullptr},
      {&rx.rxOSPF, "OSPF", nullptr},
      {&rx.rxRIB, "RIB", nullptr},
      {&rx.rxNXOS_RIB, "NXOS_RIB", nullptr},
      {&rx.rxNXOS_OSPF, "NXOS_OSPF", holdsParenthesis},
      {&rx.rxBGP, "BGP", mayHoldBgpStatus},
      {&rx.rxJRIB, "JRIB", nullptr},
      {&rx.rxJBGP, "JBGP", nullptr},
      {&rx.rxJOSPF, "JOSPF", nullptr},
  };
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) {
    // Each of the nine matches an IPv4 address: a line without a dot is none.
    LineTraits traits(line);
    if (!traits.hasDot()) continue;
    char first = line.empty() ? '\0' : line[0];
    for (const auto& f : formats) {
      if (f.first != nullptr && !f.first->has(first)) continue;
      if (f.mayMatch != nullptr && !f.mayMatch(line, traits)) continue;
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
