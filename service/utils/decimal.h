#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace utils {

// An exact decimal number for the arithmetic the daemon states in decimal
// (total progress, compression rules, edit durations). Sums, differences and
// products are exact; a quotient is rounded to 16 decimal places, a 5 in the
// 17th place rounding away from zero.
class Decimal {
public:
    static constexpr unsigned kQuotientPlaces = 16;

    Decimal() = default;
    Decimal(int64_t value);  // NOLINT(google-explicit-constructor): integers mix freely

    // "-12.345", "7", "0.5"; an exponent ("1e-7") is allowed. Empty when the
    // text is not a finite decimal number.
    static std::optional<Decimal> fromString(const std::string& text);

    // A 32-bit float enters as its shortest text that reads back as the same
    // float: 0.3f is 0.3, not 0.300000011920928955078125. NaN and infinities
    // become 0.
    static Decimal fromFloat32(float value);

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    // Rounded to kQuotientPlaces; a zero divisor gives 0.
    Decimal operator/(const Decimal& other) const;

    bool operator==(const Decimal& other) const;
    bool operator!=(const Decimal& other) const { return !(*this == other); }
    bool operator<(const Decimal& other) const;

    // The nearest double.
    double toDouble() const;
    // Truncated toward zero; saturates at the int64 limits.
    int64_t toInt64() const;
    // Plain decimal text without trailing zeros after the point: "49.99999999999999995", "-3", "0.5".
    std::string toString() const;

private:
    using Integer = boost::multiprecision::cpp_int;

    Decimal(Integer digits, unsigned places);
    // Both operands at the same number of places.
    static void align(Integer& a, unsigned& aPlaces, Integer& b, unsigned& bPlaces);

    Integer digits_ = 0;  // the value is digits_ × 10^-places_
    unsigned places_ = 0;
};

}  // namespace utils
