#include "input/extract.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "common/ipv6.h"
#include "common/regex.h"
#include "common/tasks.h"
#include "input/identify.h"
#include "input/layouts.h"
#include "input/patterns.h"
#include "input/render.h"
#include "input/unread.h"

namespace {

constexpr std::string_view kDefaultRoute = "0.0.0.0/0";
constexpr std::string_view kDefaultRoute6 = "::/0";

// The section of a reader that starts within a capture, before lines that name
// one: the section in force there, known once the lines before are read.
constexpr std::string_view kSectionInForce = "\x01section in force";

bool isSectionInForce(std::string_view section) {
  return section.data() == kSectionInForce.data();
}

// A further path of a "show ip bgp" network has a blank network column, so
// this many blanks or more stand between its path-type letter and its next hop.
constexpr size_t kFurtherPathBlanks = 10;

void appendRoute(std::string_view route, RouteStart start, const RouteFilter& filter,
                 RouteList* routes, std::vector<RouteStart>* starts) {
  bool ipv6 = route.find(':') != std::string_view::npos;
  if (!(ipv6 ? filter.ipv6 : filter.ipv4)) return;
  if (filter.dropDefaultRoute && (route == kDefaultRoute || route == kDefaultRoute6)) return;
  routes->push_back(route);
  if (starts != nullptr) starts->push_back(start);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The dotted quad that `rest`, the text after a network, begins with after
// its blanks ("255.255.0.0" of " 255.255.0.0 is directly connected"); empty
// where it begins with anything else.
std::string_view dottedMaskAfter(std::string_view rest) {
  size_t at = 0;
  while (at < rest.size() && (rest[at] == ' ' || rest[at] == '\t')) ++at;
  if (at == 0) return {};
  size_t end = at;
  int dots = 0;
  while (end < rest.size() && (isDigit(rest[end]) || rest[end] == '.')) {
    dots += rest[end] == '.';
    ++end;
  }
  if (dots != 3 || end == at || (end < rest.size() && rest[end] != ' ' && rest[end] != '\t')) {
    return {};
  }
  return rest.substr(at, end - at);
}

// True when `rest`, the text after an address printed without a length, is a
// number alone (a metric) rather than a next hop or nothing: the address is
// then the next hop of a further path whose network column is blank.
bool isFurtherPath(std::string_view rest) {
  size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  if (i == 0 || i == rest.size() || !isDigit(rest[i])) return false;
  while (i < rest.size() && isDigit(rest[i])) ++i;
  return i == rest.size() || rest[i] == ' ' || rest[i] == '\t';
}

// The length of a network printed without one: 0.0.0.0 is the default route,
// any other network takes its classful length.
std::string lengthNotPrinted(std::string_view network) {
  return network == "0.0.0.0" ? "/0" : strClassfulPrefix(network);
}

// True when `line`, of `traits`, holds an address somewhere.
bool hasAddress(std::string_view line, const LineTraits& traits) {
  for (size_t dot = traits.hasDot() ? line.find('.') : std::string_view::npos;
       dot != std::string_view::npos; dot = line.find('.', dot + 1)) {
    if (dot == 0 || !isDigit(line[dot - 1])) continue;
    size_t i = dot;
    int dots = 0;
    while (i < line.size() && line[i] == '.' && i + 1 < line.size() && isDigit(line[i + 1])) {
      ++dots;
      ++i;
      while (i < line.size() && isDigit(line[i])) ++i;
    }
    if (dots >= 3) return true;
  }
  // An IPv6 address: "::", or four groups and more (a time has three).
  return holdsIpv6Groups(line);
}

// What the rule of one of the nine tags says of a line.
enum class Verdict {
  kRoute,    // the line yields a route
  kNothing,  // the line yields nothing; other layouts may read it
  // The pattern matches, but the line is provably no route: another path of
  // an entry, or a prefix that is no address.
  kFurtherPath,
  kInvalidPrefix,
  // The line begins an entry that the next line completes.
  kEntryBegun,
};

// The rule of one of the nine tags, fed one line at a time.
class NineRule {
 public:
  // `layoutTagged`: a layout gave the tag, so the tag's pattern fails on
  // most lines and its quick test pays.
  NineRule(const SourceFormat& format, bool layoutTagged) : quickTest_(layoutTagged) {
    const RoutePatterns& rx = routePatterns;
    const std::pair<const char*, const Regex*> generic[] = {
        {"EIGRP", &rx.rxEIGRP},    {"OSPF", &rx.rxOSPF}, {"NXOS_RIB", &rx.rxNXOS_RIB},
        {"JRIB", &rx.rxJRIBRoute}, {"JBGP", &rx.rxJBGP}, {"JOSPF", &rx.rxJOSPF},
    };
    for (const auto& [tag, pattern] : generic) {
      if (format == tag) {
        rule_ = Rule::kGeneric;
        generic_ = pattern;
        // Each of these patterns is anchored at the start of the line.
        genericFirst_ = firstCharacters(*pattern);
      }
    }
    if (format == "RIB") rule_ = Rule::kRIB;
    if (format == "BGP") rule_ = Rule::kBGP;
    if (format == "NXOS_OSPF") rule_ = Rule::kNXOSOSPF;
  }

  // Judges `line`, of `traits`; a route is stored in `route`, and `best`
  // tells whether the line marks its path as the best one.
  Verdict read(std::string_view line, const LineTraits& traits, std::string* route, bool* best) {
    *best = false;
    // Each pattern holds an IPv4 address: a line without a dot matches none
    // (but the NX-OS OSPF mask line, which follows its network whatever it
    // holds). A search stops at the first dot, early in a route line.
    if (rule_ == Rule::kGeneric && (line.empty() || !genericFirst_->has(line.front()))) {
      return Verdict::kNothing;
    }
    if (rule_ != Rule::kNXOSOSPF && line.find('.') == std::string_view::npos) {
      return Verdict::kNothing;
    }
    switch (rule_) {
      case Rule::kGeneric:
        if (!finds(*generic_, line, &m_)) return Verdict::kNothing;
        route->assign(m_.group(1));
        return Verdict::kRoute;
      case Rule::kRIB:
        return readRIB(line, route);
      case Rule::kBGP:
        return readBGP(line, traits, route, best);
      case Rule::kNXOSOSPF:
        return readNXOSOSPF(line, route);
      case Rule::kNone:
        break;
    }
    return Verdict::kNothing;
  }

  // True when the lines after this rule's and `truth`'s give the same.
  bool agreesWith(const NineRule& truth) const {
    return subnetLength_ == truth.subnetLength_ && pending_ == truth.pending_;
  }

 private:
  Verdict readRIB(std::string_view line, std::string* route) {
    // Set by each subnetted header and never cleared: it also applies to later
    // route lines without a length outside that header's block.
    if (finds(routePatterns.rxSubnetted, line, &m_)) subnetLength_ = m_.group(2);
    if (!finds(routePatterns.rxRIB, line, &m_)) return Verdict::kNothing;
    route->assign(m_.group(3));
    std::string_view ownLength = m_.group(5);
    if (!ownLength.empty()) {
      route->append(ownLength);
      return Verdict::kRoute;
    }
    // A dotted mask after the network (ASA, old IOS: "10.1.0.0 255.255.0.0")
    // is its length; a mask that is not contiguous makes no route.
    if (std::string_view mask = dottedMaskAfter(line.substr(m_.end(0))); !mask.empty()) {
      std::string bits = strMask2Prefix(mask);
      if (bits.empty()) return Verdict::kInvalidPrefix;
      route->append("/").append(bits);
      return Verdict::kRoute;
    }
    route->append(subnetLength_);
    return Verdict::kRoute;
  }

  Verdict readBGP(std::string_view line, const LineTraits& traits, std::string* route, bool* best) {
    if ((quickTest_ && !traits.mayHoldBgpStatus()) || !finds(routePatterns.rxBGP, line, &m_)) {
      return Verdict::kNothing;
    }
    // Group 2 ends right before the path-type letter; the blanks follow it.
    if (m_.start(3) - m_.end(2) - 1 >= kFurtherPathBlanks) return Verdict::kFurtherPath;
    std::string_view network = m_.group(3);
    std::string_view length = m_.group(5);
    if (length.empty() && isFurtherPath(line.substr(m_.end(0)))) return Verdict::kFurtherPath;
    route->assign(network);
    // 0.0.0.0 is the default route whatever length it shows. A network whose
    // classful length cannot be decided (127, or a first number above 255)
    // is no route: its text would end in "Error".
    if (length.empty() || network == "0.0.0.0") {
      std::string classful = lengthNotPrinted(network);
      if (classful == "Error") return Verdict::kInvalidPrefix;
      route->append(classful);
    } else {
      route->append(length);
    }
    *best = m_.group(2) == ">";
    return Verdict::kRoute;
  }

  Verdict readNXOSOSPF(std::string_view line, std::string* route) {
    if (pending_.empty()) {
      // The pattern holds "(Link ID)".
      if (line.find('(') == std::string_view::npos ||
          !finds(routePatterns.rxNXOS_OSPF, line, &m_)) {
        return Verdict::kNothing;
      }
      pending_ = m_.group(1);
      return Verdict::kEntryBegun;
    }
    // The line after a network is its mask line, whatever it holds.
    std::string_view mask;
    if (finds(routePatterns.rxNXOS_Mask, line, &m_)) mask = m_.group(1);
    *route = pending_ + "/" + strMask2Prefix(mask);
    pending_.clear();
    return Verdict::kRoute;
  }

  // The tag's rule, chosen once for the whole file.
  enum class Rule { kNone, kGeneric, kRIB, kBGP, kNXOSOSPF };
  Rule rule_ = Rule::kNone;
  const Regex* generic_ = nullptr;
  const CharSet* genericFirst_ = nullptr;
  bool quickTest_;
  // What the lines read so far left (agreesWith compares every one).
  std::string subnetLength_;
  std::string pending_;
  // Scratch of one line.
  Match m_;
};

// The layouts of one family, tried on the lines that the tag's rule reads no
// route from.
class LayoutReader {
 public:
  explicit LayoutReader(Family family) : tagFamily_(family) { useFamily(family); }

  // Notes a route that the tag's own rule read, so that further path lines of
  // the same entry are known as such; a section that awaits its family has
  // the tag's.
  void noteRoute(std::string_view route, bool best) {
    if (sectionOpen_) useFamily(tagFamily_);
    startEntry(route, best, false);
    detail_.clear();
  }

  // True when the route that the tag's rule read is another line of the
  // entry that a row repeating its prefix began (FRRouting prints a line
  // for each protocol's route of a prefix, the selected one anywhere among
  // them): the entry is one route whatever the order of its lines.
  bool continuesEntry(std::string_view route, bool best) {
    if (!entryRepeats_ || route != entry_ || (best && entryHasBest_)) return false;
    entryHasBest_ = entryHasBest_ || best;
    return true;
  }

  // Notes the echo of `command`: the lines after it are a new section, read
  // by the family of the first line that a layout with a tag reads there.
  void openSection(std::string_view command) {
    sectionOpen_ = true;
    noRoutes_ = showsForwardingOrCounts(command);
    section_ = command;
    entry_.clear();
    detail_.clear();
    subnetLength_.clear();
  }

  // The family whose layouts read the current line.
  Family family() const { return family_; }
  // The row whose pattern the last route read by rows matched (its index
  // among the rows).
  uint16_t lastRow() const { return lastRow_; }
  // The name of the current section (see RouteStart).
  std::string_view section() const { return section_; }
  // A command was echoed, and no line since showed a table layout.
  bool awaitsTable() const { return sectionOpen_; }

  // Starts within a capture: the section is the one in force there.
  void startWithin() { section_ = kSectionInForce; }

  // True when the lines after this reader's and `truth`'s give the same, but
  // for the name of a section in force.
  bool agreesWith(const LayoutReader& truth) const {
    bool sameSection = isSectionInForce(section_) ||
                       (section_ == truth.section_ && !isSectionInForce(truth.section_));
    return sameSection && family_ == truth.family_ && sectionOpen_ == truth.sectionOpen_ &&
           rows_ == truth.rows_ && ipv6Rows_ == truth.ipv6Rows_ &&
           tracksEntries_ == truth.tracksEntries_ && subnetLength_ == truth.subnetLength_ &&
           entry_ == truth.entry_ && entryHasBest_ == truth.entryHasBest_ &&
           entryRepeats_ == truth.entryRepeats_ && linkNetwork_ == truth.linkNetwork_ &&
           detail_ == truth.detail_ && noRoutes_ == truth.noRoutes_;
  }

  // Judges `line` by the family's rows: a route (stored in `route`), a line
  // that is provably none (a further path, or another path line of the entry
  // just read), or nothing known.
  Verdict read(std::string_view line, const LineTraits& traits, std::string* route) {
    if (noRoutes_ || (!sectionOpen_ && rows_.empty())) return Verdict::kNothing;
    if (!linkNetwork_.empty()) return readLinkMask(line, route);
    if (sectionOpen_) {
      for (const Layout& row : layouts()) {
        if (row.tag != nullptr && matchesLayout(row, line, traits, &m_)) {
          useFamily(row.family);
          break;
        }
      }
    }
    if (rows_.empty()) return Verdict::kNothing;
    Verdict verdict = Verdict::kNothing;
    if (readByRows(line, traits, route, &verdict)) return verdict;
    // A table of another family that follows without a command echo begins
    // at its first route line.
    if (traits.holdsPrefix() && useFamilyOf(line, traits) &&
        readByRows(line, traits, route, &verdict)) {
      return verdict;
    }
    // A subnetted header holds a dotted network.
    if (family_ == Family::kRouteTable && traits.hasDot() && finds(subnettedHeader(), line, &m_)) {
      subnetLength_ = m_.group(1);
      if (subnetLength_.empty()) {
        // A mask that is not contiguous gives no length.
        std::string bits = strMask2Prefix(m_.group(2));
        if (!bits.empty()) subnetLength_.append("/").append(bits);
      }
    } else if (tracksEntries_ && !hasAddress(line, traits) && !line.starts_with(";;;")) {
      // A line without an address ends the table section of the entry; a
      // RouterOS comment (";;; defconf") belongs to the row below it.
      entry_.clear();
    }
    return Verdict::kNothing;
  }

 private:
  // Judges `line` by the rows of the family in force: false when none
  // matches it, else true with the verdict in `verdict`.
  bool readByRows(std::string_view line, const LineTraits& traits, std::string* route,
                  Verdict* verdict) {
    // The IPv4 rows stand first, tried only on a line with a dot; the IPv6
    // rows last, only on a line that may hold an IPv6 prefix; all of them
    // where a row reads lines without a dot or a slash.
    size_t begin = traits.hasDot() || bareRows_ ? 0 : ipv6Rows_;
    size_t end = traits.mayHoldIpv6Prefix() || bareRows_ ? rows_.size() : ipv6Rows_;
    for (size_t r = begin; r < end; ++r) {
      const Layout* row = rows_[r];
      if (!matchesLayout(*row, line, traits, &m_)) continue;
      *verdict = makeRoute(*row, line, route);
      lastRow_ = static_cast<uint16_t>(row - layouts().data());
      if (*verdict == Verdict::kRoute) {
        // Details of one prefix one after another are one route.
        bool again = row->detail && *route == detail_;
        detail_ = row->detail ? *route : std::string();
        if (again) {
          *verdict = Verdict::kFurtherPath;
          return true;
        }
      }
      if (*verdict != Verdict::kRoute || !row->repeatsPrefix) return true;
      bool best = m_.group(1).find('>') != std::string_view::npos;
      if (*route == entry_ && !(best && entryHasBest_)) {
        entryHasBest_ = entryHasBest_ || best;
        *verdict = Verdict::kFurtherPath;
        return true;
      }
      startEntry(*route, best, true);
      return true;
    }
    return false;
  }

  // When a layout of another family that identifies captures reads `line`,
  // makes that family the one in force, as a new table, and returns true.
  bool useFamilyOf(std::string_view line, const LineTraits& traits) {
    for (const Layout& row : layouts()) {
      if (row.tag == nullptr || row.family == family_) continue;
      if (!matchesLayout(row, line, traits, &m_)) continue;
      useFamily(row.family);
      section_ = row.tag;
      entry_.clear();
      subnetLength_.clear();
      return true;
    }
    return false;
  }

  void useFamily(Family family) {
    sectionOpen_ = false;
    if (family == family_ && !rows_.empty()) return;
    family_ = family;
    rows_.clear();
    tracksEntries_ = false;
    bareRows_ = false;
    for (bool ipv6 : {false, true}) {
      if (ipv6) ipv6Rows_ = rows_.size();
      for (const Layout& row : layouts()) {
        if (row.family != family || row.ipv6 != ipv6) continue;
        rows_.push_back(&row);
        tracksEntries_ = tracksEntries_ || row.repeatsPrefix;
        bareRows_ = bareRows_ || readsBareLines(row);
      }
    }
  }

  void startEntry(std::string_view route, bool best, bool repeats) {
    entry_.assign(route);
    entryHasBest_ = best;
    entryRepeats_ = repeats;
  }

  // Builds the route of the row's match, or says why the line is provably
  // no route.
  Verdict makeRoute(const Layout& row, std::string_view line, std::string* route) {
    std::string_view network = m_.group(2);
    std::string_view length = m_.group(3);
    if (row.unprintedLength == UnprintedLength::kHost && length.empty()) {
      // The default route of the next hop's family (the first address after
      // it holds a colon before any dot); an address alone is a host route.
      bool byName = network == "default" || network == "Default";
      std::string_view after = line.substr(m_.end(2));
      size_t mark = after.find_first_of(".:");
      bool ipv6 = byName ? mark != std::string_view::npos && after[mark] == ':'
                         : network.find(':') != std::string_view::npos;
      if (byName) {
        route->assign(ipv6 ? "::/0" : "0.0.0.0/0");
        return Verdict::kRoute;
      }
      length = ipv6 ? "/128" : "/32";
    }
    if (network.find(':') != std::string_view::npos) {
      return makeIpv6Route(network, length, route) ? Verdict::kRoute : Verdict::kInvalidPrefix;
    }
    route->assign(network);
    if (!length.empty()) {
      route->append(length);
      return Verdict::kRoute;
    }
    if (std::string_view mask = m_.group(4); !mask.empty()) {
      std::string bits = strMask2Prefix(mask);
      if (bits.empty()) return Verdict::kInvalidPrefix;
      route->push_back('/');
      route->append(bits);
      return Verdict::kRoute;
    }
    switch (row.unprintedLength) {
      case UnprintedLength::kPrinted:
      case UnprintedLength::kHost:
      case UnprintedLength::kApart:
        break;
      case UnprintedLength::kSubnetted:
        if (subnetLength_.empty() || network == "0.0.0.0") {
          route->append(lengthNotPrinted(network));
        } else {
          route->append(subnetLength_);
        }
        break;
      case UnprintedLength::kClassful:
        if (isFurtherPath(line.substr(m_.end(0)))) return Verdict::kFurtherPath;
        route->append(lengthNotPrinted(network));
        break;
      case UnprintedLength::kMaskBelow:
        linkNetwork_.assign(network);
        return Verdict::kNothing;
    }
    return Verdict::kRoute;
  }

  // The line after an OSPF stub link's network: its mask gives the route.
  Verdict readLinkMask(std::string_view line, std::string* route) {
    std::string network;
    network.swap(linkNetwork_);
    if (!finds(linkDataMask(), line, &m_)) return Verdict::kNothing;
    std::string bits = strMask2Prefix(m_.group(1));
    if (bits.empty()) return Verdict::kInvalidPrefix;
    *route = network;
    route->append("/").append(bits);
    return Verdict::kRoute;
  }

  // An IPv6 route is written in its canonical text; a text that is no
  // address, or a length past 128, is no route.
  static bool makeIpv6Route(std::string_view network, std::string_view length, std::string* route) {
    route->clear();
    if (!canonicalIpv6(network, route)) return false;
    // The length as printed, after a slash or alone ("PrefixLength : 64").
    if (length.starts_with('/')) length.remove_prefix(1);
    int bits = 0;
    for (char digit : length) bits = bits * 10 + (digit - '0');
    if (length.empty() || bits > 128) return false;
    route->push_back('/');
    route->append(std::to_string(bits));
    return true;
  }

  // The family of the capture's tag, and the family of the section read;
  // what the lines read so far left (agreesWith compares every one).
  Family tagFamily_;
  Family family_ = Family::kNone;
  // A command was echoed, and no line since told the family of its output.
  bool sectionOpen_ = false;
  // The command echoed last shows a forwarding table or counts.
  bool noRoutes_ = false;
  std::string_view section_;
  // The layouts of the family, in table order.
  std::vector<const Layout*> rows_;
  // Where the IPv6 rows begin in rows_.
  size_t ipv6Rows_ = 0;
  // A row of the family repeats its prefix on each path line: the entry read
  // last is followed.
  bool tracksEntries_ = false;
  // See lastRow(): output of a read, not state that later lines depend on.
  uint16_t lastRow_ = kNoRow;
  // A row of the family reads lines without a dot or a slash (host routes,
  // "default", a length apart).
  bool bareRows_ = false;
  // The prefix of the detail read last, until another route is read.
  std::string detail_;
  std::string subnetLength_;
  std::string entry_;
  bool entryHasBest_ = false;
  // A row that repeats its prefix began the entry.
  bool entryRepeats_ = false;
  // The network of an OSPF stub link, until the mask line below it.
  std::string linkNetwork_;
  // Scratch of one line.
  Match m_;
};

// Why a line judged `verdict` gave no route.
UnreadReason unreadReason(Verdict verdict, bool awaitsTable) {
  if (verdict == Verdict::kFurtherPath) return UnreadReason::kFurtherPath;
  if (verdict == Verdict::kInvalidPrefix) return UnreadReason::kInvalidPrefix;
  return awaitsTable ? UnreadReason::kNotTableLine : UnreadReason::kUnknown;
}

// Where the lines of a piece put what they give.
struct PieceOutput {
  RouteList* routes;
  std::vector<RouteStart>* starts;
  std::vector<UnreadLine>* unread;
};

// The rule of the tag and the layouts, fed the lines of a capture in order.
class Extraction {
 public:
  // With `watchNine`, a read stops at the first line that one of the nine
  // patterns matches (nineTag).
  Extraction(const SourceFormat& format, const RouteFilter& filter, bool watchNine)
      : filter_(filter),
        watchNine_(watchNine),
        tagFamily_(familyOf(format)),
        nine_(format, watchNine),
        layouts_(tagFamily_) {}

  // Reads every line of `text`, numbered from 1, into `out`; with `out`
  // null, only to know the state after them. Returns the number of lines.
  size_t read(std::string_view text, const PieceOutput* out) {
    LineCursor cursor(text);
    std::string_view line;
    size_t number = 0;
    while (cursor.next(&line)) {
      ++number;
      if (std::string_view command = echoedCommand(line); !command.empty()) {
        layouts_.openSection(command);
      }
      LineTraits traits(line);
      if (watchNine_ && out != nullptr && (nineTag_ = nineTagOf(line, traits)) != nullptr) break;
      Verdict verdict = nine_.read(line, traits, &route_, &best_);
      // The tag's own rule reads the tag's family, whatever the section.
      Family family = tagFamily_;
      uint16_t row = kNoRow;
      if (verdict == Verdict::kRoute && layouts_.continuesEntry(route_, best_)) {
        verdict = Verdict::kFurtherPath;
      } else if (verdict == Verdict::kRoute) {
        layouts_.noteRoute(route_, best_);
      } else if (verdict == Verdict::kNothing) {
        verdict = layouts_.read(line, traits, &route_);
        // Only a line that nothing has judged yet is read again as a
        // terminal shows it.
        if (verdict == Verdict::kNothing && mayRender(traits.first(), traits.hasControls()) &&
            renderLine(line, &rendered_)) {
          verdict = layouts_.read(rendered_, LineTraits(rendered_), &route_);
        }
        family = layouts_.family();
        row = layouts_.lastRow();
      }
      if (out == nullptr) continue;
      if (verdict == Verdict::kRoute) {
        appendRoute(route_, {number, family, layouts_.section(), row}, filter_, out->routes,
                    out->starts);
      } else if (out->unread != nullptr && looksLikeRoute(line)) {
        out->unread->push_back({number, line, unreadReason(verdict, layouts_.awaitsTable())});
      }
    }
    return number;
  }

  // Starts within a capture (see LayoutReader::startWithin).
  void startWithin() { layouts_.startWithin(); }
  // True when the lines after this extraction's read so far and after
  // `truth`'s give the same, but for the name of a section in force.
  bool agreesWith(const Extraction& truth) const {
    return nine_.agreesWith(truth.nine_) && layouts_.agreesWith(truth.layouts_);
  }
  // The section of the lines read last.
  std::string_view section() const { return layouts_.section(); }
  // The tag of the line of the nine patterns where a read stopped; nullptr
  // where none stopped it.
  const char* nineTag() const { return nineTag_; }

 private:
  RouteFilter filter_;
  bool watchNine_;
  const char* nineTag_ = nullptr;
  Family tagFamily_;
  NineRule nine_;
  LayoutReader layouts_;
  // Scratch of one line.
  std::string route_;
  std::string rendered_;
  bool best_ = false;
};

// One piece of a capture read on a thread: from the state that the lines
// before it give, read first; and what it gave, numbered from its first line.
struct Piece {
  std::string_view text;
  std::optional<Extraction> extraction;
  std::optional<Extraction> startState;
  RouteList routes;
  std::vector<RouteStart> starts;
  std::vector<UnreadLine> unread;
  size_t lines = 0;
};

// What vdExtractRoutes does, but with `watchNine` it stops at the first line
// that one of the nine patterns matches and returns that line's tag, the
// routes then incomplete; else returns nullptr.
const char* readPieces(const InputLines& lines, const SourceFormat& format,
                       const RouteFilter& filter, const PieceSplit& split, bool watchNine,
                       RouteList* routes, std::vector<RouteStart>* starts,
                       std::vector<UnreadLine>* unread) {
  const std::string_view text = lines.text();
  std::vector<std::string_view> cut = cutAtLines(text, split);
  if (cut.size() == 1) {
    PieceOutput out{routes, starts, unread};
    Extraction extraction(format, filter, watchNine);
    extraction.read(text, &out);
    return extraction.nineTag();
  }
  // Each piece is read from the state that the lines just before it give.
  // That is the state that the whole text before it gives as a rule; where
  // it is not, the piece is read again after the piece before it.
  std::vector<Piece> pieces(cut.size());
  // The first piece's lines go where the caller asked; the others' are
  // appended there once it is known that they stand.
  auto outputOf = [&](size_t k) {
    Piece& piece = pieces[k];
    if (k == 0) return PieceOutput{routes, starts, unread};
    return PieceOutput{&piece.routes, starts != nullptr ? &piece.starts : nullptr,
                       unread != nullptr ? &piece.unread : nullptr};
  };
  runTasks(pieces.size(), [&](size_t k) {
    Piece& piece = pieces[k];
    piece.text = cut[k];
    piece.extraction.emplace(format, filter, watchNine);
    if (k > 0) {
      piece.extraction->startWithin();
      piece.extraction->read(linesBefore(text, piece.text, split.leadLines), nullptr);
      piece.startState = piece.extraction;
    }
    PieceOutput out = outputOf(k);
    piece.lines = piece.extraction->read(piece.text, &out);
  });
  for (const Piece& piece : pieces) {
    if (piece.extraction->nineTag() != nullptr) return piece.extraction->nineTag();
  }
  size_t routesAfter = 0;
  size_t bytesAfter = 0;
  for (size_t k = 1; k < pieces.size(); ++k) {
    routesAfter += pieces[k].routes.size();
    bytesAfter += pieces[k].routes.textSize();
  }
  routes->reserve(routesAfter, bytesAfter);
  size_t offset = pieces[0].lines;
  // The extraction that read the text before the piece, and the name of the
  // section in force where the piece begins.
  Extraction* before = &*pieces[0].extraction;
  std::string_view inForce = before->section();
  for (size_t k = 1; k < pieces.size(); ++k) {
    Piece& piece = pieces[k];
    if (piece.startState->agreesWith(*before)) {
      before = &*piece.extraction;
    } else {
      piece.routes.clear();
      piece.starts.clear();
      piece.unread.clear();
      PieceOutput out = outputOf(k);
      before->read(piece.text, &out);
    }
    routes->append(piece.routes);
    piece.routes = RouteList();
    if (starts != nullptr) {
      for (RouteStart start : piece.starts) {
        start.line += offset;
        if (isSectionInForce(start.section)) start.section = inForce;
        starts->push_back(start);
      }
    }
    if (unread != nullptr) {
      for (UnreadLine line : piece.unread) {
        line.line += offset;
        unread->push_back(line);
      }
    }
    offset += piece.lines;
    if (!isSectionInForce(before->section())) inForce = before->section();
  }
  return nullptr;
}

}  // namespace

bool vdExtractRoutes(const InputLines& lines, const SourceFormat& format, const RouteFilter& filter,
                     RouteList* routes, std::vector<RouteStart>* starts,
                     std::vector<UnreadLine>* unread, const PieceSplit& split) {
  readPieces(lines, format, filter, split, false, routes, starts, unread);
  return !routes->empty();
}

bool identifyAndExtract(const InputLines& lines, const RouteFilter& filter, const PieceSplit& split,
                        SourceFormat* format, RouteList* routes, std::vector<RouteStart>* starts,
                        std::vector<UnreadLine>* unread) {
  bool byLayout = false;
  if (!firstTag(lines, format, &byLayout)) return false;
  // A layout's tag stands only while no line of the nine turns up: the lines
  // are watched for one as they are read.
  const char* nine = readPieces(lines, *format, filter, split, byLayout, routes, starts, unread);
  if (nine != nullptr) {
    *format = nine;
    routes->clear();
    if (starts != nullptr) starts->clear();
    if (unread != nullptr) unread->clear();
    readPieces(lines, *format, filter, split, false, routes, starts, unread);
  }
  return true;
}

std::string strMask2Prefix(std::string_view mask) {
  // Read as the texts that maskTexts() holds: four numbers of up to three
  // digits without a leading zero, none above 255, joined by dots.
  uint32_t value = 0;
  size_t i = 0;
  for (int octet = 0; octet < 4; ++octet) {
    if (octet > 0 && (i == mask.size() || mask[i++] != '.')) return {};
    size_t begin = i;
    unsigned number = 0;
    while (i < mask.size() && i - begin < 3 && isDigit(mask[i])) {
      number = number * 10 + static_cast<unsigned>(mask[i++] - '0');
    }
    if (i == begin || (mask[begin] == '0' && i - begin > 1) || number > 255) return {};
    value = value << 8 | number;
  }
  // The ones stand first and the zeros after them.
  uint32_t zeros = ~value;
  if (i != mask.size() || (zeros & (zeros + 1)) != 0) return {};
  return std::to_string(std::popcount(value));
}

std::string strClassfulPrefix(std::string_view network) {
  Match m;
  if (!finds(routePatterns.rxFirstOctet, network, &m)) return "Error";
  // Only the first few digits matter: anything past 999 is "Error" anyway.
  unsigned n = 0;
  for (char digit : m.group(1)) {
    n = n * 10 + static_cast<unsigned>(digit - '0');
    if (n > 999) break;
  }
  if (n <= 126) return "/8";
  if (n == 127) return "Error";
  if (n <= 191) return "/16";
  if (n <= 223) return "/24";
  if (n <= 239) return "/28";
  if (n <= 255) return "/30";
  return "Error";
}
