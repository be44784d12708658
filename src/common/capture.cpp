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
  size_t used = text_.size();
  if (used + route.size() > text_.capacity() &&
      !text_.reserve(std::max(text_.capacity() * 2, used + route.size()))) {
    failOutOfMemory();
  }
  if (!route.empty()) std::memcpy(text_.data() + used, route.data(), route.size());
  text_.setSize(used + route.size());
  ends_.push_back(used + route.size());
}

bool RouteList::operator==(const RouteList& other) const {
  if (size() != other.size()) return false;
  for (size_t i = 0; i < size(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}
