#include "common/writer.h"

#include <cerrno>
#include <cstring>

#include "common/output.h"

void StandardWriter::write(std::string_view text) {
  if (kind_ == Kind::kDocument) {
    writeData(text);
  } else {
    writeText(text);
  }
}

void StandardWriter::line(std::string_view text) {
  if (kind_ == Kind::kDocument) {
    writeData(std::string(text) + "\n");
  } else {
    writeLine(text);
  }
}

void StandardWriter::retract() {
  retractOutput();
}

FileWriter::~FileWriter() {
  retract();
}

bool FileWriter::open(std::string* error) {
  temporary_ = path_ + ".tavik-part";
  file_ = std::fopen(temporary_.c_str(), "wb");
  if (file_ == nullptr) {
    *error = "cannot write " + printableText(path_) + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

void FileWriter::write(std::string_view text) {
  if (file_ == nullptr || failure_ != 0) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failure_ = errno;
}

void FileWriter::line(std::string_view text) {
  write(text);
  write("\n");
}

void FileWriter::retract() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  std::remove(temporary_.c_str());
}

bool FileWriter::finish(std::string* error) {
  if (file_ == nullptr) return false;
  if (std::fclose(file_) != 0 && failure_ == 0) failure_ = errno;
  file_ = nullptr;
  if (failure_ == 0 && std::rename(temporary_.c_str(), path_.c_str()) != 0) failure_ = errno;
  if (failure_ == 0) return true;
  std::remove(temporary_.c_str());
  *error = "cannot write " + printableText(path_) + ": " + std::strerror(failure_);
  return false;
}
