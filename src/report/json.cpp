/*
 * Writes the results of a run as one JSON document, put together piece by piece as text.
 * JsonReport stores what its report methods are handed, and finish() then writes the members in a
 * fixed order, whatever order the calls came in. The helpers share one convention: an absent value
 * is null, and texts go through jsonString() for quoting and escaping. writeRouteChangesObject()
 * stands outside the class and takes its writer as an argument, so the same object can also be
 * written elsewhere. The captures and results are held by reference or pointer and must live until
 * finish() returns.
 */
#include "report/json.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "common/clock.h"
#include "common/output.h"
#include "common/writer.h"
#include "compare/change_limit.h"

namespace {

// `text` as a JSON string, or null when empty.
std::string jsonTextOrNull(std::string_view text) {
  return text.empty() ? "null" : jsonString(text);
}

// A capture's object in "files"; under --unread with its "skipped" lines.
void fileMember(const Capture& file, bool withUnread) {
  // The object stays open after the route count, so that "skipped" can join it; the last write
  // closes it.
  writeData("{\"path\": " + jsonString(file.path) +
            ", \"host\": " + (file.host ? jsonString(*file.host) : "null") + ", \"format\": " +
            jsonString(file.format) + ", \"routes\": " + std::to_string(file.routes.size()));
  if (withUnread) {
    writeData(", \"skipped\": [");
    // Empty before the first element and a comma after it: this keeps the array free of a trailing
    // comma, which JSON does not allow.
    const char* separator = "";
    for (const UnreadLine& unread : file.unread) {
      writeData(separator);
      separator = ", ";
      writeData("{\"line\": " + std::to_string(unread.line) +
                ", \"text\": " + jsonString(unread.text) +
                ", \"reason\": " + jsonTextOrNull(reasonText(unread.reason)) + "}");
    }
    writeData("]");
  }
  writeData("}");
}

// Writes the texts of `list` as a JSON array.
template <typename List>
void writeArray(const List& list) {
  // The elements need only convert to a string_view, which lets one template serve both ResultList
  // and RouteList. An empty list gives "[]".
  writeData("[");
  bool first = true;
  for (std::string_view text : list) {
    writeData(first ? "" : ", ");
    writeData(jsonString(text));
    first = false;
  }
  writeData("]");
}

// One pair object of the component listing; `isFirst` is true before the
// first pair.
void jsonComponent(std::string_view first, std::string_view second, bool* isFirst) {
  // The flag belongs to the caller because the pairs arrive one call at a time, and this function
  // keeps nothing between them.
  writeData(*isFirst ? "" : ", ");
  *isFirst = false;
  writeData("{\"first\": " + jsonString(first) + ", \"second\": " + jsonString(second) + "}");
}

// Tests for presence, so a printed 0 is written as 0 and not as null.
std::string jsonNumberOrNull(OptionalNumber value) {
  return value ? std::to_string(*value) : "null";
}

// An origin code as JSON: "i", "e", "?", or null where none is printed.
std::string jsonOrigin(char origin) {
  // The character goes between the quotes without escaping, which holds for codes such as "i", "e"
  // and "?".
  return origin != 0 ? std::string("\"") + origin + "\"" : "null";
}

std::string jsonAsPath(const std::string& asPath, bool read) {
  // The flag decides, not the text: an empty path with `read` set is "", while without it the
  // result is null, whatever the text holds.
  return read ? jsonString(asPath) : "null";
}

// The one path of a BGP entry, made of its record's fields.
PathRecord onlyPath(const RouteRecord& record) {
  PathRecord path;
  // Only the first next hop is taken. A record without one leaves the path's next hop at its
  // default.
  if (!record.nextHops.empty()) path.nextHop = record.nextHops.front().address;
  path.metric = record.metric;
  path.localPref = record.localPref;
  path.weight = record.weight;
  path.asPath = record.asPath;
  path.asPathRead = record.asPathRead;
  path.origin = record.origin;
  path.best = record.onePathBest;
  path.status = statusWithoutBlanks(record.code);
  return path;
}

// The paths of a BGP entry; null for a record of another table.
std::string jsonPaths(const RouteRecord& record) {
  // The vector needs a name because `paths` below is a reference to it or to the record's own
  // list; both are const vectors, so choosing between them copies neither.
  const std::vector<PathRecord> one =
      record.onePath ? std::vector{onlyPath(record)} : std::vector<PathRecord>();
  const std::vector<PathRecord>& paths = record.onePath ? one : record.paths;
  if (paths.empty()) return "null";
  std::string text = "[";
  for (const PathRecord& path : paths) {
    // The text already holds "[", so a size above 1 means that a path has been written and a comma
    // is due.
    text += text.size() > 1 ? ", " : "";
    text += "{\"next_hop\": " + jsonTextOrNull(path.nextHop) +
            ", \"metric\": " + jsonNumberOrNull(path.metric) +
            ", \"local_pref\": " + jsonNumberOrNull(path.localPref) +
            ", \"weight\": " + jsonNumberOrNull(path.weight) +
            ", \"as_path\": " + jsonAsPath(path.asPath, path.asPathRead) +
            ", \"origin\": " + jsonOrigin(path.origin) +
            ", \"best\": " + (path.best ? "true" : "false") +
            ", \"status\": " + jsonString(path.status) + "}";
  }
  return text + "]";
}

}  // namespace

