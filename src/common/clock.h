// The run's clock: real time on a monotonic clock.
#ifndef TAVIK_COMMON_CLOCK_H_
#define TAVIK_COMMON_CLOCK_H_

#include <cstdint>

// Milliseconds of real time on a monotonic clock.
double clockMillis();

// Whole milliseconds from `startMillis` to now; 0 when either reading is
// negative (no clock).
uint64_t elapsedMillis(double startMillis);

#endif  // TAVIK_COMMON_CLOCK_H_
