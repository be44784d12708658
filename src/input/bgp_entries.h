// BGP tables: the columns their headers give, and the paths of an entry
// read by them, its detail, and Junos's receive- and advertising-protocol
// tables.
#ifndef TAVIK_INPUT_BGP_ENTRIES_H_
#define TAVIK_INPUT_BGP_ENTRIES_H_

#include <cstddef>
#include <string_view>

#include "common/route_record.h"
#include "input/entry_reader.h"
#include "input/entry_text.h"

// Where a BGP table's header puts its columns: each a span of columns, the
// path from its start on; all zero when no header was seen.
struct BgpColumns {
  struct Span {
    size_t begin = 0;
    size_t end = 0;
  };
  size_t nextHop = 0;
  Span metric;
  Span localPref;
  Span weight;
  // A column that no record keeps (Arista's AIGP): a number under it is
  // passed.
  Span passed;
  size_t path = 0;
  // IOS, NX-OS and FRRouting ("LocPrf") align numbers on the right of their
  // header; Arista and Junos on its left, and not always exactly.
  bool rightAligned = false;
  // Junos prints its fields at fixed places from the next hop's start (MED
  // 21, local preference 29, AS path 40 characters on), however its header
  // stands above them.
  bool fromNextHop = false;
  // The header and its lines have every run of blanks made one blank (a
  // paste): the numbers are read in their order, not by their columns.
  bool collapsed = false;
};

// Takes the columns of a BGP table's header line into `columns`; false,
// `columns` unchanged, for any other line.
bool findBgpColumns(std::string_view line, BgpColumns* columns);

// True when `line` begins a BGP entry's detail ("BGP routing table entry
// for 10.1.0.0/16").
bool isBgpDetail(std::string_view line);

// A BGP table entry, or its detail: every path, the best one's (or the
// first's) numbers, AS path and origin, and the next hops of the best and
// the multipaths, read by the entry's columns.
void readBgpEntry(const EntryLines& entry, RouteRecord* record);

// Junos receive-protocol and advertising-protocol tables.
void readJunosBgpEntry(const EntryLines& entry, RouteRecord* record);

// Their detail: the destination line's "*" (the active route), then
// "Nexthop: A" ("Self" is none), "MED: n", "Localpref: n" and "AS path:
// 65001 65010 I" (the origin after the path). Nothing where no such field
// stands below the destination.
void readJunosBgpDetail(const Block& block, RouteRecord* record);

#endif  // TAVIK_INPUT_BGP_ENTRIES_H_
