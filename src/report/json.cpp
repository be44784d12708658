#include "report/json.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "common/clock.h"
#include "common/output.h"

namespace {

void vdFileMember(const Capture& file) {
  vdWriteData("{\"path\": " + strJsonString(file.path) +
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

namespace {

// Keeps what each report is handed and writes the document when the run
// finishes: nothing is written while a comparison can still fail.
class JsonReport : public Report {
 public:
  JsonReport(const RunFlags& flags, const Capture& first, const Capture* second)
      : flags_(flags), first_(first), second_(second) {}

  void routeCounts() override {}
  void routeList() override { list_ = true; }
  void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) override {
    onlyInFirst_ = &onlyInFirst;
    onlyInSecond_ = &onlyInSecond;
  }
  void matches(const RouteList& exactMatches) override { exactMatches_ = &exactMatches; }
  bool components(std::unique_ptr<ComponentReader> reader) override {
    components_ = std::move(reader);
    return true;
  }
  bool finish(double startMillis) override {
    vdWriteData("{\"files\": [");
    vdFileMember(first_);
    if (second_ != nullptr) {
      vdWriteData(", ");
      vdFileMember(*second_);
    }
    vdWriteData("]");
    if (list_) writeRouteList();
    if (onlyInFirst_ != nullptr) writeDifferences();
    if (exactMatches_ != nullptr) writeMatches();
    // A failure takes back the document begun.
    bool written = components_ == nullptr || writeComponents();
    components_.reset();
    if (!written) {
      vdRetractOutput();
      return false;
    }
    if (second_ != nullptr && flags_.blTime) {
      double seconds = static_cast<double>(ullElapsedMillis(startMillis)) / 1000;
      vdWriteData(", \"elapsed_seconds\": " + nlohmann::json(seconds).dump());
    }
    vdWriteData("}\n");
    return true;
  }

 private:
  // The first capture's routes, in file order ("routes"), and their records
  // in the same order ("records").
  void writeRouteList() {
    vdWriteData(", \"routes\": ");
    vdArray(first_.routes);
    vdWriteData(", \"records\": [");
    bool first = true;
    for (const RouteRecord& record : first_.records) {
      vdWriteData(first ? "" : ", ");
      first = false;
      vdWriteData(strJsonRecord(record));
    }
    vdWriteData("]");
  }

  void writeDifferences() {
    vdWriteData(
        ", \"differences\": {\"only_in_first_count\": " + std::to_string(onlyInFirst_->size()) +
        ", \"only_in_second_count\": " + std::to_string(onlyInSecond_->size()));
    if (!flags_.blNumbers) {
      vdWriteData(", \"only_in_first\": ");
      vdArray(*onlyInFirst_);
      vdWriteData(", \"only_in_second\": ");
      vdArray(*onlyInSecond_);
    }
    vdWriteData("}");
  }

  void writeMatches() {
    vdWriteData(", \"exact_matches\": {\"count\": " + std::to_string(exactMatches_->size()));
    if (!flags_.blNumbers) {
      vdWriteData(", \"routes\": ");
      vdArray(*exactMatches_);
    }
    vdWriteData("}");
  }

  // False, after reporting it, when the pairs cannot be read.
  bool writeComponents() {
    vdWriteData(", \"components\": {\"count\": " + std::to_string(components_->count));
    if (!flags_.blNumbers) {
      vdWriteData(", \"pairs\": [");
      bool first = true;
      if (!blEachComponent(*components_, [&first](std::string_view left, std::string_view right) {
            vdJsonComponent(left, right, &first);
          })) {
        return false;
      }
      vdWriteData("]");
    }
    vdWriteData("}");
    return true;
  }

  const RunFlags flags_;
  const Capture& first_;
  const Capture* second_;
  bool list_ = false;
  const ResultList* onlyInFirst_ = nullptr;
  const ResultList* onlyInSecond_ = nullptr;
  const RouteList* exactMatches_ = nullptr;
  std::unique_ptr<ComponentReader> components_;
};

}  // namespace

std::unique_ptr<Report> makeJsonReport(const RunFlags& flags, const Capture& first,
                                       const Capture* second) {
  return std::make_unique<JsonReport>(flags, first, second);
}
