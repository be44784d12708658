#include "common/clock.h"

#include <chrono>

double clockMillis() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

uint64_t elapsedMillis(double startMillis) {
  double endMillis = clockMillis();
  double elapsed = (startMillis < 0 || endMillis < 0) ? 0 : endMillis - startMillis;
  return static_cast<uint64_t>(elapsed);
}
