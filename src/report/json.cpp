#include "report/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/clock.h"
#include "common/output.h"
#include "common/run_state.h"
#include "input/hostname.h"
#include "store/databases.h"
#include "store/queries.h"

namespace {

void vdFileMember(const std::string& path, const CaptureFile& file) {
  vdWriteData("{\"path\": " + strJsonString(path) +
              ", \"host\": " + (file.host ? strJsonString(*file.host) : "null") +
              ", \"format\": " + strJsonString(file.format) +
              ", \"routes\": " + std::to_string(file.routes.size()) + "}");
}

// Writes the texts of `list` as a JSON array.
template <typename List>
void vdArray(const List& list) {
  vdWriteData("[");
  bool first = true;
  for (std::string_view text : list) {
    vdWriteData(first ? "" : ", ");
    vdWriteData(strJsonString(text));
    first = false;
  }
  vdWriteData("]");
}

// One pair object of the component listing; `isFirst` is true before the
// first pair.
void vdJsonComponent(std::string_view first, std::string_view second, bool* isFirst) {
  vdWriteData(*isFirst ? "" : ", ");
  *isFirst = false;
  vdWriteData("{\"first\": " + strJsonString(first) + ", \"second\": " + strJsonString(second) +
              "}");
}

// `text` as a JSON string, or null when empty.
std::string strJsonTextOrNull(std::string_view text) {
  return text.empty() ? "null" : strJsonString(text);
}

std::string strJsonNumberOrNull(const std::optional<int64_t>& value) {
  return value ? std::to_string(*value) : "null";
}

}  // namespace

std::string strJsonRecord(const RouteRecord& record) {
  std::string hops;
  for (const NextHop& hop : record.nextHops) {
    hops += hops.empty() ? "" : ", ";
    hops += "{\"address\": " + strJsonTextOrNull(hop.address) +
            ", \"interface\": " + strJsonTextOrNull(hop.interface) + "}";
  }
  return "{\"prefix\": " + strJsonString(record.prefix) +
         ", \"table\": " + strJsonString(record.table) +
         ", \"protocol\": " + strJsonTextOrNull(record.protocol) +
         ", \"code\": " + strJsonTextOrNull(record.code) +
         ", \"distance\": " + strJsonNumberOrNull(record.distance) +
         ", \"metric\": " + strJsonNumberOrNull(record.metric) + ", \"next_hops\": [" + hops +
         "], \"local_pref\": " + strJsonNumberOrNull(record.localPref) +
         ", \"weight\": " + strJsonNumberOrNull(record.weight) +
         ", \"as_path\": " + strJsonTextOrNull(record.asPath) +
         ", \"line\": " + std::to_string(record.line) + "}";
}

std::string strJsonString(std::string_view text) {
  // Routes and most names need no escape: printable ASCII without quote or
  // backslash stands as it is.
  bool plain = true;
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

void vdJsonBegin(const std::string& firstPath, const std::string* secondPath) {
  vdWriteData("{\"files\": [");
  vdFileMember(firstPath, firstFile);
  if (secondPath != nullptr) {
    vdWriteData(", ");
    vdFileMember(*secondPath, secondFile);
  }
  vdWriteData("]");
}

void vdJsonRouteList() {
  vdWriteData(", \"routes\": ");
  vdArray(firstFile.routes);
  vdWriteData(", \"records\": [");
  bool first = true;
  for (const RouteRecord& record : firstFile.records) {
    vdWriteData(first ? "" : ", ");
    first = false;
    vdWriteData(strJsonRecord(record));
  }
  vdWriteData("]");
}

void vdJsonDiffering() {
  std::sort(OnlyInFirst.begin(), OnlyInFirst.end());
  std::sort(OnlyInSecond.begin(), OnlyInSecond.end());
  vdWriteData(", \"differences\": {\"only_in_first_count\": " + std::to_string(OnlyInFirst.size()) +
              ", \"only_in_second_count\": " + std::to_string(OnlyInSecond.size()));
  if (!runFlags.blNumbers) {
    vdWriteData(", \"only_in_first\": ");
    vdArray(OnlyInFirst);
    vdWriteData(", \"only_in_second\": ");
    vdArray(OnlyInSecond);
  }
  vdWriteData("}");
}

void vdJsonMatching() {
  vdWriteData(", \"exact_matches\": {\"count\": " + std::to_string(ExactMatches.size()));
  if (!runFlags.blNumbers) {
    vdWriteData(", \"routes\": ");
    vdArray(ExactMatches);
  }
  vdWriteData("}");
}

bool blJsonComponents(const ComponentReader& reader) {
  vdWriteData(", \"components\": {\"count\": " + std::to_string(reader.count));
  if (!runFlags.blNumbers) {
    vdWriteData(", \"pairs\": [");
    bool first = true;
    if (!blEachComponent(reader, [&first](std::string_view left, std::string_view right) {
          vdJsonComponent(left, right, &first);
        })) {
      return false;
    }
    vdWriteData("]");
  }
  vdWriteData("}");
  return true;
}

void vdJsonElapsed(double startMillis) {
  double seconds = static_cast<double>(ullElapsedMillis(startMillis)) / 1000;
  vdWriteData(", \"elapsed_seconds\": " + nlohmann::json(seconds).dump());
}

void vdJsonEnd() {
  vdWriteData("}\n");
}
