#include "e2e/run_tavik.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace {

// Runs `program` with the words `argv` (its name first), as runTavik says.
RunResult runProgram(const char* program, const std::vector<std::string>& args,
                     const std::string& cwd, const std::string& input, StandardOutput output) {
  RunResult result;
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    if (output == StandardOutput::kCaptured) {
      dup2(out[1], STDOUT_FILENO);
    } else if (output == StandardOutput::kDevFull) {
      dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
    } else {
      close(STDOUT_FILENO);
    }
    close(out[1]);
    dup2(err[1], STDERR_FILENO);
    int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    dup2(in, STDIN_FILENO);
    close(out[0]);
    close(err[0]);
    if (chdir(cwd.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    setenv("TAVIK", TAVIK_BINARY, 1);
    execv(program, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int remaining = 2;
  char buffer[1 << 16];
  while (remaining > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --remaining;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace

RunResult runTavik(const std::vector<std::string>& args, const std::string& cwd,
                   const std::string& input, StandardOutput output) {
  std::vector<std::string> argv{TAVIK_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return runProgram(TAVIK_BINARY, argv, cwd, input, output);
}

RunResult runShell(const std::string& script, const std::string& cwd) {
  return runProgram("/bin/bash", {"bash", "-c", script}, cwd, "", StandardOutput::kCaptured);
}

std::string fixturesDir() {
  return std::string(TAVIK_TESTS_DIR) + "/e2e/fixtures";
}

std::vector<std::string> listDirectory(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
