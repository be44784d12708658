#include "input/repeated_commands.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace {

// An echo as a key: the prompt before the command on its line (a log of
// several devices echoes one command at each), and the command.
using Echo = std::pair<std::string_view, std::string_view>;

}  // namespace

std::vector<RepeatedCommand> keepLastCaptures(std::string_view text, RecordList* records) {
  auto echoed = [&](std::string_view section) {
    return !section.empty() && std::greater_equal<const char*>()(section.data(), text.data()) &&
           std::less<const char*>()(section.data(), text.data() + text.size());
  };
  auto echoOf = [&](std::string_view section) {
    size_t at = static_cast<size_t>(section.data() - text.data());
    size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    lineStart = lineStart == std::string_view::npos || at == 0 ? 0 : lineStart + 1;
    std::string_view prompt = text.substr(lineStart, at - lineStart);
    size_t first = prompt.find_first_not_of(" \t");
    prompt = first == std::string_view::npos ? std::string_view() : prompt.substr(first);
    return Echo{prompt, section};
  };
  // The echoes that records name, each looked at once: the records of one
  // echo stand together.
  std::map<const char*, std::string_view> sections;
  const char* last = nullptr;
  for (const RouteRecord& record : *records) {
    if (record.section.data() == last || !echoed(record.section)) continue;
    last = record.section.data();
    sections.emplace(last, record.section);
  }
  // Where each command stands in the text, behind each prompt, in order.
  std::map<Echo, std::vector<const char*>> echoes;
  for (const auto& [place, section] : sections) echoes[echoOf(section)].push_back(place);
  std::vector<std::pair<const char*, RepeatedCommand>> repeated;
  std::set<const char*> earlier;
  for (const auto& [echo, at] : echoes) {
    if (at.size() < 2) continue;
    repeated.push_back({at.back(), {echo.second, at.size()}});
    earlier.insert(at.begin(), at.end() - 1);
  }
  if (repeated.empty()) return {};
  records->erase(std::remove_if(records->begin(), records->end(),
                                [&](const RouteRecord& record) {
                                  return earlier.count(record.section.data()) != 0;
                                }),
                 records->end());
  std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) {
    return std::less<const char*>()(a.first, b.first);
  });
  std::vector<RepeatedCommand> commands;
  for (const auto& entry : repeated) commands.push_back(entry.second);
  return commands;
}
