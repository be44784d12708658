// How the lines of a route's entry are read into its record: each layout row
// names the reader of the entries it begins (layouts.h).
#ifndef TAVIK_INPUT_ENTRY_READER_H_
#define TAVIK_INPUT_ENTRY_READER_H_

#include <string_view>

#include "common/route_record.h"
#include "input/entry_text.h"

struct BgpColumns;

// What a reader is given: the entry's lines, and what the lines above it said.
struct EntryLines {
  // The entry's lines, the route's first.
  const Block& block;
  // The columns of the BGP table header above the entry.
  const BgpColumns& columns;
  // The column titles of the RouterOS table above the entry.
  std::string_view titles;
  // The capture's route codes are Arista's.
  bool arista;
  // The capture is tagged FRR_RIB.
  bool frr;
};

// Fills in `record` (its prefix, line and table already set) from `entry`.
using EntryReader = void (*)(const EntryLines& entry, RouteRecord* record);

#endif  // TAVIK_INPUT_ENTRY_READER_H_
