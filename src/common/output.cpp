#include "common/output.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

bool flushEachLine = true;
// Where reports and run messages go: standard output, or standard error while
// standard output carries a JSON document.
FILE* textStream = stdout;
// Where a regular file on standard output stood when the run began, or -1
// when standard output is something else, or a file that held more past that
// point than the run would write: the point retractOutput cuts back to.
off_t retractTo = -1;

void putText(FILE* stream, std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) failWrite(errno);
}

// Every allocation of the C++ heap that fails ends the run as the others do.
// Installed before the other objects built at start-up (the patterns among
// them), so that it holds for them too.
struct OutOfMemoryHandler {
  OutOfMemoryHandler() {
    std::set_new_handler([] { failOutOfMemory(); });
  }
};
OutOfMemoryHandler outOfMemoryHandler __attribute__((init_priority(101)));

}  // namespace

void setUpOutput() {
  flushEachLine = isatty(STDOUT_FILENO) != 0;
  if (!flushEachLine) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  struct stat info;
  int flags = fcntl(STDOUT_FILENO, F_GETFL);
  if (flags == -1 || fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode)) return;
  // Appended writes land at the end wherever the offset stands.
  off_t start = (flags & O_APPEND) != 0 ? info.st_size : lseek(STDOUT_FILENO, 0, SEEK_CUR);
  if (start >= 0 && info.st_size <= start) retractTo = start;
}

void sendTextToStandardError() {
  textStream = stderr;
}

void writeText(std::string_view text) {
  putText(textStream, text);
}

void endLine() {
  if (std::fputc('\n', textStream) == EOF) failWrite(errno);
  if (flushEachLine) flushOutput();
}

void writeLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  writeText(line);
  if (flushEachLine) flushOutput();
}

void writeData(std::string_view text) {
  putText(stdout, text);
}

void flushOutput() {
  if (std::fflush(stdout) != 0) failWrite(errno);
}

void failWrite(int error) {
  // Standard output is unusable: nothing more is written to it, not even by
  // the exit handlers, and what the run wrote to a file there is taken back.
  retractOutput();
  std::string text = std::string("tavik: ") + std::strerror(error) + "\n";
  if (::write(STDERR_FILENO, text.data(), text.size()) < 0) {
    // Nowhere left to tell.
  }
  _exit(1);
}

void writeError(std::string_view text) {
  flushOutput();
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void reportTrouble(std::string_view reason) {
  writeError("tavik: " + std::string(reason) + "\n");
}

void retractOutput() {
  __fpurge(stdout);
  cutOutputBack();
}

void cutOutputBack() {
  if (retractTo < 0) return;
  struct stat info;
  if (fstat(STDOUT_FILENO, &info) != 0 || info.st_size <= retractTo) return;
  if (ftruncate(STDOUT_FILENO, retractTo) == 0) lseek(STDOUT_FILENO, retractTo, SEEK_SET);
}

void endRun(std::string_view reason) {
  // One thread ends the run; another that fails meanwhile waits for the end.
  static std::atomic<bool> ending{false};
  if (ending.exchange(true)) {
    for (;;) pause();
  }
  retractOutput();
  // Built on the stack: the reason may be that memory ran out.
  char line[512];
  size_t size = std::min(reason.size(), sizeof line - 8);
  std::memcpy(line, "tavik: ", 7);
  std::memcpy(line + 7, reason.data(), size);
  line[7 + size] = '\n';
  if (::write(STDERR_FILENO, line, 8 + size) < 0) {
    // Nowhere left to tell.
  }
  _exit(1);
}

void failOutOfMemory() {
  endRun("out of memory");
}

std::string printableText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    bool c1 = byte == 0xc2 && next >= 0x80 && next <= 0x9f;
    if (byte >= 0x20 && byte != 0x7f && !c1) {
      shown += static_cast<char>(byte);
      continue;
    }
    static const char kHex[] = "0123456789abcdef";
    auto escape = [&shown](unsigned char b) {
      shown += "\\x";
      shown += kHex[b >> 4];
      shown += kHex[b & 15];
    };
    if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\r') {
      shown += "\\r";
    } else if (byte == '\t') {
      shown += "\\t";
    } else if (c1) {
      escape(byte);
      escape(next);
      ++i;
    } else {
      escape(byte);
    }
  }
  return shown;
}
