#include "report/comparison.h"

#include <string>

#include "common/output.h"
#include "report/side_by_side.h"

namespace {

// A listing longer than this closes with a trailer that repeats the header.
constexpr size_t kLongListing = 50;

const char kMissingLeft[] = "missing ";
const char kMissingRight[] = " missing";

void printHeader(const std::string& header) {
  endLine();
  writeText(header);
  endLine();
}

// One row: `left` and `right` cells filled with dots, w + 1 and w + 2 wide.
void printDifferenceRow(std::string_view left, std::string_view right, uint32_t w) {
  writeText(leftCell(left, size_t{w} + 1, '.'));
  writeText(kSeparator);
  writeText(rightCell(right, size_t{w} + 2, '.'));
  endLine();
}

}  // namespace

void vdPrintDiffering(const Capture& first, const Capture& second, const RunFlags& flags,
                      const ResultList& OnlyInFirst, const ResultList& OnlyInSecond) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  writeText("\nDiffering routes:\n");
  if (flags.blNumbers) {
    printHeader(header);
    printDifferenceRow(std::to_string(OnlyInFirst.size()), kMissingRight, w);
    printDifferenceRow(kMissingLeft, std::to_string(OnlyInSecond.size()), w);
  } else {
    if (!OnlyInFirst.empty()) {
      printHeader(header);
      for (const std::string& route : OnlyInFirst) {
        printDifferenceRow(route + " ", kMissingRight, w);
      }
      endLine();
    }
    if (!OnlyInSecond.empty()) {
      printHeader(header);
      for (const std::string& route : OnlyInSecond) {
        printDifferenceRow(kMissingLeft, " " + route, w);
      }
    }
  }
  if (OnlyInFirst.size() + OnlyInSecond.size() > kLongListing) {
    printTrailer("^    ^    ^    ^", size_t{w} + 11, "differing routes", header, w);
  }
  if (flags.blMatch) endLine();
}

void vdPrintMatching(const Capture& first, const Capture& second, const RunFlags& flags,
                     const RouteList& ExactMatches) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  if (flags.blNumbers) {
    printHeader(header);
    writeText("Exact matches: " + std::to_string(ExactMatches.size()));
    endLine();
  } else {
    endLine();
    writeText("Exact matches:\n");
    printHeader(header);
    for (std::string_view route : ExactMatches) {
      writeText(route);
      endLine();
    }
  }
  if (ExactMatches.empty()) {
    writeText("None found.");
    endLine();
  }
  if (flags.blComponents) endLine();
}

void printComponent(std::string_view left, std::string_view right, uint32_t width) {
  size_t cell = size_t{width} + 1;
  // One row is one write, built in a buffer that millions of rows reuse.
  thread_local std::string row;
  row.clear();
  appendLeftCell(&row, left, cell, '.');
  row += kSeparator;
  appendRightCell(&row, right, cell, '.');
  writeText(row);
  endLine();
}

bool vdPrintComponents(const Capture& first, const Capture& second, const RunFlags& flags,
                       const ComponentReader& reader) {
  uint32_t w = 0;
  const std::string header = strMakeHeader(first, second, &w);
  uint32_t count = reader.count;
  if (flags.blNumbers) {
    printHeader(header);
    writeText("Component matches: " + std::to_string(count));
    endLine();
    return true;
  }
  endLine();
  writeText("Component matches:\n");
  printHeader(header);
  if (!eachComponent(reader, [w](std::string_view left, std::string_view right) {
        printComponent(left, right, w);
      })) {
    return false;
  }
  if (count > kLongListing) {
    printTrailer(" ^    ^    ^    ^", size_t{w} + 10, "component  matches", header, w);
  }
  if (count == 0) {
    writeText("None found.");
    endLine();
  }
  return true;
}
