#include "common/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool fillClosedStandardDescriptors() {
  bool inputClosed = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    if (fd == STDIN_FILENO) inputClosed = true;
    // The lowest free number is `fd` itself, the lower ones being open.
    int filler = open("/dev/null", O_RDONLY);
    if (filler != fd && filler >= 0) close(filler);
  }
  return inputClosed;
}

ReadOnlyFile::ReadOnlyFile(const std::string& path) {
  fd_ = path == kStandardInput ? fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3)
                               : open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  struct stat info;
  if (fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(fd_);
    fd_ = -1;
    return;
  }
  regular_ = S_ISREG(info.st_mode);
  size_ = info.st_size;
  modified_[0] = info.st_mtim.tv_sec;
  modified_[1] = info.st_mtim.tv_nsec;
  changed_[0] = info.st_ctim.tv_sec;
  changed_[1] = info.st_ctim.tv_nsec;
}

bool ReadOnlyFile::changedSinceOpened() const {
  struct stat info;
  if (!regular_ || fstat(fd_, &info) != 0) return false;
  return info.st_size != size_ || info.st_mtim.tv_sec != modified_[0] ||
         info.st_mtim.tv_nsec != modified_[1] || info.st_ctim.tv_sec != changed_[0] ||
         info.st_ctim.tv_nsec != changed_[1];
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) close(fd_);
}

bool ReadOnlyFile::sameStream(const ReadOnlyFile& other) const {
  struct stat mine;
  struct stat theirs;
  if (!isOpen() || !other.isOpen() || fstat(fd_, &mine) != 0 || fstat(other.fd_, &theirs) != 0) {
    return false;
  }
  return !S_ISREG(mine.st_mode) && mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}
