#include "input/reader.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/output.h"
#include "common/regex.h"

namespace {

constexpr size_t kMinimumRead = size_t{1} << 16;

// Appends the UTF-8 bytes of the code point `c` at `out` and returns how many.
size_t putUtf8(uint32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xc0 | c >> 6);
    out[1] = static_cast<char>(0x80 | (c & 0x3f));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xe0 | c >> 12);
    out[1] = static_cast<char>(0x80 | (c >> 6 & 0x3f));
    out[2] = static_cast<char>(0x80 | (c & 0x3f));
    return 3;
  }
  out[0] = static_cast<char>(0xf0 | c >> 18);
  out[1] = static_cast<char>(0x80 | (c >> 12 & 0x3f));
  out[2] = static_cast<char>(0x80 | (c >> 6 & 0x3f));
  out[3] = static_cast<char>(0x80 | (c & 0x3f));
  return 4;
}

// A text in UTF-16 with its byte-order mark (little or big end first), as
// Windows tools save it, becomes its UTF-8 text; a lone surrogate becomes
// U+FFFD. Any other text stays as it is.
void decodeUtf16(TextBuffer* text) {
  std::string_view bytes = text->view();
  bool little = bytes.starts_with("\xff\xfe");
  if (!little && !bytes.starts_with("\xfe\xff")) return;
  TextBuffer decoded;
  // Each unit of two bytes gives at most three bytes; a pair of four, four.
  if (!decoded.reserve(bytes.size() / 2 * 3 + 4)) failOutOfMemory();
  char* out = decoded.data();
  size_t used = 0;
  auto unit = [&](size_t at) -> uint32_t {
    auto b0 = static_cast<unsigned char>(bytes[at]);
    auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    return little ? static_cast<uint32_t>(b1 << 8 | b0) : static_cast<uint32_t>(b0 << 8 | b1);
  };
  for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
    uint32_t c = unit(at);
    if (c >= 0xd800 && c < 0xdc00 && at + 3 < bytes.size()) {
      uint32_t low = unit(at + 2);
      if (low >= 0xdc00 && low < 0xe000) {
        c = 0x10000 + ((c - 0xd800) << 10) + (low - 0xdc00);
        at += 2;
      }
    }
    if (c >= 0xd800 && c < 0xe000) c = 0xfffd;
    used += putUtf8(c, out + used);
  }
  decoded.setSize(used);
  *text = std::move(decoded);
}

// Takes out of each line the time stamp that terminal loggers write before it
// ("[2026-12-01 10:00:01] ", "2026-12-01 10:00:01.123 ", "Dec  1 10:00:01: "),
// when nine in ten of the first 200 lines that hold anything carry one.
void dropTimestamps(TextBuffer* text) {
  // "[2026-12-01 10:00:01] ", "2026-12-01 10:00:01.123 ", "Dec  1 10:00:01: ",
  // "[10:00:01.123] ": what terminal loggers write before each line.
  static const Regex stamp(
      R"(^(?:\[\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2}(?:[.,]\d+)?\]|)"
      R"(\d{4}-\d{2}-\d{2}[ T]\d{2}:\d{2}:\d{2}(?:[.,]\d+)?(?:Z|[+-]\d{2}:?\d{2})?|)"
      R"([A-Z][a-z]{2} [ \d]\d \d{2}:\d{2}:\d{2}(?:\.\d+)?:?|)"
      R"(\[\d{2}:\d{2}:\d{2}(?:\.\d+)?\]) ?)");
  // Decided on the first lines that hold anything: nearly all carry one.
  constexpr size_t kSample = 200;
  size_t lines = 0;
  size_t stamped = 0;
  std::string_view view = text->view();
  for (size_t at = 0; at < view.size() && lines < kSample;) {
    size_t end = std::min(view.find('\n', at), view.size());
    std::string_view line = view.substr(at, end - at);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
      ++lines;
      stamped += finds(stamp, line) ? 1 : 0;
    }
    at = end + 1;
  }
  if (lines < 2 || stamped * 10 < lines * 9) return;
  // Each stamp taken out, the rest of the line moved up in place.
  char* data = text->data();
  size_t out = 0;
  Match m;
  for (size_t at = 0; at < view.size();) {
    size_t end = std::min(view.find('\n', at), view.size());
    std::string_view line = view.substr(at, end - at);
    size_t skip = finds(stamp, line, &m) ? m.end(0) : 0;
    size_t keep = end - at - skip + (end < view.size() ? 1 : 0);
    std::memmove(data + out, data + at + skip, keep);
    out += keep;
    at = end + 1;
  }
  text->setSize(out);
}

