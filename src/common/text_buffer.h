// A growable byte buffer for whole input files, backed by anonymous memory
// that the kernel may give in huge pages (a capture can be hundreds of MB).
#ifndef TAVIK_COMMON_TEXT_BUFFER_H_
#define TAVIK_COMMON_TEXT_BUFFER_H_

#include <cstddef>
#include <string_view>

class TextBuffer {
 public:
  TextBuffer() = default;
  ~TextBuffer();
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;
  TextBuffer(TextBuffer&& other) noexcept;
  TextBuffer& operator=(TextBuffer&& other) noexcept;

  // Makes room for at least `capacity` bytes, keeping the content. Returns
  // false, with the buffer unchanged, when the memory cannot be had.
  bool reserve(size_t capacity);
  // Replaces the content with `text`; false when out of memory.
  bool assign(std::string_view text);
  // Replaces the content with the first `size` bytes of the regular file
  // open on `fd`, mapped privately: its pages are the system's cache of the
  // file, and a change made here is copied, never written back. False, with
  // the buffer unchanged, when the file cannot be mapped.
  bool mapFile(int fd, size_t size);

  // The content, to be changed: a mapped file's pages become copies of
  // their own as they are written (only then). Memory running out ends the
  // process (failOutOfMemory).
  char* data();
  size_t size() const { return size_; }
  size_t capacity() const { return capacity_; }
  // Sets the content's length; `size` must not exceed the capacity.
  void setSize(size_t size) { size_ = size; }
  std::string_view view() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  // The pages are a file's: the buffer cannot grow in place.
  bool fileBacked_ = false;
  // The pages may be written (a mapped file's are read-only until asked for).
  bool writable_ = true;
};

#endif  // TAVIK_COMMON_TEXT_BUFFER_H_
