// Runs the built tavik binary and collects what it printed.
#ifndef TAVIK_TESTS_E2E_RUN_TAVIK_H_
#define TAVIK_TESTS_E2E_RUN_TAVIK_H_

#include <string>
#include <vector>

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when the process did not exit normally
};

// Where the standard output of a run goes.
enum class StandardOutput { kCaptured, kDevFull, kClosed };

// Runs tavik with `args` in the working directory `cwd`, standard input read
// from `input` (empty: /dev/null), standard output as `output` says.
RunResult runTavik(const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& input = "",
                   StandardOutput output = StandardOutput::kCaptured);

// Runs `script` with bash in `cwd`, $TAVIK naming the binary, standard input
// read from /dev/null, as runTavik does.
RunResult runShell(const std::string& script, const std::string& cwd);

// The fixture folder of the end-to-end tests.
std::string fixturesDir();

// The names in `dir`, sorted, so that a test can see that nothing was written.
std::vector<std::string> listDirectory(const std::string& dir);

#endif  // TAVIK_TESTS_E2E_RUN_TAVIK_H_
