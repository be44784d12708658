#include "input/bgp_entries.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "common/char_set.h"
#include "common/regex.h"

namespace {

// The columns of a Junos line whose next hop starts at `hopAt`.
BgpColumns junosColumnsAt(size_t hopAt) {
  BgpColumns columns;
  columns.nextHop = hopAt;
  columns.metric = {hopAt + 21, hopAt + 29};
  columns.localPref = {hopAt + 29, hopAt + 40};
  columns.path = hopAt + 40;
  return columns;
}

// One path of a BGP entry: its status field, its next hop and what follows.
struct BgpPath {
  std::string_view line;
  std::string_view status;
  std::string_view nextHop;
  size_t rest = 0;  // where the columns after the next hop begin
  // Where the next hop, or the "-" printed in its place, stands; npos where
  // neither is printed.
  size_t hopAt = std::string_view::npos;
  // The line below that prints the numbers, where the next hop ends its
  // line; empty where none does.
  std::string_view values;
};

// The parts of a path line: the status field [0, statusEnd), the network
// printed on it (empty when none) and the next hop (empty for "-"), and
// where what follows them begins.
struct PathParts {
  size_t statusEnd = 0;
  std::string_view network;
  std::string_view nextHop;
  size_t end = 0;
};

// Splits a path line as the pattern
//   ^([ \t]*[*>|=#a-zA-Z ]*?)[ \t]*(?:NETWORK(?:/\d{1,3})?[ \t]*)?(?:\([^)]*\)[ \t]*)?
//   (?:-|NEXT-HOP)(?=[ \t]|$)
// matches it: the status is the shortest that lets the rest match. The rest
// begins after blanks with a character that no blank is, so it is tried once
// at the end of each run of blanks, and only where such a character stands:
// the pattern itself would try it again at every blank of a long run.
bool splitPathLine(std::string_view line, PathParts* parts) {
  // The network (with the best-path reason of a "wide" table), and the next
  // hop: an address (with its zone, "fe80::1%Et1", or FRRouting's VRF id
  // and announce-self mark, "10.2.2.2@7<"), or "-" for a route of this
  // router.
  static const Regex rest(
      R"(^(?:((?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{0,44}(?=/))(?:/\d{1,3})?)"
      R"([ \t]*+)?)"
      R"((?:\([^)]*\)[ \t]*+)?(?:-|)" +
      kHopAddress + R"((?:%[\w.:/-]{1,32}|@\d{1,10}<?|<)?)(?=[ \t]|$))");
  static const CharSet kStatus("*>|=#ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ");
  static const CharSet kRestFirst("0123456789ABCDEFabcdef.:(-");
  Match m;
  size_t tried = std::string_view::npos;
  for (size_t at = skipBlanks(line, 0);; ++at) {
    size_t from = skipBlanks(line, at);
    if (from != tried && from < line.size() && kRestFirst.has(line[from])) {
      tried = from;
      if (finds(rest, line.substr(from), &m)) {
        parts->statusEnd = at;
        parts->network = m.group(1);
        parts->nextHop = m.group(2);
        parts->end = from + m.end(0);
        return true;
      }
    }
    if (at == line.size() || !kStatus.has(line[at])) return false;
  }
}

// Reads a path line: the status, the network when `network` stands on it,
// then the next hop. False for a line that is no path line.
bool readBgpPath(std::string_view line, std::string_view network, BgpPath* path) {
  PathParts parts;
  if (!splitPathLine(line, &parts)) return false;
  // A network on the line must be the entry's own; a status letter may be
  // glued to it.
  size_t statusEnd = parts.statusEnd;
  std::string_view nextHop = parts.nextHop;
  size_t rest = parts.end;
  if (!parts.network.empty()) {
    size_t networkAt = static_cast<size_t>(parts.network.data() - line.data());
    size_t networkEnd = networkAt + parts.network.size();
    size_t at = printedNetworkAt(line, network);
    bool own = at != std::string_view::npos && at <= networkAt + 1;
    // Arista prints "-" for a metric that does not apply: in "10.0.0.53  -"
    // the address without a length is the next hop.
    bool hopBeforeDash = nextHop.empty() && line.substr(networkEnd).find('/') != 0;
    if (!own && !hopBeforeDash) return false;
    if (own) {
      statusEnd = at;
    } else {
      nextHop = parts.network;
      rest = networkEnd;
    }
  }
  path->line = line;
  path->status = trim(line.substr(0, statusEnd));
  path->nextHop = nextHop;
  path->rest = rest;
  path->hopAt = nextHop.empty() ? rest - 1 : static_cast<size_t>(nextHop.data() - line.data());
  return true;
}

// The numbers of a path line and where its AS path and origin begin.
struct BgpNumbers {
  std::optional<int64_t> metric, localPref, weight;
  size_t pathBegin = std::string_view::npos;
  size_t originBegin = 0;
  // Arista prints "-" for a weight that does not apply.
  bool weightDash = false;
};

// The origin that `word` codes as a BGP table prints it ("i", "e", "?";
// Junos "I", "E"): 'i', 'e' or '?'; 0 for any other word.
char originOf(std::string_view word) {
  if (word == "i" || word == "I") return 'i';
  if (word == "e" || word == "E") return 'e';
  return word == "?" ? '?' : 0;
}

// Where the origin code of a path whose words begin at `pathBegin` of `line`
// stands: its first origin code (Arista prints attributes after it: "65004
// 174 i Or-ID: 10.30.79.1 C-LST: 10.0.0.9"), else its last word.
size_t originAt(std::string_view line, size_t pathBegin) {
  for (size_t at = skipBlanks(line, pathBegin); at < line.size(); at = skipBlanks(line, at)) {
    size_t end = wordEnd(line, at);
    if (originOf(line.substr(at, end - at)) != 0) return at;
    at = end;
  }
  return lastWordAt(line);
}

// Reads the numbers of `path` by the columns of the table's header moved
// `shift` characters to the right, each number's edge within `slack` of its
// column's. False when a number stands under no column, or under two.
bool readBgpNumbers(const BgpPath& path, const BgpColumns& columns, ptrdiff_t shift, size_t slack,
                    BgpNumbers* numbers) {
  std::string_view line = path.line;
  auto moved = [shift](size_t at) {
    return static_cast<size_t>(static_cast<ptrdiff_t>(at) + shift);
  };
  *numbers = BgpNumbers();
  for (size_t at = path.rest; at < line.size();) {
    size_t begin = skipBlanks(line, at);
    if (begin == line.size()) break;
    size_t end = wordEnd(line, begin);
    std::string_view token = line.substr(begin, end - begin);
    // A table that aligns its numbers on the right prints the path one
    // blank after the weight.
    if (numbers->weight && columns.rightAligned && begin != at + 1) return false;
    at = end;
    // The weight is always printed: what follows it, or begins under the
    // path's header, is the path, up to the last word.
    if (numbers->weight || begin + 1 >= moved(columns.path)) {
      numbers->pathBegin = begin;
      numbers->originBegin = originAt(line, begin);
      break;
    }
    // Arista prints "-" for a value that does not apply.
    if (token == "-") {
      numbers->weightDash = numbers->weightDash || (columns.weight.begin < columns.weight.end &&
                                                    begin < moved(columns.weight.end) &&
                                                    end > moved(columns.weight.begin));
      continue;
    }
    // A column the table does not print (Junos's weight) holds nothing.
    auto under = [begin, end, &moved](const BgpColumns::Span& span) {
      return span.begin < span.end && begin < moved(span.end) && end > moved(span.begin);
    };
    if (under(columns.passed) && !under(columns.metric) && !under(columns.localPref)) continue;
    int spans = under(columns.metric) + under(columns.localPref) + under(columns.weight);
    std::optional<int64_t> value = number(token);
    if (spans != 1 || !value) return false;
    const BgpColumns::Span& span = under(columns.metric)      ? columns.metric
                                   : under(columns.localPref) ? columns.localPref
                                                              : columns.weight;
    if (columns.rightAligned && (end + slack < moved(span.end) || end > moved(span.end) + slack)) {
      return false;
    }
    std::optional<int64_t>& field = &span == &columns.metric      ? numbers->metric
                                    : &span == &columns.localPref ? numbers->localPref
                                                                  : numbers->weight;
    if (field) return false;
    field = value;
  }
  return true;
}

// Reads the numbers of `path`, a line shifted as a whole by `least`
// characters or more (pushed on by a network longer than its column, or
// pasted with other indentation), in a table that aligns its numbers on the
// right of their columns: they keep their columns' spacing.
// The weight, always printed, is one of the first three numbers; each is
// tried as the weight from the last on, and every number must then stand
// exactly under its column. False where none fits.
bool readPushedNumbers(const BgpPath& path, const BgpColumns& columns, ptrdiff_t least,
                       BgpNumbers* numbers) {
  std::string_view line = path.line;
  size_t ends[3];
  size_t count = 0;
  for (size_t at = path.rest; count < std::size(ends);) {
    size_t begin = skipBlanks(line, at);
    size_t end = wordEnd(line, begin);
    if (begin == line.size() || !number(line.substr(begin, end - begin))) break;
    ends[count++] = end;
    at = end;
  }
  for (size_t k = count; k-- > 0;) {
    ptrdiff_t shift = static_cast<ptrdiff_t>(ends[k]) - static_cast<ptrdiff_t>(columns.weight.end);
    if (shift < least) continue;
    if (readBgpNumbers(path, columns, shift, 0, numbers) && numbers->weight) return true;
  }
  return false;
}

// Reads the numbers of `path`, whose table has its columns collapsed to
// single blanks, in their order: an internal path's ("*>i") as metric, local
// preference and weight, any other's as metric and weight (NX-OS prints no
// local preference for external paths); the AS path and origin follow.
bool readCollapsedNumbers(const BgpPath& path, BgpNumbers* numbers) {
  *numbers = BgpNumbers();
  std::string_view line = path.line;
  bool internal = path.status.ends_with('i');
  std::optional<int64_t>* fields[] = {&numbers->metric,
                                      internal ? &numbers->localPref : &numbers->weight,
                                      internal ? &numbers->weight : nullptr};
  size_t at = path.rest;
  for (std::optional<int64_t>* field : fields) {
    if (field == nullptr) break;
    size_t begin = skipBlanks(line, at);
    at = wordEnd(line, begin);
    *field = number(line.substr(begin, at - begin));
    if (!*field) return false;
  }
  size_t begin = skipBlanks(line, at);
  if (begin == line.size()) return false;
  numbers->pathBegin = begin;
  numbers->originBegin = originAt(line, begin);
  return true;
}

// Reads the numbers of `path` by the table's columns into `numbers`, from
// the line that prints them, `*line`. False where no reading fits.
bool readPathNumbers(const BgpPath& path, const BgpColumns& header, BgpNumbers* numbers,
                     std::string_view* line) {
  if (header.path == 0 || path.hopAt == std::string_view::npos) return false;
  bool weightPrinted = header.weight.begin < header.weight.end;
  if (!path.values.empty()) {
    // A next hop that ends its line leaves the numbers to the line below,
    // which right-aligning tables print off their columns by any amount.
    *line = path.values;
    const BgpPath below = {path.values, {}, {}, 0, 0, {}};
    if (header.rightAligned) {
      return weightPrinted && readPushedNumbers(below, header, 0, numbers);
    }
    for (ptrdiff_t shift : {0, 1, -1, 2, -2}) {
      if (readBgpNumbers(below, header, shift, 0, numbers) &&
          (numbers->weight || numbers->weightDash || !weightPrinted)) {
        return true;
      }
    }
    return false;
  }
  *line = path.line;
  if (header.collapsed) return readCollapsedNumbers(path, numbers);
  size_t hopAt = path.hopAt;
  const BgpColumns columns = header.fromNextHop ? junosColumnsAt(hopAt) : header;
  // Where the columns stand on this line: a table whose numbers stand on
  // the left of their column (Arista) prints a network or next hop longer
  // than its column one blank before what follows it, and pushes the rest of
  // the line on by as much.
  size_t pushed = 0;
  size_t overflow = 0;
  if (!columns.rightAligned && !columns.fromNextHop) {
    if (hopAt > columns.nextHop + 3 && (*line)[hopAt - 1] == ' ' && (*line)[hopAt - 2] != ' ') {
      pushed = hopAt - columns.nextHop;
    }
    size_t metricAt = columns.metric.begin + pushed;
    if (path.rest >= metricAt) overflow = path.rest + 1 - metricAt;
  }
  const ptrdiff_t base = static_cast<ptrdiff_t>(pushed + overflow);
  if (hopAt + 3 >= columns.nextHop && hopAt <= columns.nextHop + pushed + 3) {
    for (ptrdiff_t step : {0, 1, -1, 2, -2}) {
      // Only the weight, always printed where the table has the column,
      // tells a shifted line.
      if (step != 0 && !weightPrinted) break;
      ptrdiff_t shift = base + step;
      if (static_cast<ptrdiff_t>(columns.metric.begin) + shift < 0) continue;
      if (readBgpNumbers(path, columns, shift, shift == 0 ? 1 : 0, numbers) &&
          (numbers->weight || numbers->weightDash || !weightPrinted)) {
        return true;
      }
    }
  }
  // A line shifted further than the shifts above (NX-OS, IOS): as far as
  // its next hop is, or more.
  ptrdiff_t hopShift = static_cast<ptrdiff_t>(hopAt) - static_cast<ptrdiff_t>(columns.nextHop);
  return columns.rightAligned && weightPrinted &&
         readPushedNumbers(path, columns, hopShift > 3 || hopShift < -3 ? hopShift : 3, numbers);
}

// The metric, local preference, weight, AS path and origin of `path` by the
// columns of the table's header, into `out`. A line may stand shifted as a
// whole (a long next hop, an indented paste): where the header's columns do
// not read a weight that the table prints, the line is read with the columns
// one and two characters off, every number exactly under its column. A line
// that no reading fits leaves the numbers and the AS path unread.
void readPathColumns(const BgpPath& path, const BgpColumns& header, PathRecord* out) {
  BgpNumbers numbers;
  std::string_view line;
  if (!readPathNumbers(path, header, &numbers, &line)) return;
  out->metric = numbers.metric;
  out->localPref = numbers.localPref;
  out->weight = numbers.weight;
  const size_t pathBegin = numbers.pathBegin;
  const size_t originBegin = numbers.originBegin;
  out->asPathRead = true;
  if (pathBegin == std::string_view::npos) return;
  // The origin code ends the path ("65001 65002 i"; Junos "I"); the words
  // before it are the path, one blank between each two.
  out->origin = originOf(line.substr(originBegin, wordEnd(line, originBegin) - originBegin));
  if (originBegin == pathBegin) return;
  std::string_view words = trim(line.substr(pathBegin, originBegin - pathBegin));
  if (words.find('\t') == std::string_view::npos && words.find("  ") == std::string_view::npos) {
    out->asPath = words;
    return;
  }
  for (size_t at = 0; at < words.size();) {
    size_t end = wordEnd(words, at);
    if (!out->asPath.empty()) out->asPath += ' ';
    out->asPath.append(words.substr(at, end - at));
    at = skipBlanks(words, end);
  }
}

// A path as the record lists it: `path` read by `columns`, its status
// without blanks.
PathRecord pathRecord(const BgpPath& path, const BgpColumns& columns) {
  PathRecord record;
  if (!path.nextHop.empty()) record.nextHop = plainAddress(path.nextHop);
  readPathColumns(path, columns, &record);
  record.status = statusWithoutBlanks(path.status);
  record.best = record.status.find('>') != std::string::npos;
  return record;
}

// True for a line of numbers and an AS path below a path line: blanks, then
// a number, and no path of its own.
bool isValuesLine(std::string_view line, std::string_view network) {
  size_t at = skipBlanks(line, 0);
  BgpPath path;
  return at > 0 && at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])) &&
         !readBgpPath(line, network, &path);
}

