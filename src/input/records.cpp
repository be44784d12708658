#include "input/records.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/big_vector.h"
#include "common/kept_text.h"
#include "common/regex.h"
#include "common/tasks.h"
#include "input/bgp_entries.h"
#include "input/entry_text.h"
#include "input/layouts.h"
#include "input/table_frames.h"
#include "input/table_headers.h"
#include "input/unread.h"

namespace {

// Arista VPN tables: "* >  RD: 65000:1 IPv4 prefix 10.1.0.0/16".
const Regex& entryDistinguisher() {
  static const Regex rx(R"(^[ \t]*[*>|=#A-Za-z ]*RD: (\S+) IPv[46] prefix )");
  return rx;
}

// The table that an echoed command shows until a header names one: the VRF
// it names ("show ip route vrf CUST", "show bgp vrf CUST ipv6 unicast"), or
// the global table, also for every VRF at once ("vrf all", "vrf *").
std::string_view echoedTable(std::string_view command) {
  // FRRouting's output joined to its echo says "vrf id 0": no VRF's name.
  // Huawei and Comware name it a VPN instance.
  static const Regex vrf(R"([ \t](?:vrf|vpn-instance)[ \t]+(?!id[ \t]+\d)(\S+))", true);
  Match m;
  if (!finds(vrf, command, &m)) return "default";
  std::string_view name = m.group(1);
  if (name == "*" || name == "all" || name == "ALL" || name == "all-vrfs") return "default";
  return name;
}

// The table that a RouterOS print command shows: the one its filter names
// ("[admin@r1] /ip/route> print where routing-table=custB"), or the global
// one; empty for any other line.
std::string_view routerOsTable(std::string_view line) {
  static const Regex print(R"(^\[[^\]]*\][^>]*>.*\bprint\b(?:.*\brouting-table=(\S+))?)");
  Match m;
  if (line.empty() || line[0] != '[' || !finds(print, line, &m)) return {};
  return m.group(1).empty() || m.group(1) == "main" ? "default" : m.group(1);
}

// A line that ends the block of an entry of `network`: the next command's
// echo, a table header, a line that looks like a route of another network
// but gave none (never a next hop of this entry), or a blank line where the
// layout prints none inside an entry (NX-OS does, between paths, and BGP
// details, between their parts).
bool endsBlock(std::string_view line, Family family, bool detail, std::string_view network) {
  if (!echoedCommand(line).empty()) return true;
  if (looksLikeRoute(line) && printedNetworkAt(line, network) == std::string_view::npos) {
    return true;
  }
  bool header = false;
  if (mayBeginHeader(line)) tableOf(line, &header);
  return header || (family != Family::kNxosTable && !detail && trim(line).empty());
}

// Reads the fields of one entry by the reader of the row that began it or,
// for a route that the tag's own pattern read, by the reader that the tag's
// family gives its first line (readerOf).
void readEntry(const SourceFormat& format, const RouteStart& start, const EntryLines& entry,
               RouteRecord* record) {
  EntryReader read =
      start.row != kNoRow ? layouts()[start.row].read : readerOf(start.family, entry.block.front());
  if (read != nullptr) {
    read(entry, record);
  } else if (format == "NXOS_OSPF") {
    // The NX-OS OSPF database, which no row reads: routes without next hops.
    record->protocol = "ospf";
  }
}

// What the lines above an entry say of it: the table in force (headers name
// it), the columns of the BGP table's title, and the column titles of the
// last RouterOS table ("#  DST-ADDRESS  GATEWAY  DISTANCE").
struct LinesAbove {
  std::string_view table = "default";
  BgpColumns columns;
  std::string_view titles;
};

// Takes in what the lines [*read, stop) of `text` say of the entries below
// them and moves *read to `stop`; with `tables`, also the tables that they
// print (a table named, or shown by a line of its frame, is printed). True
// when a line said anything.
bool readLinesAbove(const BigVector<std::string_view>& text, size_t stop, size_t* read,
                    LinesAbove* above, std::vector<std::string_view>* tables) {
  bool said = false;
  for (; *read < stop; ++*read) {
    std::string_view line = text[*read];
    // Each command starts from the table it names, or the global one.
    if (std::string_view command = echoedCommand(line); !command.empty()) {
      above->table = echoedTable(command);
      said = true;
      continue;
    }
    if (std::string_view shown = routerOsTable(line); !shown.empty()) {
      above->table = shown;
      above->titles = {};
      said = true;
      continue;
    }
    if (size_t at = line.find_first_not_of(" \t");
        at != std::string_view::npos && (line[at] == '#' || line[at] == 'D') &&
        line.find("DST-ADDRESS") != std::string_view::npos) {
      above->titles = line;
      said = true;
    }
    // Headers, column titles and frames begin with a letter, or so.
    if (!mayBeginHeader(line)) continue;
    bool found = false;
    std::string name = tableOf(line, &found);
    if (found) above->table = keptText(name);
    if (tables != nullptr && (found || frameTagOf(line, false) != nullptr) &&
        (tables->empty() || tables->back() != above->table)) {
      tables->push_back(above->table);
    }
    said = findBgpColumns(line, &above->columns) || found || said;
  }
  return said;
}

}  // namespace