// The text must end with the object's closing brace: writeRouteChangesObject() takes that last
// character off to add members. Prefix, table and section are written as strings even when empty,
// while the other texts, such as protocol and code, turn to null.
std::string jsonRecord(const RouteRecord& record) {
  std::string hops;
  for (const NextHop& hop : record.nextHops) {
    hops += hops.empty() ? "" : ", ";
    hops += "{\"address\": " + jsonTextOrNull(hop.address) +
            ", \"interface\": " + jsonTextOrNull(hop.interface) + "}";
  }
  return "{\"prefix\": " + jsonString(record.prefix) + ", \"table\": " + jsonString(record.table) +
         ", \"protocol\": " + jsonTextOrNull(record.protocol) +
         ", \"code\": " + jsonTextOrNull(record.code) +
         ", \"status\": " + jsonTextOrNull(record.shownStatus()) +
         ", \"distance\": " + jsonNumberOrNull(record.distance) +
         ", \"metric\": " + jsonNumberOrNull(record.metric) + ", \"next_hops\": [" + hops +
         "], \"local_pref\": " + jsonNumberOrNull(record.localPref) +
         ", \"weight\": " + jsonNumberOrNull(record.weight) +
         ", \"as_path\": " + jsonAsPath(record.asPath, record.asPathRead) +
         ", \"origin\": " + jsonOrigin(record.origin) + ", \"paths\": " + jsonPaths(record) +
         ", \"line\": " + std::to_string(record.line) +
         ", \"section\": " + jsonString(record.section) + "}";
}