// Gives `record` the numbers, AS path and origin of its best path.
void takeBestPath(const PathRecord& best, RouteRecord* record) {
  record->metric = best.metric;
  record->localPref = best.localPref;
  record->weight = best.weight;
  record->asPath = best.asPath;
  record->asPathRead = best.asPathRead;
  record->origin = best.origin;
}

// The AS path of a detail as a record keeps it: the AS numbers and sets one
// blank apart; "" for the router's own routes ("Local", NX-OS "NONE").
std::string detailAsPath(std::string_view printed) {
  std::string path;
  if (printed == "Local" || printed == "NONE") return path;
  for (size_t at = skipBlanks(printed, 0); at < printed.size(); at = skipBlanks(printed, at)) {
    size_t end = wordEnd(printed, at);
    if (!path.empty()) path += ' ';
    path.append(printed.substr(at, end - at));
    at = end;
  }
  return path;
}

// A BGP entry's detail ("BGP routing table entry for 10.1.0.0/16"): a path
// for each AS path line ("  65001 65002", "  Local", NX-OS "AS-Path: ..."),
// its next hop from the line below ("10.1.1.1 from 10.1.1.1 (1.1.1.1)"), its
// numbers, origin and best mark from its attribute line ("Origin IGP,
// metric 0, localpref 100, valid, external, best"). A path cut short keeps
// what was printed; where no attribute line marks a best path, the "Paths:"
// line's "best #N" does.
void readBgpDetail(const Block& block, RouteRecord* record) {
  static const Regex hop(R"(^[ \t]+([^\s(]+)(?:\([^)]*\))?(?:[ \t]+\([^)]*\))?[ \t]+from[ \t])");
  static const Regex asPath(R"(^[ \t]+(Local|[\d{(][\d{}(), .]*?)[ \t]*(?:,[ \t]*\(.*)?$)");
  static const Regex nxosAsPath(R"(^[ \t]*AS-Path: (.*?)[ \t]*, path sourced)");
  static const Regex bestOf(R"(^[ \t]*Paths: \(\d+ available, best #(\d+))");
  static const Regex origin(R"(^[ \t]*Origin (IGP|EGP|incomplete)\b)");
  static const Regex metric(R"(\b(?:metric|MED) (\d+))");
  static const Regex localPref(R"(\blocalpref (\d+))");
  static const Regex weight(R"(\bweight (\d+))");
  static const Regex best(R"(,[ \t]*best\b)");
  static const Regex multipath(R"(,[ \t]*multipath\b)");
  Match m;
  std::optional<int64_t> bestNumber;
  // NX-OS says before the AS path whether the path is the best one.
  bool typeSaysBest = false;
  bool typeSaysMultipath = false;
  std::vector<bool> multipaths;
  bool hopRead = false;
  for (size_t i = 1; i < block.size(); ++i) {
    std::string_view line = block[i];
    if (finds(bestOf, line, &m)) {
      bestNumber = number(m.group(1));
    } else if (line.find("Path type:") != std::string_view::npos) {
      typeSaysBest = line.find("is best path") != std::string_view::npos;
      typeSaysMultipath = line.find("multipath") != std::string_view::npos;
    } else if (finds(nxosAsPath, line, &m) ||
               (finds(asPath, line, &m) && (i + 1 == block.size() || finds(hop, block[i + 1])))) {
      PathRecord& path = record->paths.emplace_back();
      path.asPath = detailAsPath(m.group(1));
      path.asPathRead = true;
      path.best = typeSaysBest;
      multipaths.push_back(typeSaysMultipath);
      typeSaysBest = typeSaysMultipath = false;
      hopRead = false;
    } else if (record->paths.empty()) {
      continue;
    } else if (!hopRead && finds(hop, line, &m)) {
      hopRead = true;
      std::string address = plainAddress(m.group(1));
      if (startsWithDigit(address) || address.find(':') != std::string::npos) {
        record->paths.back().nextHop = address;
      }
    } else if (finds(origin, line, &m)) {
      PathRecord& path = record->paths.back();
      path.origin = m.group(1) == "IGP" ? 'i' : m.group(1) == "EGP" ? 'e' : '?';
      if (finds(metric, line, &m)) path.metric = number(m.group(1));
      if (finds(localPref, line, &m)) path.localPref = number(m.group(1));
      if (finds(weight, line, &m)) path.weight = number(m.group(1));
      path.best = path.best || finds(best, line, &m);
      multipaths.back() = multipaths.back() || finds(multipath, line, &m);
    }
  }
  std::vector<PathRecord>& paths = record->paths;
  if (paths.empty()) return;
  auto marked =
      std::find_if(paths.begin(), paths.end(), [](const PathRecord& p) { return p.best; });
  if (marked == paths.end() && bestNumber && *bestNumber >= 1 &&
      static_cast<size_t>(*bestNumber) <= paths.size()) {
    marked = paths.begin() + (*bestNumber - 1);
    marked->best = true;
  }
  const PathRecord& chosen = marked == paths.end() ? paths.front() : *marked;
  takeBestPath(chosen, record);
  record->nextHops.push_back({chosen.nextHop, ""});
  for (size_t k = 0; k < paths.size(); ++k) {
    if (&paths[k] != &chosen && multipaths[k]) record->nextHops.push_back({paths[k].nextHop, ""});
  }
}

}  // namespace

