#include "common/masks.h"

#include <cstdint>

namespace {

std::array<std::string, 33> buildMaskTexts() {
  std::array<std::string, 33> texts;
  for (int n = 0; n <= 32; ++n) {
    uint32_t mask = n == 0 ? 0 : ~uint32_t{0} << (32 - n);
    texts[n] = std::to_string(mask >> 24) + "." + std::to_string((mask >> 16) & 255) + "." +
               std::to_string((mask >> 8) & 255) + "." + std::to_string(mask & 255);
  }
  return texts;
}

}  // namespace

const std::array<std::string, 33>& maskTexts() {
  static const std::array<std::string, 33> texts = buildMaskTexts();
  return texts;
}
