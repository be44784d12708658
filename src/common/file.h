// Opening input files.
#ifndef TAVIK_COMMON_FILE_H_
#define TAVIK_COMMON_FILE_H_

#include <string>

// The path that names standard input.
inline constexpr char kStandardInput[] = "-";

// Opens /dev/null read-only onto each of the descriptors 0, 1 and 2 that is
// closed, so that no file opened later takes one of their numbers, and a
// write to a closed standard output still fails. Returns true when standard
// input was closed. Call once, before anything is opened.
bool fillClosedStandardDescriptors();

// Owns a file descriptor opened read-only; closes it when it ends. Every
// input is opened once, so a named pipe or a process substitution is read
// from the descriptor that was first opened.
class ReadOnlyFile {
 public:
  // Opens `path` for reading without exclusive access; kStandardInput opens
  // a copy of standard input. A directory, or a path that cannot be opened,
  // leaves the object closed.
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }

  // True when both are open on one stream that can be read only once (a
  // pipe, a terminal, a socket), as "-" and /dev/stdin are; two openings of
  // one regular file are two readings, not one stream.
  bool sameStream(const ReadOnlyFile& other) const;

  // True when the regular file open here was written since it was opened:
  // its size, modification or change time differ. A run that read it may
  // hold bytes of two versions.
  bool changedSinceOpened() const;

 private:
  int fd_ = -1;
  // What the file was when opened: regular, and its size and times.
  bool regular_ = false;
  long long size_ = 0;
  long long modified_[2] = {0, 0};
  long long changed_[2] = {0, 0};
};

#endif  // TAVIK_COMMON_FILE_H_
