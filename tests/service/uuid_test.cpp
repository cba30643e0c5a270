/*
 * Draws 200 identifiers and checks that each has the lower-case version 4 layout, with variant
 * digit 8 to b, and that none repeats.
 */
#include "service/app/common/uuid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(Uuid, RandomVersionFourInLowerCase)
{
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        std::string uuid = common::GenerateUuid();
        EXPECT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
