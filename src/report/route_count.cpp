/*
 * Prints both route totals in one dotted row, sized by the width that strMakeHeader stores.
 */
#include "report/route_count.h"

#include <string>

#include "common/output.h"
#include "report/side_by_side.h"

void vdPrintRouteCount(const Capture& first, const Capture& second) {
  uint32_t w = 0;
  std::string header = strMakeHeader(first, second, &w);
  endLine();
  writeText("Total route count:");
  endLine();
  endLine();
  writeText(header);
  endLine();
  // With w = 10, a count of 42 becomes "42 " and eight dots.
  writeText(leftCell(std::to_string(first.routes.size()) + " ", size_t{w} + 1, '.'));
  writeText(kSeparator);
  writeText(rightCell(" ", size_t{w} + 2, '.'));
  writeText(std::to_string(second.routes.size()));
  endLine();
}
