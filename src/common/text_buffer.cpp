#include "common/text_buffer.h"

#include <sys/mman.h>

#include <cstring>
#include <utility>

#include "common/big_vector.h"

TextBuffer::~TextBuffer() {
  if (data_ != nullptr) munmap(data_, capacity_);
}

TextBuffer::TextBuffer(TextBuffer&& other) noexcept {
  *this = std::move(other);
}

TextBuffer& TextBuffer::operator=(TextBuffer&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
  return *this;
}

bool TextBuffer::reserve(size_t capacity) {
  if (capacity <= capacity_) return true;
  capacity = wholeHugePages(capacity);
  // A buffer that grows keeps its pages: the kernel moves them, nothing is
  // copied.
  void* region = data_ != nullptr ? mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                                  : mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (region == MAP_FAILED) return false;
  // Fewer, larger page faults when the buffer is first written.
  madvise(region, capacity, MADV_HUGEPAGE);
  data_ = static_cast<char*>(region);
  capacity_ = capacity;
  return true;
}

bool TextBuffer::assign(std::string_view text) {
  if (!reserve(text.size())) return false;
  if (!text.empty()) std::memcpy(data_, text.data(), text.size());
  size_ = text.size();
  return true;
}
