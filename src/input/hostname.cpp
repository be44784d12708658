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

// The prompts of other vendors, looked for where none of the two above
// stands in the first lines; group 1 is the host.
bool findVendorPrompt(std::string_view line, Match* m) {
  static const Regex prompts[] = {
      // <HUAWEI>   [~HUAWEI]   [HUAWEI-GigabitEthernet0/0/1]   (Huawei VRP, Comware)
      Regex(R"(^[ \t]*<([A-Za-z][\w.-]*)>)"),
      Regex(R"(^[ \t]*\[[~*]?([A-Za-z][\w.]*)(?:-[\w/.:-]+)?\])"),
      // A:router#   A:admin@router#   *A:router>config#   (Nokia SR OS)
      Regex(R"(^[ \t]*\*?[AB]:(?:\w+@)?([\w.-]+)[#>$])"),
      // [admin@MikroTik] >
      Regex(R"(^[ \t]*\[[\w.-]+@([\w.-]+)\][ \t]*>)"),
      // user@host:~$   root@host:/etc#   (a Linux shell)
      Regex(R"(^[ \t]*[\w.-]+@([\w.-]+):[^ \t$#]*[$#])"),
      // gw-1:0>   [Expert@gw-1:0]#   (Check Point Gaia)
      Regex(R"(^[ \t]*([A-Za-z][\w.-]*):\d+>)"),
      Regex(R"(^[ \t]*\[Expert@([\w.-]+):\d+\]#)"),
      // ns5gt->   ns5gt(M)->   (ScreenOS)
      Regex(R"(^[ \t]*([A-Za-z][\w.-]*)(?:\([\w-]+\))?->)"),
      // X460-24t.1 #   * X460-24t.12 #   (EXOS: the host, then the command's number)
      Regex(R"(^[ \t]*(?:\*[ \t]*)?([A-Za-z][\w-]*(?:\.[A-Za-z][\w-]*)*)\.\d+ [#>])"),
      // FortiGate #   FGT-1 (vdom) #
      Regex(R"(^([A-Za-z][\w.-]*)(?:[ \t]\([\w-]+\))?[ \t]#)"
            R"((?:[ \t]*$|[ \t]+(?:get|show|diag(?:nose)?|exec(?:ute)?|config)[ \t]))"),
  };
  for (const Regex& prompt : prompts) {
    if (finds(prompt, line, m)) return true;
  }
  return false;
}

// Stores the host of the first of the first lines of `lines` that `find`
// finds a prompt in, as it stands or else as a terminal shows it.
template <typename Find>
bool firstPrompt(const InputLines& lines, Find find, std::string* hostname) {
  Match m;
  std::string rendered;
  LineCursor cursor(lines);
  std::string_view line;
  for (size_t i = 0; i < kPromptLines && cursor.next(&line); ++i) {
    // A coloured prompt gives its host once rendered as a terminal shows it.
    if (find(line, &m) || (renderLine(line, &rendered) && find(rendered, &m))) {
      *hostname = m.group(1);
      return true;
    }
  }
  return false;
}

}  // namespace

bool blGetHostname(const InputLines& lines, std::string* hostname) {
  if (firstPrompt(lines, findPrompt, hostname) || firstPrompt(lines, findVendorPrompt, hostname)) {
    return true;
  }
  *hostname = kHostNotFound;
  return false;
}
