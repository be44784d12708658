/*
 * Prints a capture's unread lines under a counted heading, which appears even when the count is 0.
 */
#include "report/unread_listing.h"

#include <string>

#include "common/output.h"

void printUnreadLines(const Capture& file) {
  endLine();
  writeText("Lines of " + printableText(file.path) +
            " that look like routes and gave none: " + std::to_string(file.unread.size()));
  endLine();
  for (const UnreadLine& unread : file.unread) {
    std::string line = std::to_string(unread.line) + ": " + printableText(unread.text);
    std::string_view reason = reasonText(unread.reason);
    // An empty reason leaves the line without brackets.
    if (!reason.empty()) line += "  (" + std::string(reason) + ")";
    writeText(line);
    endLine();
  }
}
