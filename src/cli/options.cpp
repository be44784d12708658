#include "cli/options.h"

#include <filesystem>
#include <memory>
#include <utility>

#include "cli/texts.h"
#include "common/output.h"
#include "compare/route_changes.h"

std::string joinParams(const std::vector<std::string>& args) {
  std::string params;
  for (size_t i = args.size(); i-- > 1;) params += args[i];
  return params;
}

std::vector<std::string> takeNewOptionWords(const std::vector<std::string>& words,
                                            const OptionPatterns& rx, RunFlags* flags) {
  std::string params = joinParams(words);
  if (finds(rx.rxJson, params)) flags->blJson = true;
  if (finds(rx.rxExitCode, params)) flags->blExitCode = true;
  if (finds(rx.rxIpv4, params)) flags->blIpv4 = true;
  if (finds(rx.rxIpv6, params)) flags->blIpv6 = true;
  if (finds(rx.rxRouteChanges, params)) flags->blRouteChanges = true;
  if (finds(rx.rxUnread, params)) flags->blUnread = true;
  // The fields named in each word, as typed.
  Match m;
  for (size_t i = 1; i < words.size(); ++i) {
    if (!finds(rx.rxIgnore, words[i], &m)) continue;
    flags->ignoredFields += flags->ignoredFields.empty() ? "" : ",";
    flags->ignoredFields += m.group(1).empty() ? m.group(2) : m.group(1);
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0 || !finds(rx.rxOnlyNewWords, words[i])) kept.push_back(words[i]);
  }
  return kept;
}

namespace {

Decision refuseWord(const std::string& arg) {
  endLine();
  writeText("Unknown or unapplicable parameter: " + printableText(arg) + " Run " + strProgName +
            " -help for more information.");
  endLine();
  return Decision::kRefused;
}

Decision decideOneArgument(const std::string& arg, const OptionPatterns& rx) {
  if (finds(rx.rxHelp, arg)) return Decision::kHelp;
  if (finds(rx.rxVersion, arg)) return Decision::kVersion;
  if (finds(rx.rxChangeLog, arg)) return Decision::kChangeLog;
  return refuseWord(arg);
}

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
  if (args.empty()) return Decision::kHelp;
  if (args.size() == 1) {
    // A file alone with --unread: its route count and its unread lines.
    if (flags->blUnread) {
      auto file = std::make_unique<ReadOnlyFile>(args[0]);
      if (file->isOpen()) {
        streams->first = std::move(file);
        return Decision::kSingleFileCount;
      }
    }
    return decideOneArgument(args[0], rx);
  }

  setFlags(joinParams(args), rx, flags);
  const RunFlags& f = *flags;
  bool noAction =
      !f.blDifference && !f.blMatch && !f.blComponents && !f.blRoutesCount && !f.blRouteChanges;
  // A file and a word that holds --list and no action: the route list of that
  // file, a line the tests below would refuse for want of an action.
  bool list = noAction && args.size() == 2 && finds(rx.rxList, args[1]);
  if (noAction && !list) {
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
  if (list) return Decision::kList;
  streams->second = std::make_unique<ReadOnlyFile>(args[1]);
  bool secondOpened = streams->second->isOpen();
  if (!secondOpened && !finds(rx.rxAnyParam, args[1])) {
    endLine();
    writeText("Second argument is not a file path nor a recognized parameter. Run " + strProgName +
              " -help for more information.");
    endLine();
    return Decision::kRefused;
  }
  if (args.size() == 2 && finds(rx.rxRoutesCount, args[1])) return Decision::kSingleFileCount;
  if (args.size() >= 3 && !secondOpened) {
    writeText("Secong argument is not a file path or it could not be openned.");
    return Decision::kRefused;
  }
  // A third file is refused, never silently left out. Any other word may
  // complete an option with the words around it ("-" "-rc").
  for (size_t i = 2; i < args.size(); ++i) {
    if (!finds(rx.rxAnyParam, args[i]) && !finds(rx.rxList, args[i]) &&
        std::filesystem::is_regular_file(args[i])) {
      return refuseWord(args[i]);
    }
  }
  if (f.blDifference && f.blComponents) {
    endLine();
    writeText("Options --d and --c cannot be combined.\n");
    return Decision::kRefused;
  }
  std::string error;
  ComparedFields compared;
  if (!leaveOutFields(f.ignoredFields, &compared, &error)) {
    reportTrouble("--ignore: " + printableText(error));
    return Decision::kRefused;
  }
  if (f.blNumbers && !f.blDifference && !f.blComponents && !f.blMatch && !f.blRouteChanges) {
    endLine();
    writeText("Options --n can be used only in combination with --d, --m or --c\n");
    return Decision::kRefused;
  }
  return Decision::kTwoFileRun;
}
