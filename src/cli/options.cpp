#include "cli/options.h"

#include "cli/texts.h"
#include "common/output.h"

std::string strJoinParams(const std::vector<std::string>& args) {
  std::string params;
  for (size_t i = args.size(); i-- > 1;) params += args[i];
  return params;
}

std::vector<std::string> vdTakeNewOptionWords(const std::vector<std::string>& words,
                                              const OptionPatterns& rx, RunFlags* flags) {
  std::string params = strJoinParams(words);
  if (blSearch(rx.rxJson, params)) flags->blJson = true;
  if (blSearch(rx.rxExitCode, params)) flags->blExitCode = true;
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i == 0 || !blSearch(rx.rxOnlyNewWords, words[i])) kept.push_back(words[i]);
  }
  return kept;
}

namespace {

Decision decideOneArgument(const std::string& arg, const OptionPatterns& rx) {
  if (blSearch(rx.rxHelp, arg)) return Decision::kHelp;
  if (blSearch(rx.rxVersion, arg)) return Decision::kVersion;
  if (blSearch(rx.rxChangeLog, arg)) return Decision::kChangeLog;
  vdLineEnd();
  vdWrite("Unknown or unapplicable parameter: " + strPrintable(arg) + " Run " + strProgName +
          " -help for more information.");
  vdLineEnd();
  return Decision::kRefused;
}

void vdSetFlags(const std::string& params, const OptionPatterns& rx, RunFlags* flags) {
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
    if (blSearch(*pattern, params)) *flag = true;
  }
}

}  // namespace

Decision interpretCommandLine(const std::vector<std::string>& args, const OptionPatterns& rx,
                              RunFlags* flags, TestStreams* streams) {
  if (args.empty()) return Decision::kHelp;
  if (args.size() == 1) return decideOneArgument(args[0], rx);

  vdSetFlags(strJoinParams(args), rx, flags);
  const RunFlags& f = *flags;
  bool noAction = !f.blDifference && !f.blMatch && !f.blComponents && !f.blRoutesCount;
  // A file and a word that holds --list and no action: the route list of that
  // file, a line the tests below would refuse for want of an action.
  bool list = noAction && args.size() == 2 && blSearch(rx.rxList, args[1]);
  if (noAction && !list) {
    vdLineEnd();
    vdWrite("Need at least one action parameter.");
    vdLineEnd();
    return Decision::kRefused;
  }
  streams->first = std::make_unique<ReadOnlyFile>(args[0]);
  if (!streams->first->blIsOpen()) {
    vdLineEnd();
    vdWrite("First parameter is not a file path or the file could not be opened.\n");
    return Decision::kRefused;
  }
  if (list) return Decision::kList;
  streams->second = std::make_unique<ReadOnlyFile>(args[1]);
  bool secondOpened = streams->second->blIsOpen();
  if (!secondOpened && !blSearch(rx.rxAnyParam, args[1])) {
    vdLineEnd();
    vdWrite("Second argument is not a file path nor a recognized parameter. Run " + strProgName +
            " -help for more information.");
    vdLineEnd();
    return Decision::kRefused;
  }
  if (args.size() == 2 && blSearch(rx.rxRoutesCount, args[1])) return Decision::kSingleFileCount;
  if (args.size() >= 3 && !secondOpened) {
    vdWrite("Secong argument is not a file path or it could not be openned.");
    return Decision::kRefused;
  }
  if (f.blDifference && f.blComponents) {
    vdLineEnd();
    vdWrite("Options --d and --c cannot be combined.\n");
    return Decision::kRefused;
  }
  if (f.blNumbers && !f.blDifference && !f.blComponents && !f.blMatch) {
    vdLineEnd();
    vdWrite("Options --n can be used only in combination with --d, --m or --c\n");
    return Decision::kRefused;
  }
  return Decision::kTwoFileRun;
}
