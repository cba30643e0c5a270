#include "service/utils/decimal.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace utils {

namespace {

using Integer = boost::multiprecision::cpp_int;

Integer powerOfTen(unsigned exponent)
{
    Integer result = 1;
    for (unsigned i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

}  // namespace

Decimal::Decimal(int64_t value) : digits_(value) {}

Decimal::Decimal(Integer digits, unsigned places) : digits_(std::move(digits)), places_(places) {}

std::optional<Decimal> Decimal::fromString(const std::string& text)
{
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    // The digits are gathered as one integer while places counts those after the point, so
    // "-12.345" becomes 12345 with 3 places and the sign is applied at the end.
    Integer digits = 0;
    unsigned places = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = digits * 10 + (c - '0');
            anyDigit = true;
            if (afterPoint) {
                ++places;
            }
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    long exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        // from_chars accepts a minus sign but not a plus, so the plus is skipped by hand.
        if (begin != end && *begin == '+') {
            ++begin;
        }
        auto [stop, failure] = std::from_chars(begin, end, exponent);
        // The whole rest must be the exponent, so "1e" and "1e5x" are refused. The limit of 400
        // keeps a short text from demanding a huge power of ten.
        if (failure != std::errc() || stop != end || exponent > 400 || exponent < -400) {
            return std::nullopt;
        }
        at = text.size();
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    // The exponent moves the point. "1e-7" gives scale 7, while "1.5e3" gives 1 - 3 = -2, so 15 is
    // multiplied by 100 and stored as 1500 with no places.
    long scale = static_cast<long>(places) - exponent;
    if (scale < 0) {
        digits *= powerOfTen(static_cast<unsigned>(-scale));
        scale = 0;
    }
    return Decimal(negative ? Integer(-digits) : digits, static_cast<unsigned>(scale));
}

Decimal Decimal::fromFloat32(float value)
{
    if (!std::isfinite(value)) {
        return Decimal();
    }
    char text[64];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float. It may choose exponent form, which fromString() understands.
    auto [end, failure] = std::to_chars(text, text + sizeof(text), value);
    if (failure != std::errc()) {
        return Decimal();
    }
    return fromString(std::string(text, end)).value_or(Decimal());
}

void Decimal::align(Integer& a, unsigned& aPlaces, Integer& b, unsigned& bPlaces)
{
    // Only the operand with fewer places is scaled up, so nothing is lost: 1.5 and 0.25 become 150
    // and 25, both with 2 places.
    if (aPlaces < bPlaces) {
        a *= powerOfTen(bPlaces - aPlaces);
        aPlaces = bPlaces;
    } else if (bPlaces < aPlaces) {
        b *= powerOfTen(aPlaces - bPlaces);
        bPlaces = aPlaces;
    }
}

Decimal Decimal::operator+(const Decimal& other) const
{
    Integer a = digits_, b = other.digits_;
    unsigned aPlaces = places_, bPlaces = other.places_;
    align(a, aPlaces, b, bPlaces);
    return Decimal(a + b, aPlaces);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    Integer a = digits_, b = other.digits_;
    unsigned aPlaces = places_, bPlaces = other.places_;
    align(a, aPlaces, b, bPlaces);
    return Decimal(a - b, aPlaces);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    // Places add up and are never trimmed, so a long chain of products keeps growing in digits.
    return Decimal(digits_ * other.digits_, places_ + other.places_);
}

Decimal Decimal::operator/(const Decimal& other) const
{
    if (other.digits_ == 0) {
        return Decimal();
    }
    // (a / 10^p) / (b / 10^q) scaled to 10^16 is a × 10^(16 + q) / (b × 10^p),
    // computed with one more digit to round half away from zero.
    Integer numerator = digits_ * powerOfTen(kQuotientPlaces + 1 + other.places_);
    Integer denominator = other.digits_ * powerOfTen(places_);
    Integer quotient = numerator / denominator;  // truncates toward zero
    // For 2 / 3 the quotient is 66666666666666666, its last digit 6 is cut off, and the rest goes
    // up by one to give 0.6666666666666667. The remainder takes the sign of the quotient, which is
    // why negative values are tested against -5.
    const Integer lastDigit = quotient % 10;
    quotient /= 10;
    if (lastDigit >= 5) {
        quotient += 1;
    } else if (lastDigit <= -5) {
        quotient -= 1;
    }
    return Decimal(quotient, kQuotientPlaces);
}

bool Decimal::operator==(const Decimal& other) const
{
    Integer a = digits_, b = other.digits_;
    unsigned aPlaces = places_, bPlaces = other.places_;
    align(a, aPlaces, b, bPlaces);
    return a == b;
}

bool Decimal::operator<(const Decimal& other) const
{
    Integer a = digits_, b = other.digits_;
    unsigned aPlaces = places_, bPlaces = other.places_;
    align(a, aPlaces, b, bPlaces);
    return a < b;
}

double Decimal::toDouble() const
{
    // strtod rounds a decimal text to the nearest double.
    return std::strtod(toString().c_str(), nullptr);
}

int64_t Decimal::toInt64() const
{
    // Integer division drops the fraction, so -2.7 gives -2. The limits are checked on the big
    // integer, before the conversion.
    const Integer whole = digits_ / powerOfTen(places_);
    if (whole > std::numeric_limits<int64_t>::max()) {
        return std::numeric_limits<int64_t>::max();
    }
    if (whole < std::numeric_limits<int64_t>::min()) {
        return std::numeric_limits<int64_t>::min();
    }
    return whole.convert_to<int64_t>();
}

std::string Decimal::toString() const
{
    const bool negative = digits_ < 0;
    std::string text = (negative ? Integer(-digits_) : digits_).str();
    if (places_ > 0) {
        // Zeros are added until one digit stands before the point: 5 with 3 places becomes "0005"
        // and then "0.005".
        if (text.size() <= places_) {
            text.insert(0, places_ - text.size() + 1, '0');
        }
        text.insert(text.size() - places_, 1, '.');
        // The point itself stops this loop, so zeros of the whole part survive: "100.00" ends as
        // "100".
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    if (negative && text != "0") {
        text.insert(0, 1, '-');
    }
    return text;
}

}  // namespace utils
