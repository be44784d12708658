// The real captures of ../shared/captures, for the tests that run on them.
#ifndef TAVIK_TESTS_COMMON_REAL_CAPTURES_H_
#define TAVIK_TESTS_COMMON_REAL_CAPTURES_H_

#include <filesystem>
#include <vector>

// Every capture (".txt") below the captures folder, sorted; none where the
// folder is not there.
std::vector<std::filesystem::path> realCapturePaths();

#endif  // TAVIK_TESTS_COMMON_REAL_CAPTURES_H_
