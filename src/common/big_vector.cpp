#include "common/big_vector.h"

#include <sys/mman.h>

#include "common/output.h"

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// Blocks from this size on are mapped apart; smaller ones would waste most
// of a huge page.
constexpr size_t kMappedFrom = size_t{1} << 20;

}  // namespace

size_t wholeHugePages(size_t bytes) {
  return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

void* pvBigAllocate(size_t bytes) {
  if (bytes < kMappedFrom) return ::operator new(bytes);
  void* block = mmap(nullptr, wholeHugePages(bytes), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) failOutOfMemory();
  madvise(block, wholeHugePages(bytes), MADV_HUGEPAGE);
  return block;
}

void bigFree(void* block, size_t bytes) {
  if (bytes < kMappedFrom) {
    ::operator delete(block);
  } else {
    munmap(block, wholeHugePages(bytes));
  }
}
