#include "input/render.h"

#include "common/regex.h"

namespace {

constexpr char kEscape = '\x1b';
constexpr char kBell = '\x07';

// " --More-- ", "-- More --", "---(more)---", "---(more 42%)---",
// "<--- More --->", and the blanks that follow any of them.
const Regex rxPagerPrompt(
    R"(^[ \t]*+(?:-{2,3}\(?[ ]?more(?: \d{1,3}%)?[ ]?\)?-{2,3}|<-+ ?more ?-+>)[ \t]*+)", true);

// Index just past the escape sequence that starts at `i` (an ESC byte).
// An unterminated sequence runs to the end of the line.
size_t nextAfterEscape(std::string_view line, size_t i, bool* eraseToEnd) {
  *eraseToEnd = false;
  size_t n = line.size();
  if (i + 1 >= n) return n;
  char kind = line[i + 1];
  if (kind == '[') {
    // CSI: parameter and intermediate bytes, then one final byte.
    size_t j = i + 2;
    while (j < n && (line[j] < 0x40 || line[j] > 0x7e)) ++j;
    if (j == n) return n;
    // "ESC [ K" and "ESC [ 0 K" clear to the end of the line.
    std::string_view params = line.substr(i + 2, j - i - 2);
    *eraseToEnd = line[j] == 'K' && (params.empty() || params == "0");
    return j + 1;
  }
  if (kind == ']') {
    // OSC: ends at a bell or at ESC '\'.
    for (size_t j = i + 2; j < n; ++j) {
      if (line[j] == kBell) return j + 1;
      if (line[j] == kEscape && j + 1 < n && line[j + 1] == '\\') return j + 2;
    }
    return n;
  }
  return i + 2;
}

}  // namespace

bool renderLine(std::string_view line, std::string* out) {
  size_t first = line.find_first_not_of(" \t");
  bool controls = line.find_first_of("\x1b\r\b") != std::string_view::npos;
  if (!mayRender(first == std::string_view::npos ? '\0' : line[first], controls)) return false;
  out->clear();
  size_t cursor = 0;
  bool changed = false;
  for (size_t i = 0; i < line.size();) {
    char c = line[i];
    if (c == '\b' || c == '\r' || c == kEscape) {
      changed = true;
      if (c == '\b') {
        if (cursor > 0) --cursor;
        ++i;
      } else if (c == '\r') {
        cursor = 0;
        ++i;
      } else {
        bool eraseToEnd = false;
        i = nextAfterEscape(line, i, &eraseToEnd);
        if (eraseToEnd) out->resize(cursor);
      }
      continue;
    }
    if (cursor < out->size()) {
      (*out)[cursor] = c;
    } else {
      out->push_back(c);
    }
    ++cursor;
    ++i;
  }
  Match m;
  if (finds(rxPagerPrompt, *out, &m)) {
    out->erase(0, m.end(0));
    changed = true;
  }
  if (changed) {
    size_t keep = out->find_last_not_of(" \t");
    out->resize(keep == std::string::npos ? 0 : keep + 1);
  }
  return changed && *out != line;
}

bool mayRender(char first, bool controls) {
  return first == '-' || first == '<' || controls;
}
