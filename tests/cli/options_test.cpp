#include "cli/options.h"

#include <gtest/gtest.h>

// A new option word must neither be found inside an existing one nor hold
// one, under the case-insensitive search of the command line; otherwise a
// command line that worked before would change its meaning.
TEST(OptionWords, NewWordsAndOldOnesDoNotHoldEachOther) {
  const OptionPatterns rx;
  const Regex* old[] = {&rx.rxHelp,        &rx.rxVersion, &rx.rxChangeLog,  &rx.rxNumbers,
                        &rx.rxDifference,  &rx.rxMatch,   &rx.rxComponents, &rx.rxTime,
                        &rx.rxRoutesCount, &rx.rxDebug,   &rx.rxAnyParam};
  const char* oldWords[] = {
      "-help",        "--h",    "-version",    "--ver",       "--v",        "-changelog", "--cl",
      "-numbers",     "--nums", "--n",         "-difference", "-diference", "--dif",      "--d",
      "-match",       "--m",    "-components", "--coms",      "--c",        "-time",      "--t",
      "-routescount", "--rc",   "-stats",      "--s",         "-debug",     "--deb"};
  const std::pair<const Regex*, std::vector<std::string>> added[] = {
      {&rx.rxList, {"-list", "--list", "-LIST", "--List"}},
      {&rx.rxJson, {"-json", "--json", "-JSON", "--Json"}},
      {&rx.rxExitCode, {"-exit-code", "--exit-code", "-EXIT-CODE", "--Exit-Code"}},
      {&rx.rxIpv4, {"-ipv4", "--ipv4", "-IPV4", "--IPv4"}},
      {&rx.rxIpv6, {"-ipv6", "--ipv6", "-IPV6", "--IPv6"}},
      {&rx.rxRouteChanges, {"-route-changes", "--route-changes", "--Route-Changes"}},
      {&rx.rxIgnore, {"-ignore=", "--ignore=metric", "--IGNORE=next_hops,interfaces"}},
      {&rx.rxUnread, {"-unread", "--unread", "-UNREAD", "--Unread"}},
  };
  for (const auto& [pattern, words] : added) {
    for (const std::string& word : words) {
      for (const Regex* o : old) EXPECT_FALSE(finds(*o, word)) << word;
      // Nor do the new words hold one another.
      for (const auto& [other, otherWords] : added) {
        EXPECT_EQ(finds(*other, word), other == pattern) << word;
      }
    }
    for (const char* word : oldWords) EXPECT_FALSE(finds(*pattern, word)) << word;
  }
}
