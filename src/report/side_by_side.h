// The side-by-side table shared by every report: the header line made of the
// two devices' labels, the column width, the cells and the trailer.
#ifndef TAVIK_REPORT_SIDE_BY_SIDE_H_
#define TAVIK_REPORT_SIDE_BY_SIDE_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "common/capture.h"

// Returns the header line (no line end) built from the host names and format
// tags of both captures, and stores the column width in `width`: the length
// of the longer label "host(TAG)".
std::string strMakeHeader(const Capture& first, const Capture& second, uint32_t* width);

// `text` followed by `fill` up to `width` characters; a longer text is whole.
std::string leftCell(std::string_view text, size_t width, char fill);

// `fill` up to `width` characters, then `text`; a longer text is whole.
std::string rightCell(std::string_view text, size_t width, char fill);

// Append the cells above to `out`, for rows built in one reused buffer.
void appendLeftCell(std::string* out, std::string_view text, size_t width, char fill);
void appendRightCell(std::string* out, std::string_view text, size_t width, char fill);

// The separator between the two cells of a row.
inline constexpr std::string_view kSeparator = " | ";

// Prints the four trailer lines of a long listing: `carets` right-aligned to
// `caretWidth`, `label` right-aligned to w + 11, an empty line and `header`.
void printTrailer(std::string_view carets, size_t caretWidth, std::string_view label,
                  const std::string& header, uint32_t width);

#endif  // TAVIK_REPORT_SIDE_BY_SIDE_H_
