// Cutting a capture's text into pieces of whole lines that threads read side
// by side.
#ifndef TAVIK_INPUT_TEXT_PIECES_H_
#define TAVIK_INPUT_TEXT_PIECES_H_

#include <cstddef>
#include <string_view>
#include <vector>

// How a text may be cut.
struct PieceSplit {
  // At most this many pieces.
  unsigned pieces = 1;
  // No piece is cut shorter than this many bytes.
  size_t minimumBytes = size_t{1} << 20;
  // A piece that does not begin the text is read after this many lines
  // before it, which tell the state that its first line is read in.
  size_t leadLines = 200;
};

// `text` cut into at most `split.pieces` pieces of about equal length and of
// split.minimumBytes at least, in order; every piece but the last ends right
// after a line feed. A text too short to cut is one piece.
std::vector<std::string_view> cutAtLines(std::string_view text, const PieceSplit& split);

// The last `count` lines of `text` before `piece`, a piece of it that begins
// a line: fewer where the text has fewer.
std::string_view linesBefore(std::string_view text, std::string_view piece, size_t count);

#endif  // TAVIK_INPUT_TEXT_PIECES_H_
