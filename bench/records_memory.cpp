// Peak memory of two captures held whole with the records of all their
// routes, as a comparison of records holds them: reads, identifies and
// extracts both, reads their records, and prints the route counts, the
// seconds taken and the process's peak resident memory.
//
//   records_memory FILE1 FILE2
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "common/capture.h"
#include "common/file.h"
#include "input/extract.h"
#include "input/identify.h"
#include "input/reader.h"
#include "input/records.h"

namespace {

bool readWhole(const char* path, Capture* capture) {
  std::string error;
  if (!blReadFile(ReadOnlyFile(path), &capture->lines, &error) ||
      !vdIDsource(capture->lines, &capture->format) ||
      !vdExtractRoutes(capture->lines, capture->format, RouteFilter{}, &capture->routes,
                       &capture->starts)) {
    return false;
  }
  capture->records = readRecords(capture->lines, capture->format, capture->routes, capture->starts);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE1 FILE2\n", argv[0]);
    return 2;
  }
  auto start = std::chrono::steady_clock::now();
  Capture first;
  Capture second;
  if (!readWhole(argv[1], &first) || !readWhole(argv[2], &second)) return 1;
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("routes %zu %zu records %zu %zu seconds %.2f peak_mb %ld\n", first.routes.size(),
              second.routes.size(), first.records.size(), second.records.size(), seconds,
              usage.ru_maxrss / 1024);
  return 0;
}
