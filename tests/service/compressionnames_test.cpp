/*
 * Checks the text helpers behind compression and GIF jobs: reading a file's extension, matching it
 * against the format list, formatting a batch's percentage and naming a GIF after its first source
 * file.
 */
#include <gtest/gtest.h>

#include "service/app/controllers/compression/addfiles.h"
#include "service/app/services/gifservice/gifservice.h"

namespace {

TEST(CompressionNames, ExtensionsFormatsAndBatchPercent)
{
    EXPECT_EQ(controllers::compression::getFileExt("/v/Clip.Final.ts"), "TS");
    // A dot in a folder name does not count, and a trailing dot gives an empty extension.
    EXPECT_EQ(controllers::compression::getFileExt("/v.d/clip"), "");
    EXPECT_EQ(controllers::compression::getFileExt("/v/clip."), "");

    std::vector<model::CompressionFormat> formats = {{"1", "MP4", "0", "0x00100001"}, {"2", "MKV", "0", "0x00400001"}};
    // The match ignores case, and the second half of the pair is the last field of the matching
    // format. Without a match it is empty.
    EXPECT_EQ(controllers::compression::fileSuffixCheck("mkv", formats), (std::pair<bool, std::string>{true, "0x00400001"}));
    EXPECT_EQ(controllers::compression::fileSuffixCheck("TS", formats), (std::pair<bool, std::string>{false, ""}));

    // 2 of 3 is 66.666..., rounded to two decimals. Whole results keep their decimals too.
    EXPECT_EQ(controllers::compression::computerTotalPercent(2, 3), "66.67");
    EXPECT_EQ(controllers::compression::computerTotalPercent(1, 3), "33.33");
    EXPECT_EQ(controllers::compression::computerTotalPercent(1, 1), "100.00");
}

TEST(GifNames, StemOfTheFirstFileAndTheLocalTime)
{
    struct Case {
        const char* first;
        const char* name;
    };
    // Only the last extension is dropped, so clip.final.mov keeps clip.final. The stem of .png is
    // empty, which leaves a name that starts with the underscore.
    const Case cases[] = {
        {"/a/b/clip.final.mov", "clip.final_20261214215000.gif"},
        {"/a/b/noext", "noext_20261214215000.gif"},
        {"/a/b/.png", "_20261214215000.gif"},
        {"/a.dir/pic", "pic_20261214215000.gif"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(gifservice::GifFileName(test.first, "20261214215000"), test.name) << test.first;
    }
}

}  // namespace