// "Network  Next Hop  Metric LocPrf Weight Path" (IOS, NX-OS, Arista, FRR).
bool findBgpColumns(std::string_view line, BgpColumns* columns) {
  static const Regex header(
      R"(Network\s+(Next Hop)\s+(Metric)\s+(?:(AIGP)\s+)?(Loc ?Pre?f)\s+(Weight)\s+(Path))");
  // Junos receive-protocol and advertising-protocol tables print no weight,
  // IOS-XR's advertised routes only where each came from.
  static const Regex junosHeader(R"(Prefix\s+(Nexthop)\s+(MED)\s+()(Lclpref)\s+()(AS path))");
  static const Regex advertisedHeader(R"(Network\s+(Next Hop)()\s+(From)\s+()()(AS Path))");
  Match m;
  bool junos = false;
  if (!finds(header, line, &m) && !(junos = finds(junosHeader, line, &m)) &&
      !finds(advertisedHeader, line, &m)) {
    return false;
  }
  columns->nextHop = m.start(1);
  columns->metric = {m.start(2), m.end(2)};
  columns->passed =
      m.group(3).empty() ? BgpColumns::Span() : BgpColumns::Span{m.start(3), m.end(3)};
  columns->localPref = {m.start(4), m.end(4)};
  columns->weight = {m.start(5), m.end(5)};
  columns->path = m.start(6);
  columns->rightAligned = m.group(4) == "LocPrf";
  columns->fromNextHop = junos;
  std::string_view titles = m.group(0);
  columns->collapsed = titles.find("  ") == titles.npos && titles.find('\t') == titles.npos;
  return true;
}

