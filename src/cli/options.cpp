/*
 * Turns the words after the program name into run flags and one Decision for the run driver.
 * takeOwnWords has to run first: it moves the words of kOwnWords into the flags, and
 * interpretCommandLine reads those flags while it judges the words left over. The eleven options
 * are searched for inside the joined words, not matched word by word, so a file name can set one
 * too. In interpretCommandLine the first failed test prints its message and returns kRefused, so
 * the order of the tests decides which message a bad line gets.
 */
#include "cli/options.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "cli/texts.h"
#include "common/output.h"
#include "compare/change_limit.h"
#include "compare/route_changes.h"
#include "report/change_page.h"

// The first word is left out, so the first file's name sets no option. Joining backwards lets two
// words make one form: {"a", "b", "-rc", "-"} gives "--rcb", in which "--rc" is found. With fewer
// than two words the result is empty.
std::string joinParams(const std::vector<std::string>& args) {
  std::string params;
  for (size_t i = args.size(); i-- > 1;) params += args[i];
  return params;
}

namespace {

// Said for a lone word and for a file with --rc, where there are no two inputs to compare.
const char kReportOfTwo[] = "--report= writes the reports of two files or two folders";

// The word `word` with its leading dashes (one or two) taken off, in lower
// case; empty when it does not begin with a dash or two and a letter.
std::string ownForm(const std::string& word) {
  // "--Limit=5%" leads to "limit=5%"; "-", "--" and "---x" give "", since a letter must follow the
  // dashes.
  size_t dashes = word.compare(0, 2, "--") == 0 ? 2 : word.compare(0, 1, "-") == 0 ? 1 : 0;
  if (dashes == 0 || dashes >= word.size() ||
      !std::isalpha(static_cast<unsigned char>(word[dashes]))) {
    return "";
  }
  std::string form = word.substr(dashes);
  // A value after "=" is lowered too, which is why takeOwnWords cuts the value from the word
  // itself. The cast to unsigned char matters: tolower is undefined for a negative char.
  for (char& c : form) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return form;
}

// True when an option of the eleven is found in `word`.
bool holdsPartWord(const std::string& word, const OptionPatterns& rx) {
  // rxAnyParam adds -stats|--s, which none of the other patterns holds, so "--summary" counts as
  // holding an option.
  const Regex* patterns[] = {&rx.rxHelp,        &rx.rxVersion, &rx.rxChangeLog,  &rx.rxNumbers,
                             &rx.rxDifference,  &rx.rxMatch,   &rx.rxComponents, &rx.rxTime,
                             &rx.rxRoutesCount, &rx.rxDebug,   &rx.rxAnyParam};
  for (const Regex* pattern : patterns) {
    if (finds(*pattern, word)) return true;
  }
  return false;
}

std::string knownWords() {
  std::string text;
  for (const OwnWord& word : kOwnWords) {
    text += text.empty() ? "--" : ", --";
    text += word.name;
    if (text.back() == '=') text += "...";
  }
  return text;
}

// Sets what the word `name` (found in kOwnWords) stands for, with `value`
// after its "=".
void setOwnWord(std::string_view name, const std::string& value, RunFlags* flags) {
  if (name == "route-changes") flags->blRouteChanges = true;
  if (name == "exit-code") flags->blExitCode = true;
  if (name == "except-covered") flags->blExceptCovered = true;
  if (name == "json") flags->blJson = true;
  if (name == "list") flags->blList = true;
  if (name == "ipv4") flags->blIpv4 = true;
  if (name == "ipv6") flags->blIpv6 = true;
  if (name == "unread") flags->blUnread = true;
  // The last --limit= or --report= wins, while --ignore= adds up: --ignore=metric
  // --ignore=next_hops leaves "metric,next_hops".
  if (name == "limit=") flags->changeLimit = value;
  if (name == "report=") flags->reportPath = value;
  if (name == "ignore=") {
    flags->ignoredFields += flags->ignoredFields.empty() ? "" : ",";
    flags->ignoredFields += value;
  }
}

}  // namespace

