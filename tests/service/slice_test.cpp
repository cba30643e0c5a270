/*
 * Checks a membership test that compares type as well as value, and a filter that drops empty and
 * repeated strings while keeping order.
 */
#include "service/utils/slice.h"

#include <gtest/gtest.h>

namespace {

TEST(Slice, InSliceNeedsTheSameTypeAndValue)
{
    const std::vector<std::string> texts = {"a", "B"};
    const std::vector<int> numbers = {1, 2};
    EXPECT_TRUE(utils::InSlice(texts, std::string("a")));
    // A string literal counts as text and matches a std::string element.
    EXPECT_TRUE(utils::InSlice(texts, "B"));
    EXPECT_FALSE(utils::InSlice(texts, "b"));
    EXPECT_FALSE(utils::InSlice(texts, 1));
    EXPECT_TRUE(utils::InSlice(numbers, 2));
    // 2L is a long, so it does not match the int 2.
    EXPECT_FALSE(utils::InSlice(numbers, 2L));
    EXPECT_FALSE(utils::InSlice(numbers, 3));
    // The first argument must be a list; a plain string contains nothing, even itself.
    EXPECT_FALSE(utils::InSlice(std::string("a"), "a"));
    EXPECT_FALSE(utils::InSlice(std::vector<std::string>(), "a"));
}

TEST(Slice, UniqueStringValueKeepsFirstOccurrences)
{
    EXPECT_EQ(utils::UniqueStringValue({"x", "", "y", "x"}), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(utils::UniqueStringValue({"b", "a", "b", "", "a", "c"}), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(utils::UniqueStringValue({"", ""}).empty());
}

}  // namespace