// True when `line` begins a BGP entry's detail.
bool isBgpDetail(std::string_view line) {
  return trim(line).starts_with("BGP routing table entry for");
}

// A BGP table entry: the best path ("> "), or the first, gives the status,
// numbers and path; it and the multipath paths (IOS "m", FRRouting "=",
// NX-OS "|") give the next hops.
void readBgpEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  const BgpColumns& columns = entry.columns;
  record->protocol = "bgp";
  if (isBgpDetail(block.front())) {
    readBgpDetail(block, record);
    return;
  }
  std::string_view network = std::string_view(record->prefix).substr(0, record->prefix.find('/'));
  // Kept from entry to entry of the thread: a full table has a million.
  thread_local std::vector<BgpPath> paths;
  paths.clear();
  BgpPath path;
  for (size_t i = 0; i < block.size(); ++i) {
    if (readBgpPath(block[i], network, &path)) {
      paths.push_back(path);
    } else if (i == 0 && block.size() > 1 && readBgpPath(block[1], network, &path)) {
      // A long network stands alone, or after its route distinguisher
      // ("* >  RD: 65000:1 IPv4 prefix 10.1.0.0/16"); its path continues on
      // the next line.
      std::string_view first = block[0];
      path.status =
          trim(first.substr(0, std::min(first.find("RD: "), printedNetworkAt(first, network))));
      paths.push_back(path);
      ++i;
    } else {
      continue;
    }
    // A next hop that ends its line leaves its numbers to the next one.
    if (i + 1 < block.size() && skipBlanks(path.line, path.rest) == path.line.size() &&
        isValuesLine(block[i + 1], network)) {
      paths.back().values = block[++i];
    }
  }
  if (paths.empty()) return;
  const BgpPath* best = &paths.front();
  for (const BgpPath& candidate : paths) {
    if (candidate.status.find('>') != std::string_view::npos) {
      best = &candidate;
      break;
    }
  }
  record->code = best->status;
  record->statusFrom = RouteRecord::Status::kCode;
  if (paths.size() == 1) {
    // Its next hop and status are the record's: only the columns are read.
    PathRecord only;
    readPathColumns(paths.front(), columns, &only);
    takeBestPath(only, record);
    record->onePath = true;
    record->onePathBest = paths.front().status.find('>') != std::string_view::npos;
  } else {
    record->paths.reserve(paths.size());
    for (const BgpPath& each : paths) record->paths.push_back(pathRecord(each, columns));
    takeBestPath(record->paths[static_cast<size_t>(best - paths.data())], record);
  }
  // The best path's next hop first, then the multipaths' in printed order.
  if (!best->nextHop.empty()) record->nextHops.emplace_back().address = plainAddress(best->nextHop);
  // Arista marks the head of an ECMP group "E", its other paths "e".
  bool ecmpHead = best->status.find('E') != std::string_view::npos;
  for (const BgpPath& candidate : paths) {
    bool multipath =
        std::any_of(candidate.status.begin(), candidate.status.end(), [ecmpHead](char c) {
          return c == 'm' || c == '=' || c == '|' || (ecmpHead && (c == 'e' || c == 'E'));
        });
    if (&candidate != best && multipath && !candidate.nextHop.empty()) {
      record->nextHops.emplace_back().address = plainAddress(candidate.nextHop);
    }
  }
}

