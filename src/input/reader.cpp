#include "input/reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/file.h"

bool blReadFile(const std::string& path, InputLines* dest) {
  ReadOnlyFile file(path);
  if (!file.blIsOpen()) return false;
  std::string text;
  struct stat info;
  if (fstat(file.fd(), &info) == 0 && info.st_size > 0) {
    text.reserve(static_cast<size_t>(info.st_size));
  }
  char buffer[1 << 16];
  for (;;) {
    ssize_t got = read(file.fd(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  vdSplitLines(std::move(text), dest);
  return true;
}
