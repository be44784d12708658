// Work shared among threads, with the calling thread taking part.
#ifndef TAVIK_COMMON_TASKS_H_
#define TAVIK_COMMON_TASKS_H_

#include <cstddef>
#include <functional>

// Runs task(0) .. task(count - 1): task 0 on this thread, each other one on a
// thread of its own; a task whose thread cannot be had runs on this thread
// after task 0. Returns when every task has run.
void runTasks(size_t count, const std::function<void(size_t)>& task);

// How many threads a machine's work may use: its hardware threads, at least
// one.
unsigned hardwareThreads();

#endif  // TAVIK_COMMON_TASKS_H_
