#include "input/text_pieces.h"

#include <algorithm>
#include <cstring>

std::vector<std::string_view> cutAtLines(std::string_view text, const PieceSplit& split) {
  size_t wanted =
      std::min<size_t>(split.pieces, text.size() / std::max<size_t>(split.minimumBytes, 1));
  std::vector<std::string_view> pieces;
  size_t begin = 0;
  for (size_t k = 1; k < wanted; ++k) {
    // The piece ends after the first line feed at or past its share.
    size_t target = std::max(begin, text.size() / wanted * k);
    if (target >= text.size()) break;
    const void* found = std::memchr(text.data() + target, '\n', text.size() - target);
    if (found == nullptr) break;
    size_t end = static_cast<size_t>(static_cast<const char*>(found) - text.data()) + 1;
    if (end == text.size()) break;
    pieces.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

std::string_view linesBefore(std::string_view text, std::string_view piece, size_t count) {
  size_t end = static_cast<size_t>(piece.data() - text.data());
  size_t begin = end;
  // `begin` follows a line feed, or is the text's start.
  for (size_t lines = 0; lines < count && begin > 0; ++lines) {
    const void* found = begin >= 2 ? memrchr(text.data(), '\n', begin - 1) : nullptr;
    begin = found == nullptr
                ? 0
                : static_cast<size_t>(static_cast<const char*>(found) - text.data()) + 1;
  }
  return text.substr(begin, end - begin);
}
