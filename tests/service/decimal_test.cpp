/*
 * Checks decimal arithmetic through its text form, so an error in the last place shows. Text and
 * floats go in, and text, doubles or integers come out.
 */
#include "service/utils/decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using utils::Decimal;

// A refused text is reported without stopping the test; zero stands in for it.
Decimal parse(const std::string& text)
{
    std::optional<Decimal> value = Decimal::fromString(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

TEST(Decimal, QuotientsRoundHalfAwayFromZeroAtSixteenPlaces)
{
    struct Case {
        std::string dividend, divisor, quotient;
    };
    // 1/7 is 0.14285714285714285..., and the 5 in the seventeenth place rounds the sixteenth up to
    // 9. Dividing by zero yields 0.
    const std::vector<Case> cases = {
        {"100", "3", "33.3333333333333333"},
        {"200", "3", "66.6666666666666667"},
        {"-200", "3", "-66.6666666666666667"},
        {"1", "7", "0.1428571428571429"},
        // 0.00000000000000005 is exactly half of the last place: away from zero.
        {"0.0000000000000001", "2", "0.0000000000000001"},
        {"-0.0000000000000001", "2", "-0.0000000000000001"},
        {"0.0000000000000001", "3", "0"},
        {"1", "8", "0.125"},
        {"7", "0", "0"},
        {"123456789012345678901234567890", "10", "12345678901234567890123456789"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((parse(c.dividend) / parse(c.divisor)).toString(), c.quotient) << c.dividend << " / " << c.divisor;
    }
}

TEST(Decimal, SumsAndProductsAreExact)
{
    const Decimal step = Decimal(100) / Decimal(3);
    // Only the division rounds. Half of 33.3333333333333333 is 16.66666666666666665, and the sum
    // keeps all 17 places.
    EXPECT_EQ((step + step * parse("0.5")).toString(), "49.99999999999999995");
    EXPECT_EQ((parse("0.1") + parse("0.2")).toString(), "0.3");
    EXPECT_EQ((parse("1.5") - parse("2.25")).toString(), "-0.75");
    EXPECT_EQ((parse("-0.5") * parse("0.5")).toString(), "-0.25");
    EXPECT_TRUE(parse("0.30") == parse("0.3"));
    EXPECT_TRUE(parse("-1") < parse("0.0001"));
}

TEST(Decimal, FloatsEnterThroughTheirShortestText)
{
    // Widened to double, 0.3f would read 0.30000001192...; its shortest text is 0.3.
    EXPECT_EQ(Decimal::fromFloat32(0.3f).toString(), "0.3");
    EXPECT_EQ(Decimal::fromFloat32(29.97f).toString(), "29.97");
    EXPECT_EQ(Decimal::fromFloat32(1e-7f).toString(), "0.0000001");
    EXPECT_EQ(Decimal::fromFloat32(3e10f).toString(), "30000000000");
    EXPECT_EQ(Decimal::fromFloat32(-2.5f).toString(), "-2.5");
}

TEST(Decimal, LeavesAsNearestDoubleOrTruncatedInteger)
{
    // Doubles near 50 lie about 7e-15 apart, so 50.0 is the nearest.
    EXPECT_EQ(parse("49.99999999999999995").toDouble(), 50.0);
    EXPECT_EQ(parse("0.1").toDouble(), 0.1);
    EXPECT_EQ(parse("-7.9").toInt64(), -7);
    EXPECT_EQ(parse("7.9").toInt64(), 7);
    // Too large for 64 bits, so it stops at the maximum.
    EXPECT_EQ(parse("1e30").toInt64(), INT64_MAX);
}

TEST(Decimal, RefusesWhatIsNoNumber)
{
    // 1e999 is well formed but its exponent is refused, and leading blanks are not skipped.
    for (const std::string text : {"", "-", ".", "1.2.3", "abc", "1e", "12x", "1e999", " 1"}) {
        EXPECT_FALSE(Decimal::fromString(text).has_value()) << text;
    }
    EXPECT_EQ(parse("+.5").toString(), "0.5");
    EXPECT_EQ(parse("2.5E-3").toString(), "0.0025");
}

}  // namespace
