#include "cli/fleet_run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "cli/preparation.h"
#include "common/clock.h"
#include "common/file.h"
#include "common/output.h"
#include "common/tasks.h"
#include "common/writer.h"
#include "compare/change_limit.h"
#include "compare/route_changes.h"
#include "input/hostname.h"
#include "input/reader.h"
#include "report/change_listing.h"
#include "report/fleet_report.h"
#include "report/json.h"
#include "report/page_file.h"

namespace {

// The most devices a page shows unfolded.
constexpr size_t kUnfoldedDevices = 20;

// The lines of the capture at `path`, or why they could not be read.
std::optional<std::string> readLines(const std::string& path, InputLines* lines) {
  ReadOnlyFile file(path);
  std::string error;
  if (!file.isOpen()) return "could not be opened";
  if (!blReadFile(file, lines, &error)) return error.empty() ? "could not be read" : error;
  return std::nullopt;
}

// Runs `task(i)` for i in [0, count) on the machine's threads, each taking
// the next i as it is free; after each, a progress line on standard error
// when it is a terminal and the run has taken more than a second.
template <typename Task>
void forEachShared(size_t count, const char* what, Task task) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> done{0};
  std::mutex progress;
  double start = clockMillis();
  bool terminal = isatty(STDERR_FILENO) != 0;
  bool shown = false;
  unsigned threads = static_cast<unsigned>(std::min<size_t>(hardwareThreads(), count));
  runTasks(threads, [&](size_t) {
    for (size_t i; (i = next++) < count;) {
      task(i);
      size_t finished = ++done;
      if (!terminal || elapsedMillis(start) < 1000) continue;
      std::lock_guard<std::mutex> hold(progress);
      std::fprintf(stderr, "\r%zu of %zu %s", finished, count, what);
      shown = true;
    }
  });
  if (shown) std::fprintf(stderr, "\r\033[K");
}

// Names each file of both folders with its device; a file that cannot be
// read is kept in `unreadable`.
void nameDevices(const std::vector<std::string> (&paths)[2], std::vector<DeviceFile> (&named)[2],
                 std::vector<UnreadableCapture>* unreadable) {
  std::vector<std::pair<size_t, size_t>> all;
  for (size_t side = 0; side < 2; ++side) {
    for (size_t i = 0; i < paths[side].size(); ++i) all.emplace_back(side, i);
  }
  std::vector<std::optional<std::string>> devices(all.size());
  std::vector<std::string> reasons(all.size());
  forEachShared(all.size(), "captures named", [&](size_t k) {
    const std::string& path = paths[all[k].first][all[k].second];
    InputLines lines;
    if (std::optional<std::string> error = readLines(path, &lines)) {
      reasons[k] = *error;
      return;
    }
    std::string host;
    devices[k] = deviceOf(path, blGetHostname(lines, &host) ? std::optional(host) : std::nullopt);
  });
  for (size_t k = 0; k < all.size(); ++k) {
    const std::string& path = paths[all[k].first][all[k].second];
    if (devices[k]) {
      named[all[k].first].push_back({path, *devices[k]});
    } else {
      unreadable->push_back({path, reasons[k]});
    }
  }
}

// One side of a device read as one capture: its files' lines in name order,
// one log. False, with `problem` naming the file and the reason, when one of
// them cannot be read or the log gives nothing to compare.
bool prepareSide(const RunFlags& flags, const std::vector<std::string>& paths, Preparation* p,
                 std::string* problem) {
  std::string joined;
  for (const std::string& path : paths) {
    p->capture.path += (p->capture.path.empty() ? "" : " + ") + path;
    InputLines lines;
    if (std::optional<std::string> error = readLines(path, &lines)) {
      *problem = path + ": " + *error;
      return false;
    }
    if (paths.size() == 1) {
      p->capture.lines = std::move(lines);
      break;
    }
    joined += lines.text();
    if (!joined.empty() && joined.back() != '\n') joined += '\n';
  }
  if (paths.size() > 1) p->capture.lines.assign(joined);
  prepareLines(flags, true, 1, p);
  if (p->stage == Stage::kDone) return true;
  *problem = p->capture.path + ": " + failureReason(*p);
  return false;
}

