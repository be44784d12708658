// Vectors for arrays that may grow to many megabytes. Their large blocks come
// from anonymous mappings that the kernel may back with huge pages: a first
// touch of each small page costs a fault, and on virtual machines a fault
// costs microseconds, so a table of a million routes in small pages spends
// more time faulting than working.
#ifndef TAVIK_COMMON_BIG_VECTOR_H_
#define TAVIK_COMMON_BIG_VECTOR_H_

#include <cstddef>
#include <new>
#include <vector>

// `bytes` rounded up to whole huge pages (2 MiB).
size_t wholeHugePages(size_t bytes);

// Returns a block of at least `bytes` bytes: small ones from the C++ heap,
// large ones mapped apart in whole huge pages. Memory that cannot be had
// ends the run (failOutOfMemory).
void* pvBigAllocate(size_t bytes);

// Releases a block of pvBigAllocate(`bytes`).
void bigFree(void* block, size_t bytes);

template <typename T>
struct BigAllocator {
  using value_type = T;

  BigAllocator() = default;
  template <typename U>
  BigAllocator(const BigAllocator<U>&) {}

  T* allocate(size_t n) { return static_cast<T*>(pvBigAllocate(n * sizeof(T))); }
  void deallocate(T* block, size_t n) { bigFree(block, n * sizeof(T)); }

  template <typename U>
  bool operator==(const BigAllocator<U>&) const {
    return true;
  }
};

template <typename T>
using BigVector = std::vector<T, BigAllocator<T>>;

#endif  // TAVIK_COMMON_BIG_VECTOR_H_
