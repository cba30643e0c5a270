/*
 * Computes the id that follows a given one, treating everything after a 5-character prefix as a
 * hexadecimal counter. StrPad() restores the leading zeros that number formatting loses.
 */
#include "service/utils/cfgid.h"

#include <cstdio>

namespace utils {

namespace {

std::string repeatTo(const std::string& pad, size_t length)
{
    std::string out;
    while (out.size() < length) {
        out += pad;
    }
    return out.substr(0, length);
}

unsigned long long hexValue(const std::string& digits)
{
    // Fifteen hex digits stay below 2^60, so neither the sum below nor the caller's increment can
    // overflow.
    if (digits.empty() || digits.size() > 15) {
        return 0;
    }
    unsigned long long value = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9' ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) {
            return 0;
        }
        value = value * 16 + static_cast<unsigned long long>(digit);
    }
    return value;
}

}  // namespace

std::string StrPad(const std::string& text, size_t length, const std::string& pad, int side)
{
    if (text.size() >= length || pad.empty()) {
        return text;
    }
    size_t missing = length - text.size();
    switch (side) {
    case 0:
        return repeatTo(pad, missing) + text;
    case 1:
        return text + repeatTo(pad, missing);
    case 2:
        // An odd remainder favours the left: with 5 missing, 3 go left and 2 go right.
        return repeatTo(pad, missing - missing / 2) + text + repeatTo(pad, missing / 2);
    default:
        return text;
    }
}

std::string GetAutoCfgId(const std::string& maxId)
{
    std::string prefix = maxId.substr(0, 5);
    // The size test matters because substr(5) throws on a text shorter than 5. For "abcde0001f"
    // the rest is 0x1f, next is 0x20, and the result is "abcde00020".
    unsigned long long next = hexValue(maxId.size() > 5 ? maxId.substr(5) : std::string()) + 1;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%llx", next);
    // StrPad() never shortens, so the id after a rest of "fffff" ends in "100000" and is one
    // character longer.
    return prefix + StrPad(digits, 5, "0", 0);
}

}  // namespace utils
