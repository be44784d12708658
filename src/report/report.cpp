/*
 * Picks the JSON or text report for a run and, when a page is wanted too, joins both behind one
 * Report, so the caller hands over each result once. The run's own report is served first in each
 * call, and the page report second.
 */
#include "report/report.h"

#include <utility>

#include "report/json.h"
#include "report/page_file.h"
#include "report/text_report.h"

namespace {

// Two reports handed each result in turn: the run's own, and the page that
// --report= writes as well. The component pairs can be read once: they go
// to the first only.
class BothReports : public Report {
 public:
  BothReports(std::unique_ptr<Report> first, std::unique_ptr<Report> second)
      : first_(std::move(first)), second_(std::move(second)) {}
  void routeCounts() override {
    first_->routeCounts();
    second_->routeCounts();
  }
  void routeList() override {
    first_->routeList();
    second_->routeList();
  }
  void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) override {
    first_->differences(onlyInFirst, onlyInSecond);
    second_->differences(onlyInFirst, onlyInSecond);
  }
  void matches(const RouteList& exactMatches) override {
    first_->matches(exactMatches);
    second_->matches(exactMatches);
  }
  void routeChanges(const RouteChanges& changes) override {
    first_->routeChanges(changes);
    second_->routeChanges(changes);
  }
  bool components(std::unique_ptr<ComponentReader> reader) override {
    return first_->components(std::move(reader));
  }
  bool finish(double startMillis) override {
    // Both reports are finished even if the first fails. The second call stands left of &&, so a
    // false `finished` cannot skip it, and one failure makes the whole result false.
    bool finished = first_->finish(startMillis);
    return second_->finish(startMillis) && finished;
  }

 private:
  std::unique_ptr<Report> first_;
  std::unique_ptr<Report> second_;
};

}  // namespace

std::unique_ptr<Report> makeReport(const RunFlags& flags, const Capture& first,
                                   const Capture* second) {
  std::unique_ptr<Report> report =
      flags.blJson ? makeJsonReport(flags, first, second) : makeTextReport(flags, first, second);
  // A page needs a pair of captures: a one-file run gets its plain report even with a report path
  // set.
  if (flags.reportPath.empty() || second == nullptr) return report;
  return std::make_unique<BothReports>(std::move(report), makePageReport(flags, first, *second));
}
