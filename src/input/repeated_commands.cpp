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

std::vector<RepeatedCommand> keepLastCaptures(std::string_view text,
                                              std::vector<RouteRecord>* records) {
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
  // Where each echo of each command stands in the text.
  std::map<Echo, std::set<const char*>> echoes;
  for (const RouteRecord& record : *records) {
    if (echoed(record.section)) echoes[echoOf(record.section)].insert(record.section.data());
  }
  std::vector<std::pair<const char*, RepeatedCommand>> repeated;
  for (const auto& [echo, places] : echoes) {
    if (places.size() > 1) repeated.push_back({*places.rbegin(), {echo.second, places.size()}});
  }
  if (repeated.empty()) return {};
  auto earlier = [&](const RouteRecord& record) {
    if (!echoed(record.section)) return false;
    const std::set<const char*>& places = echoes.at(echoOf(record.section));
    return places.size() > 1 && record.section.data() != *places.rbegin();
  };
  records->erase(std::remove_if(records->begin(), records->end(), earlier), records->end());
  std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) {
    return std::less<const char*>()(a.first, b.first);
  });
  std::vector<RepeatedCommand> commands;
  for (const auto& entry : repeated) commands.push_back(entry.second);
  return commands;
}
