#include "common/writer.h"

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
