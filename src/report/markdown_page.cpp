/*
 * Renders route changes as Markdown: a title, facts, a summary table, one section per device and
 * plain route listings. A device's section is written by one call, and document() takes such
 * sections as ready strings and places them between the summary and the listings. The page object
 * has no fields, so everything a call needs comes in its arguments. Text from captures goes
 * through markdownEscaped once, at the point where it is put into a line; finished sections must
 * not be escaped again.
 */
#include "report/markdown_page.h"

#include <cstring>

#include "report/change_texts.h"

namespace {

std::string number(size_t n) {
  return std::to_string(n);
}

class MarkdownPage : public ChangePage {
 public:
  void device(Writer& out, const DeviceChanges& d) const override {
    const RouteChanges& changes = *d.changes;
    out.write("\n## " + markdownEscaped(d.device) +
              "\n\n- before: " + markdownEscaped(captureLabel(*d.before)) +
              "\n- after: " + markdownEscaped(captureLabel(*d.after)) + "\n");
    for (const Capture* capture : {d.before, d.after}) {
      for (const RepeatedCommand& repeated : capture->repeated) {
        out.write("- " + markdownEscaped(repeatedNote(*capture, repeated)) + "\n");
      }
    }
    for (const TableSummary& t : changes.tables) {
      // Tables present in both captures get no line here. For a table in one capture only, one
      // count tells all: its routes are all removed if it was in the first, all added if in the
      // second.
      if (!t.onlyInFirst && !t.onlyInSecond) continue;
      out.write("- " + markdownEscaped(t.table) + ": only in " +
                markdownEscaped(t.onlyInFirst ? d.before->path : d.after->path) + ", " +
                number(t.onlyInFirst ? t.removed : t.added) + " routes\n");
    }
    // The flag is needed besides the name: a first table with an empty name would equal the
    // initial `table` and get no heading. A heading is written whenever the name differs from the
    // previous item's, so the listing must keep each table's items together.
    bool first = true;
    std::string_view table;
    for (const RouteChanges::Listed& item : changes.listing) {
      const RouteRecord& record = listedRecord(changes, item);
      if (first || record.table != table) {
        table = record.table;
        first = false;
        out.write("\n### " + markdownEscaped(table) + "\n\n");
      }
      std::string line = "- **" + std::string(1, item.mark == '-' ? '-' : item.mark) + "** " +
                         markdownEscaped(record.prefix) + " ";
      // For a changed route `index` points into changes.changed, which has both records and so
      // gives two line numbers. Other marks have a single record and a single line.
      if (item.mark == '~') {
        const ChangedRoute& change = changes.changed[item.index];
        line += markdownEscaped(changedText(change)) + " (before line " +
                number(change.before->line) + ", after line " + number(change.after->line) + ")";
      } else {
        line += markdownEscaped(routeDetails(record) + listedNote(changes, item)) + " (line " +
                number(record.line) + ")";
      }
      out.write(line + "\n");
    }
  }

  void document(Writer& out, const PageHead& head, const std::vector<DeviceSummary>& devices,
                const std::vector<std::string>& details) const override {
    out.write(devices.empty() ? "# Route comparison\n\n" : "# Route changes\n\n");
    for (const auto& [name, value] : head.facts) {
      out.write("- **" + markdownEscaped(name) + "**: " + markdownEscaped(value) + "\n");
    }
    if (!devices.empty()) writeSummary(out, devices);
    // Written as they are, since they are already Markdown; escaping would turn their headings and
    // lists into literal text.
    for (const std::string& part : details) out.write(part);
    for (const RouteListing& listing : head.listings) {
      out.write("\n## " + markdownEscaped(listing.title) + " (" + number(listing.routes.size()) +
                ")\n\n");
      for (const std::string& route : listing.routes) {
        out.write("- " + markdownEscaped(route) + "\n");
      }
    }
  }

 private:
  static void writeSummary(Writer& out, const std::vector<DeviceSummary>& devices) {
    // The leading newline ends the list of facts; without a blank line the table's header could be
    // read as part of the last list item.
    out.write(
        "\n| Device | Captures | Tables | Added | Removed | Changed | Unchanged |\n"
        "|---|---|---:|---:|---:|---:|---:|\n");
    for (const DeviceSummary& d : devices) {
      std::string row = "| " + markdownEscaped(d.device) + " | " + markdownEscaped(d.captures);
      if (!d.state.empty()) {
        // Every row must fill seven cells. A state stands in the "Tables" cell and the four counts
        // after it stay blank, so it cannot be mistaken for a device with zero changes.
        row += " | " + markdownEscaped(d.state) + " | | | | |";
      } else {
        row += " | " + number(d.tables.size()) + " | " + number(d.added) + " | " +
               number(d.removed) + " | " + number(d.changed) + " | " + number(d.unchanged) + " |";
      }
      out.write(row + "\n");
      for (const TableSummary& t : d.tables) {
        // The non-breaking spaces indent a table under its device, as ordinary leading blanks in a
        // cell are dropped. They are added outside markdownEscaped, which would put a backslash
        // before the & and show them literally.
        out.write("| &nbsp;&nbsp;" + markdownEscaped(t.table) + " | | | " + number(t.added) +
                  " | " + number(t.removed) + " | " + number(t.changed) + " | " +
                  number(t.unchanged) + " |\n");
      }
    }
  }
};

}  // namespace

std::string markdownEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    // A line break would end the list item, heading or table row that holds the text, so each such
    // character becomes a blank; "\r\n" gives two.
    if (c == '\n' || c == '\r') {
      escaped += ' ';
      continue;
    }
    // The check for zero is needed because strchr also finds the terminating null of its string,
    // so a null byte would get a backslash. For example, "a|b" becomes "a\|b" and stays within one
    // table cell.
    if (c != 0 && std::strchr("\\`*_[]<|~&", c) != nullptr) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::unique_ptr<ChangePage> makeMarkdownPage() {
  return std::make_unique<MarkdownPage>();
}
