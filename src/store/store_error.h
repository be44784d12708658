// A failure of the store, returned to the driver, which prints it once: its
// text and the stream the text goes to. A step keeps its first failure: what
// fails after it follows from it.
#ifndef TAVIK_STORE_STORE_ERROR_H_
#define TAVIK_STORE_STORE_ERROR_H_

#include <string>
#include <utility>

struct StoreError {
  enum class Stream {
    kTrouble,  // "tavik: ", the text and a line end, on standard error
    kError,    // the text as it stands, on standard error
    kReport,   // the text as it stands, where the reports go
  };
  Stream stream = Stream::kTrouble;
  std::string text;

  // Keeps `what` for `where` unless a failure is kept already.
  void note(Stream where, std::string what) {
    if (!text.empty()) return;
    stream = where;
    text = std::move(what);
  }
};

#endif  // TAVIK_STORE_STORE_ERROR_H_