std::string jsonString(std::string_view text) {
  // Routes and most names need no escape: printable ASCII without quote or
  // backslash stands as it is.
  bool plain = true;
  // Bytes from 0x80 up fail this test whether char is signed (they are below 0x20) or unsigned
  // (they are above 0x7f), so UTF-8 text takes the slower way through the library.
  for (char c : text) plain = plain && c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  if (plain) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted += '"';
    return quoted;
  }
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes one complete object, with no comma before it and no newline after it, so the caller can
// place it as the value of a member. Counts only leaves out the "added", "removed" and "changed"
// lists; the tables, the totals and the limit's tables are still written.
void writeRouteChangesObject(Writer& out, const RunFlags& flags, const RouteChanges& changes) {
  bool countsOnly = flags.blNumbers;
  out.write("{\"tables\": [");
  const char* separator = "";
  for (const TableSummary& t : changes.tables) {
    out.write(separator);
    separator = ", ";
    out.write("{\"table\": " + jsonString(t.table) + ", \"added\": " + std::to_string(t.added) +
              ", \"removed\": " + std::to_string(t.removed) + ", \"changed\": " +
              std::to_string(t.changed) + ", \"unchanged\": " + std::to_string(t.unchanged) +
              ", \"covered\": " + std::to_string(t.covered) + ", \"only_in\": " +
              (t.onlyInFirst    ? "\"first\""
               : t.onlyInSecond ? "\"second\""
                                : "null") +
              "}");
  }
  out.write("], \"added_count\": " + std::to_string(changes.added.size()) +
            ", \"removed_count\": " + std::to_string(changes.removed.size()) +
            ", \"changed_count\": " + std::to_string(changes.changed.size()));
  // Under --limit=, the tables beyond it.
  ChangeLimit limit = changeLimitOf(flags);
  // Without a limit the member is missing altogether. With one, an empty array says that no table
  // went beyond it.
  if (limit.set) {
    out.write(", \"beyond_limit\": [");
    separator = "";
    for (const TableBeyond& table : tablesBeyond(changes, limit)) {
      out.write(separator);
      separator = ", ";
      out.write("{\"table\": " + jsonString(table.table) +
                ", \"changes\": " + std::to_string(table.changes) +
                ", \"routes\": " + std::to_string(table.routes) + "}");
    }
    out.write("]");
  }
  if (!countsOnly) {
    // The pairs point to the lists instead of copying them, and the pointer later tells which of
    // the two is being written.
    for (const auto& [key, list] :
         {std::pair{"added", &changes.added}, std::pair{"removed", &changes.removed}}) {
      out.write(std::string(", \"") + key + "\": [");
      // One separator variable serves every list here, so it must be emptied before each; a
      // leftover comma would stand before the first element.
      separator = "";
      for (size_t i = 0; i < list->size(); ++i) {
        out.write(separator);
        separator = ", ";
        std::string record = jsonRecord(*(*list)[i]);
        // Takes off the record's closing brace so that the members below land inside the same
        // object; the write of the move puts it back.
        record.pop_back();
        // A removed route says which route of the second capture still
        // covers it, and where it moved; an added one where it came from
        // (null where none).
        bool removed = list == &changes.removed;
        // coveredBy has entries for removed routes only, so it must not be indexed while the added
        // ones are written.
        if (removed) {
          const RouteRecord* covering = changes.coveredBy[i];
          record += ", \"covered_by\": " + (covering ? jsonString(covering->prefix) : "null");
        }
        // movedTo is parallel to `removed` and movedFrom to `added`, so the index i fits only the
        // one that belongs to the current list.
        const RouteRecord* moved = removed ? changes.movedTo[i] : changes.movedFrom[i];
        record += removed ? ", \"moved_to\": " : ", \"moved_from\": ";
        record += (moved ? jsonString(moved->table) : "null") + "}";
        out.write(record);
      }
      out.write("]");
    }
    out.write(", \"changed\": [");
    separator = "";
    for (const ChangedRoute& change : changes.changed) {
      out.write(separator);
      separator = ", ";
      std::string fields;
      for (std::string_view field : change.fields) {
        fields += (fields.empty() ? "" : ", ") + jsonString(field);
      }
      out.write("{\"table\": " + jsonString(change.after->table) + ", \"prefix\": " +
                jsonString(change.after->prefix) + ", \"fields\": [" + fields + "]");
      // "paths_added" and "paths_removed" appear only for a change that names "paths" among its
      // fields, so a reader of the document must allow for their absence.
      if (std::find(change.fields.begin(), change.fields.end(), "paths") != change.fields.end()) {
        // The next hops of the paths gained and lost; null for a path
        // without one.
        PathChanges paths = comparePaths(*change.before, *change.after);
        for (const auto& [key, hops] :
             {std::pair{"paths_added", &paths.added}, std::pair{"paths_removed", &paths.removed}}) {
          out.write(std::string(", \"") + key + "\": [");
          for (size_t k = 0; k < hops->size(); ++k) {
            out.write((k ? ", " : "") + jsonTextOrNull((*hops)[k]));
          }
          out.write("]");
        }
      }
      // Both records are written whole, not just the fields that changed; "fields" above tells
      // which ones to compare.
      out.write(", \"old\": " + jsonRecord(*change.before) +
                ", \"new\": " + jsonRecord(*change.after) + "}");
    }
    out.write("]");
  }
  out.write("}");
}

namespace {

// Keeps what each report is handed and writes the document when the run
// finishes: nothing is written while a comparison can still fail.
class JsonReport : public Report {
 public:
  // A null `second` means a run on a single capture: "files" then has one element, and no elapsed
  // time is written.
  JsonReport(const RunFlags& flags, const Capture& first, const Capture* second)
      : flags_(flags), first_(first), second_(second) {}

