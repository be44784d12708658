// The lines that name a table.
#include "input/table_headers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const char* text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The table that `line` names; "none" for a line that names none.
std::string named(const std::string& line) {
  bool found = false;
  std::string table = tableOf(line, &found);
  EXPECT_TRUE(found || table.empty()) << line;
  return found ? table : "none";
}

}  // namespace

// Each row reads its own examples, as printed and indented, into the tables
// they name, however the rows before it read.
TEST(TableHeaders, EachRowReadsItsExamples) {
  for (const TableHeader& header : tableHeaders()) {
    const std::vector<std::string> examples = linesOf(header.examples);
    const std::vector<std::string> tables = linesOf(header.tables);
    ASSERT_EQ(examples.size(), tables.size()) << header.examples;
    for (size_t i = 0; i < examples.size(); ++i) {
      EXPECT_TRUE(mayBeginHeader(examples[i])) << examples[i];
      EXPECT_EQ(named(examples[i]), tables[i]) << examples[i];
      EXPECT_EQ(named("  " + examples[i]), tables[i]) << examples[i];
    }
  }
}

// Junos tables by instance, the address families of a BGP listing, and lines
// that name no table.
TEST(TableHeaders, JunosTablesAndLinesOfNoTable) {
  const struct {
    const char* line;
    const char* table;
  } cases[] = {
      {"inet.0: 12 destinations, 12 routes (12 active, 0 holddown, 0 hidden)", "default"},
      {"inet6.0: 3 destinations, 3 routes (3 active, 0 holddown, 0 hidden)", "default"},
      {"inet.3: 2 destinations, 2 routes (2 active, 0 holddown, 0 hidden)", "inet.3"},
      {"CUST.inet.0: 4 destinations, 4 routes (4 active, 0 holddown, 0 hidden)", "CUST"},
      {"CUST.inet6.3: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)", "CUST.inet6.3"},
      {"__juniper_private1__.inet.0: 5 destinations, 5 routes", "__juniper_private1__"},
      {":vxlan.inet.0: 2 destinations, 2 routes (2 active, 0 holddown, 0 hidden)", ":vxlan"},
      {"For address family: IPv4 Multicast", "default"},
      {"O    10.1.0.0/16 [110/2] via 10.1.1.2, 00:01:02, Vlan10", "none"},
      {"Routing entry for 10.1.1.0/24", "none"},
      {"VRF", "none"},
      {"", "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(named(c.line), c.table) << c.line;
}
