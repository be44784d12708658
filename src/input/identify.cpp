#include "input/identify.h"

#include <atomic>
#include <vector>

#include "common/tasks.h"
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

// The tag of the nine whose pattern matches first in `text`, line by line
// and in their order on each line; nullptr when none does, or when
// `firstFound`, the lowest piece that found one so far, comes before `piece`.
const char* firstNineTag(std::string_view text, size_t piece, std::atomic<size_t>* firstFound) {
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
  LineCursor cursor(text);
  std::string_view line;
  for (size_t number = 0; cursor.next(&line); ++number) {
    if (number % 4096 == 0 && firstFound->load(std::memory_order_relaxed) < piece) return nullptr;
    // Each of the nine matches an IPv4 address: a line without a dot is none.
    LineTraits traits(line);
    if (!traits.hasDot()) continue;
    char first = line.empty() ? '\0' : line[0];
    for (const auto& f : formats) {
      if (f.first != nullptr && !f.first->has(first)) continue;
      if (f.mayMatch != nullptr && !f.mayMatch(line, traits)) continue;
      if (finds(*f.pattern, line)) {
        size_t found = firstFound->load();
        while (piece < found && !firstFound->compare_exchange_weak(found, piece)) {
        }
        return f.tag;
      }
    }
  }
  return nullptr;
}

}  // namespace

bool vdIDsource(const InputLines& lines, SourceFormat* format, const PieceSplit& split) {
  // The pieces are searched side by side; the first piece that holds a
  // match holds the first match.
  std::vector<std::string_view> pieces = cutAtLines(lines.text(), split);
  std::vector<const char*> tags(pieces.size(), nullptr);
  std::atomic<size_t> firstFound{pieces.size()};
  runTasks(pieces.size(), [&](size_t k) { tags[k] = firstNineTag(pieces[k], k, &firstFound); });
  for (const char* tag : tags) {
    if (tag != nullptr) {
      *format = tag;
      return true;
    }
  }
  std::string_view line;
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
