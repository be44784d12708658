// Reading the fields of a route entry's lines: numbers, words, next-hop
// addresses and interfaces, and where a line prints a network.
#ifndef TAVIK_INPUT_ENTRY_TEXT_H_
#define TAVIK_INPUT_ENTRY_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/regex.h"

// The pattern of an IPv4 or IPv6 address as a next hop prints it (one
// group): every repeat bounded by the longest text of an address, so that a
// long run of hex letters is passed in linear time; "::" is one too.
extern const std::string kHopAddress;

// The lines of one entry: its first line and those that continue it.
using Block = std::vector<std::string_view>;

// A number as devices print them: digits without a sign; none for any other
// text, so that no printed value can stand for "not printed".
std::optional<int64_t> number(std::string_view text);

// The offset of the first character from `at` on that is not a blank, or
// the text's size.
size_t skipBlanks(std::string_view text, size_t at);

// The offset of the first blank from `at` on, or the text's size.
size_t wordEnd(std::string_view text, size_t at);

// Where the last word of `text`, which holds one, begins.
size_t lastWordAt(std::string_view text);

// `text` without the blanks around it.
std::string_view trim(std::string_view text);

bool startsWithDigit(std::string_view text);

// True when `text`, a field that holds an address or a name, holds an
// address: it begins with a digit or holds a colon.
bool holdsAddress(std::string_view text);

// The first interface among the comma-separated `fields`, its first word,
// without the VRF some devices add ("Vlan100%default"); empty for none.
std::string firstInterface(std::string_view fields);

// An address as printed, without the VRF decorations some devices add
// ("10.1.1.1%default"); IPv6 addresses in their canonical form.
std::string plainAddress(std::string_view address);

// The matches of `row` on the lines of an entry that a table prints one a
// path, its prefix on each, that its record is read from: those that
// `active` says are active, or else the first; none where `row` matches no
// line.
std::vector<Match> activeMatches(const Block& block, const Regex& row,
                                 bool (*active)(const Match& match));

// The "Name : value" fields of a line of a key/value listing, one or two a
// line ("NextHop : ::1      Preference : 0"): a value is its words as far as
// a run of two blanks.
using Field = std::pair<std::string_view, std::string_view>;
std::vector<Field> fieldsOf(std::string_view line);

// Where `line` prints the network `network` (the text of a route before its
// length): an IPv4 network as it stands; an IPv6 one in any of the forms
// that give its canonical text, possibly glued to a status letter. npos when
// the line does not print it.
size_t printedNetworkAt(std::string_view line, std::string_view network);

#endif  // TAVIK_INPUT_ENTRY_TEXT_H_
