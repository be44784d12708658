#include "report/route_list.h"

#include "common/output.h"

void vdPrintRouteList(const RouteList& routes) {
  for (std::string_view route : routes) {
    vdWrite(route);
    vdWrite("\n");
  }
}