bool takeOwnWords(const std::vector<std::string>& words, const OptionPatterns& rx, RunFlags* flags,
                  std::vector<std::string>* rest, std::string* error) {
  // A word alone is one of the three texts or refused, as it always was.
  if (words.size() == 1) {
    *rest = words;
    return true;
  }
  // Words left over are appended to `rest` in their order; it is not cleared first.
  for (const std::string& word : words) {
    std::string form = ownForm(word);
    const OwnWord* own = nullptr;
    for (const OwnWord& candidate : kOwnWords) {
      std::string_view name = candidate.name;
      bool takesValue = name.back() == '=';
      // A name ending in "=" needs to match just the start of the form, as the value follows it;
      // any other name must equal the whole form.
      if (takesValue ? form.compare(0, name.size(), name) == 0 : form == name) own = &candidate;
      // "--ignore" or "--limit" without "=": the value is missing.
      if (takesValue && form == name.substr(0, name.size() - 1)) {
        *error =
            printableText(word) + " needs a value after \"=\" (--" + std::string(name) + "...)";
        return false;
      }
    }
    if (own != nullptr) {
      // A switch has no "=": find gives npos, npos + 1 wraps to 0, and the whole word goes along
      // as a value that setOwnWord does not use. For "--report=Out.html" the value is "Out.html",
      // its letter case kept.
      setOwnWord(own->name, word.substr(word.find('=') + 1), flags);
      continue;
    }
    // A word of this form that is no word of ours: refused, unless it is a
    // file or an option of the eleven is found in it.
    bool ownShape =
        word.compare(0, 2, "--") == 0 && !form.empty() &&
        form.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-_=,.%") == std::string::npos;
    // With an error_code, exists answers false for a path it cannot examine instead of throwing.
    std::error_code ignored;
    if (words.size() > 1 && ownShape && !holdsPartWord(word, rx) &&
        !std::filesystem::exists(word, ignored)) {
      *error = "unknown option " + printableText(word) + "; the options beyond the eleven are " +
               knownWords() + " (" + strProgName + " -help)";
      return false;
    }
    // A word with a single dash, such as "-jsn", lacks ownShape and so gets here;
    // interpretCommandLine judges it.
    rest->push_back(word);
  }
  return true;
}

namespace {

Decision refuseWord(const std::string& arg) {
  endLine();
  writeText("Unknown or unapplicable parameter: " + printableText(arg) + " Run " + strProgName +
            " -help for more information.");
  endLine();
  return Decision::kRefused;
}

// The first pattern found wins, so "--v--h" gives the help.
Decision decideOneArgument(const std::string& arg, const OptionPatterns& rx) {
  if (finds(rx.rxHelp, arg)) return Decision::kHelp;
  if (finds(rx.rxVersion, arg)) return Decision::kVersion;
  if (finds(rx.rxChangeLog, arg)) return Decision::kChangeLog;
  return refuseWord(arg);
}

// Says on standard error which option of the eleven a file's name sets
// ("b--m.txt" sets -match|--m): it is set all the same, as it always was.
void sayWhichNamesSetOptions(const std::vector<std::string>& args, const OptionPatterns& rx) {
  // These pairs mirror the ones in setFlags: an option added there needs an entry here, or a file
  // name would set it unannounced.
  const std::pair<const Regex*, const char*> options[] = {
      {&rx.rxNumbers, "-numbers|--nums|--n"},
      {&rx.rxTime, "-time|--t"},
      {&rx.rxDifference, "-difference|--dif|--d"},
      {&rx.rxMatch, "-match|--m"},
      {&rx.rxRoutesCount, "-routescount|--rc"},
      {&rx.rxComponents, "-components|--coms|--c"},
      {&rx.rxDebug, "-debug|--deb"},
  };
  // Starts at 1 because joinParams leaves out the first word as well.
  for (size_t i = 1; i < args.size(); ++i) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(args[i], ignored)) continue;
    for (const auto& [pattern, forms] : options) {
      if (finds(*pattern, args[i])) {
        reportTrouble("the file name " + printableText(args[i]) + " sets the option " + forms);
      }
    }
  }
}

// Flags are raised here, not lowered. One word can raise two of them: "--deb" also holds "--d", so
// blDifference goes up with blDebug.
void setFlags(const std::string& params, const OptionPatterns& rx, RunFlags* flags) {
  const std::pair<const Regex*, bool*> options[] = {
      {&rx.rxNumbers, &flags->blNumbers},
      {&rx.rxTime, &flags->blTime},
      {&rx.rxDifference, &flags->blDifference},
      {&rx.rxMatch, &flags->blMatch},
      {&rx.rxRoutesCount, &flags->blRoutesCount},
      {&rx.rxComponents, &flags->blComponents},
      {&rx.rxDebug, &flags->blDebug},
  };
  for (const auto& [pattern, flag] : options) {
    if (finds(*pattern, params)) *flag = true;
  }
}

}  // namespace

