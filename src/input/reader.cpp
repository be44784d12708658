#include "input/reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/output.h"

namespace {

constexpr size_t kMinimumRead = size_t{1} << 16;

}  // namespace

bool blReadFile(const ReadOnlyFile& file, InputLines* dest, std::string* error) {
  error->clear();
  if (!file.isOpen()) return false;
  TextBuffer& buffer = dest->buffer();
  struct stat info;
  size_t expected = 0;
  if (fstat(file.fd(), &info) == 0 && info.st_size > 0)
    expected = static_cast<size_t>(info.st_size);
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
  static constexpr char kByteOrderMark[] = "\xef\xbb\xbf";
  char* data = text->data();
  size_t size = text->size();
  if (text->view().starts_with(kByteOrderMark)) {
    size -= 3;
    std::memmove(data, data + 3, size);
    text->setSize(size);
  }
  if (size == 0 || std::memchr(data, '\n', size) != nullptr) return;
  for (char* cr = static_cast<char*>(std::memchr(data, '\r', size)); cr != nullptr;
       cr = static_cast<char*>(
           std::memchr(cr + 1, '\r', size - static_cast<size_t>(cr + 1 - data)))) {
    *cr = '\n';
  }
}
