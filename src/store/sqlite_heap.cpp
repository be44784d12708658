#include "store/sqlite_heap.h"

#include <sqlite3.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/output.h"

namespace {

// Blocks are multiples of this, a header included.
constexpr size_t kGrain = 64;
// Larger blocks come from the C heap.
constexpr size_t kLargest = 64 * 1024;
constexpr size_t kClasses = kLargest / kGrain + 1;
// Address space set aside: pages are only given as they are touched.
constexpr size_t kRegion = size_t{64} << 30;
// Each block begins with its size, so that frees and size queries need no
// lookup; 16 bytes keep the payload aligned for any type.
constexpr size_t kHeader = 16;
// Marks a block of the C heap in its header.
constexpr uint64_t kFromCHeap = UINT64_MAX;

struct Heap {
  std::mutex lock;
  char* next = nullptr;
  char* end = nullptr;
  std::array<void*, kClasses> freeLists{};
};

Heap heap;

size_t sizeClass(int bytes) {
  return (static_cast<size_t>(bytes) + kHeader + kGrain - 1) / kGrain;
}

// A block of the C heap; memory that cannot be had ends the run.
void* cHeapMalloc(int bytes) {
  auto* block = static_cast<char*>(std::malloc(static_cast<size_t>(bytes) + kHeader));
  if (block == nullptr) failOutOfMemory();
  uint64_t marks[2] = {kFromCHeap, static_cast<uint64_t>(bytes)};
  std::memcpy(block, marks, sizeof marks);
  return block + kHeader;
}

void* heapMalloc(int bytes) {
  if (bytes <= 0) bytes = 1;
  size_t cls = sizeClass(bytes);
  if (cls >= kClasses) return cHeapMalloc(bytes);
  char* block = nullptr;
  {
    std::lock_guard<std::mutex> guard(heap.lock);
    if (heap.freeLists[cls] != nullptr) {
      block = static_cast<char*>(heap.freeLists[cls]);
      std::memcpy(&heap.freeLists[cls], block + kHeader, sizeof(void*));
    } else if (heap.next + cls * kGrain <= heap.end) {
      block = heap.next;
      heap.next += cls * kGrain;
    }
  }
  // Without a region, or with the region used up, from the C heap.
  if (block == nullptr) return cHeapMalloc(bytes);
  uint64_t marks[2] = {cls, 0};
  std::memcpy(block, marks, sizeof marks);
  return block + kHeader;
}

// The class of a block, or kFromCHeap with its size in `bytes`.
uint64_t blockClass(void* payload, uint64_t* bytes) {
  uint64_t marks[2];
  std::memcpy(marks, static_cast<char*>(payload) - kHeader, sizeof marks);
  *bytes = marks[0] == kFromCHeap ? marks[1] : marks[0] * kGrain - kHeader;
  return marks[0];
}

void heapFree(void* payload) {
  if (payload == nullptr) return;
  uint64_t bytes = 0;
  uint64_t cls = blockClass(payload, &bytes);
  char* block = static_cast<char*>(payload) - kHeader;
  if (cls == kFromCHeap) {
    std::free(block);
    return;
  }
  std::lock_guard<std::mutex> guard(heap.lock);
  std::memcpy(payload, &heap.freeLists[cls], sizeof(void*));
  heap.freeLists[cls] = block;
}

int heapSize(void* payload) {
  uint64_t bytes = 0;
  blockClass(payload, &bytes);
  return static_cast<int>(bytes);
}

void* heapRealloc(void* payload, int bytes) {
  if (heapSize(payload) >= bytes) return payload;
  void* bigger = heapMalloc(bytes);
  std::memcpy(bigger, payload, static_cast<size_t>(heapSize(payload)));
  heapFree(payload);
  return bigger;
}

int heapRoundup(int bytes) {
  size_t cls = sizeClass(bytes);
  return cls >= kClasses ? bytes : static_cast<int>(cls * kGrain - kHeader);
}

int heapInit(void*) {
  return SQLITE_OK;
}

void heapShutdown(void*) {}

}  // namespace

bool installSqliteHeap() {
  // Where the address space is limited, the region may not be had: every
  // block then comes from the C heap, still under the one memory policy.
  void* region = mmap(nullptr, kRegion, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (region != MAP_FAILED) {
    madvise(region, kRegion, MADV_HUGEPAGE);
    heap.next = static_cast<char*>(region);
    heap.end = heap.next + kRegion;
  }
  static const sqlite3_mem_methods methods = {heapMalloc,  heapFree, heapRealloc,  heapSize,
                                              heapRoundup, heapInit, heapShutdown, nullptr};
  if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK) return true;
  if (region != MAP_FAILED) munmap(region, kRegion);
  heap.next = heap.end = nullptr;
  return false;
}
