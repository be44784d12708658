#include "cli/options.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// A word of ours must neither hold an option of the eleven nor be held by
// one, under the case-insensitive search of the command line; otherwise a
// command line that worked before would change its meaning.
TEST(OptionWords, OwnWordsAndTheElevenDoNotHoldEachOther) {
  const OptionPatterns rx;
  const Regex* old[] = {&rx.rxHelp,        &rx.rxVersion, &rx.rxChangeLog,  &rx.rxNumbers,
                        &rx.rxDifference,  &rx.rxMatch,   &rx.rxComponents, &rx.rxTime,
                        &rx.rxRoutesCount, &rx.rxDebug,   &rx.rxAnyParam};
  const std::string oldWords[] = {
      "-help",        "--h",    "-version",    "--ver",       "--v",        "-changelog", "--cl",
      "-numbers",     "--nums", "--n",         "-difference", "-diference", "--dif",      "--d",
      "-match",       "--m",    "-components", "--coms",      "--c",        "-time",      "--t",
      "-routescount", "--rc",   "-stats",      "--s",         "-debug",     "--deb"};
  for (const OwnWord& own : kOwnWords) {
    std::string name = own.name;
    for (const std::string& word :
         {"-" + name, "--" + name, upper("--" + name), "--" + name + "metric,weight"}) {
      for (const Regex* o : old) EXPECT_FALSE(finds(*o, word)) << word;
    }
    for (const std::string& word : oldWords) {
      EXPECT_EQ(upper(word).find(upper(name)), std::string::npos) << word;
      EXPECT_EQ(upper(name).find(upper(word)), std::string::npos) << word;
    }
    EXPECT_FALSE(std::string(own.help).empty()) << name;
  }
}

// Our words are taken as whole words wherever they stand; a file name never
// sets one; an unknown word of their form is refused.
TEST(OptionWords, OwnWordsAreWholeWordsAnywhere) {
  const OptionPatterns rx;
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> rest;  // empty with `refused`
    bool refused;
  };
  const Case cases[] = {
      {{"--route-changes", "a.txt", "b.txt"}, {"a.txt", "b.txt"}, false},
      {{"a.txt", "dual-after-ipv6.txt", "--ROUTE-CHANGES"},
       {"a.txt", "dual-after-ipv6.txt"},
       false},
      {{"a.txt", "r2-json.txt", "--d"}, {"a.txt", "r2-json.txt", "--d"}, false},
      {{"a.txt", "b.txt", "--ignore=metric", "-json"}, {"a.txt", "b.txt"}, false},
      {{"a.txt", "b.txt", "--ignore", "metric"}, {}, true},
      {{"a.txt", "b.txt", "--limit"}, {}, true},
      {{"a.txt", "b.txt", "--route-change"}, {}, true},
      {{"a.txt", "b.txt", "--jsonx"}, {}, true},
      // Words that hold an option of the eleven stay for it to read.
      {{"a.txt", "b.txt", "--rc--d--c"}, {"a.txt", "b.txt", "--rc--d--c"}, false},
      {{"a.txt", "b.txt", "-stats"}, {"a.txt", "b.txt", "-stats"}, false},
      // A word alone is read as it always was.
      {{"--json"}, {"--json"}, false},
  };
  for (const Case& c : cases) {
    RunFlags flags;
    std::vector<std::string> rest;
    std::string error;
    bool taken = takeOwnWords(c.words, rx, &flags, &rest, &error);
    EXPECT_EQ(taken, !c.refused) << c.words.back();
    if (taken) {
      EXPECT_EQ(rest, c.rest) << c.words.back();
    } else {
      EXPECT_NE(error.find(c.words[2]), std::string::npos) << error;
    }
  }
  RunFlags flags;
  std::vector<std::string> rest;
  std::string error;
  ASSERT_TRUE(takeOwnWords({"a", "b-json-ipv6.txt", "--Limit=5%", "--except-covered",
                            "--ignore=metric", "--ignore=status"},
                           rx, &flags, &rest, &error));
  EXPECT_FALSE(flags.blJson);
  EXPECT_FALSE(flags.blIpv6);
  EXPECT_EQ(flags.changeLimit, "5%");
  EXPECT_TRUE(flags.blExceptCovered);
  EXPECT_EQ(flags.ignoredFields, "metric,status");
}
