#include "common/output.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool blFlushEachLine = true;

}  // namespace

void vdSetUpOutput() {
  blFlushEachLine = isatty(STDOUT_FILENO) != 0;
  if (!blFlushEachLine) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

void vdWrite(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void vdLineEnd() {
  std::fputc('\n', stdout);
  if (blFlushEachLine) std::fflush(stdout);
}

void vdWriteLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  vdWrite(line);
  if (blFlushEachLine) std::fflush(stdout);
}

void vdWriteError(std::string_view text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void vdFailOutOfMemory() {
  vdWriteError("tavik: out of memory\n");
  std::exit(1);
}
