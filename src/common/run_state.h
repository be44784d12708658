// The process-wide objects of one run: the run flags set by the command line
// and, for each input file, its lines, its format tag and its routes.
#ifndef TAVIK_COMMON_RUN_STATE_H_
#define TAVIK_COMMON_RUN_STATE_H_

#include <string>
#include <string_view>
#include <vector>

// The lines of one input file in file order, each without its line end; empty
// lines are kept. The lines are views into `text`, the file's bytes, so the
// object is neither copied nor moved.
struct InputLines {
  std::string text;
  std::vector<std::string_view> lines;

  InputLines() = default;
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;
};

// A capture's format tag ("RIB", "JBGP", ...); empty until identified.
using SourceFormat = std::string;

// The routes of one capture as texts, in file order, duplicates kept.
using RouteList = std::vector<std::string>;

// Seven truth values, false at start, set once by the command line.
struct RunFlags {
  bool blDifference = false;
  bool blMatch = false;
  bool blComponents = false;
  bool blRoutesCount = false;
  bool blNumbers = false;
  bool blTime = false;
  bool blDebug = false;
};

// Everything the run keeps of one input file.
struct CaptureFile {
  InputLines lines;
  SourceFormat format;
  RouteList routes;
};

extern RunFlags runFlags;
extern CaptureFile firstFile;
extern CaptureFile secondFile;

// Replaces the content of `dest` with `text` split into lines: a line ends at
// a line feed or at a carriage return directly followed by a line feed; a
// final line without a line end is kept; a line end at the very end of the
// text adds no empty line.
void vdSplitLines(std::string text, InputLines* dest);

#endif  // TAVIK_COMMON_RUN_STATE_H_