// Junos receive-protocol and advertising-protocol tables: "* prefix next-hop
// MED local-preference AS-path", the next hop "Self" for the router's own.
void readJunosBgpEntry(const EntryLines& entry, RouteRecord* record) {
  const Block& block = entry.block;
  const BgpColumns& columns = entry.columns;
  static const Regex route(
      R"(^[ \t]*(\*?)[ \t]*(?:(?:\d{1,3}\.){3}\d{1,3}|[0-9A-Fa-f.]{0,15}:[0-9A-Fa-f:.]{1,44})/\d{1,3})"
      R"([ \t]+(?:Self|)" +
      kHopAddress + R"()(?=[ \t]|$))");
  Match m;
  if (!finds(route, block.front(), &m)) return;
  record->protocol = "bgp";
  record->code = m.group(1);
  if (!m.group(1).empty()) record->statusFrom = RouteRecord::Status::kCode;
  if (!m.group(2).empty()) record->nextHops.push_back({plainAddress(m.group(2)), ""});
  // "Self", the router's own next hop, is no address, but the fields stand
  // at their places from it all the same.
  std::string_view hop = m.group(2).empty() ? block.front().substr(m.end(0) - 4, 4) : m.group(2);
  PathRecord path;
  readPathColumns({block.front(),
                   m.group(1),
                   hop,
                   m.end(0),
                   static_cast<size_t>(hop.data() - block.front().data()),
                   {}},
                  columns, &path);
  takeBestPath(path, record);
  record->onePath = true;
  // Junos marks the active route with "*".
  record->onePathBest = m.group(1) == "*";
}

