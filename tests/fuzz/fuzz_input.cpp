// libFuzzer target: arbitrary bytes as an input file, opened and read the way
// the run reads one (from a regular file and from a pipe), decoded, and named
// in a message. Checks that both readings agree, that decoding only drops a
// leading byte-order mark and turns the carriage returns of a file without
// line feeds into line feeds, and that a shown name holds no control byte.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/capture.h"
#include "common/file.h"
#include "common/output.h"
#include "input/reader.h"

namespace {

// The text decoding should make of `bytes`.
std::string expectedText(std::string_view bytes) {
  std::string text(bytes.starts_with("\xef\xbb\xbf") ? bytes.substr(3) : bytes);
  if (text.find('\n') == std::string::npos) {
    for (char& c : text) c = c == '\r' ? '\n' : c;
  }
  return text;
}

// Reads `path` as the run does; aborts when the reading fails.
std::string readPath(const std::string& path) {
  ReadOnlyFile file(path);
  InputLines lines;
  std::string error;
  if (!blReadFile(file, &lines, &error)) std::abort();
  return std::string(lines.text());
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(put));
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string expected = expectedText(bytes);

  int memory = memfd_create("capture", 0);
  if (memory < 0 || !writeAll(memory, bytes)) std::abort();
  if (readPath("/proc/self/fd/" + std::to_string(memory)) != expected) std::abort();
  close(memory);

  // A pipe holds 64 kB: inputs up to that size are written before reading.
  int ends[2];
  if (size <= 65536 && pipe(ends) == 0) {
    if (!writeAll(ends[1], bytes)) std::abort();
    close(ends[1]);
    if (readPath("/proc/self/fd/" + std::to_string(ends[0])) != expected) std::abort();
    close(ends[0]);
  }

  std::string shown = printableText(bytes);
  for (size_t i = 0; i < shown.size(); ++i) {
    auto c = static_cast<unsigned char>(shown[i]);
    if (c < 0x20 || c == 0x7f) std::abort();
    if (c == 0xc2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(shown[i + 1]) <= 0x9f) {
      std::abort();
    }
  }
  return 0;
}
