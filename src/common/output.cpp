#include "common/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool blFlushEachLine = true;
// Where reports and run messages go: standard output, or standard error while
// standard output carries a JSON document.
FILE* textStream = stdout;

void vdPut(FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) vdFailWrite(errno);
}

}  // namespace

void vdSetUpOutput() {
  blFlushEachLine = isatty(STDOUT_FILENO) != 0;
  if (!blFlushEachLine) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

void vdSendTextToStandardError() {
  textStream = stderr;
}

void vdWrite(std::string_view text) {
  vdPut(textStream, text);
}

void vdLineEnd() {
  if (std::fputc('\n', textStream) == EOF) vdFailWrite(errno);
  if (blFlushEachLine) vdFlush();
}

void vdWriteLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  vdWrite(line);
  if (blFlushEachLine) vdFlush();
}

void vdWriteData(std::string_view text) {
  vdPut(stdout, text);
}

void vdFlush() {
  if (std::fflush(stdout) != 0) vdFailWrite(errno);
}

void vdFailWrite(int error) {
  // Standard output is unusable: nothing more is written to it, not even by
  // the exit handlers.
  std::string text = std::string("tavik: ") + std::strerror(error) + "\n";
  if (::write(STDERR_FILENO, text.data(), text.size()) < 0) {
    // Nowhere left to tell.
  }
  _exit(1);
}

void vdWriteError(std::string_view text) {
  vdFlush();
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void vdReportTrouble(std::string_view reason) {
  vdWriteError("tavik: " + std::string(reason) + "\n");
}

void vdFailOutOfMemory() {
  vdWriteError("tavik: out of memory\n");
  std::exit(1);
}
