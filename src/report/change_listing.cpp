#include "report/change_listing.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/output.h"
#include "common/writer.h"
#include "compare/change_limit.h"
#include "report/change_texts.h"

namespace {

std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

}  // namespace

void printRouteChanges(Writer& out, const Capture& first, const Capture& second,
                       const RunFlags& flags, const RouteChanges& changes) {
  out.write("\nRoute changes:\n--- " + printableText(captureLabel(first)) + "\n+++ " +
            printableText(captureLabel(second)) + "\n");
  for (const Capture* capture : {&first, &second}) {
    for (const RepeatedCommand& repeated : capture->repeated) {
      std::string note = printableText(repeatedNote(*capture, repeated));
      out.line(note.insert(0, 1, '(').append(")"));
    }
  }
  out.write("\n");
  size_t width = 5;
  for (const TableSummary& t : changes.tables) {
    width = std::max(width, printableText(t.table).size());
  }
  width += 2;
  out.write(padded("table", width) + "  added removed changed unchanged\n");
  for (const TableSummary& t : changes.tables) {
    std::string row = padded(printableText(t.table), width);
    if (t.onlyInFirst || t.onlyInSecond) {
      size_t routes = t.onlyInFirst ? t.removed : t.added;
      row += "only in " + printableText(t.onlyInFirst ? first.path : second.path) + ": " +
             std::to_string(routes) + (routes == 1 ? " route" : " routes");
    } else {
      char counts[96];
      std::snprintf(counts, sizeof counts, "%7zu %7zu %7zu %9zu", t.added, t.removed, t.changed,
                    t.unchanged);
      row += counts;
    }
    out.line(row);
  }
  if (changes.tables.empty()) out.line("None found.");
  ChangeLimit limit = changeLimitOf(flags);
  for (const TableBeyond& table : tablesBeyond(changes, limit)) {
    out.line("Beyond the limit: " + printableText(table.table) + ": " + beyondText(table, limit));
  }
  if (flags.blNumbers) return;
  std::optional<std::string_view> table;
  for (const RouteChanges::Listed& item : changes.listing) {
    const RouteRecord& record = listedRecord(changes, item);
    if (table != record.table) {
      table = record.table;
      out.write(std::string("\n").append(printableText(record.table)).append("\n"));
    }
    std::string line(1, item.mark);
    line.append(" ");
    if (item.mark != '~') {
      line.append(routeText(record)).append(listedNote(changes, item));
    } else {
      line.append(record.prefix).append(" ").append(changedText(changes.changed[item.index]));
    }
    out.line(printableText(line));
  }
}
