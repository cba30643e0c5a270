/*
 * Compares StrToMd5 with fixed digests, starting with the empty text.
 */
#include "service/utils/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, LowerCaseHexOfTheBytes)
{
    EXPECT_EQ(utils::StrToMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(utils::StrToMd5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The explicit length keeps the zero byte inside the text.
    EXPECT_EQ(utils::StrToMd5(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}

}  // namespace
