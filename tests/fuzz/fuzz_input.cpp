// libFuzzer target: arbitrary bytes as an input file, opened and read the way
// the run reads one (from a regular file and from a pipe), decoded, and named
// in a message. Checks that both readings agree with decoding the bytes in
// memory, that a text in UTF-16 becomes valid UTF-8, that decoding any other
// text never lengthens it (a mark, carriage returns and time stamps only go
// or change in place), and that a shown name holds no control byte.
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

// The text that decoding makes of `bytes` in memory.
std::string decodedText(std::string_view bytes) {
  TextBuffer buffer;
  if (!buffer.assign(bytes)) std::abort();
  decodeText(&buffer);
  return std::string(buffer.view());
}

// True when `text` is made of UTF-8 sequences: a lead byte and as many
// continuation bytes as it announces.
bool isUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t more = c < 0x80             ? 0
                  : (c & 0xe0) == 0xc0 ? 1
                  : (c & 0xf0) == 0xe0 ? 2
                  : (c & 0xf8) == 0xf0 ? 3
                                       : 4;
    if (more == 4) return false;
    for (size_t k = 1; k <= more; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
        return false;
      }
    }
    i += more + 1;
  }
  return true;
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
  const std::string expected = decodedText(bytes);
  bool utf16 = bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff");
  if (utf16 ? !isUtf8(expected) : expected.size() > bytes.size()) std::abort();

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
