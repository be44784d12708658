// The captures of two folders paired by device: a maintenance window's
// "before" and "after" of every router it touched.
#ifndef TAVIK_FLEET_PAIRING_H_
#define TAVIK_FLEET_PAIRING_H_

#include <optional>
#include <string>
#include <vector>

// A capture of a folder and the device it is of: the host name its prompt
// gives, or else its file name without the extension.
struct DeviceFile {
  std::string path;
  std::string device;
};

// One device's captures in each folder, in name order; a side it lacks is
// empty.
struct DeviceCaptures {
  std::string device;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

// True when the device's captures stand in one folder only.
inline bool inOneFolder(const DeviceCaptures& captures) {
  return captures.before.empty() || captures.after.empty();
}

// "2 + 1": the captures of a device in each folder.
std::string capturesText(const DeviceCaptures& captures);

// The regular files of `folder` (not its subfolders), sorted by name. False,
// with `error` saying why, when the folder cannot be read.
bool listFolder(const std::string& folder, std::vector<std::string>* paths, std::string* error);

// The device of the capture at `path`: `host` where a prompt gave one, else
// the file name without its extension ("r1.before.txt" is "r1.before").
std::string deviceOf(const std::string& path, const std::optional<std::string>& host);

// The devices of both folders in name order, each with its captures.
std::vector<DeviceCaptures> pairDevices(const std::vector<DeviceFile>& before,
                                        const std::vector<DeviceFile>& after);

#endif  // TAVIK_FLEET_PAIRING_H_
