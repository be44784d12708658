// Texts kept for the life of the process, each once: names that millions of
// records point at (tables, tags) without a copy each.
#ifndef TAVIK_COMMON_KEPT_TEXT_H_
#define TAVIK_COMMON_KEPT_TEXT_H_

#include <string_view>

// A view of a kept copy of `text`, equal to it, valid until the process
// ends; the same copy for the same text. Safe from any thread.
std::string_view keptText(std::string_view text);

#endif  // TAVIK_COMMON_KEPT_TEXT_H_
