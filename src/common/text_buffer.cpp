#include "common/text_buffer.h"

#include <sys/mman.h>

#include <cstring>
#include <utility>

#include "common/big_vector.h"
#include "common/output.h"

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
  std::swap(fileBacked_, other.fileBacked_);
  std::swap(writable_, other.writable_);
  return *this;
}

bool TextBuffer::reserve(size_t capacity) {
  if (capacity <= capacity_) return true;
  if (fileBacked_) {
    // Past a file's end its pages cannot be had: the content moves to
    // memory of its own.
    TextBuffer copy;
    if (!copy.reserve(capacity)) return false;
    std::memcpy(copy.data_, data_, size_);
    copy.size_ = size_;
    *this = std::move(copy);
    return true;
  }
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

bool TextBuffer::mapFile(int fd, size_t size) {
  if (size == 0) return false;
  // Read-only at first: populating writable private pages would copy every
  // one of them, where most captures are never changed (see data()).
  void* region = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (region == MAP_FAILED) return false;
  if (data_ != nullptr) munmap(data_, capacity_);
  data_ = static_cast<char*>(region);
  size_ = size;
  capacity_ = size;
  fileBacked_ = true;
  writable_ = false;
  return true;
}

char* TextBuffer::data() {
  if (!writable_) {
    if (mprotect(data_, capacity_, PROT_READ | PROT_WRITE) != 0) failOutOfMemory();
    writable_ = true;
  }
  return data_;
}
