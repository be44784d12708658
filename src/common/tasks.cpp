#include "common/tasks.h"

#include <system_error>
#include <thread>
#include <vector>

void runTasks(size_t count, const std::function<void(size_t)>& task) {
  std::vector<std::thread> threads;
  std::vector<size_t> unstarted;
  for (size_t k = 1; k < count; ++k) {
    try {
      threads.emplace_back([&task, k] { task(k); });
    } catch (const std::system_error&) {
      unstarted.push_back(k);
    }
  }
  if (count > 0) task(0);
  for (size_t k : unstarted) task(k);
  for (std::thread& thread : threads) thread.join();
}

unsigned hardwareThreads() {
  unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? hardware : 1;
}
