// The report of what changed as a document a person reads outside the
// terminal: a self-contained HTML page, or Markdown for a ticket. One
// interface, each form handed the writer it writes to; a pair of captures is
// a fleet of one device.
#ifndef TAVIK_REPORT_CHANGE_PAGE_H_
#define TAVIK_REPORT_CHANGE_PAGE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/capture.h"
#include "common/writer.h"
#include "compare/route_changes.h"

// A list of routes that a report of a pair gives beside what changed: the
// routes of one file only, those of both.
struct RouteListing {
  std::string title;
  std::vector<std::string> routes;
};

// What the head of a document says: what was compared and how, in order
// ("Compared", "before/ -> after/"), ("Verdict", "changed"); and the other
// reports of the run, after the changes.
struct PageHead {
  std::vector<std::pair<std::string, std::string>> facts;
  std::vector<RouteListing> listings;
};

// A device's row of the summary and a row for each of its tables.
struct DeviceSummary {
  std::string device;
  // "1 + 1": its captures in each folder.
  std::string captures;
  // Empty for a device compared; else "only in before/", "not compared: ...".
  std::string state;
  std::vector<TableSummary> tables;
  size_t added = 0;
  size_t removed = 0;
  size_t changed = 0;
  size_t unchanged = 0;
};

// One device's captures and what changed between them.
struct DeviceChanges {
  std::string device;
  const Capture* before = nullptr;
  const Capture* after = nullptr;
  const RouteChanges* changes = nullptr;
  // Shown folded, as on a page of many devices: a browser then lays out
  // only the devices opened.
  bool folded = false;
};

class ChangePage {
 public:
  virtual ~ChangePage() = default;
  // Writes the details of one device: its changes by table, each with its
  // fields and its lines in each capture. Safe to call on several threads.
  virtual void device(Writer& out, const DeviceChanges& device) const = 0;
  // Writes the whole document: `head`, the summary of `devices` (in their
  // order; none for a run without the report of what changed), then
  // `details`, what device() wrote for each device compared, then the
  // listings of `head`.
  virtual void document(Writer& out, const PageHead& head,
                        const std::vector<DeviceSummary>& devices,
                        const std::vector<std::string>& details) const = 0;
};

// The form that the extension of `path` names: ".html" (or ".htm") a page,
// ".md" Markdown; null for any other.
std::unique_ptr<ChangePage> makeChangePage(std::string_view path);

// The summary of a device compared.
DeviceSummary summaryOf(std::string device, std::string captures, const RouteChanges& changes);

#endif  // TAVIK_REPORT_CHANGE_PAGE_H_
