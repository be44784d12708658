// Writing to standard output and standard error.
//
// Every report line ends with vdLineEnd(). On a terminal each line end is
// flushed at once; into a file or a pipe output is buffered, and standard
// output is flushed before anything reaches standard error and at exit, so
// the bytes and their order in a combined stream are the same either way.
#ifndef TAVIK_COMMON_OUTPUT_H_
#define TAVIK_COMMON_OUTPUT_H_

#include <string_view>

// Chooses the buffering of standard output; call once before any output.
void vdSetUpOutput();

// Writes `text` to standard output as it stands (a "\n" inside it is not flushed).
void vdWrite(std::string_view text);

// Writes a line feed to standard output, flushed when it is a terminal.
void vdLineEnd();

// Writes `text` and a line end as one write, so that lines written by other
// threads do not cut into it; flushed when standard output is a terminal.
void vdWriteLine(std::string_view text);

// Flushes standard output, then writes `text` to standard error.
void vdWriteError(std::string_view text);

// Ends the process with status 1 after "tavik: out of memory" on standard error.
[[noreturn]] void vdFailOutOfMemory();

#endif  // TAVIK_COMMON_OUTPUT_H_
