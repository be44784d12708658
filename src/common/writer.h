// Where a report writes: standard output as the run sends it, or a text kept
// to be written later (a device's report, made on a thread of its own while
// others are made). Each report is handed its writer.
#ifndef TAVIK_COMMON_WRITER_H_
#define TAVIK_COMMON_WRITER_H_

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

class Writer {
 public:
  virtual ~Writer() = default;
  // Writes `text` as it stands.
  virtual void write(std::string_view text) = 0;
  // Writes `text` and a line end as one piece.
  virtual void line(std::string_view text) = 0;
  // Takes back what was written through this writer, where it can be.
  virtual void retract() = 0;
};

// Standard output: the reports' text where the run sends it (writeText,
// writeLine), or, for a document, standard output itself (writeData).
class StandardWriter : public Writer {
 public:
  enum class Kind { kReport, kDocument };
  explicit StandardWriter(Kind kind) : kind_(kind) {}
  void write(std::string_view text) override;
  void line(std::string_view text) override;
  void retract() override;

 private:
  Kind kind_;
};

// A text in memory.
class TextWriter : public Writer {
 public:
  void write(std::string_view text) override { text_ += text; }
  void line(std::string_view text) override {
    text_ += text;
    text_ += '\n';
  }
  void retract() override { text_.clear(); }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// A file, written whole or not at all: the text goes to a file beside it,
// which takes the file's name when finished.
class FileWriter : public Writer {
 public:
  explicit FileWriter(std::string path) : path_(std::move(path)) {}
  ~FileWriter() override;
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;
  // False, with `error` saying why, when the file cannot be made.
  bool open(std::string* error);
  void write(std::string_view text) override;
  void line(std::string_view text) override;
  void retract() override;
  // Puts the file in place. False, with `error` saying why, when a write
  // failed or it cannot be put in place; the file is then left as it was.
  bool finish(std::string* error);

 private:
  std::string path_;
  std::string temporary_;
  std::FILE* file_ = nullptr;
  int failure_ = 0;
};

#endif  // TAVIK_COMMON_WRITER_H_
