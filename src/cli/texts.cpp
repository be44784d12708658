#include "cli/texts.h"

#include "cli/options.h"
#include "common/output.h"

namespace {

// Each piece of the help text follows a copy of the program name.
const char* const kHelpPieces[] = {
    "(1)                                        User Commands                                     ",
    "(1)\n\nNAME\n\n\t",
    " - Mirelon\n\nSYNOPSIS\n\n\t",
    ".exe {file_1} [file_2] [_parameters_]\n\t",
    ".exe -help|--h\n\t",
    ".exe -version|--ver|--v\n\t",
    ".exe -changelog|--cl\n\nPARAMETERS\n\n\t-difference|--dif|--d\t\trun in differing mode, i.e. "
    "find differences between the two input files\n\t-match|--m\t\t\trun in matching mode, i.e "
    "find exact route matches between the two input files\n\t-components|--coms|--c\t\tfind "
    "component matches between the two input files\n\t-numbers|--nums|--n\t\tprint only summary "
    "(numbers), must be combined with --d, --m or --c\n\t-routecount|--rc\t\tprint number of "
    "routes found in one or two input file(s)\n\t-time|--t\t\t\tprint total run "
    "time\n\t-changelog|--cl\t\t\tprint change log\n\n\tSome parameters are combinable others are "
    "not.\n\nDESCRIPTION\n\n\t",
    " analyzes routes present in 1 or 2 input files and displays the findings. Only "
    "following\n\tprotocols/sources are supported at this version: RIB table, EIGRP, OSPF, BGP. "
    "Comparison can\n\tbe done any to any. It must receive some parameters to be useful. The input "
    "file(s) may be\n\tnamed by any path; ",
    " reads \"-\" as standard input. These files may be 7-bit\n\tASCII, UTF-8 or UTF-16, i.e. "
    "created in Notepad or by session logging function of an SSH\n\tclient application. ",
    " works correctly with files generated\n\tby Cisco IOS, Nexus, Arista or Juniper devices "
    "as an output of one of the following commands\n\t(and with the further formats that its "
    "manual page lists):\n\n\t\tshow ip route\n\t\tshow ip ospf "
    "rib\n\t\tshow ip eigrp topology\n\t\tshow ip ospf data detail (OSPF for Nexus)\n\t\tshow ip "
    "bgp\n\t\tshow route protocol bgp [table <...>] all | no-more (Juniper BGP)\n\t\tshow route "
    "protocol ospf | no-more (Juniper OSPF)\n\t\tshow route | no-more (Juniper RIB)\n",
};

std::string buildHelp() {
  std::string text;
  for (const char* piece : kHelpPieces) {
    text += strProgName;
    text += piece;
  }
  // The options beyond the eleven, one line each.
  text += "\nFURTHER OPTIONS\n\n\t" + strProgName +
          " {folder_1} {folder_2} --route-changes [_parameters_]\n\t\t\t\tcompare the "
          "captures of two folders device by device\n\n";
  for (const OwnWord& word : kOwnWords) {
    std::string name = word.name;
    if (name.back() == '=') name += "...";
    text += "\t--" + name + (name.size() < 6 ? "\t\t" : "\t") + word.help + "\n";
  }
  return text;
}

}  // namespace

const std::string strProgName = "tavik";
const std::string strVersion = "2.1";
const std::string strCompileDate = "December 18, 2026";
const std::string strHelp = buildHelp();
const std::string strChangeLog =
    "\n\nChange Log:\n\t1.1  1/1/2023\n\tAdded Nexus support\n\tLimited file read to 50 lines in "
    "vdIDsource() on unrecognized format\n\tRemoved std::cout from blReadFile(), individualized "
    "error handling of blReadFile() in main()\n"
    "\n\t1.2  1/2/2023\n\tMoved sqlite DB from disk to memory\n\tFixed vdExtractRoutes() that "
    "wasn\'t extracting routes without prefixes in IOS RIB\n"
    "\n\t1.3  1/24/2023\n\tAdded BGP support\n\tAdded hostname extraction\n\tAdded hostname to "
    "column headers\n"
    "\n\t1.4  7/31/2023\n\tAdded BGP Juniper support\n\tAdded matching mode\n"
    "\n\t1.5  8/14/2023\n\tAdded components search\n\tAdded Time Me option\n\tAdded route count "
    "option\n\tAdded single file input possibility with route count option\n"
    "\n\t1.6  8/16/2023\n\tMoved IPstr2int and bitwise ANDing to sqlite - sped up components "
    "calculationby 120 times\n"
    "\n\t2.0  7/28/2025\n\tInlined all callbacks\n\tSplit calculation to a number of threads = "
    "system capability - 1\n\tAdded debug option\n"
    "\n\t2.1  12/18/2026\n\tAdded the report of what changed, route by route "
    "(--route-changes)\n\tAdded "
    "two folders compared device by device, with a verdict (--exit-code, --limit=)\n\tAdded "
    "JSON, IPv6, records, unread lines and the formats of further vendors\n";

void printHelp() {
  endLine();
  writeText(strHelp);
  endLine();
}

void printVersion() {
  endLine();
  writeText("Version: " + strVersion + ", Compiled on " + strCompileDate);
  endLine();
}

void printChangeLog() {
  writeText(strChangeLog);
}
