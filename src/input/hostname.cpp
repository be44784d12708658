#include "input/hostname.h"

#include "common/regex.h"
#include "input/render.h"

const std::string kHostNotFound = "not found ";

namespace {

constexpr size_t kPromptLines = 5;

// ^\W*((\w|-|\(|\))+)#
// Written so that PCRE2 searches it in linear time with the same group 1: the
// host either follows all leading non-word characters, or, when that fails,
// is the last '-', '(' or ')' that stands right before a '#' among them.
const Regex rxHostPrompt(R"(^(?|\W*+([\w\-()]++)#|\W*([-()])#))");
// ^\W*\w+@((\w|-|\(|\))+)(>|#), the host run written as one class.
const Regex rxUserHostPrompt(R"(^\W*\w+@([\w\-()]+)(>|#))");

bool findPrompt(std::string_view line, Match* m) {
  return finds(rxHostPrompt, line, m) || finds(rxUserHostPrompt, line, m);
}

}  // namespace

bool blGetHostname(const InputLines& lines, std::string* hostname) {
  Match m;
  std::string rendered;
  LineCursor cursor(lines);
  std::string_view line;
  for (size_t i = 0; i < kPromptLines && cursor.next(&line); ++i) {
    // A coloured prompt gives its host once rendered as a terminal shows it.
    if (findPrompt(line, &m) || (renderLine(line, &rendered) && findPrompt(rendered, &m))) {
      *hostname = m.group(1);
      return true;
    }
  }
  *hostname = kHostNotFound;
  return false;
}
