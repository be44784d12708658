// What a terminal would show of one captured line.
//
// Session logs keep the bytes a device sent to the terminal: a pager prompt
// erased with backspaces and blanks or with a carriage return, colour and
// erase sequences. Rendering replays them the way a terminal does.
#ifndef TAVIK_INPUT_RENDER_H_
#define TAVIK_INPUT_RENDER_H_

#include <string>
#include <string_view>

// Stores in `out` what a terminal shows of `line`: a backspace moves one
// column left, a carriage return moves to column 0 and later text overwrites,
// ANSI escape sequences (CSI and OSC) are dropped, except that "erase in line"
// clears from the cursor to the end; then a pager prompt left at the start of
// the line is dropped with the blanks after it, and when anything changed,
// trailing blanks are dropped too. Returns true when `out` differs from `line`.
// Time and memory are linear in the length of `line`.
bool renderLine(std::string_view line, std::string* out);

// True when a line may show otherwise than it stands: its first character
// after blanks, `first` ('\0' for none), may open a pager prompt, or it
// holds a backspace, a carriage return or an escape (`controls`).
// renderLine changes no other line.
bool mayRender(char first, bool controls);

#endif  // TAVIK_INPUT_RENDER_H_
