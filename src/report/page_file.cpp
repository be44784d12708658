#include "report/page_file.h"

#include <ctime>

#include "common/output.h"
#include "common/writer.h"
#include "compare/change_limit.h"

PageHead pageHead(const RunFlags& flags, const std::string& compared, const std::string& verdict) {
  PageHead head;
  head.facts.emplace_back("Compared", compared);
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  char when[64] = "";
  if (gmtime_r(&now, &utc) != nullptr) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
  head.facts.emplace_back("When", when);
  std::string options = "--route-changes";
  const std::pair<bool, const char*> words[] = {{flags.blIpv4, " --ipv4"},
                                                {flags.blIpv6, " --ipv6"},
                                                {flags.blExitCode, " --exit-code"},
                                                {flags.blExceptCovered, " --except-covered"},
                                                {flags.blNumbers, " --n"}};
  for (const auto& [set, word] : words) {
    if (set) options += word;
  }
  head.facts.emplace_back("Options", options);
  head.facts.emplace_back("Ignored fields",
                          flags.ignoredFields.empty() ? "none" : flags.ignoredFields);
  head.facts.emplace_back("Limit", flags.changeLimit.empty() ? "none" : flags.changeLimit);
  head.facts.emplace_back("Verdict", verdict);
  return head;
}

std::string verdictText(bool changed, const RunFlags& flags, size_t tablesBeyond, size_t troubles) {
  std::string text;
  if (!flags.changeLimit.empty()) {
    text = tablesBeyond == 0 ? "within the limit"
                             : "beyond the limit (" + std::to_string(tablesBeyond) +
                                   (tablesBeyond == 1 ? " table)" : " tables)");
  } else {
    text = changed ? "changed" : "no change";
  }
  if (troubles != 0) {
    text +=
        ", " + std::to_string(troubles) +
        (troubles == 1 ? " capture or device not compared" : " captures or devices not compared");
  }
  return text;
}

bool writePageFile(const RunFlags& flags, const PageHead& head,
                   const std::vector<DeviceSummary>& devices,
                   const std::vector<std::string>& details, std::string* error) {
  std::unique_ptr<ChangePage> page = makeChangePage(flags.reportPath);
  FileWriter out(flags.reportPath);
  if (!out.open(error)) return false;
  page->document(out, head, devices, details);
  return out.finish(error);
}

namespace {

class PageReport : public Report {
 public:
  PageReport(const RunFlags& flags, const Capture& first, const Capture& second)
      : flags_(flags), first_(first), second_(second) {}
  void routeCounts() override {}
  void routeList() override {}
  void differences(const ResultList&, const ResultList&) override {}
  void matches(const RouteList&) override {}
  void routeChanges(const RouteChanges& changes) override { changes_ = &changes; }
  bool components(std::unique_ptr<ComponentReader>) override { return true; }
  bool finish(double) override {
    if (changes_ == nullptr) return true;
    std::string device = first_.host ? *first_.host : first_.path;
    std::unique_ptr<ChangePage> page = makeChangePage(flags_.reportPath);
    TextWriter details;
    page->device(details, {device, &first_, &second_, changes_});
    std::vector<TableBeyond> beyond = tablesBeyond(*changes_, changeLimitOf(flags_));
    PageHead head = pageHead(flags_, first_.path + " -> " + second_.path,
                             verdictText(changes_->any(), flags_, beyond.size(), 0));
    std::string error;
    if (!writePageFile(flags_, head, {summaryOf(device, "1 + 1", *changes_)}, {details.take()},
                       &error)) {
      reportTrouble(error);
      return false;
    }
    return true;
  }

 private:
  const RunFlags flags_;
  const Capture& first_;
  const Capture& second_;
  const RouteChanges* changes_ = nullptr;
};

}  // namespace

std::unique_ptr<Report> makePageReport(const RunFlags& flags, const Capture& first,
                                       const Capture& second) {
  return std::make_unique<PageReport>(flags, first, second);
}
