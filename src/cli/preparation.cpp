/*
 * Takes one capture from its file to routes and records. prepare reads the file and hands over to
 * prepareLines, which fills the Capture in place and moves the stage off its default kDone only on
 * failure. stepReached, printFailure and failureReason then work from that stage alone, plus the
 * read error.
 */
#include "cli/preparation.h"

#include <algorithm>

#include "common/output.h"
#include "input/extract.h"
#include "input/hostname.h"
#include "input/reader.h"
#include "input/records.h"
#include "input/repeated_commands.h"
#include "input/table_frames.h"

namespace {

const char kNotOpened[] = "Could not open input file ";
const char kNotRecognized[] = "\nCould not recognize format of ";
const char kNoRoutes[] = "No routes were found in ";

// The fewest routes whose records a thread of their own reads.
constexpr size_t kRoutesAPart = 8192;

// The routes that the reports of a run hold.
RouteFilter routeFilter(const RunFlags& flags) {
  RouteFilter filter;
  filter.dropDefaultRoute = flags.blComponents;
  // With neither flag, or with both, both families pass; blIpv4 alone gives ipv4 true and ipv6
  // false.
  filter.ipv4 = flags.blIpv4 || !flags.blIpv6;
  filter.ipv6 = flags.blIpv6 || !flags.blIpv4;
  return filter;
}

}  // namespace

Preparation prepare(const ReadOnlyFile& input, const std::string& path, const RunFlags& flags,
                    bool withRecords, unsigned threads) {
  Preparation p;
  p.capture.path = path;
  if (!blReadFile(input, &p.capture.lines, &p.readError)) {
    // Only an empty readError tells a file that was not opened from one whose reading broke off.
    p.stage = p.readError.empty() ? Stage::kNotOpened : Stage::kReadFailed;
    return p;
  }
  prepareLines(flags, withRecords, threads, &p);
  return p;
}

void prepareLines(const RunFlags& flags, bool withRecords, unsigned threads, Preparation* p) {
  Capture& file = p->capture;
  std::string host;
  if (blGetHostname(file.lines, &host)) file.host = host;
  PieceSplit split;
  split.pieces = threads;
  // For the report of what changed alone, a table without routes is an
  // empty table (before a VRF was made, after it was removed), also where
  // no line but its frame shows it.
  bool changesOnly = flags.blRouteChanges && !flags.blDifference && !flags.blMatch &&
                     !flags.blComponents && !flags.blRoutesCount;
  // The frame test runs only after extraction has failed, and is then handed the format to fill.
  // The starts are collected only with records, as readRecords is what uses them.
  if (!identifyAndExtract(file.lines, routeFilter(flags), split, &file.format, &file.routes,
                          withRecords ? &file.starts : nullptr,
                          flags.blUnread ? &file.unread : nullptr) &&
      !(changesOnly && tableFrameTag(file.lines, &file.format))) {
    // Judged only once no format fits, so a capture that is recognised is never refused as binary.
    p->stage = looksBinary(file.lines.text()) ? Stage::kNotText : Stage::kNotRecognized;
  } else if (file.routes.empty() && !changesOnly) {
    p->stage = Stage::kNoRoutes;
  } else if (withRecords) {
    // 20000 routes on 8 threads give min(8, 20000 / 8192 + 1) = 3 parts; no routes, or 0 threads,
    // still give one.
    auto parts = static_cast<unsigned>(
        std::min<size_t>(std::max(threads, 1u), file.routes.size() / kRoutesAPart + 1));
    file.records = readRecords(file.lines, file.format, file.routes, file.starts,
                               flags.blRouteChanges ? &file.tables : nullptr, parts);
    // Only the records are handed over, so `routes` keeps the routes of the earlier captures too.
    if (flags.blRouteChanges) file.repeated = keepLastCaptures(file.lines.text(), &file.records);
  }
}

// kNotRecognized and kNotText share rank 1, since both stop at identifying.
int stepReached(const Preparation& p) {
  switch (p.stage) {
    case Stage::kNotOpened:
    case Stage::kReadFailed:
      return 0;
    case Stage::kNotRecognized:
    case Stage::kNotText:
      return 1;
    case Stage::kNoRoutes:
      return 2;
    case Stage::kDone:
      break;
  }
  return 3;
}

// Call it only for a `p` that stopped: kDone would end in the no-routes message.
void printFailure(const Preparation& p, const std::string& arg) {
  if (p.stage == Stage::kReadFailed) {
    reportTrouble("error reading " + printableText(arg) + ": " + p.readError);
    return;
  }
  if (p.stage == Stage::kNotText) {
    reportTrouble(printableText(arg) +
                  " is not a text capture (binary, or an encoding other than UTF-8 and UTF-16)");
    return;
  }
  const char* message = p.stage == Stage::kNotOpened       ? kNotOpened
                        : p.stage == Stage::kNotRecognized ? kNotRecognized
                                                           : kNoRoutes;
  writeText(message + printableText(arg));
  endLine();
}

// Leaves out the path, which prepareSide puts in front; empty for kDone.
std::string failureReason(const Preparation& p) {
  switch (p.stage) {
    case Stage::kNotOpened:
      return "could not be opened";
    case Stage::kReadFailed:
      return "error reading it: " + p.readError;
    case Stage::kNotRecognized:
      return "its format is not recognised";
    case Stage::kNotText:
      return "not a text capture (binary, or an encoding other than UTF-8 and UTF-16)";
    case Stage::kNoRoutes:
      return "no routes were found in it";
    case Stage::kDone:
      break;
  }
  return "";
}
