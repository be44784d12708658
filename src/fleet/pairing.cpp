#include "fleet/pairing.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

std::string capturesText(const DeviceCaptures& captures) {
  return std::to_string(captures.before.size()) + " + " + std::to_string(captures.after.size());
}

bool listFolder(const std::string& folder, std::vector<std::string>* paths, std::string* error) {
  std::error_code failure;
  std::filesystem::directory_iterator entries(folder, failure);
  for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
    std::error_code kind;
    if (entries->is_regular_file(kind)) paths->push_back(entries->path().string());
  }
  if (failure) {
    *error = failure.message();
    return false;
  }
  std::sort(paths->begin(), paths->end());
  return true;
}

std::string deviceOf(const std::string& path, const std::optional<std::string>& host) {
  if (host && !host->empty()) return *host;
  std::string name = std::filesystem::path(path).stem().string();
  return name.empty() ? std::filesystem::path(path).filename().string() : name;
}

std::vector<DeviceCaptures> pairDevices(const std::vector<DeviceFile>& before,
                                        const std::vector<DeviceFile>& after) {
  std::map<std::string, DeviceCaptures> devices;
  for (const DeviceFile& file : before) devices[file.device].before.push_back(file.path);
  for (const DeviceFile& file : after) devices[file.device].after.push_back(file.path);
  std::vector<DeviceCaptures> paired;
  for (auto& [name, captures] : devices) {
    captures.device = name;
    std::sort(captures.before.begin(), captures.before.end());
    std::sort(captures.after.begin(), captures.after.end());
    paired.push_back(std::move(captures));
  }
  return paired;
}
