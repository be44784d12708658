#include "input/entry_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "common/ipv6.h"
#include "common/regex.h"

// An IPv4 or IPv6 address as a next hop prints it.
// Every repeat is bounded by the longest text of an address (45 characters,
// a group at most 15), so that a long run of hex letters is passed in linear
// time.
// "::", the unspecified address, is one too.
const std::string kHopAddress =
    R"(((?:\d{1,3}\.){3}\d{1,3}|(?=[0-9A-Fa-f:.]{0,44}[0-9A-Fa-f])[0-9A-Fa-f]{0,4})"
    R"((?::[0-9A-Fa-f.]{0,15}){2,8}|::(?![0-9A-Fa-f:.])))";

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// A field of a next-hop line that names an interface: a word that begins
// with a letter, is no age, and no flag word.
bool isInterface(std::string_view field) {
  field = trim(field);
  // ASA names some interfaces with a leading underscore ("_internal_loopback").
  if (field.empty() || (!std::isalpha(static_cast<unsigned char>(field[0])) && field[0] != '_')) {
    return false;
  }
  if (field.find(' ') != std::string_view::npos) return false;
  static constexpr std::string_view kFlags[] = {"onlink",    "inactive", "recursive",   "directly",
                                                "connected", "never",    "unreachable", "via"};
  return std::find(std::begin(kFlags), std::end(kFlags), field) == std::end(kFlags);
}

// True when the words of `text` after its first say how the next hop is
// reached, not where ("eth1 onlink", "eth1 inactive", ASA's "outside
// tunneled").
bool onlyNextHopFlags(std::string_view text) {
  for (size_t at = skipBlanks(text, wordEnd(text, 0)); at < text.size();) {
    size_t end = wordEnd(text, at);
    std::string_view word = text.substr(at, end - at);
    if (word != "onlink" && word != "inactive" && word != "tunneled") return false;
    at = skipBlanks(text, end);
  }
  return true;
}

}  // namespace

// A number as devices print them: digits without a sign. A signed text is
// none, so no printed value can stand for "not printed".
std::optional<int64_t> number(std::string_view text) {
  if (text.empty() || text[0] == '-') return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The offset of the first character from `at` on that is not a blank, or
// the text's size. Plain loops: these run on every line of a table.
size_t skipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && isBlank(text[at])) ++at;
  return at;
}

// The offset of the first blank from `at` on, or the text's size.
size_t wordEnd(std::string_view text, size_t at) {
  while (at < text.size() && !isBlank(text[at])) ++at;
  return at;
}

// Where the last word of `text`, which holds one, begins.
size_t lastWordAt(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  while (end > 0 && !isBlank(text[end - 1])) --end;
  return end;
}

std::string_view trim(std::string_view text) {
  size_t begin = skipBlanks(text, 0);
  size_t end = text.size();
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool startsWithDigit(std::string_view text) {
  return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
}

bool holdsAddress(std::string_view text) {
  return startsWithDigit(text) || text.find(':') != std::string_view::npos;
}

// The first interface among the comma-separated `fields`, its first word.
std::string firstInterface(std::string_view fields) {
  while (!fields.empty()) {
    size_t comma = fields.find(',');
    std::string_view field = trim(fields.substr(0, comma));
    std::string_view word = field.substr(0, wordEnd(field, 0));
    if (isInterface(word) &&
        (onlyNextHopFlags(field) || field.find('(') != std::string_view::npos)) {
      // Without the VRF some devices add ("Vlan100%default").
      return std::string(word.substr(0, word.find('%')));
    }
    if (comma == std::string_view::npos) break;
    fields.remove_prefix(comma + 1);
  }
  return {};
}

namespace {

// True when a run of two blanks, or a tab, that ends a field begins at `at`.
bool endsField(std::string_view text, size_t at) {
  return text[at] == '\t' || (text[at] == ' ' && at + 1 < text.size() && text[at + 1] == ' ');
}

// Where the field that goes on at `at` in `text` ends.
size_t fieldEnd(std::string_view text, size_t at) {
  while (at < text.size() && !endsField(text, at)) ++at;
  return at;
}

}  // namespace

// Read by hand, every character once or twice: a regular expression of
// words before a colon backtracks over a long line of words without one.
std::vector<Field> fieldsOf(std::string_view line) {
  std::vector<Field> fields;
  size_t at = 0;
  for (size_t colon; (colon = line.find(':', at)) != std::string_view::npos;) {
    // The name: the words before the colon, back to the run that ends the
    // field before it.
    std::string_view before = trim(line.substr(at, colon - at));
    size_t begin = before.size();
    while (begin > 0 && !endsField(before, begin - 1)) --begin;
    std::string_view name = trim(before.substr(begin));
    // The value: its words, as far as such a run.
    size_t valueBegin = skipBlanks(line, colon + 1);
    size_t valueEnd = fieldEnd(line, valueBegin);
    std::string_view value = line.substr(valueBegin, valueEnd - valueBegin);
    bool named = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
    if (named && !value.empty()) fields.emplace_back(name, value);
    at = std::max(valueEnd, colon + 1);
  }
  return fields;
}

std::vector<Match> activeMatches(const Block& block, const Regex& row,
                                 bool (*active)(const Match& match)) {
  std::vector<Match> matches;
  std::optional<Match> first;
  Match m;
  for (std::string_view line : block) {
    if (!finds(row, line, &m)) continue;
    if (!first) first = m;
    if (active(m)) matches.push_back(m);
  }
  if (matches.empty() && first) matches.push_back(*first);
  return matches;
}

// An address as printed, without the VRF decorations some devices add
// ("10.1.1.1%default", "10.1.1.1 (AMB)").
// IPv6 addresses are written in their canonical form.
std::string plainAddress(std::string_view address) {
  std::string_view plain = address.substr(0, address.find('%'));
  std::string canonical;
  bool ipv6 = plain.find(':') != std::string_view::npos && canonicalIpv6(plain, &canonical);
  return ipv6 ? canonical : std::string(plain);
}

// Where `line` prints the network `network` (the text of a route before its
// length): an IPv4 network as it stands; an IPv6 one in any of the forms
// that give its canonical text, possibly glued to a status letter
// ("*>e122:122::1/128"). npos when the line does not print it.
size_t printedNetworkAt(std::string_view line, std::string_view network) {
  if (network.find(':') == std::string_view::npos) return line.find(network);
  static const Regex printed(R"([0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{0,44}(?=/\d))");
  Match m;
  std::string canonical;
  for (size_t from = 0; from < line.size() && finds(printed, line.substr(from), &m);) {
    size_t at = from + m.start(0);
    std::string_view text = m.group(0);
    for (size_t skip = 0; skip < 2 && skip < text.size(); ++skip) {
      if (canonicalIpv6(text.substr(skip), &canonical) && canonical == network) return at + skip;
    }
    from = at + text.size() + 1;
  }
  return std::string_view::npos;
}
