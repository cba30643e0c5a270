/*
 * Checks path functions that work on the text alone, with forward slashes and without looking at
 * the disk. Tables pair each input with its expected result.
 */
#include "service/utils/slashpath.h"

#include <gtest/gtest.h>

namespace {

using namespace utils::slashpath;

TEST(SlashPath, Clean)
{
    // A parent step cancels the name before it: "a/../.." loses "a" and keeps "..". At the root
    // there is nothing above, so "/../a" becomes "/a".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "."},           {"/", "/"},          {"a//b", "a/b"},      {"a/./b/", "a/b"},
        {"a/b/../c", "a/c"}, {"../a", "../a"},    {"a/../..", ".."},    {"/../a", "/a"},
        {"/a/b/../../..", "/"}, {"./", "."},      {"a/..", "."},        {"//x//y//", "/x/y"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Clean(input), expected) << input;
    }
}

TEST(SlashPath, JoinNeverLetsTheRightSideReplaceTheLeft)
{
    EXPECT_EQ(Join({"/data", "/etc/passwd"}), "/data/etc/passwd");
    // The joined text is cleaned as a whole, so ".." still removes "data".
    EXPECT_EQ(Join({"/data", "../x.mp4"}), "/x.mp4");
    EXPECT_EQ(Join({"", "a", "", "b"}), "a/b");
    EXPECT_EQ(Join({"", ""}), "");
    EXPECT_EQ(Join({"/movies/", "clip.mp4"}), "/movies/clip.mp4");
}

TEST(SlashPath, BaseDirExt)
{
    struct Case {
        std::string path, base, dir, ext;
    };
    // For "/a/b/" the base ignores the final slash, but the directory is what stands before it,
    // "/a/b".
    const std::vector<Case> cases = {
        {"/a/b.tar.GZ", "b.tar.GZ", "/a", ".GZ"},
        {"/a.b/c", "c", "/a.b", ""},
        {"clip.mp4", "clip.mp4", ".", ".mp4"},
        {"/a/b/", "b", "/a/b", ""},
        {"", ".", ".", ""},
        {"///", "/", "/", ""},
        {"/x/.hidden", ".hidden", "/x", ".hidden"},
        {"name.", "name.", ".", "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base(c.path), c.base) << c.path;
        EXPECT_EQ(Dir(c.path), c.dir) << c.path;
        EXPECT_EQ(Ext(c.path), c.ext) << c.path;
    }
}

}  // namespace
