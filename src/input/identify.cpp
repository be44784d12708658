#include "input/identify.h"

#include "input/patterns.h"

bool vdIDsource(const InputLines& lines, SourceFormat* format) {
  const RoutePatterns& rx = routePatterns;
  const std::pair<const Regex*, const char*> formats[] = {
      {&rx.rxEIGRP, "EIGRP"},       {&rx.rxOSPF, "OSPF"},           {&rx.rxRIB, "RIB"},
      {&rx.rxNXOS_RIB, "NXOS_RIB"}, {&rx.rxNXOS_OSPF, "NXOS_OSPF"}, {&rx.rxBGP, "BGP"},
      {&rx.rxJRIB, "JRIB"},         {&rx.rxJBGP, "JBGP"},           {&rx.rxJOSPF, "JOSPF"},
  };
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.blNext(&line)) {
    for (const auto& [pattern, tag] : formats) {
      if (blSearch(*pattern, line)) {
        *format = tag;
        return true;
      }
    }
  }
  return false;
}