void readJunosBgpDetail(const Block& block, RouteRecord* record) {
  static const Regex field(R"(^[ \t]*(Nexthop|MED|Localpref|AS path): ([^,]*?)[ \t]*(?:,|$))");
  PathRecord path;
  bool read = false;
  Match m;
  for (size_t i = 1; i < block.size(); ++i) {
    if (!finds(field, block[i], &m)) continue;
    read = true;
    std::string_view name = m.group(1);
    std::string_view value = m.group(2);
    if (name == "Nexthop") {
      if (value != "Self") path.nextHop = plainAddress(value);
    } else if (name == "MED") {
      path.metric = number(value);
    } else if (name == "Localpref") {
      path.localPref = number(value);
    } else {
      // "65001 65010 I", "[65000] I", "766 I (Originator)": the path up to
      // its origin code.
      size_t origin = originAt(value, 0);
      path.origin = originOf(value.substr(origin, wordEnd(value, origin) - origin));
      if (path.origin != 0) value = value.substr(0, origin);
      path.asPath = detailAsPath(value);
      path.asPathRead = true;
    }
  }
  if (!read) return;
  std::string_view first = trim(block.front());
  record->protocol = "bgp";
  record->code = first.substr(0, first.starts_with('*') ? 1 : 0);
  if (!record->code.empty()) record->statusFrom = RouteRecord::Status::kCode;
  if (!path.nextHop.empty()) record->nextHops.push_back({path.nextHop, ""});
  takeBestPath(path, record);
  record->onePath = true;
  record->onePathBest = record->code == "*";
}
