// The lines that name the table of the routes below them ("Routing Table:
// CUST", "VRF CUST:", "CUST.inet.0: 12 destinations"): one row a header,
// each with the lines it reads and the tables they name.
#ifndef TAVIK_INPUT_TABLE_HEADERS_H_
#define TAVIK_INPUT_TABLE_HEADERS_H_

#include <span>
#include <string>
#include <string_view>

#include "common/regex.h"

struct TableHeader {
  // Lines a device prints that the row reads, one a line ("\n" apart), and
  // the table that each names, in the same order ("default" for the global
  // table).
  const char* examples;
  const char* tables;
  // Group 1 is the name; empty, "Public" or "_public_" for the global table.
  Regex pattern;
};

// Every header row, in the order they are tried.
std::span<const TableHeader> tableHeaders();

// The table that `line` names, with true in `*found`; false there, and empty
// text, for a line that names none. Besides the rows: a Junos table
// ("CUST.inet.0: 12 destinations") names its instance, "default" for inet.0
// and inet6.0, and its whole name for the master instance's other tables;
// "For address family:" the global table, from which each address family of
// a BGP listing starts.
std::string tableOf(std::string_view line, bool* found);

// True when the first character of `line` after its blanks may begin a
// header: a letter, or what begins a Junos table of a hidden or private
// instance ("__juniper_private1__.inet.0", ":vxlan.inet.0").
bool mayBeginHeader(std::string_view line);

#endif  // TAVIK_INPUT_TABLE_HEADERS_H_
