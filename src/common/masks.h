// The 33 contiguous IPv4 network masks.
#ifndef TAVIK_COMMON_MASKS_H_
#define TAVIK_COMMON_MASKS_H_

#include <array>
#include <string>

// Entry n is the dotted mask whose first n bits are one ("255.255.255.0" for
// 24), four decimal octets without leading zeros.
const std::array<std::string, 33>& maskTexts();

#endif  // TAVIK_COMMON_MASKS_H_
