/*
 * Turns the results of a two-capture run into one page at flags.reportPath. PageReport writes
 * nothing as results arrive: it keeps counts and lists as text, and the changes by address. Its
 * finish then renders the device's section and summary, builds the head from pageHead and
 * verdictText, and hands everything to writePageFile. The captures and the changes must therefore
 * stay alive until finish returns.
 */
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
  // If the time cannot be converted, `when` stays empty and the fact is still listed, with no
  // text.
  if (gmtime_r(&now, &utc) != nullptr) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &utc);
  head.facts.emplace_back("When", when);
  std::string options;
  // Each word carries its own leading blank, so the set ones join without a separator.
  const std::pair<bool, const char*> words[] = {{flags.blRouteChanges, " --route-changes"},
                                                {flags.blDifference, " --d"},
                                                {flags.blMatch, " --m"},
                                                {flags.blComponents, " --c"},
                                                {flags.blRoutesCount, " --rc"},
                                                {flags.blNumbers, " --n"},
                                                {flags.blIpv4, " --ipv4"},
                                                {flags.blIpv6, " --ipv6"},
                                                {flags.blExitCode, " --exit-code"},
                                                {flags.blExceptCovered, " --except-covered"}};
  for (const auto& [set, word] : words) {
    if (set) options += word;
  }
  // Drops the first word's blank: " --d --ipv4" becomes "--d --ipv4". With no option set the
  // string is empty, and erasing at position 0 is still valid.
  options.erase(0, 1);
  head.facts.emplace_back("Options", options);
  head.facts.emplace_back("Ignored fields",
                          flags.ignoredFields.empty() ? "none" : flags.ignoredFields);
  head.facts.emplace_back("Limit", flags.changeLimit.empty() ? "none" : flags.changeLimit);
  head.facts.emplace_back("Verdict", verdict);
  return head;
}

// With a limit set, `changed` is not consulted: changes that stay inside it read "within the
// limit". For example, a limit with 2 tables beyond it and 1 trouble gives "beyond the limit (2
// tables), 1 capture or device not compared".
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
  // document() returns no result here, so success is decided by finish alone.
  return out.finish(error);
}

namespace {

// The texts of `routes`, in their order.
template <typename Routes>
std::vector<std::string> listed(const Routes& routes) {
  std::vector<std::string> texts;
  // Copies each route into a string of its own, so a listing does not depend on the result list
  // after the call.
  for (std::string_view route : routes) texts.emplace_back(route);
  return texts;
}

class PageReport : public Report {
 public:
  PageReport(const RunFlags& flags, const Capture& first, const Capture& second)
      : flags_(flags), first_(first), second_(second) {}
  void routeCounts() override {
    head_.facts.emplace_back("Routes", first_.path + ": " + std::to_string(first_.routes.size()) +
                                           ", " + second_.path + ": " +
                                           std::to_string(second_.routes.size()));
  }
  void routeList() override {}
  void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) override {
    head_.listings.push_back({"Only in " + first_.path, listed(onlyInFirst)});
    head_.listings.push_back({"Only in " + second_.path, listed(onlyInSecond)});
  }
  void matches(const RouteList& exactMatches) override {
    head_.listings.push_back({"In both", listed(exactMatches)});
  }
  // Only the address is kept, so `changes` must outlive finish.
  void routeChanges(const RouteChanges& changes) override { changes_ = &changes; }
  // The reader is dropped unread, and that counts as success.
  bool components(std::unique_ptr<ComponentReader>) override { return true; }
  bool finish(double) override {
    std::vector<DeviceSummary> devices;
    std::vector<std::string> details;
    std::string verdict = "no verdict: the report of what changed was not asked for";
    // Without a call to routeChanges there is no device to show: `devices` and `details` stay
    // empty and the verdict says why.
    if (changes_ != nullptr) {
      std::string device = first_.host ? *first_.host : first_.path;
      TextWriter text;
      // Rendered by a page made from the same path that writePageFile uses, so the section and the
      // document around it share one form.
      makeChangePage(flags_.reportPath)->device(text, {device, &first_, &second_, changes_});
      details.push_back(text.take());
      devices.push_back(summaryOf(device, "1 + 1", *changes_));
      std::vector<TableBeyond> beyond = tablesBeyond(*changes_, changeLimitOf(flags_));
      verdict = verdictText(changes_->any(), flags_, beyond.size(), 0);
    }
    PageHead head = pageHead(flags_, first_.path + " -> " + second_.path, verdict);
    // The collected facts go after those of pageHead, so "Routes" follows "Verdict".
    head.facts.insert(head.facts.end(), head_.facts.begin(), head_.facts.end());
    // pageHead fills no listings, so this assignment overwrites nothing.
    head.listings = std::move(head_.listings);
    std::string error;
    if (!writePageFile(flags_, head, devices, details, &error)) {
      reportTrouble(error);
      return false;
    }
    return true;
  }

 private:
  const RunFlags flags_;
  const Capture& first_;
  const Capture& second_;
  // Null means that routeChanges was not called.
  const RouteChanges* changes_ = nullptr;
  // The facts and listings of the other reports, as they come.
  PageHead head_;
};

}  // namespace

std::unique_ptr<Report> makePageReport(const RunFlags& flags, const Capture& first,
                                       const Capture& second) {
  return std::make_unique<PageReport>(flags, first, second);
}
