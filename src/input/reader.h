// Reading an input capture into lines.
#ifndef TAVIK_INPUT_READER_H_
#define TAVIK_INPUT_READER_H_

#include <string>

#include "common/capture.h"
#include "common/file.h"
#include "common/text_buffer.h"

// Reads `file` to its end into `dest` (passed empty) and returns true; then
// reads its text as decodeText says. Returns false, leaving `error` empty
// and `dest` untouched, when the file is not open; returns false with the
// system's reason in `error` when a read fails part-way, so that a partial
// file is never taken for the whole. Prints nothing; memory running out ends
// the process (failOutOfMemory).
bool blReadFile(const ReadOnlyFile& file, InputLines* dest, std::string* error);

// Makes the bytes of a whole file the text that InputLines reads: UTF-16 with
// a byte-order mark becomes UTF-8; a UTF-8 byte-order mark at the start is
// dropped; a file that holds carriage returns but no line feed has old-style
// line ends, each carriage return becoming a line feed (a file with line feeds
// keeps its carriage returns); and when nine in ten of the first 200 lines
// that hold anything start with a terminal logger's time stamp ("[2026-12-01
// 10:00:01] ", "2026-12-01 10:00:01.123 ", "Dec  1 10:00:01: "), every line's
// stamp is taken out.
void decodeText(TextBuffer* text);

// True for bytes that are no text capture: a NUL byte, or one byte in twenty
// a control character that no terminal text holds, in the first 64 kB.
bool looksBinary(std::string_view text);

#endif  // TAVIK_INPUT_READER_H_
