#pragma once

#include <string>

namespace utils {

// The cfg id after `maxId`: its first 5 characters and the rest read as a
// hexadecimal number plus 1, written in lower case and padded to 5 digits.
// A rest that is not hexadecimal counts as 0.
std::string GetAutoCfgId(const std::string& maxId);

// Pads `text` with repeats of `pad` to `length` characters: side 0 on the
// left, 1 on the right, 2 on both (the left gets the larger half). A text
// already that long, an empty pad or another side leaves it unchanged.
std::string StrPad(const std::string& text, size_t length, const std::string& pad, int side);

}  // namespace utils
