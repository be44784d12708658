#include "report/route_count.h"

#include <string>

#include "common/output.h"
#include "report/side_by_side.h"

void vdPrintRouteCount(const Capture& first, const Capture& second) {
  uint32_t w = 0;
  std::string header = strMakeHeader(first, second, &w);
  vdLineEnd();
  vdWrite("Total route count:");
  vdLineEnd();
  vdLineEnd();
  vdWrite(header);
  vdLineEnd();
  vdWrite(strLeftCell(std::to_string(first.routes.size()) + " ", size_t{w} + 1, '.'));
  vdWrite(kSeparator);
  vdWrite(strRightCell(" ", size_t{w} + 2, '.'));
  vdWrite(std::to_string(second.routes.size()));
  vdLineEnd();
}
