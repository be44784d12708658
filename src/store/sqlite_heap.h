// Memory for SQLite in huge pages.
//
// A full table fills hundreds of megabytes of SQLite pages. Taken from the C
// heap they cost a page fault every 4 kB, and page faults are slow on virtual
// machines; this heap hands out blocks of one large region that the kernel
// backs with 2 MB pages where it can.
#ifndef TAVIK_STORE_SQLITE_HEAP_H_
#define TAVIK_STORE_SQLITE_HEAP_H_

// Makes SQLite allocate from this heap, whose blocks come from the C heap
// when the region cannot be reserved; memory that cannot be had ends the run
// (failOutOfMemory). Must run before SQLite's first use; returns false
// (SQLite then keeps its own allocator) when it is too late.
bool installSqliteHeap();

#endif  // TAVIK_STORE_SQLITE_HEAP_H_
