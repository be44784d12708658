#include "common/run_state.h"

#include <cstring>
#include <utility>

RunFlags runFlags;
CaptureFile firstFile;
CaptureFile secondFile;

void vdSplitLines(std::string text, InputLines* dest) {
  dest->text = std::move(text);
  dest->lines.clear();
  const char* data = dest->text.data();
  size_t size = dest->text.size();
  size_t begin = 0;
  while (begin < size) {
    const void* found = std::memchr(data + begin, '\n', size - begin);
    size_t newline = found ? static_cast<const char*>(found) - data : size;
    size_t end = newline;
    if (found && end > begin && data[end - 1] == '\r') --end;
    dest->lines.emplace_back(data + begin, end - begin);
    begin = newline + 1;
  }
}
