#include "report/comparison.h"

#include <string>

#include "common/output.h"
#include "report/side_by_side.h"

namespace {

// A listing longer than this closes with a trailer that repeats the header.
constexpr size_t kLongListing = 50;

const char kMissingLeft[] = "missing ";
const char kMissingRight[] = " missing";

void vdPrintHeader(const std::string& header) {
  vdLineEnd();
  vdWrite(header);
  vdLineEnd();
}

// One row: `left` and `right` cells filled with dots, w + 1 and w + 2 wide.
void vdPrintDifferenceRow(std::string_view left, std::string_view right, uint32_t w) {
  vdWrite(strLeftCell(left, size_t{w} + 1, '.'));
  vdWrite(kSeparator);
  vdWrite(strRightCell(right, size_t{w} + 2, '.'));
  vdLineEnd();
}

}  // namespace

void vdPrintDiffering(const Capture& first, const Capture& second, const RunFlags& flags,
                      const ResultList& OnlyInFirst, const ResultList& OnlyInSecond) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  vdWrite("\nDiffering routes:\n");
  if (flags.blNumbers) {
    vdPrintHeader(header);
    vdPrintDifferenceRow(std::to_string(OnlyInFirst.size()), kMissingRight, w);
    vdPrintDifferenceRow(kMissingLeft, std::to_string(OnlyInSecond.size()), w);
  } else {
    if (!OnlyInFirst.empty()) {
      vdPrintHeader(header);
      for (const std::string& route : OnlyInFirst) {
        vdPrintDifferenceRow(route + " ", kMissingRight, w);
      }
      vdLineEnd();
    }
    if (!OnlyInSecond.empty()) {
      vdPrintHeader(header);
      for (const std::string& route : OnlyInSecond) {
        vdPrintDifferenceRow(kMissingLeft, " " + route, w);
      }
    }
  }
  if (OnlyInFirst.size() + OnlyInSecond.size() > kLongListing) {
    vdPrintTrailer("^    ^    ^    ^", size_t{w} + 11, "differing routes", header, w);
  }
  if (flags.blMatch) vdLineEnd();
}

void vdPrintMatching(const Capture& first, const Capture& second, const RunFlags& flags,
                     const RouteList& ExactMatches) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  if (flags.blNumbers) {
    vdPrintHeader(header);
    vdWrite("Exact matches: " + std::to_string(ExactMatches.size()));
    vdLineEnd();
  } else {
    vdLineEnd();
    vdWrite("Exact matches:\n");
    vdPrintHeader(header);
    for (std::string_view route : ExactMatches) {
      vdWrite(route);
      vdLineEnd();
    }
  }
  if (ExactMatches.empty()) {
    vdWrite("None found.");
    vdLineEnd();
  }
  if (flags.blComponents) vdLineEnd();
}

void vdPrintComponent(std::string_view left, std::string_view right, uint32_t width) {
  size_t cell = size_t{width} + 1;
  // One row is one write, built in a buffer that millions of rows reuse.
  thread_local std::string row;
  row.clear();
  vdAppendLeftCell(&row, left, cell, '.');
  row += kSeparator;
  vdAppendRightCell(&row, right, cell, '.');
  vdWrite(row);
  vdLineEnd();
}

bool vdPrintComponents(const Capture& first, const Capture& second, const RunFlags& flags,
                       const ComponentReader& reader) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  uint32_t count = reader.count;
  if (flags.blNumbers) {
    vdPrintHeader(header);
    vdWrite("Component matches: " + std::to_string(count));
    vdLineEnd();
    return true;
  }
  vdLineEnd();
  vdWrite("Component matches:\n");
  vdPrintHeader(header);
  if (!blEachComponent(reader, [w](std::string_view left, std::string_view right) {
        vdPrintComponent(left, right, w);
      })) {
    return false;
  }
  if (count > kLongListing) {
    vdPrintTrailer(" ^    ^    ^    ^", size_t{w} + 10, "component  matches", header, w);
  }
  if (count == 0) {
    vdWrite("None found.");
    vdLineEnd();
  }
  return true;
}
