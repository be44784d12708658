#include "report/side_by_side.h"

#include <algorithm>

#include "common/output.h"
#include "input/hostname.h"

std::string strMakeHeader(const Capture& first, const Capture& second, uint32_t* width) {
  std::string label1 = first.host.value_or(strHostNotFound) + "(" + first.format + ")";
  std::string label2 = second.host.value_or(strHostNotFound) + "(" + second.format + ")";
  uint32_t w = static_cast<uint32_t>(std::max(label1.size(), label2.size()));
  size_t fill1 = (w + 2 - label1.size()) / 2;
  size_t fill2 = (w + 2 - label2.size()) / 2;
  *width = w;
  return std::string(fill1, ' ') + label1 + std::string(fill1, ' ') + "|" +
         std::string(fill2, ' ') + label2;
}

void vdAppendLeftCell(std::string* out, std::string_view text, size_t width, char fill) {
  out->append(text);
  if (text.size() < width) out->append(width - text.size(), fill);
}

void vdAppendRightCell(std::string* out, std::string_view text, size_t width, char fill) {
  if (text.size() < width) out->append(width - text.size(), fill);
  out->append(text);
}

std::string strLeftCell(std::string_view text, size_t width, char fill) {
  std::string cell;
  vdAppendLeftCell(&cell, text, width, fill);
  return cell;
}

std::string strRightCell(std::string_view text, size_t width, char fill) {
  std::string cell;
  vdAppendRightCell(&cell, text, width, fill);
  return cell;
}

void vdPrintTrailer(std::string_view carets, size_t caretWidth, std::string_view label,
                    const std::string& header, uint32_t width) {
  vdWrite(strRightCell(carets, caretWidth, ' '));
  vdLineEnd();
  vdWrite(strRightCell(label, size_t{width} + 11, ' '));
  vdLineEnd();
  vdLineEnd();
  vdWrite(header);
  vdLineEnd();
}
