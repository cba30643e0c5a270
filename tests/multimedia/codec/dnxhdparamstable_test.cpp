/*
 * Checks searches by picture size and bit rate in the table behind one shared instance. An exact
 * search answers 0 and fills the item, or answers -1 and leaves it alone; the best search first
 * tries the same match, then falls back on size. The last test reads the listing the table writes
 * to stderr.
 */
#include "multimedia/codec/dnxhdparamstable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

using multimedia::DNXHDParamsTable;

namespace {

// num and den form the frame rate, such as 30000/1001; both are 0 in rows that name no rate.
struct Row {
    int width, height, interlaced, mbits, num, den;
};

// The rows a search can return, by their 1-based position in the table.
const Row kRow1 = {1920, 1080, 0, 175, 24000, 1001};
const Row kRow7 = {1920, 1080, 0, 145, 30000, 1001};
const Row kRow21 = {1440, 1080, 1, 120, 25, 1};
const Row kRow23 = {1280, 720, 0, 90, 24000, 1001};
const Row kRow36 = {1280, 720, 0, 145, 60000, 1001};
const Row kRow46 = {1920, 1080, 0, 880, 60000, 1001};
const Row kRow47 = {960, 720, 0, 42, 0, 0};
const Row kRow51 = {1440, 1080, 0, 63, 0, 0};

// Items hold megabits while searches take bits per second, so row 7 is found with 145000000 but
// compared here with 145.
void expectRow(const DNXHDParamsTable::Item& item, const Row& row)
{
    EXPECT_EQ(item.width, row.width);
    EXPECT_EQ(item.height, row.height);
    EXPECT_EQ(item.interlaced, row.interlaced);
    EXPECT_EQ(item.bitRate, row.mbits);
    EXPECT_EQ(item.pixelFormat, 4);
    EXPECT_EQ(item.frameRateNum, row.num);
    EXPECT_EQ(item.frameRateDen, row.den);
}

}  // namespace

TEST(DNXHDParamsTable, FindTakesTheFirstRowOfExactSizeAndRate)
{
    struct Case {
        int width, height, bitRate;
        Row expected;
    };
    // 1440x1080 at 110 Mbit/s is listed twice: progressive, and interlaced as the table's last
    // row. The progressive one is expected because it comes earlier.
    const Case cases[] = {
        {1920, 1080, 145000000, kRow7},  {1920, 1080, 175000000, kRow1},
        {1920, 1080, 880000000, kRow46}, {1280, 720, 90000000, kRow23},
        {1280, 720, 145000000, kRow36},  {960, 720, 42000000, kRow47},
        {1440, 1080, 63000000, kRow51},  {1440, 1080, 120000000, kRow21},
        {1440, 1080, 110000000, {1440, 1080, 0, 110, 0, 0}},
    };
    const DNXHDParamsTable& table = DNXHDParamsTable::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.bitRate));
        DNXHDParamsTable::Item found;
        ASSERT_EQ(table.find(c.width, c.height, c.bitRate, &found), 0);
        expectRow(found, c.expected);
        DNXHDParamsTable::Item best;
        ASSERT_EQ(table.findBest(c.width, c.height, c.bitRate, &best), 0);
        expectRow(best, c.expected);
    }
}

TEST(DNXHDParamsTable, BestFallsBackToTheFirstRowOfTheSize)
{
    struct Case {
        int width, height, bitRate;
        Row expected;
    };
    // The fallback does not look for the nearest rate: 146000000 misses the 145 row by one
    // megabit, yet the answer is row 1 with 175.
    const Case cases[] = {
        {1920, 1080, 146000000, kRow1},
        {1920, 1080, 145, kRow1},  // Mbit/s passed where bits are expected
        {1440, 1080, 0, kRow21},
        {1280, 720, 1, kRow23},
        {960, 720, 500000000, kRow47},
    };
    const DNXHDParamsTable& table = DNXHDParamsTable::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.bitRate));
        DNXHDParamsTable::Item untouched;
        // A marker value, to show that a failed search does not write to the item.
        untouched.width = -7;
        EXPECT_EQ(table.find(c.width, c.height, c.bitRate, &untouched), -1);
        EXPECT_EQ(untouched.width, -7);
        DNXHDParamsTable::Item best;
        ASSERT_EQ(table.findBest(c.width, c.height, c.bitRate, &best), 0);
        expectRow(best, c.expected);
    }
}

TEST(DNXHDParamsTable, UnknownSizesFindNothing)
{
    const DNXHDParamsTable& table = DNXHDParamsTable::getInstance();
    for (auto [width, height] : {std::pair{3840, 2160}, {1080, 1920}, {720, 1280}, {0, 0}}) {
        // Both non-zero rates exist for 1920x1080, so the 1080x1920 misses show that width and
        // height are not interchangeable.
        for (int bitRate : {0, 145000000, 175000000}) {
            DNXHDParamsTable::Item out;
            out.height = -3;
            EXPECT_EQ(table.findBest(width, height, bitRate, &out), -1) << width << "x" << height;
            EXPECT_EQ(out.height, -3);
        }
    }
}

// The table lists its rows once per process, when first used; a fresh child
// process is the only place where the first use can be watched.
TEST(DNXHDParamsTableDeathTest, FirstUseListsEveryRowDenominatorFirst)
{
    // This style starts the test program afresh for the child. A plain fork would inherit an
    // instance that earlier tests had already created, and nothing would be listed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child captures its own stderr to count the rows, then prints a summary for the parent to
    // match. getInstance is called twice so that a repeated listing would show as more than 58
    // lines.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStderr();
            DNXHDParamsTable::getInstance();
            DNXHDParamsTable::getInstance();
            std::string text = testing::internal::GetCapturedStderr();
            std::istringstream lines(text);
            std::string line;
            int count = 0;
            std::string first;
            std::string last;
            while (std::getline(lines, line)) {
                // Row 1 has the rate 24000/1001, so its line ends in "1001 24000".
                if (count++ == 0) {
                    first = line;
                }
                last = line;
            }
            bool ok = count == 58 && first == "1920 1080 0 175 4 1001 24000" &&
                last == "1440 1080 1 110 4 0 0" && text.back() == '\n';
            std::fprintf(stderr, "lines=%d first=[%s] last=[%s]\n", count, first.c_str(), last.c_str());
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "lines=58 ");
}