  // Nothing to keep: the count is already in each capture's object in "files".
  void routeCounts() override {}
  void routeList() override { list_ = true; }
  // Keeps the addresses only, so the lists must not be temporaries. A pointer that is set also
  // tells finish() that the report was asked for.
  void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) override {
    onlyInFirst_ = &onlyInFirst;
    onlyInSecond_ = &onlyInSecond;
  }
  void matches(const RouteList& exactMatches) override { exactMatches_ = &exactMatches; }
  void routeChanges(const RouteChanges& changes) override { changes_ = &changes; }
  // Takes over the reader but reads nothing yet, hence the plain true; a failure to read the pairs
  // shows in finish().
  bool components(std::unique_ptr<ComponentReader> reader) override {
    components_ = std::move(reader);
    return true;
  }
  // Every part after "files" starts with its own comma, so any of them can be left out without
  // upsetting the others. The components come after the other reports, and only their failure
  // makes the result false.
  bool finish(double startMillis) override {
    writeData("{\"files\": [");
    fileMember(first_, flags_.blUnread);
    if (second_ != nullptr) {
      writeData(", ");
      fileMember(*second_, flags_.blUnread);
    }
    writeData("]");
    if (list_) writeRouteList();
    if (onlyInFirst_ != nullptr) writeDifferences();
    if (exactMatches_ != nullptr) writeMatches();
    if (changes_ != nullptr) writeRouteChanges();
    // A failure takes back the document begun.
    bool written = components_ == nullptr || writeComponents();
    // The reader is released on success and on failure alike, before the output is retracted or
    // completed.
    components_.reset();
    if (!written) {
      // At this point the document has open arrays and objects and could not be parsed, so it is
      // withdrawn instead of being closed.
      retractOutput();
      return false;
    }
    if (second_ != nullptr && flags_.blTime) {
      // The cast makes this a floating-point division that keeps the fraction: 1500 milliseconds
      // give 1.5.
      double seconds = static_cast<double>(elapsedMillis(startMillis)) / 1000;
      writeData(", \"elapsed_seconds\": " + nlohmann::json(seconds).dump());
    }
    writeData("}\n");
    return true;
  }

 private:
  // The first capture's routes, in file order ("routes"), and their records
  // in the same order ("records").
  void writeRouteList() {
    writeData(", \"routes\": ");
    writeArray(first_.routes);
    writeData(", \"records\": [");
    bool first = true;
    for (const RouteRecord& record : first_.records) {
      writeData(first ? "" : ", ");
      first = false;
      writeData(jsonRecord(record));
    }
    writeData("]");
  }

  void writeDifferences() {
    // The counts come first and are written under --n too, which leaves out only the two lists.
    writeData(
        ", \"differences\": {\"only_in_first_count\": " + std::to_string(onlyInFirst_->size()) +
        ", \"only_in_second_count\": " + std::to_string(onlyInSecond_->size()));
    if (!flags_.blNumbers) {
      writeData(", \"only_in_first\": ");
      writeArray(*onlyInFirst_);
      writeData(", \"only_in_second\": ");
      writeArray(*onlyInSecond_);
    }
    writeData("}");
  }

  void writeMatches() {
    writeData(", \"exact_matches\": {\"count\": " + std::to_string(exactMatches_->size()));
    if (!flags_.blNumbers) {
      writeData(", \"routes\": ");
      writeArray(*exactMatches_);
    }
    writeData("}");
  }

  void writeRouteChanges() {
    writeData(", \"route_changes\": ");
    // The shared function writes to a Writer, while the rest of this class calls writeData(); this
    // adapter sends its object to the same document, as the value of the member just begun.
    StandardWriter out(StandardWriter::Kind::kDocument);
    writeRouteChangesObject(out, flags_, *changes_);
  }

  // False, after reporting it, when the pairs cannot be read.
  bool writeComponents() {
    // The count comes from the reader itself, so it can stand before the pairs, and under --n the
    // pairs are not read at all.
    writeData(", \"components\": {\"count\": " + std::to_string(components_->count));
    if (!flags_.blNumbers) {
      writeData(", \"pairs\": [");
      bool first = true;
      // Each pair is written as it is read, so the listing is not gathered in memory here. `first`
      // is captured by reference to carry the comma state from one pair to the next.
      if (!eachComponent(*components_, [&first](std::string_view left, std::string_view right) {
            jsonComponent(left, right, &first);
          })) {
        // Returns with the array and the object still open; finish() must then retract the output.
        return false;
      }
      writeData("]");
    }
    writeData("}");
    return true;
  }

  // The flags are copied, unlike the captures below, which are only referred to.
  const RunFlags flags_;
  const Capture& first_;
  const Capture* second_;
  bool list_ = false;
  // Null means that the report was not asked for. An empty result is a set pointer to an empty
  // list and is written with a count of 0.
  const ResultList* onlyInFirst_ = nullptr;
  const ResultList* onlyInSecond_ = nullptr;
  const RouteList* exactMatches_ = nullptr;
  const RouteChanges* changes_ = nullptr;
  std::unique_ptr<ComponentReader> components_;
};

}  // namespace

std::unique_ptr<Report> makeJsonReport(const RunFlags& flags, const Capture& first,
                                       const Capture* second) {
  return std::make_unique<JsonReport>(flags, first, second);
}
