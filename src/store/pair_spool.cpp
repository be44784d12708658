/*
 * Pairs gather in memory, and each time they reach the limit the whole buffer is written to the
 * end of a temporary file and emptied. The file therefore holds the older pairs and memory the
 * newer ones, and reading the file first and memory second gives back the order of appending. The
 * descriptor has one owner at a time: a move leaves the source with -1 and no pairs counted in a
 * file.
 */
#include "store/pair_spool.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Opens an unnamed file in the temporary directory: O_TMPFILE where the file
// system has it, else a named one unlinked at once.
int openTemporaryFile() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = dir != nullptr && *dir != '\0' ? dir : "/tmp";
  int fd = open(path.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  std::string name = path + "/tavik-pairs-XXXXXX";
  // mkostemp replaces the X's in place, so it needs the writable buffer of `name`, which then
  // holds the real name for unlink. The open descriptor keeps the file usable without a name.
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

bool writeWhole(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

PairSpool::~PairSpool() {
  if (fd_ >= 0) close(fd_);
}

PairSpool::PairSpool(PairSpool&& other) noexcept
    : inMemory_(std::move(other.inMemory_)),
      fd_(std::exchange(other.fd_, -1)),
      inFile_(std::exchange(other.inFile_, 0)) {}

PairSpool& PairSpool::operator=(PairSpool&& other) noexcept {
  // Without this test a self-assignment would close the very file it goes on to keep.
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    inMemory_ = std::move(other.inMemory_);
    fd_ = std::exchange(other.fd_, -1);
    inFile_ = std::exchange(other.inFile_, 0);
  }
  return *this;
}

bool PairSpool::append(const ComponentPairs& pairs, std::string* error) {
  inMemory_.insert(inMemory_.end(), pairs.begin(), pairs.end());
  if (inMemory_.size() < kSpoolPairsInMemory) return true;
  // The pairs in memory go to the end of the file, which keeps their order.
  if (fd_ < 0) fd_ = openTemporaryFile();
  if (fd_ < 0 || !writeWhole(fd_, reinterpret_cast<const char*>(inMemory_.data()),
                             inMemory_.size() * sizeof(ComponentPair))) {
    *error = std::strerror(errno);
    return false;
  }
  // Counted only once the whole buffer is written, since reading back trusts this number.
  inFile_ += inMemory_.size();
  inMemory_.clear();
  return true;
}

bool PairSpool::each(const std::function<void(const ComponentPair&)>& pair,
                     std::string* error) const {
  // Blocks of 65,536 pairs bound the memory used: 1,048,580 pairs in the file are read as 16 full
  // blocks and one of 4.
  ComponentPairs block(size_t{1} << 16);
  for (size_t done = 0; done < inFile_;) {
    size_t want = std::min(block.size(), inFile_ - done);
    size_t bytes = want * sizeof(ComponentPair);
    size_t got = 0;
    while (got < bytes) {
      // pread takes its own offset and leaves the descriptor's alone, so a later append still
      // writes at the end of the file.
      ssize_t n = pread(fd_, reinterpret_cast<char*>(block.data()) + got, bytes - got,
                        static_cast<off_t>(done * sizeof(ComponentPair) + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        *error = n == 0 ? "the file of component pairs ended early" : std::strerror(errno);
        return false;
      }
      got += static_cast<size_t>(n);
    }
    for (size_t i = 0; i < want; ++i) pair(block[i]);
    done += want;
  }
  for (const ComponentPair& p : inMemory_) pair(p);
  return true;
}
