#include "report/change_listing.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/output.h"
#include "common/writer.h"
#include "compare/change_limit.h"

namespace {

std::string numberText(OptionalNumber value) {
  return value ? std::to_string(*value) : "-";
}

std::string hopsText(const RouteRecord& record) {
  std::string text;
  for (const NextHop& hop : record.nextHops) {
    text += text.empty() ? "" : ", ";
    text += hop.address;
    text += !hop.address.empty() && !hop.interface.empty() ? " " : "";
    text += hop.interface;
  }
  return text.empty() ? "-" : text;
}

// What a listing says of a route that came or went: protocol, [distance/
// metric], next hops, and a BGP path.
std::string routeText(const RouteRecord& record) {
  std::string text(record.prefix);
  if (!record.protocol.empty()) text.append(" ").append(record.protocol);
  if (record.distance || record.metric) {
    text += " [" + numberText(record.distance) + "/" + numberText(record.metric) + "]";
  }
  if (!record.nextHops.empty()) text += " via " + hopsText(record);
  if (!record.asPath.empty()) text += " path " + record.asPath;
  return text;
}

// "r1.txt (R1, RIB)": the file as typed, the host name when a prompt gives
// one, and the format tag. Texts taken from the command line or a capture
// are printed with their control bytes escaped, here and below: a capture
// must not drive the terminal.
std::string label(const Capture& capture) {
  return printableText(capture.path) + " (" +
         (capture.host ? printableText(*capture.host) + ", " : "") + capture.format + ")";
}

std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The text of one field of `record` ("110", "10.1.1.2 Gi0/1, 10.1.1.3"); "-"
// when the capture does not print it.
std::string fieldText(const RouteRecord& record, std::string_view field) {
  if (field == "protocol") return record.protocol.empty() ? "-" : std::string(record.protocol);
  if (field == "distance") return numberText(record.distance);
  if (field == "metric") return numberText(record.metric);
  if (field == "next_hops") return hopsText(record);
  if (field == "local_pref") return numberText(record.localPref);
  if (field == "weight") return numberText(record.weight);
  if (field == "as_path") return record.asPath.empty() ? "-" : record.asPath;
  if (field == "status") return statusWithoutBlanks(record.status());
  return "-";
}

// What a BGP entry's paths gained and lost: "paths +via 10.1.1.3, -via
// 10.1.1.4" ("-" for a path without a next hop).
std::string pathsText(const RouteRecord& before, const RouteRecord& after) {
  PathChanges paths = comparePaths(before, after);
  std::string text = "paths";
  const char* separator = " ";
  for (const auto& [mark, hops] : {std::pair{"+via ", &paths.added}, {"-via ", &paths.removed}}) {
    for (std::string_view hop : *hops) {
      text.append(separator).append(mark).append(hop.empty() ? "-" : hop);
      separator = ", ";
    }
  }
  return text;
}

}  // namespace

void printRouteChanges(Writer& out, const Capture& first, const Capture& second,
                       const RunFlags& flags, const RouteChanges& changes) {
  out.write("\nRoute changes:\n--- " + label(first) + "\n+++ " + label(second) + "\n");
  for (const Capture* capture : {&first, &second}) {
    for (const RepeatedCommand& repeated : capture->repeated) {
      std::string note = "(";
      note.append(printableText(capture->path)).append(": \"");
      note.append(printableText(repeated.command)).append("\" captured ");
      note.append(std::to_string(repeated.times)).append(" times; the last compared)");
      out.line(note);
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
    const RouteRecord& record = item.mark == '-'   ? *changes.removed[item.index]
                                : item.mark == '+' ? *changes.added[item.index]
                                                   : *changes.changed[item.index].after;
    if (table != record.table) {
      table = record.table;
      out.write(std::string("\n").append(printableText(record.table)).append("\n"));
    }
    if (item.mark != '~') {
      std::string line = std::string(1, item.mark) + " " + routeText(record);
      const RouteRecord* covering = item.mark == '-' ? changes.coveredBy[item.index] : nullptr;
      if (covering != nullptr) line.append(" (covered by ").append(covering->prefix).append(")");
      const RouteRecord* moved =
          item.mark == '-' ? changes.movedTo[item.index] : changes.movedFrom[item.index];
      if (moved != nullptr) {
        line.append(item.mark == '-' ? " (moved to " : " (moved from ")
            .append(moved->table)
            .append(")");
      }
      out.line(printableText(line));
      continue;
    }
    const ChangedRoute& change = changes.changed[item.index];
    std::string line = std::string("~ ").append(record.prefix);
    const char* separator = " ";
    for (std::string_view field : change.fields) {
      line += separator;
      line += field == "paths" ? pathsText(*change.before, *change.after)
                               : std::string(field) + " " + fieldText(*change.before, field) +
                                     " -> " + fieldText(*change.after, field);
      separator = ", ";
    }
    out.line(printableText(line));
  }
}
