// Opening input files.
#ifndef TAVIK_COMMON_FILE_H_
#define TAVIK_COMMON_FILE_H_

#include <string>

// The path that names standard input.
inline constexpr char kStandardInput[] = "-";

// Owns a file descriptor opened read-only; closes it when it ends.
class ReadOnlyFile {
 public:
  // Opens `path` for reading without exclusive access; kStandardInput opens
  // a copy of standard input. A directory, or a path that cannot be opened,
  // leaves the object closed.
  explicit ReadOnlyFile(const std::string& path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool blIsOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

#endif  // TAVIK_COMMON_FILE_H_
