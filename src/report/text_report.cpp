#include "report/text_report.h"

#include "common/clock.h"
#include "common/output.h"
#include "report/change_listing.h"
#include "report/comparison.h"
#include "report/route_count.h"
#include "report/route_list.h"
#include "report/unread_listing.h"

// 3725042 ms gives "1:2:5.42": the part after the point is a count of milliseconds, here 42, and
// not a decimal fraction.
std::string elapsedText(uint64_t millis) {
  uint64_t seconds = millis / 1000;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60) + "." + std::to_string(millis % 1000);
}

namespace {

class TextReport : public Report {
 public:
  TextReport(const RunFlags& flags, const Capture& first, const Capture* second)
      : flags_(flags), first_(first), second_(second != nullptr ? *second : noSecond_) {
    twoFiles_ = second != nullptr;
  }

  void routeCounts() override { vdPrintRouteCount(first_, second_); }
  void routeList() override { printRouteList(first_.routes); }
  void differences(const ResultList& onlyInFirst, const ResultList& onlyInSecond) override {
    vdPrintDiffering(first_, second_, flags_, onlyInFirst, onlyInSecond);
  }
  void matches(const RouteList& exactMatches) override {
    vdPrintMatching(first_, second_, flags_, exactMatches);
  }
  void routeChanges(const RouteChanges& changes) override {
    StandardWriter out(StandardWriter::Kind::kReport);
    printRouteChanges(out, first_, second_, flags_, changes);
  }
  bool components(std::unique_ptr<ComponentReader> reader) override {
    // The reader is only lent to the printing function; this method still owns it, and it is
    // destroyed once the call is over.
    return vdPrintComponents(first_, second_, flags_, *reader);
  }
  bool finish(double startMillis) override {
    if (flags_.blUnread) {
      printUnreadLines(first_);
      if (twoFiles_) printUnreadLines(second_);
    }
    // A one-file run ends here, with neither the time nor the closing empty line, and
    // `startMillis` goes unused.
    if (!twoFiles_) return true;
    if (flags_.blTime) {
      endLine();
      writeText("Elapsed calculation time: " + elapsedText(elapsedMillis(startMillis)));
      endLine();
    }
    endLine();
    return true;
  }

 private:
  const RunFlags flags_;
  // A one-file run's count stands beside an empty second column.
  const Capture noSecond_;
  const Capture& first_;
  const Capture& second_;
  bool twoFiles_ = false;
};

}  // namespace

std::unique_ptr<Report> makeTextReport(const RunFlags& flags, const Capture& first,
                                       const Capture* second) {
  return std::make_unique<TextReport>(flags, first, second);
}
