// One capture as reading returns it: its lines, its format tag, its routes and
// their records.
#ifndef TAVIK_COMMON_CAPTURE_H_
#define TAVIK_COMMON_CAPTURE_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_vector.h"
#include "common/prefix.h"
#include "common/route_record.h"
#include "common/route_start.h"
#include "common/text_buffer.h"
#include "common/unread_line.h"

// The lines of one input file: its bytes, read by LineCursor one line at a
// time. A line ends at a line feed, or at a carriage return directly followed
// by a line feed; neither belongs to the line. A carriage return alone is an
// ordinary character. Empty lines count; the last line needs no line end, and
// a line end at the very end of the file adds no empty line.
class InputLines {
 public:
  InputLines() = default;
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;
  InputLines(InputLines&&) = default;
  InputLines& operator=(InputLines&&) = default;

  // Replaces the content with `text`.
  void assign(std::string_view text);
  // The buffer that the file reader fills.
  TextBuffer& buffer() { return buffer_; }
  std::string_view text() const { return buffer_.view(); }

 private:
  TextBuffer buffer_;
};

// Walks the lines of an InputLines in file order.
class LineCursor {
 public:
  explicit LineCursor(const InputLines& lines) : text_(lines.text()) {}
  // Walks the lines of `text`, as of an InputLines that holds it.
  explicit LineCursor(std::string_view text) : text_(text) {}
  // Stores the next line in `line` and returns true; false past the last line.
  bool next(std::string_view* line);

 private:
  std::string_view text_;
  size_t next_ = 0;
};

// A capture's format tag ("RIB", "JBGP", ...); empty until identified.
using SourceFormat = std::string;

// The routes of one capture as texts, in file order, duplicates kept, each
// with its prefix parsed as it is appended. The texts are stored back to
// back, so a million routes take little memory.
class RouteList {
 public:
  class Iterator;
  using iterator = Iterator;
  using const_iterator = Iterator;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    Iterator() = default;
    Iterator(const RouteList* list, size_t index) : list_(list), index_(index) {}
    std::string_view operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    const RouteList* list_ = nullptr;
    size_t index_ = 0;
  };

  RouteList() = default;
  RouteList(std::initializer_list<std::string_view> routes);
  RouteList(const RouteList&) = delete;
  RouteList& operator=(const RouteList&) = delete;
  RouteList(RouteList&&) = default;
  RouteList& operator=(RouteList&&) = default;

  // Appends `route` and its parsed prefix; the process ends with a message
  // when memory runs out.
  void push_back(std::string_view route);
  // Appends every route of `other`, in its order.
  void append(const RouteList& other);
  // Makes room for `routes` more routes of `bytes` bytes of text in all, so
  // that appending them moves nothing; the process ends with a message when
  // memory runs out.
  void reserve(size_t routes, size_t bytes);
  // The bytes of text of every route.
  size_t textSize() const { return text_.size(); }
  // Removes every route.
  void clear() {
    text_.setSize(0);
    ends_.clear();
    prefixes_.clear();
  }
  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](size_t i) const {
    size_t begin = i == 0 ? 0 : ends_[i - 1];
    return {text_.view().data() + begin, ends_[i] - begin};
  }
  // The prefix of route `i`, parsed.
  const Prefix& prefixAt(size_t i) const { return prefixes_[i]; }
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  bool operator==(const RouteList& other) const;

 private:
  // Appends `text` to the routes' texts; returns where it begins.
  size_t appendText(std::string_view text);

  TextBuffer text_;
  BigVector<uint64_t> ends_;
  BigVector<Prefix> prefixes_;
};

// A command echoed more than once in a log, and how many times.
struct RepeatedCommand {
  std::string_view command;
  size_t times = 0;
};

// Everything a run keeps of one input file.
struct Capture {
  // The path as typed ("-" for standard input).
  std::string path;
  InputLines lines;
  // The device's host name, when a prompt gives one.
  std::optional<std::string> host;
  SourceFormat format;
  RouteList routes;
  // Where each route was read, when its records are read.
  std::vector<RouteStart> starts;
  // The record of each route, when a report asks for them, and with them
  // the tables that the capture prints, routes or not.
  RecordList records;
  std::vector<std::string_view> tables;
  // For the report of what changed: the commands the log captured more than
  // once, whose last capture alone holds records.
  std::vector<RepeatedCommand> repeated;
  // The lines that look like routes and gave none, when asked for.
  std::vector<UnreadLine> unread;
};

#endif  // TAVIK_COMMON_CAPTURE_H_