// A mapped file cut short while it is read leaves pages that cannot be
// had: the run ends with a message rather than a crash, and takes back what
// it wrote to a file on standard output.
void reportCutFile(int) {
  cutOutputBack();
  static const char kMessage[] = "tavik: an input file was cut short while it was read\n";
  ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  static_cast<void>(written);
  _exit(1);
}

// Maps the regular file open on `fd`, `size` bytes, read from its start,
// into `buffer`; false when it is no such file or cannot be mapped, so that
// it is read instead.
bool mapWholeFile(int fd, const struct stat& info, TextBuffer* buffer) {
  if (!S_ISREG(info.st_mode) || info.st_size <= 0 || lseek(fd, 0, SEEK_CUR) != 0) return false;
  static const bool watching = [] {
    struct sigaction action = {};
    action.sa_handler = reportCutFile;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, nullptr) == 0;
  }();
  return watching && buffer->mapFile(fd, static_cast<size_t>(info.st_size));
}

}  // namespace

bool blReadFile(const ReadOnlyFile& file, InputLines* dest, std::string* error) {
  error->clear();
  if (!file.isOpen()) return false;
  TextBuffer& buffer = dest->buffer();
  struct stat info;
  size_t expected = 0;
  bool known = fstat(file.fd(), &info) == 0;
  // A regular file is mapped, not copied: its pages are already in memory.
  if (known && mapWholeFile(file.fd(), info, &buffer)) {
    decodeText(&buffer);
    return true;
  }
  if (known && info.st_size > 0) expected = static_cast<size_t>(info.st_size);
  // One byte more than the file's size, so that the end is seen without growing.
  if (!buffer.reserve(expected + kMinimumRead)) failOutOfMemory();
  for (;;) {
    if (buffer.size() == buffer.capacity() && !buffer.reserve(buffer.capacity() * 2)) {
      failOutOfMemory();
    }
    ssize_t got = read(file.fd(), buffer.data() + buffer.size(), buffer.capacity() - buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      *error = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    buffer.setSize(buffer.size() + static_cast<size_t>(got));
  }
  decodeText(&buffer);
  return true;
}

void decodeText(TextBuffer* text) {
  decodeUtf16(text);
  static constexpr char kByteOrderMark[] = "\xef\xbb\xbf";
  // The text is asked for to be changed only where it changes: a mapped
  // file's pages stay the system's until then.
  if (text->view().starts_with(kByteOrderMark)) {
    size_t size = text->size() - 3;
    std::memmove(text->data(), text->data() + 3, size);
    text->setSize(size);
  }
  std::string_view view = text->view();
  if (!view.empty() && view.find('\n') == std::string_view::npos) {
    for (size_t cr = view.find('\r'); cr != std::string_view::npos; cr = view.find('\r', cr + 1)) {
      text->data()[cr] = '\n';
    }
  }
  dropTimestamps(text);
}

bool looksBinary(std::string_view text) {
  // A NUL byte, or many bytes that no text holds, in the first 64 kB. NUL
  // bytes after the last line end are padding that some terminals and
  // editors leave at the end of a log, not binary content.
  size_t end = text.find_last_not_of('\0');
  if (end != std::string_view::npos && text[end] == '\n') text = text.substr(0, end + 1);
  std::string_view head = text.substr(0, size_t{1} << 16);
  size_t control = 0;
  for (char c : head) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return true;
    control +=
        byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != 0x1b && byte != '\b';
  }
  return control * 20 > head.size();
}
