// Reading an input capture into lines.
#ifndef TAVIK_INPUT_READER_H_
#define TAVIK_INPUT_READER_H_

#include <string>

#include "common/run_state.h"

// Reads the whole file at `path` ("-" is standard input) into `dest` (passed
// empty) and returns true. Returns false, leaving `error` empty and `dest`
// untouched, when the file cannot be opened (a directory included); returns
// false with the system's reason in `error` when a read fails part-way, so
// that a partial file is never taken for the whole. Prints nothing; memory
// running out ends the process (vdFailOutOfMemory).
bool blReadFile(const std::string& path, InputLines* dest, std::string* error);

#endif  // TAVIK_INPUT_READER_H_
