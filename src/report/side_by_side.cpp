/*
 * Builds the header, cells and trailer that keep two-column tables aligned. strMakeHeader supplies
 * the width from which callers size their cells, so it runs before any row is built.
 */
#include "report/side_by_side.h"

#include <algorithm>

#include "common/output.h"
#include "input/hostname.h"

std::string strMakeHeader(const Capture& first, const Capture& second, uint32_t* width) {
  std::string label1 = first.host.value_or(kHostNotFound) + "(" + first.format + ")";
  std::string label2 = second.host.value_or(kHostNotFound) + "(" + second.format + ")";
  uint32_t w = static_cast<uint32_t>(std::max(label1.size(), label2.size()));
  // Centres each label in w + 2 columns, the halves rounded down. The subtraction cannot wrap,
  // since w is at least either length. Labels of 10 and 7 characters give w = 10, fill1 = 1 and
  // fill2 = 2.
  size_t fill1 = (w + 2 - label1.size()) / 2;
  size_t fill2 = (w + 2 - label2.size()) / 2;
  *width = w;
  return std::string(fill1, ' ') + label1 + std::string(fill1, ' ') + "|" +
         std::string(fill2, ' ') + label2;
}

void appendLeftCell(std::string* out, std::string_view text, size_t width, char fill) {
  out->append(text);
  // The test also keeps the unsigned subtraction from wrapping when the text is longer than the
  // cell.
  if (text.size() < width) out->append(width - text.size(), fill);
}

void appendRightCell(std::string* out, std::string_view text, size_t width, char fill) {
  if (text.size() < width) out->append(width - text.size(), fill);
  out->append(text);
}

std::string leftCell(std::string_view text, size_t width, char fill) {
  std::string cell;
  appendLeftCell(&cell, text, width, fill);
  return cell;
}

std::string rightCell(std::string_view text, size_t width, char fill) {
  std::string cell;
  appendRightCell(&cell, text, width, fill);
  return cell;
}

void printTrailer(std::string_view carets, size_t caretWidth, std::string_view label,
                  const std::string& header, uint32_t width) {
  writeText(rightCell(carets, caretWidth, ' '));
  endLine();
  writeText(rightCell(label, size_t{width} + 11, ' '));
  endLine();
  endLine();
  writeText(header);
  endLine();
}