RecordList readRecords(const InputLines& lines, const SourceFormat& format, const RouteList& routes,
                       const std::vector<RouteStart>& starts, std::vector<std::string_view>* tables,
                       unsigned parts) {
  BigVector<std::string_view> text;
  LineCursor cursor(lines);
  std::string_view line;
  while (cursor.next(&line)) text.push_back(line);
  // Whether the capture is Arista's: its route codes differ.
  const bool arista =
      std::any_of(starts.begin(), starts.end(),
                  [](const RouteStart& start) { return start.family == Family::kRouteTable; }) &&
      (lines.text().find("B I - iBGP") != std::string_view::npos ||
       lines.text().find("NG - Nexthop Group") != std::string_view::npos);
  const std::string_view tag = keptText(format);
  const bool frr = format == "FRR_RIB";

  // What the lines above each entry say, in one walk down the lines: each
  // route's is the last of `above` when the walk reaches its line (it
  // changes at a few lines only).
  LinesAbove walked;
  std::vector<LinesAbove> above(1, walked);
  std::vector<uint32_t> aboveOf(routes.size());
  size_t read = 0;
  for (size_t r = 0; r < routes.size(); ++r) {
    if (readLinesAbove(text, starts[r].line, &read, &walked, tables)) above.push_back(walked);
    aboveOf[r] = static_cast<uint32_t>(above.size() - 1);
  }
  if (tables != nullptr) readLinesAbove(text, text.size(), &read, &walked, tables);

  // The entries are read in parts, each on a thread of its own. Each record
  // is made where it stays: a full table's records fill over a hundred
  // megabytes, written once.
  RecordList records(routes.size());
  const size_t count = std::max<size_t>(1, std::min<size_t>(parts, routes.size()));
  std::vector<size_t> firstRoute(count + 1);
  for (size_t k = 0; k <= count; ++k) firstRoute[k] = routes.size() * k / count;
  runTasks(count, [&](size_t k) {
    Block block;
    Match m;
    for (size_t r = firstRoute[k]; r < firstRoute[k + 1]; ++r) {
      RouteRecord& record = records[r];
      record.prefix = routes[r];
      record.parsed = routes.prefixAt(r);
      record.line = starts[r].line;
      record.layouts = starts[r].family;
      const LinesAbove& state = above[aboveOf[r]];
      // An entry led by its route distinguisher is in the table of that RD.
      std::string_view first = text[record.line - 1];
      bool distinguished =
          first.find("RD: ") != std::string_view::npos && finds(entryDistinguisher(), first, &m);
      record.table = distinguished ? m.group(1) : state.table;
      record.section = starts[r].section.empty() ? tag : starts[r].section;
      size_t end =
          r + 1 < routes.size() ? std::max(starts[r + 1].line - 1, record.line) : text.size();
      block.assign(1, text[record.line - 1]);
      bool detail = isBgpDetail(block.front());
      std::string_view network = record.prefix.substr(0, record.prefix.find('/'));
      for (size_t i = record.line;
           i < end && !endsBlock(text[i], starts[r].family, detail, network); ++i) {
        block.push_back(text[i]);
      }
      readEntry(format, starts[r], {block, state.columns, state.titles, arista, frr}, &record);
    }
  });
  return records;
}
