/*
 * Gathers capture paths by walking a folder fixed at compile time.
 */
#include "common/real_captures.h"

#include <algorithm>

std::vector<std::filesystem::path> realCapturePaths() {
  const std::filesystem::path root = TAVIK_CAPTURES_DIR;
  std::vector<std::filesystem::path> paths;
  // Without this return, the iterator below would throw on a missing folder.
  if (!std::filesystem::is_directory(root)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") paths.push_back(entry);
  }
  // Directory iteration order is unspecified, so sorting keeps it repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}
