#include "input/identify.h"

#include <string>

#include "input/layouts.h"
#include "input/line_traits.h"
#include "input/patterns.h"
#include "input/render.h"

namespace {

// rxNXOS_OSPF holds "(Link ID)": a line without a '(' cannot match it.
bool holdsParenthesis(std::string_view, const LineTraits& traits) {
  return traits.hasParenthesis();
}

// rxNXOS_RIB holds "ubest/mbest:", the Junos patterns "[".
bool holdsColon(std::string_view, const LineTraits& traits) {
  return traits.hasColon();
}
bool holdsBracket(std::string_view, const LineTraits& traits) {
  return traits.hasBracket();
}

// rxBGP's quick test.
bool holdsBgpStatus(std::string_view, const LineTraits& traits) {
  return traits.mayHoldBgpStatus();
}

// The tag of the first identifying layout row that `line` matches, or nullptr.
const char* layoutTagOf(std::string_view line) {
  Match m;
  LineTraits traits(line);
  for (const Layout& row : layouts()) {
    if (row.tag != nullptr && matchesLayout(row, line, traits, &m)) return row.tag;
  }
  return nullptr;
}

// The same of `line` or, where none, of `line` as a terminal shows it
// (`rendered` is scratch).
const char* layoutTagOf(std::string_view line, std::string* rendered) {
  if (const char* tag = layoutTagOf(line)) return tag;
  return renderLine(line, rendered) ? layoutTagOf(*rendered) : nullptr;
}

}  // namespace

const char* nineTagOf(std::string_view line, const LineTraits& traits) {
  const RoutePatterns& rx = routePatterns;
  // Seven of the patterns are anchored at the start of the line: a line that
  // does not begin with one of their first characters cannot match them.
  // The other two have quick tests of their own.
  static const struct {
    const Regex* pattern;
    const char* tag;
    // False when the line cannot match; nullptr: no such test.
    bool (*mayMatch)(std::string_view line, const LineTraits& traits);
    // nullptr: searched anywhere in the line.
    const CharSet* first = firstCharacters(*pattern);
  } kFormats[] = {
      {&rx.rxEIGRP, "EIGRP", nullptr},
      {&rx.rxOSPF, "OSPF", nullptr},
      {&rx.rxRIB, "RIB", nullptr},
      {&rx.rxNXOS_RIB, "NXOS_RIB", holdsColon},
      {&rx.rxNXOS_OSPF, "NXOS_OSPF", holdsParenthesis},
      {&rx.rxBGP, "BGP", holdsBgpStatus},
      {&rx.rxJRIB, "JRIB", holdsBracket},
      {&rx.rxJBGP, "JBGP", holdsBracket},
      {&rx.rxJOSPF, "JOSPF", holdsBracket},
  };
  // Each of the nine matches an IPv4 address: a line without a dot is none.
  if (!traits.hasDot()) return nullptr;
  char first = line.empty() ? '\0' : line[0];
  for (const auto& f : kFormats) {
    if (f.first != nullptr && !f.first->has(first)) continue;
    if (f.mayMatch != nullptr && !f.mayMatch(line, traits)) continue;
    if (finds(*f.pattern, line)) return f.tag;
  }
  return nullptr;
}

bool firstTag(const InputLines& lines, SourceFormat* format, bool* byLayout) {
  std::string rendered;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) {
    if (const char* tag = nineTagOf(line, LineTraits(line))) {
      *format = tag;
      *byLayout = false;
      return true;
    }
    if (const char* tag = layoutTagOf(line, &rendered)) {
      *format = tag;
      *byLayout = true;
      return true;
    }
  }
  return false;
}

bool vdIDsource(const InputLines& lines, SourceFormat* format) {
  bool byLayout = false;
  if (!firstTag(lines, format, &byLayout)) return false;
  if (!byLayout) return true;
  // A layout's line came first: a line of the nine after it tags the capture
  // all the same.
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) {
    if (const char* tag = nineTagOf(line, LineTraits(line))) {
      *format = tag;
      break;
    }
  }
  return true;
}
