#include "common/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/output.h"

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

namespace {

// Per-thread match data and JIT stack, made on a thread's first search.
struct ThreadMatchState {
  pcre2_match_data* data = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* stack = nullptr;

  ThreadMatchState() {
    data = pcre2_match_data_create(32, nullptr);
    context = pcre2_match_context_create(nullptr);
    stack = pcre2_jit_stack_create(32 * 1024, 8 * 1024 * 1024, nullptr);
    if (data == nullptr || context == nullptr || stack == nullptr) failOutOfMemory();
    pcre2_jit_stack_assign(context, nullptr, stack);
    // As in ECMAScript, a search runs to its answer: the patterns here are
    // linear in the line, but a line of tens of megabytes takes more steps
    // than the default limit allows.
    pcre2_set_match_limit(context, UINT32_MAX);
  }
  ~ThreadMatchState() {
    pcre2_jit_stack_free(stack);
    pcre2_match_context_free(context);
    pcre2_match_data_free(data);
  }
};

ThreadMatchState& threadState() {
  thread_local ThreadMatchState state;
  return state;
}

[[noreturn]] void failMatch(int error) {
  if (error == PCRE2_ERROR_NOMEMORY) failOutOfMemory();
  PCRE2_UCHAR message[256];
  pcre2_get_error_message(error, message, sizeof message);
  endRun(std::string("pattern matching failed: ") + reinterpret_cast<char*>(message));
}

}  // namespace

Regex::Regex(std::string_view pattern, bool ignoreCase) {
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  if (context == nullptr) failOutOfMemory();
  // '.' must not match a carriage return, as in ECMAScript.
  pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
  uint32_t options = PCRE2_DOLLAR_ENDONLY | (ignoreCase ? PCRE2_CASELESS : 0);
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options,
                        &error, &offset, context);
  pcre2_compile_context_free(context);
  if (code_ == nullptr && error == PCRE2_ERROR_HEAP_FAILED) failOutOfMemory();
  if (code_ == nullptr) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    std::fprintf(stderr, "pattern does not compile at %zu: %s\n", static_cast<size_t>(offset),
                 reinterpret_cast<char*>(message));
    std::abort();
  }
  // Without JIT support pcre2_match falls back to the interpreter, which
  // matches alike. Under valgrind it is used on purpose: JIT code reads a few
  // bytes past the subject, which memcheck would report.
  jit_ = !RUNNING_ON_VALGRIND && pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;
}

Regex::~Regex() {
  pcre2_code_free(code_);
}

std::string_view Match::group(int n) const {
  if (n >= count_ || offsets_[2 * n] == PCRE2_UNSET) return {};
  return subject_.substr(offsets_[2 * n], offsets_[2 * n + 1] - offsets_[2 * n]);
}

size_t Match::start(int n) const {
  return offsets_[2 * n];
}

size_t Match::end(int n) const {
  return offsets_[2 * n + 1];
}

bool finds(const Regex& rx, std::string_view subject, Match* match) {
  ThreadMatchState& state = threadState();
  // The JIT entry point skips the checks that pcre2_match makes on every call.
  auto run = rx.jit() ? pcre2_jit_match : pcre2_match;
  int rc = run(rx.code(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
               state.data, state.context);
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  // A match that cannot be completed (match limit, JIT stack, memory) is no
  // answer at all: taking it for "no match" would lose routes silently.
  if (rc < 0) failMatch(rc);
  if (rc == 0) rc = Match::kMaxGroups;
  if (match != nullptr) {
    match->subject_ = subject;
    match->count_ = std::min(rc, Match::kMaxGroups);
    std::copy_n(pcre2_get_ovector_pointer(state.data), 2 * match->count_, match->offsets_);
  }
  return true;
}