Decision interpretCommandLine(const std::vector<std::string>& args, const OptionPatterns& rx,
                              RunFlags* flags, TestStreams* streams) {
  // Also reached when takeOwnWords took every word, as with "--json --ipv4".
  if (args.empty()) return Decision::kHelp;
  if (args.size() == 1 && !flags->reportPath.empty()) {
    reportTrouble(kReportOfTwo);
    return Decision::kRefused;
  }
  if (args.size() == 1) {
    // A file alone with --unread: its route count and its unread lines; with
    // --list: its routes.
    if (flags->blUnread || flags->blList) {
      auto file = std::make_unique<ReadOnlyFile>(args[0]);
      if (file->isOpen()) {
        // The opened file moves into `streams`, which keeps it open for the caller. With both
        // --unread and --list, --unread decides.
        streams->first = std::move(file);
        return flags->blList && !flags->blUnread ? Decision::kList : Decision::kSingleFileCount;
      }
      // With --unread alone an unopened word falls through to the three texts, so "-help --unread"
      // still gives the help.
      if (flags->blList) {
        endLine();
        writeText("First parameter is not a file path or the file could not be opened.\n");
        return Decision::kRefused;
      }
    }
    return decideOneArgument(args[0], rx);
  }

  setFlags(joinParams(args), rx, flags);
  const RunFlags& f = *flags;
  sayWhichNamesSetOptions(args, rx);
  std::string error;
  ComparedFields compared;
  ChangeLimit limit;
  // `compared` and `limit` are parsed just to test them and then dropped. runFleet parses the
  // ignored fields again without looking at the result, so a bad list has to be stopped here.
  if (!leaveOutFields(f.ignoredFields, &compared, &error)) {
    reportTrouble("--ignore: " + printableText(error));
    return Decision::kRefused;
  }
  if (!f.changeLimit.empty() && !readChangeLimit(f.changeLimit, &limit, &error)) {
    reportTrouble("--limit: " + printableText(error));
    return Decision::kRefused;
  }
  // The page made here is thrown away; null means the ending is not known. runFleet skips the page
  // without a word when it gets null, hence the refusal up front.
  if (!f.reportPath.empty() && makeChangePage(f.reportPath) == nullptr) {
    reportTrouble("--report=" + printableText(f.reportPath) +
                  ": the file's name must end in .html (a page) or .md (Markdown)");
    return Decision::kRefused;
  }
  // --n, --t and --deb change or add to a run but are no action by themselves.
  bool noAction =
      !f.blDifference && !f.blMatch && !f.blComponents && !f.blRoutesCount && !f.blRouteChanges;
  std::error_code ignored;
  bool folders[2] = {std::filesystem::is_directory(args[0], ignored),
                     std::filesystem::is_directory(args[1], ignored)};
  // Exactly two words may remain: a third, even "--t", sends the line on to the file tests. This
  // return comes before any opening, so both streams stay null.
  if (folders[0] && folders[1] && args.size() == 2 && f.blRouteChanges && !f.blDifference &&
      !f.blMatch && !f.blComponents && !f.blRoutesCount) {
    return Decision::kTwoFolderRun;
  }
  for (size_t k = 0; k < 2 && f.blRouteChanges; ++k) {
    if (!folders[k]) continue;
    // What follows refuses the line as it always did; this says why.
    reportTrouble(printableText(args[k]) +
                  " is a folder: two folders are compared with --route-changes alone");
  }
  if (noAction) {
    endLine();
    writeText("Need at least one action parameter.");
    endLine();
    return Decision::kRefused;
  }
  streams->first = std::make_unique<ReadOnlyFile>(args[0]);
  if (!streams->first->isOpen()) {
    endLine();
    writeText("First parameter is not a file path or the file could not be opened.\n");
    return Decision::kRefused;
  }
  streams->second = std::make_unique<ReadOnlyFile>(args[1]);
  bool secondOpened = streams->second->isOpen();
  // The second word may be an option in place of a file, as in "a.txt --rc"; it is refused when it
  // is neither.
  if (!secondOpened && !finds(rx.rxAnyParam, args[1])) {
    endLine();
    writeText("Second argument is not a file path nor a recognized parameter. Run " + strProgName +
              " -help for more information.");
    endLine();
    return Decision::kRefused;
  }
  if (args.size() == 2 && finds(rx.rxRoutesCount, args[1])) {
    if (!f.reportPath.empty()) {
      reportTrouble(kReportOfTwo);
      return Decision::kRefused;
    }
    return Decision::kSingleFileCount;
  }
  // From three words on, the second must be a file: "a.txt --rc b.txt" is refused.
  if (args.size() >= 3 && !secondOpened) {
    writeText("Secong argument is not a file path or it could not be openned.");
    return Decision::kRefused;
  }
  // A third file is refused, never silently left out. Any other word may
  // complete an option with the words around it ("-" "-rc").
  for (size_t i = 2; i < args.size(); ++i) {
    if (!finds(rx.rxAnyParam, args[i]) && std::filesystem::is_regular_file(args[i], ignored)) {
      return refuseWord(args[i]);
    }
  }
  if (f.blDifference && f.blComponents) {
    endLine();
    writeText("Options --d and --c cannot be combined.\n");
    return Decision::kRefused;
  }
  // Since noAction was refused above, the one action that can be left here is --rc, which --n does
  // not go with.
  if (f.blNumbers && !f.blDifference && !f.blComponents && !f.blMatch && !f.blRouteChanges) {
    endLine();
    writeText("Options --n can be used only in combination with --d, --m or --c\n");
    return Decision::kRefused;
  }
  // An open second file is not promised: "a.txt -match" gets here with streams->second unopened.
  return Decision::kTwoFileRun;
}
