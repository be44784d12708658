// Reading an input capture into lines.
#ifndef TAVIK_INPUT_READER_H_
#define TAVIK_INPUT_READER_H_

#include <string>

#include "common/run_state.h"

// Reads the whole file at `path` into `dest` (passed empty). Returns false,
// leaving `dest` untouched, when the file cannot be opened (a directory
// included); a read error part-way keeps what was read and still returns true.
// Prints nothing; memory running out ends the process (vdFailOutOfMemory).
bool blReadFile(const std::string& path, InputLines* dest);

#endif  // TAVIK_INPUT_READER_H_
