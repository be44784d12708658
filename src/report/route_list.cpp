/*
 * Prints routes as bare lines; an empty list prints nothing.
 */
#include "report/route_list.h"

#include "common/output.h"

void printRouteList(const RouteList& routes) {
  for (std::string_view route : routes) {
    writeText(route);
    writeText("\n");
  }
}
