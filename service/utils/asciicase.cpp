/*
 * Changes case by byte range instead of by locale, so no byte of a multi-byte UTF-8 character can
 * match.
 */
#include "service/utils/asciicase.h"

namespace utils {

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string AsciiUpper(std::string text)
{
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace utils
