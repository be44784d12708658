// Writing to standard output and standard error.
//
// Every report line ends with endLine(). On a terminal each line end is
// flushed at once; into a file or a pipe output is buffered, and standard
// output is flushed before anything reaches standard error and at exit, so
// the bytes and their order in a combined stream are the same either way.
#ifndef TAVIK_COMMON_OUTPUT_H_
#define TAVIK_COMMON_OUTPUT_H_

#include <string>
#include <string_view>

// Chooses the buffering of standard output and notes where a regular file
// on standard output stands, for retractOutput; call once before any output.
void setUpOutput();

// From now on, reports and run messages (writeText, endLine, writeLine) go
// to standard error, so that standard output carries only writeData's text.
void sendTextToStandardError();

// Writes `text` to standard output as it stands, wherever the reports go.
void writeData(std::string_view text);

// Writes `text` to standard output (or standard error, see above) as it
// stands (a "\n" inside it is not flushed).
void writeText(std::string_view text);

// Writes a line feed to standard output, flushed when it is a terminal.
void endLine();

// Writes `text` and a line end as one write, so that lines written by other
// threads do not cut into it; flushed when standard output is a terminal.
void writeLine(std::string_view text);

// Flushes standard output, then writes `text` to standard error.
void writeError(std::string_view text);

// Writes "tavik: ", `reason` and a line end to standard error, after
// flushing standard output: the line of every failure the run ends on.
void reportTrouble(std::string_view reason);

// Flushes standard output.
void flushOutput();

// A write to standard output failed with `error` (an errno value): takes back
// the run's output (retractOutput) and ends the process with status 1 after
// "tavik: " and the system's reason on standard error. Every function here
// that writes to standard output ends so on failure.
[[noreturn]] void failWrite(int error);

// Takes back what this run wrote to standard output: drops what is still
// buffered and, when standard output is a regular file, cuts the file back to
// where the run found it. What already went into a pipe or onto a terminal
// cannot be taken back. Safe on any thread.
void retractOutput();

// The part of retractOutput that a signal handler may do: cuts a regular
// file on standard output back to where the run found it (what is still
// buffered goes with the process when it ends by _exit).
void cutOutputBack();

// Ends the process at once with status 1: takes back the run's output
// (retractOutput), writes "tavik: ", `reason` and a line end to standard
// error, and exits without running destructors, so that worker threads still
// running are stopped with the process rather than left to race its clean-up.
// Safe on any thread.
[[noreturn]] void endRun(std::string_view reason);

// Every allocation failure of the program ends here: endRun("out of memory").
// The C++ heap's failures come here from start-up on.
[[noreturn]] void failOutOfMemory();

// `text` with every control byte shown as an escape: "\n", "\r", "\t",
// and "\xHH" for the others (C1 controls in UTF-8 included), so that a file
// name in a message cannot drive the terminal. Other text stands as it is.
std::string printableText(std::string_view text);

#endif  // TAVIK_COMMON_OUTPUT_H_
