// A line of a capture that looks like a route and gave none: what a user
// asks to see when a route count looks low.
#ifndef TAVIK_COMMON_UNREAD_LINE_H_
#define TAVIK_COMMON_UNREAD_LINE_H_

#include <cstddef>
#include <string_view>

// Why a line gave no route, when it is known.
enum class UnreadReason {
  kUnknown,
  kFurtherPath,    // another path of the entry read above it
  kNotTableLine,   // after a command whose output no table layout has read
  kInvalidPrefix,  // the prefix is no address, or its length is too long
};

struct UnreadLine {
  // 1-based.
  size_t line;
  // The line as the capture holds it; it points into the capture's lines.
  std::string_view text;
  UnreadReason reason;
};

// The reason as the reports name it; empty for kUnknown.
constexpr std::string_view reasonText(UnreadReason reason) {
  switch (reason) {
    case UnreadReason::kUnknown:
      break;
    case UnreadReason::kFurtherPath:
      return "further path";
    case UnreadReason::kNotTableLine:
      return "not a table line";
    case UnreadReason::kInvalidPrefix:
      return "not a valid prefix";
  }
  return {};
}

#endif  // TAVIK_COMMON_UNREAD_LINE_H_