// Compares one device's captures and keeps its report in `device`.
void compareDevice(const RunFlags& flags, const ComparedFields& fields, const ChangeLimit& limit,
                   const ChangePage* page, bool folded, DeviceOutcome* device) {
  const DeviceCaptures& captures = device->captures;
  // A device of one folder is read all the same: a capture that gives
  // nothing is named, never counted as a device that came or went.
  Preparation sides[2];
  if ((!captures.before.empty() &&
       !prepareSide(flags, captures.before, &sides[0], &device->problem)) ||
      (!captures.after.empty() &&
       !prepareSide(flags, captures.after, &sides[1], &device->problem))) {
    return;
  }
  if (inOneFolder(captures)) {
    device->anyChange = true;
    return;
  }
  const Capture& before = sides[0].capture;
  const Capture& after = sides[1].capture;
  RouteChanges changes =
      compareRoutes(before.records, after.records, fields, {1}, {before.tables, after.tables});
  device->counts = summaryOf(captures.device, capturesText(captures), changes);
  if (page != nullptr) {
    TextWriter details;
    page->device(details, {captures.device, &before, &after, &changes, folded});
    device->page = details.take();
  }
  device->anyChange = changes.any();
  device->beyond = tablesBeyond(changes, limit);
  TextWriter out;
  if (flags.blJson) {
    writeRouteChangesObject(out, flags, changes);
  } else {
    for (const auto& [side, count] :
         {std::pair{"before", captures.before.size()}, std::pair{"after", captures.after.size()}}) {
      if (count > 1) {
        std::string note = "(";
        note.append(std::to_string(count)).append(" captures ").append(side);
        out.line(note.append(" read as one log, in name order)"));
      }
    }
    printRouteChanges(out, before, after, flags, changes);
  }
  device->report = out.take();
}

// Writes the page of the fleet to the file --report= names; false after
// saying why it could not.
bool writeFleetPage(const RunFlags& flags, const std::string& beforeFolder,
                    const std::string& afterFolder, const std::vector<DeviceOutcome>& devices,
                    const std::vector<UnreadableCapture>& unreadable) {
  std::vector<DeviceSummary> rows;
  std::vector<std::string> details;
  bool changed = false;
  size_t beyond = 0;
  size_t troubles = unreadable.size();
  for (const DeviceOutcome& d : devices) {
    DeviceSummary row = d.counts;
    row.device = d.captures.device;
    row.captures = capturesText(d.captures);
    row.state = deviceState(d, beforeFolder, afterFolder);
    rows.push_back(std::move(row));
    if (!d.page.empty()) details.push_back(d.page);
    changed = changed || d.anyChange;
    troubles += d.problem.empty() ? 0 : 1;
    beyond += d.beyond.size() + (d.problem.empty() && inOneFolder(d.captures) ? 1 : 0);
  }
  for (const UnreadableCapture& file : unreadable) {
    rows.push_back({file.path, "", "not read: " + file.reason, {}, 0, 0, 0, 0});
  }
  PageHead head = pageHead(
      flags,
      beforeFolder + " -> " + afterFolder + " (" + std::to_string(devices.size()) + " devices)",
      verdictText(changed, flags, beyond, troubles));
  std::string error;
  if (writePageFile(flags, head, rows, details, &error)) return true;
  reportTrouble(error);
  return false;
}

}  // namespace

int runFleet(const RunFlags& flags, const std::string& beforeFolder,
             const std::string& afterFolder) {
  std::vector<std::string> paths[2];
  const std::string* folders[2] = {&beforeFolder, &afterFolder};
  for (size_t side = 0; side < 2; ++side) {
    std::string error;
    if (!listFolder(*folders[side], &paths[side], &error)) {
      reportTrouble("cannot read the folder " + printableText(*folders[side]) + ": " + error);
      return 1;
    }
  }
  std::vector<DeviceFile> named[2];
  std::vector<UnreadableCapture> unreadable;
  nameDevices(paths, named, &unreadable);
  std::vector<DeviceOutcome> devices;
  for (DeviceCaptures& captures : pairDevices(named[0], named[1])) {
    devices.push_back({});
    devices.back().captures = std::move(captures);
  }
  ComparedFields fields;
  std::string error;
  leaveOutFields(flags.ignoredFields, &fields, &error);
  ChangeLimit limit = changeLimitOf(flags);
  std::unique_ptr<ChangePage> page =
      flags.reportPath.empty() ? nullptr : makeChangePage(flags.reportPath);
  // A page of many devices opens with each folded: the summary leads.
  bool folded = devices.size() > kUnfoldedDevices;
  forEachShared(devices.size(), "devices compared", [&](size_t i) {
    compareDevice(flags, fields, limit, page.get(), folded, &devices[i]);
  });
  StandardWriter out(flags.blJson ? StandardWriter::Kind::kDocument
                                  : StandardWriter::Kind::kReport);
  writeFleetReport(out, flags, beforeFolder, afterFolder, devices, unreadable);
  bool trouble = !unreadable.empty();
  bool changed = false;
  for (const DeviceOutcome& device : devices) {
    if (!device.problem.empty()) {
      reportTrouble(printableText(device.captures.device) +
                    " not compared: " + printableText(device.problem));
      trouble = true;
    }
    changed = changed || (limit.set ? !device.beyond.empty() || inOneFolder(device.captures)
                                    : device.anyChange);
  }
  for (const UnreadableCapture& file : unreadable) {
    reportTrouble(printableText(file.path) + " not read: " + printableText(file.reason));
  }
  if (page != nullptr && !writeFleetPage(flags, beforeFolder, afterFolder, devices, unreadable)) {
    trouble = true;
  }
  if (trouble) return 1;
  return (flags.blExitCode || limit.set) && changed ? 2 : 0;
}
