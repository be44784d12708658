#include "input/table_frames.h"

#include <memory>
#include <vector>

#include "common/regex.h"

std::span<const TableFrame> tableFrames() {
  static constexpr TableFrame kFrames[] = {
      // IOS, IOS-XE, IOS-XR and Arista route tables, global or of a VRF.
      {"Gateway of last resort is not set", "Gateway of last resort is ",
       R"(^[ \t]*Gateway of last resort is )", "RIB"},
      // FRRouting's legend.
      {"Codes: K - kernel route, C - connected, S - static, R - RIP,", "Codes: K - kernel route",
       R"(^[ \t]*Codes: K - kernel route, C - connected, )", "FRR_RIB"},
      {"IP Route Table for VRF \"CUST\"", "IP Route Table for VRF ",
       R"x(^[ \t]*IP Route Table for VRF ")x", "NXOS_RIB"},
      {"CUST.inet.0: 0 destinations, 0 routes (0 active, 0 holddown, 0 hidden)", "",
       R"(^[ \t]*(?:\S+\.)?inet6?\.\d+: \d+ destinations, \d+ routes)", "JRIB"},
  };
  return kFrames;
}

const char* frameTagOf(std::string_view line, bool everyRow) {
  static const std::vector<std::unique_ptr<Regex>> patterns = [] {
    std::vector<std::unique_ptr<Regex>> compiled;
    for (const TableFrame& frame : tableFrames()) {
      compiled.push_back(std::make_unique<Regex>(frame.pattern));
    }
    return compiled;
  }();
  std::string_view text = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
  for (size_t k = 0; k < patterns.size(); ++k) {
    const TableFrame& frame = tableFrames()[k];
    std::string_view lead = frame.lead;
    if (lead.empty() ? !everyRow : !text.starts_with(lead)) continue;
    if (finds(*patterns[k], line)) return frame.tag;
  }
  return nullptr;
}

bool tableFrameTag(const InputLines& lines, SourceFormat* format) {
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) {
    if (const char* tag = frameTagOf(line, true)) {
      *format = tag;
      return true;
    }
  }
  return false;
}
