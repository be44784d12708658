// Command-line interpretation: the option patterns, the parameter string, the
// run flags and the tests that accept or refuse a command line.
#ifndef TAVIK_CLI_OPTIONS_H_
#define TAVIK_CLI_OPTIONS_H_

#include <memory>
#include <string>
#include <vector>

#include "common/file.h"
#include "common/regex.h"
#include "common/run_flags.h"

// The option patterns, each the alternation of an option's forms,
// searched anywhere in a text in any letter case.
struct OptionPatterns {
  Regex rxHelp{"-help|--h", true};
  Regex rxVersion{"-version|--ver|--v", true};
  Regex rxChangeLog{"-changelog|--cl", true};
  Regex rxNumbers{"-numbers|--nums|--n", true};
  Regex rxDifference{"-difference|--dif|--d", true};
  Regex rxMatch{"-match|--m", true};
  Regex rxComponents{"-components|--coms|--c", true};
  Regex rxTime{"-time|--t", true};
  Regex rxRoutesCount{"-routescount|--rc", true};
  Regex rxDebug{"-debug|--deb", true};
  Regex rxAnyParam{
      "-help|--h|-version|--ver|--v|-changelog|--cl|-numbers|--nums|--n|-diference|--dif|--d|"
      "-match|--m|-components|--coms|--c|-time|--t|-routescount|--rc|-stats|--s|-debug|--deb",
      true};
};

// The option words of this program beyond the eleven, each matched as a
// whole word with one or two leading dashes, in any letter case; a word that
// ends in "=" takes the rest of the argument as its value.
struct OwnWord {
  const char* name;
  // One line of the help text.
  const char* help;
};
inline constexpr OwnWord kOwnWords[] = {
    {"route-changes", "report what changed, route by route (two files or two folders)"},
    {"ignore=", "fields left out of --route-changes: metric,next_hops,... (see tavik(1))"},
    {"exit-code", "exit status 2 when routes differ or changed, 0 when not, 1 on trouble"},
    {"limit=", "exit status 2 only when a table's changes pass a count (20) or share (5%)"},
    {"except-covered", "removed routes a shorter prefix still covers do not count to --limit="},
    {"report=", "also write the reports to a page (.html) or Markdown (.md)"},
    {"json", "the reports as one JSON document on standard output"},
    {"list", "with one file: its routes (with --json, their records)"},
    {"ipv4", "IPv4 routes only"},
    {"ipv6", "IPv6 routes only"},
    {"unread", "list the lines that look like routes and gave none"},
};

enum class Decision {
  kHelp,
  kVersion,
  kChangeLog,
  kRefused,
  kSingleFileCount,
  kTwoFileRun,
  kList,
  kTwoFolderRun
};

// The two input files opened as a test; they stay open as long as this lives.
struct TestStreams {
  std::unique_ptr<ReadOnlyFile> first;
  std::unique_ptr<ReadOnlyFile> second;
};

// Joins the arguments from the last one down to the second, without separator.
// `args` excludes the program name.
std::string joinParams(const std::vector<std::string>& args);

// Takes the words of kOwnWords out of `words` (the words after the program
// name), wherever they stand, setting their flags and values in `flags`;
// the rest is interpreted as it would be without them. False, with `error`
// naming the word and the known ones, for a word of their form ("--name",
// "--name=value") that is none of them, holds no option of the eleven and
// names no file, or a word that needs a value and has none.
bool takeOwnWords(const std::vector<std::string>& words, const OptionPatterns& rx, RunFlags* flags,
                  std::vector<std::string>* rest, std::string* error);

// Interprets `args` (the words after the program name): sets `flags`, prints
// the refusal message of a refused line, and opens the input files into
// `streams` as a test. Returns what the run driver is to do.
Decision interpretCommandLine(const std::vector<std::string>& args, const OptionPatterns& rx,
                              RunFlags* flags, TestStreams* streams);

#endif  // TAVIK_CLI_OPTIONS_H_
