/*
 * Turns preset texts into numbers by cutting off the unit, trimming blanks and then requiring that
 * the whole rest is a number. Failure is reported as 0, so callers cannot tell an unreadable text
 * from a real zero.
 */
#include "service/app/handlemodel/presetvalues.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace handlemodel {

namespace {

constexpr const char* kBlanks = " \t\n\v\f\r";

std::string trimBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    // Without this return, substr would throw for an empty or all-blank text.
    if (first == std::string::npos) {
        return std::string();
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Removes trailing characters that are any of `unit`, then blanks.
std::string withoutUnit(const std::string& text, const char* unit)
{
    // The unit works as a set of characters, not as a suffix: "128 kbps" loses s, p, b and k in
    // turn, and trimming then leaves "128".
    const size_t last = text.find_last_not_of(unit);
    return trimBlanks(last == std::string::npos ? std::string() : text.substr(0, last + 1));
}

// A whole decimal integer with an optional sign, or 0.
int64_t readInteger(const std::string& text)
{
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus but no plus, so the plus is skipped by hand; "+-5" must then be
    // refused, or it would read as -5.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') {
            return 0;
        }
    }
    int64_t value = 0;
    auto [stop, failure] = std::from_chars(begin, end, value);
    // Requiring stop == end turns "12a" into 0; a number too large for int64_t also gives 0.
    return failure == std::errc() && stop == end && begin != end ? value : 0;
}

}  // namespace

std::pair<int64_t, int64_t> GetResolutionArr(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t star = text.find('*'); star != std::string::npos; star = text.find('*', start)) {
        parts.push_back(text.substr(start, star - start));
        start = star + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() < 2) {
        return {0, 0};
    }
    // Only the first two parts count, and each fails alone: "1920*x" gives (1920, 0).
    return {readInteger(trimBlanks(parts[0])), readInteger(trimBlanks(parts[1]))};
}

int64_t GetBiterateInt(const std::string& text)
{
    const int64_t kilobits = readInteger(withoutUnit(text, "kbps"));
    // Checked before multiplying, because signed overflow is undefined behaviour.
    if (kilobits > std::numeric_limits<int64_t>::max() / 1024 || kilobits < std::numeric_limits<int64_t>::min() / 1024) {
        return 0;
    }
    return kilobits * 1024;
}

float GetFrameRateFloat32(const std::string& text)
{
    const std::string number = withoutUnit(text, "fps");
    if (number.empty()) {
        return 0;
    }
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* stop = nullptr;
    const float value = std::strtof(number.c_str(), &stop);
    // The finite check is needed because strtof also accepts "inf" and "nan".
    if (stop != number.c_str() + number.size() || errno == ERANGE || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

int64_t GetSampleRateInt(const std::string& text)
{
    return readInteger(withoutUnit(text, "Hz"));
}

}  // namespace handlemodel
