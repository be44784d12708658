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
  // Beyond the eleven: lists one capture's routes; the reports as JSON; the
  // exit status 2 for differences found.
  Regex rxList{"-list|--list", true};
  Regex rxJson{"-json|--json", true};
  Regex rxExitCode{"-exit-code|--exit-code", true};
  // Every report of one address family.
  Regex rxIpv4{"-ipv4|--ipv4", true};
  Regex rxIpv6{"-ipv6|--ipv6", true};
  // The report of what changed; the fields it leaves out ("--ignore=metric").
  Regex rxRouteChanges{"-route-changes|--route-changes", true};
  // The fields are the rest of the word: a name that is none is refused.
  Regex rxIgnore{"-ignore=(.*)|--ignore=(.*)", true};
  // The lines that look like routes and gave none.
  Regex rxUnread{"-unread|--unread", true};
  // A word made of the words above and nothing else.
  Regex rxOnlyNewWords{
      "^(?:-{1,2}json|-{1,2}exit-code|-{1,2}ipv4|-{1,2}ipv6|-{1,2}route-changes|-{1,2}unread|"
      "-{1,2}ignore=.*)+$",
      true};
  Regex rxAnyParam{
      "-help|--h|-version|--ver|--v|-changelog|--cl|-numbers|--nums|--n|-diference|--dif|--d|"
      "-match|--m|-components|--coms|--c|-time|--t|-routescount|--rc|-stats|--s|-debug|--deb",
      true};
};

enum class Decision { kHelp, kVersion, kChangeLog, kRefused, kSingleFileCount, kTwoFileRun, kList };

// The two input files opened as a test; they stay open as long as this lives.
struct TestStreams {
  std::unique_ptr<ReadOnlyFile> first;
  std::unique_ptr<ReadOnlyFile> second;
};

// Joins the arguments from the last one down to the second, without separator.
// `args` excludes the program name.
std::string joinParams(const std::vector<std::string>& args);

// Sets `flags->blJson`, `blExitCode`, `blIpv4`, `blIpv6`, `blRouteChanges`,
// `blUnread` and `ignoredFields` when their words are found in the
// parameter string of `words` (the words after the program name), and returns
// `words` without the words after the first that hold nothing but them, so
// that the command line is interpreted as it would be without them.
std::vector<std::string> takeNewOptionWords(const std::vector<std::string>& words,
                                            const OptionPatterns& rx, RunFlags* flags);

// Interprets `args` (the words after the program name): sets `flags`, prints
// the refusal message of a refused line, and opens the input files into
// `streams` as a test. Returns what the run driver is to do.
Decision interpretCommandLine(const std::vector<std::string>& args, const OptionPatterns& rx,
                              RunFlags* flags, TestStreams* streams);

#endif  // TAVIK_CLI_OPTIONS_H_
