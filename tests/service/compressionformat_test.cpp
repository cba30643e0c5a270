/*
 * Checks the list of compression formats and the lookup of a same-as-source id by format name.
 * Each test points the services at its own preset database and then runs Compatible(), which fills
 * in the formats both functions read.
 */
#include "service/app/services/compressionformat.h"

#include <gtest/gtest.h>

#include "presetfixture.h"
#include "service/app/services/compatible.h"
#include "service/app/services/sqlitedb.h"

namespace {

TEST(CompressionFormat, ListsTheSeededFormatsInTableOrder)
{
    services::SetSqliteDbPath(presetfixture::makePresetDatabase());
    // The list is empty until Compatible() has run, so the rows found later were added by it.
    EXPECT_TRUE(services::GetCompressionFormat().empty());

    std::string error;
    ASSERT_TRUE(services::Compatible(error)) << error;
    std::vector<model::CompressionFormat> formats = services::GetCompressionFormat();
    std::vector<std::string> names;
    for (const model::CompressionFormat& format : formats) {
        names.push_back(format.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"MP4", "AVI", "MKV", "WMV", "MOV", "M4V", "WEBM", "FLV"}));
    // Index 6 is WEBM in the order checked above.
    EXPECT_EQ(formats[6].FormatTypeId, "0x00E00000");
    EXPECT_EQ(formats[6].CategroyTypeId, "0x00000000");
    EXPECT_EQ(formats[6].SameAsSourceId, "0x00E00001");
}

TEST(CompressionFormat, SameAsSourceIdByExactName)
{
    services::SetSqliteDbPath(presetfixture::makePresetDatabase());
    std::string error;
    ASSERT_TRUE(services::Compatible(error)) << error;

    std::optional<model::CompressionFormat> mkv = services::GetCompressionFormatSameAsSourceId("MKV");
    ASSERT_TRUE(mkv.has_value());
    EXPECT_EQ(mkv->SameAsSourceId, "0x00400001");
    // Case and trailing spaces count, so mkv does not find MKV. The last name would match every
    // row if it were pasted into the query text.
    for (const char* name : {"mkv", "MKV ", "", "x' OR '1'='1"}) {
        EXPECT_FALSE(services::GetCompressionFormatSameAsSourceId(name).has_value()) << name;
    }
}

}  // namespace
