/*
 * Cuts a string down to the span between its first and last non-space characters.
 */
#include "service/utils/trimblanks.h"

namespace utils {

std::string TrimBlanks(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace utils
