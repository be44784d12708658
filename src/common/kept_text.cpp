#include "common/kept_text.h"

#include <mutex>
#include <set>
#include <string>

std::string_view keptText(std::string_view text) {
  static std::mutex guard;
  // A set's elements never move: views of them stay valid.
  static std::set<std::string, std::less<>> kept;
  std::lock_guard<std::mutex> lock(guard);
  auto found = kept.find(text);
  if (found == kept.end()) found = kept.emplace(text).first;
  return *found;
}
