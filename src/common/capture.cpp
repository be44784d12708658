#include "common/capture.h"

#include <algorithm>
#include <cstring>

#include "common/output.h"

void InputLines::assign(std::string_view text) {
  if (!buffer_.assign(text)) failOutOfMemory();
}

bool LineCursor::next(std::string_view* line) {
  if (next_ >= text_.size()) return false;
  const char* data = text_.data();
  const void* found = std::memchr(data + next_, '\n', text_.size() - next_);
  size_t newline =
      found ? static_cast<size_t>(static_cast<const char*>(found) - data) : text_.size();
  size_t end = newline;
  if (found && end > next_ && data[end - 1] == '\r') --end;
  *line = text_.substr(next_, end - next_);
  next_ = newline + 1;
  return true;
}

RouteList::RouteList(std::initializer_list<std::string_view> routes) {
  for (std::string_view route : routes) push_back(route);
}

void RouteList::push_back(std::string_view route) {
  size_t used = appendText(route);
  ends_.push_back(used + route.size());
  prefixes_.push_back(parsePrefix(route));
}

void RouteList::append(const RouteList& other) {
  size_t used = appendText(other.text_.view());
  for (uint64_t end : other.ends_) ends_.push_back(used + end);
  prefixes_.insert(prefixes_.end(), other.prefixes_.begin(), other.prefixes_.end());
}

void RouteList::reserve(size_t routes, size_t bytes) {
  if (!text_.reserve(text_.size() + bytes)) failOutOfMemory();
  ends_.reserve(ends_.size() + routes);
  prefixes_.reserve(prefixes_.size() + routes);
}

size_t RouteList::appendText(std::string_view text) {
  size_t used = text_.size();
  if (used + text.size() > text_.capacity() &&
      !text_.reserve(std::max(text_.capacity() * 2, used + text.size()))) {
    failOutOfMemory();
  }
  if (!text.empty()) std::memcpy(text_.data() + used, text.data(), text.size());
  text_.setSize(used + text.size());
  return used;
}

bool RouteList::operator==(const RouteList& other) const {
  if (size() != other.size()) return false;
  for (size_t i = 0; i < size(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}
