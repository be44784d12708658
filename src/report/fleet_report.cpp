#include "report/fleet_report.h"

#include <algorithm>
#include <cstdio>

#include "common/output.h"
#include "report/json.h"

namespace {

std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The summary row of `device` after its name and captures.
std::string countsText(const DeviceOutcome& device, const std::string& beforeFolder,
                       const std::string& afterFolder) {
  std::string state = deviceState(device, beforeFolder, afterFolder);
  if (!state.empty()) return printableText(state);
  char counts[128];
  const DeviceSummary& c = device.counts;
  std::snprintf(counts, sizeof counts, "%6zu %7zu %7zu %7zu %9zu", c.tables.size(), c.added,
                c.removed, c.changed, c.unchanged);
  return counts;
}

void writeText(Writer& out, const std::string& beforeFolder, const std::string& afterFolder,
               const std::vector<DeviceOutcome>& devices,
               const std::vector<UnreadableCapture>& unreadable, const ChangeLimit& limit) {
  out.write("\nDevices compared:\n--- " + printableText(beforeFolder) + "\n+++ " +
            printableText(afterFolder) + "\n\n");
  size_t width = 6;
  for (const DeviceOutcome& device : devices) {
    width = std::max(width, printableText(device.captures.device).size());
  }
  width += 2;
  out.line(padded("device", width) + "captures  tables   added removed changed unchanged");
  for (const DeviceOutcome& device : devices) {
    out.line(padded(printableText(device.captures.device), width) +
             padded(capturesText(device.captures), 8) +
             countsText(device, beforeFolder, afterFolder));
  }
  if (devices.empty()) out.line("No devices found.");
  for (const UnreadableCapture& file : unreadable) {
    out.line("Not read: " + printableText(file.path) + ": " + printableText(file.reason));
  }
  for (const DeviceOutcome& device : devices) {
    for (const TableBeyond& table : device.beyond) {
      out.line("Beyond the limit: " + printableText(device.captures.device) + ", " +
               printableText(table.table) + ": " + beyondText(table, limit));
    }
    // A device of one folder goes beyond any limit.
    if (limit.set && device.problem.empty() && inOneFolder(device.captures)) {
      out.line("Beyond the limit: " + printableText(device.captures.device) + ": " +
               countsText(device, beforeFolder, afterFolder));
    }
  }
  for (const DeviceOutcome& device : devices) {
    if (device.report.empty()) continue;
    out.write("\n=== " + printableText(device.captures.device) + "\n");
    out.write(device.report);
  }
  out.line("");
}

// The paths of one side as a JSON array, or null when there are none.
std::string jsonPaths(const std::vector<std::string>& paths) {
  if (paths.empty()) return "null";
  std::string text = "[";
  for (const std::string& path : paths) {
    text += (text.size() > 1 ? ", " : "") + jsonString(path);
  }
  return text + "]";
}

void writeJson(Writer& out, const std::vector<DeviceOutcome>& devices,
               const std::vector<UnreadableCapture>& unreadable, bool limitSet) {
  out.write("{\"devices\": [");
  size_t totals[4] = {0, 0, 0, 0};
  size_t paired = 0;
  size_t oneSided = 0;
  size_t notCompared = 0;
  std::string beyond;
  for (size_t i = 0; i < devices.size(); ++i) {
    const DeviceOutcome& d = devices[i];
    out.write((i ? ", " : "") + std::string("{\"device\": ") + jsonString(d.captures.device) +
              ", \"before\": " + jsonPaths(d.captures.before) +
              ", \"after\": " + jsonPaths(d.captures.after) + ", \"problem\": " +
              (d.problem.empty() ? "null" : jsonString(d.problem)) + ", \"route_changes\": ");
    out.write(d.report.empty() ? "null" : d.report);
    out.write("}");
    if (!d.problem.empty()) {
      ++notCompared;
    } else if (d.report.empty()) {
      ++oneSided;
    } else {
      ++paired;
    }
    size_t counts[4] = {d.counts.added, d.counts.removed, d.counts.changed, d.counts.unchanged};
    for (size_t k = 0; k < 4; ++k) totals[k] += counts[k];
    for (const TableBeyond& table : d.beyond) {
      beyond += (beyond.empty() ? "" : ", ") + std::string("{\"device\": ") +
                jsonString(d.captures.device) + ", \"table\": " + jsonString(table.table) +
                ", \"changes\": " + std::to_string(table.changes) +
                ", \"routes\": " + std::to_string(table.routes) + "}";
    }
    // A device of one folder goes beyond any limit: no table is named.
    if (limitSet && d.problem.empty() && inOneFolder(d.captures)) {
      beyond += (beyond.empty() ? "" : ", ") + std::string("{\"device\": ") +
                jsonString(d.captures.device) +
                ", \"table\": null, \"changes\": null, \"routes\": null}";
    }
  }
  out.write("], \"unreadable\": [");
  for (size_t i = 0; i < unreadable.size(); ++i) {
    out.write((i ? ", " : "") + std::string("{\"path\": ") + jsonString(unreadable[i].path) +
              ", \"reason\": " + jsonString(unreadable[i].reason) + "}");
  }
  out.write("], \"summary\": {\"devices\": " + std::to_string(devices.size()) + ", \"paired\": " +
            std::to_string(paired) + ", \"one_folder_only\": " + std::to_string(oneSided) +
            ", \"not_compared\": " + std::to_string(notCompared) + ", \"unreadable\": " +
            std::to_string(unreadable.size()) + ", \"added\": " + std::to_string(totals[0]) +
            ", \"removed\": " + std::to_string(totals[1]) + ", \"changed\": " +
            std::to_string(totals[2]) + ", \"unchanged\": " + std::to_string(totals[3]) +
            ", \"beyond_limit\": [" + beyond + "]}}\n");
}

}  // namespace

std::string deviceState(const DeviceOutcome& device, const std::string& beforeFolder,
                        const std::string& afterFolder) {
  if (!device.problem.empty()) return "not compared: " + device.problem;
  if (inOneFolder(device.captures)) {
    return "only in " + (device.captures.after.empty() ? beforeFolder : afterFolder);
  }
  return "";
}

void writeFleetReport(Writer& out, const RunFlags& flags, const std::string& beforeFolder,
                      const std::string& afterFolder, const std::vector<DeviceOutcome>& devices,
                      const std::vector<UnreadableCapture>& unreadable) {
  if (flags.blJson) {
    writeJson(out, devices, unreadable, changeLimitOf(flags).set);
  } else {
    writeText(out, beforeFolder, afterFolder, devices, unreadable, changeLimitOf(flags));
  }
}
