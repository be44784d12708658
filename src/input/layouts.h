// The route-line layouts that real devices print beyond the nine patterns:
// one row a layout, each saying which tag it gives a capture it identifies,
// which family of layouts it belongs to, how its route is read, and which
// reader reads the entry it begins into the route's record.
//
// A capture's tag selects a family; every line that the tag's own rule reads
// no route from is tried against the rows of that family, in table order.
#ifndef TAVIK_INPUT_LAYOUTS_H_
#define TAVIK_INPUT_LAYOUTS_H_

#include <span>
#include <string_view>

#include "common/char_set.h"
#include "common/regex.h"
#include "common/route_start.h"
#include "input/entry_reader.h"
#include "input/line_traits.h"

// How a route is made of a row's network (group 2) and length (group 3,
// with its slash) when the length is not printed.
enum class UnprintedLength {
  kPrinted,    // the pattern requires the length
  kSubnetted,  // the last "is subnetted" header's length; else 0.0.0.0 is /0,
               // any other network takes its classful length
  kClassful,   // 0.0.0.0 is /0, any other network its classful length; a line
               // whose address is followed by a number is a further path
  kMaskBelow,  // the next line gives the mask (linkDataMask); any other line
               // after the network gives no route
  kHost,       // an address is a host route (/32, /128); "default" (or
               // "Default") is the default route, IPv6 where the line's next
               // hop is; the line need hold no dot nor slash
  kApart,      // the length stands apart from the network, its digits alone
               // in group 3 ("PrefixLength : 64"); the line need hold no
               // slash
};

struct Layout {
  // Lines a device prints that the row reads, one a line ("\n" apart).
  const char* examples;
  // Tag given to a capture whose first identified line matches; nullptr for
  // a row that only extracts.
  const char* tag;
  Family family;
  // Reads the entry that a line of this layout begins into its record.
  EntryReader read;
  // The characters that a line of this layout can begin with after its
  // blanks: a line that begins otherwise is not tried against the pattern.
  CharSet firstChars;
  // Anchored at the start of the line. Group 1: the status or code field
  // (possibly empty), group 2: the network, group 3: the length, or group 4
  // its dotted mask.
  Regex pattern;
  UnprintedLength unprintedLength;
  // Consecutive lines of one prefix are paths of one entry ("*" lines beside
  // the ">" best one): only a second best line starts a new entry.
  bool repeatsPrefix;
  // The status field must hold a status mark, or end in a letter glued to the
  // network ("  l10.1.0.0/16"), and must hold no word.
  bool checkStatusField;
  // The row reads IPv6 prefixes: a line without a colon and a slash is none.
  bool ipv6;
  // The row begins a prefix's detail ("Routing entry for ..."): details of
  // one prefix one after another are one route (FRRouting prints one for
  // each of the prefix's routes).
  bool detail = false;
  // The characters that a line of this layout can end with before its
  // trailing blanks; nullptr for any. A line that ends otherwise is not
  // tried against the pattern.
  const char* lastChars = nullptr;
};

// Every layout, in the order in which they are tried.
std::span<const Layout> layouts();

// True when `layout` may read a line that holds neither a dot nor a slash.
bool readsBareLines(const Layout& layout);

// True when `line`, of `traits`, is a line of `layout`: it may begin so and
// hold such a prefix, its pattern matches (groups stored in `match`) and,
// where the row asks, its status field is one.
bool matchesLayout(const Layout& layout, std::string_view line, const LineTraits& traits,
                   Match* match);

// The family of the layouts that carry `tag`; kNone for a tag without rows.
Family familyOf(std::string_view tag);

// The reader of an entry of `family` that no row began (one that the nine
// patterns read, an IPv4 route), whose first line is `line`: the family's
// first row's reader or, where one of its IPv4 rows that name another
// reader reads the line, that row's. Nullptr for a family without rows.
EntryReader readerOf(Family family, std::string_view line);

// The command of the echo of a "show" command after a prompt ("show ipv6
// route" of "R1#show ipv6 route", "sh ip ro" of "R1# sh ip ro", "show ip
// route" of "R1(config)#do show ip route" or "vyos# run show ip route"), or of
// a "display" command after an enclosed prompt ("display ip routing-table" of
// "<HUAWEI>display ip routing-table", "[~HUAWEI]dis ip routing-table"), in
// any letter case, without the blanks around it; empty for any other line.
std::string_view echoedCommand(std::string_view line);

// True when the echoed `command` shows a forwarding table or counts, not
// routes ("show ip cef", "display ipv6 fib", "show route forwarding-table",
// "show ip route summary", "sh ip ro sum", "display ip routing-table
// statistics"): its lines give no route by the layouts.
bool showsForwardingOrCounts(std::string_view command);

// Matches the mask line below an OSPF stub link's network ("(Link Data)
// Network Mask: 255.255.255.0"), in any letter case; group 1 is the mask.
const Regex& linkDataMask();

// Matches an IOS subnetted header at any indentation; group 1 is the length
// with its slash, or group 2 the dotted mask of an old IOS header
// ("161.44.0.0 255.255.255.0 is subnetted").
const Regex& subnettedHeader();

#endif  // TAVIK_INPUT_LAYOUTS_H_
