// The lines that show a routing table even where it holds no route: a
// capture of a table before a VRF was made, or after it was removed.
#ifndef TAVIK_INPUT_TABLE_FRAMES_H_
#define TAVIK_INPUT_TABLE_FRAMES_H_

#include <span>
#include <string_view>

#include "common/capture.h"

// One row a layout: its line as a device prints it, the text the line
// begins with after its blanks (empty where it begins with a name), the
// pattern that reads it, and the tag of the capture it shows.
struct TableFrame {
  const char* example;
  const char* lead;
  const char* pattern;
  const char* tag;
};

// Every row, in the order they are tried.
std::span<const TableFrame> tableFrames();

// The tag of the first row that reads `line`, rows without a lead only when
// `everyRow`; nullptr for none.
const char* frameTagOf(std::string_view line, bool everyRow);

// Tags `format` with the tag of the first line of `lines` that shows a table
// and returns true; false, `format` unchanged, for none.
bool tableFrameTag(const InputLines& lines, SourceFormat* format);

#endif  // TAVIK_INPUT_TABLE_FRAMES_H_
