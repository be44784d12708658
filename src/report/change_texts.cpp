#include "report/change_texts.h"

#include <utility>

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
  if (field == "status") return record.shownStatus();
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

// What a listing says of a route that came or went: protocol, [distance/
// metric], next hops, and a BGP path.
std::string routeDetails(const RouteRecord& record) {
  std::string text;
  if (!record.protocol.empty()) text.append(" ").append(record.protocol);
  if (record.distance || record.metric) {
    text += " [" + numberText(record.distance) + "/" + numberText(record.metric) + "]";
  }
  if (!record.nextHops.empty()) text += " via " + hopsText(record);
  if (!record.asPath.empty()) text += " path " + record.asPath;
  return text.empty() ? text : text.substr(1);
}

std::string routeText(const RouteRecord& record) {
  std::string details = routeDetails(record);
  std::string text(record.prefix);
  return details.empty() ? text : text.append(" ").append(details);
}

std::string captureLabel(const Capture& capture) {
  return capture.path + " (" + (capture.host ? *capture.host + ", " : "") + capture.format + ")";
}

const RouteRecord& listedRecord(const RouteChanges& changes, const RouteChanges::Listed& item) {
  return item.mark == '-'   ? *changes.removed[item.index]
         : item.mark == '+' ? *changes.added[item.index]
                            : *changes.changed[item.index].after;
}

std::string listedNote(const RouteChanges& changes, const RouteChanges::Listed& item) {
  std::string note;
  if (item.mark == '~') return note;
  const RouteRecord* covering = item.mark == '-' ? changes.coveredBy[item.index] : nullptr;
  if (covering != nullptr) note.append(" (covered by ").append(covering->prefix).append(")");
  const RouteRecord* moved =
      item.mark == '-' ? changes.movedTo[item.index] : changes.movedFrom[item.index];
  if (moved != nullptr) {
    note.append(item.mark == '-' ? " (moved to " : " (moved from ")
        .append(moved->table)
        .append(")");
  }
  return note;
}

std::string changedText(const ChangedRoute& change) {
  std::string text;
  for (std::string_view field : change.fields) {
    text += text.empty() ? "" : ", ";
    text += field == "paths" ? pathsText(*change.before, *change.after)
                             : std::string(field) + " " + fieldText(*change.before, field) +
                                   " -> " + fieldText(*change.after, field);
  }
  return text;
}

std::string repeatedNote(const Capture& capture, const RepeatedCommand& repeated) {
  std::string note = capture.path;
  note.append(": \"").append(repeated.command).append("\" captured ");
  note.append(std::to_string(repeated.times)).append(" times; the last compared");
  return note;
}
