/*
 * Checks the preset queries in services against the database that presetfixture seeds. The fixture
 * makes a new file for a test and passes its path to SetSqliteDbPath(); the free functions under
 * test take no path themselves, so it has to be set before they are called. The tests cover the
 * fallback from a preset to its parameter sets, the auto flags, ids that contain SQL, and a
 * missing folder. The last test needs no database and checks the JSON form of Details.
 */
#include "service/app/services/presetquery.h"

#include <gtest/gtest.h>

#include "presetfixture.h"
#include "service/app/services/sqlitedb.h"
#include "service/utils/md5.h"

namespace {

using responsedata::Details;

// Fields in the order of their JSON keys.
std::vector<std::string> fields(const Details& d)
{
    // The custom preset test picks values by position: 3 is the resolution, 4 the frame rate, 5
    // the video bitrate, 9 the audio bitrate and 10 the quality. A changed order breaks those
    // indexes.
    return {d.AudioUsed,  d.Name,    d.VideoCode,     d.Resolution,      d.DefFrameRate, d.DefVideoBitrate,
            d.AudioCode, d.Channel, d.DefSampleRate, d.DefAudioBitrate, d.Quality};
}

// Gives a test its own database file, so rows changed by one test do not reach the next. Nothing
// resets the path afterwards; the next SetUp() replaces it.
class PresetQueryTest : public testing::Test {
protected:
    void SetUp() override
    {
        path_ = presetfixture::makePresetDatabase();
        services::SetSqliteDbPath(path_);
    }

    // Opens a connection for this one call. The change is committed and the file released before a
    // query under test reads it.
    void exec(const std::string& sql)
    {
        SQLite::Database db(path_, SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    std::string path_;
};

// The expected quality is the middle bitrate level of the matching video set: B264 1920*1080 gives
// 3000 kbps. "Same as source" names no codec, so the default set B264 640*480 applies and gives
// 800 kbps. The first value is "1" throughout, although format_type_item has no audio_used column.
TEST_F(PresetQueryTest, BuiltInPresetDetails)
{
    struct Case {
        std::string cfgId;
        std::vector<std::string> expected;
    };
    // The two audio presets with a codec differ in bitrate. High Quality finds its set MP3 2 and
    // reports AUTO although 320 kbps is stored. Odd Quality finds no set for OPUS 6, takes codec,
    // channel and sample rate from the default MP3 2, and keeps its stored 64 kbps.
    const std::vector<Case> cases = {
        // A full video preset keeps its values; quality from its own parameter set.
        {"0x00100005",
         {"1", "HD 1080P", "B264", "1920*1080", "30 fps", "3000 kbps", "MAAC", "2", "44100 Hz", "128 kbps",
          "3000 kbps"}},
        // No parameter set for H264 3840*2160: no quality.
        {"0x00100002",
         {"1", "4K Video", "H264", "3840*2160", "30 fps", "15000 kbps", "AAC", "2", "44100 Hz", "256 kbps", ""}},
        // "Same as source": the rest is left to the source, codecs from the defaults.
        {"0x00100001",
         {"1", "Same as source", "B264", "AUTO", "AUTO", "AUTO", "MAAC", "2", "44100 Hz", "AUTO", "800 kbps"}},
        // An audio preset has no resolution: its audio set gives the sample rate.
        {"0x12200002", {"1", "High Quality", "", "AUTO", "AUTO", "AUTO", "MP3", "2", "44100 Hz", "AUTO", ""}},
        // Audio "Same as source": the default audio set.
        {"0x12200001", {"1", "Same as source", "", "AUTO", "AUTO", "AUTO", "MP3", "2", "44100 Hz", "AUTO", ""}},
        // An audio codec without a parameter set falls back to the default set,
        // keeping the preset's own bitrate.
        {"0x12200009", {"1", "Odd Quality", "", "AUTO", "AUTO", "AUTO", "MP3", "2", "44100 Hz", "64 kbps", ""}},
    };
    for (const Case& c : cases) {
        std::optional<Details> details = services::GetDetailsDefaultByCfgId(c.cfgId);
        // Stops the test on an empty result, since the next line dereferences the optional.
        ASSERT_TRUE(details.has_value()) << c.cfgId;
        EXPECT_EQ(fields(*details), c.expected) << c.cfgId;
    }
}

// The flag is compared as exact text: "1" turns the field into AUTO, while "0", an empty text and
// " 1" with a leading space leave the stored value, such as 25 fps.
TEST_F(PresetQueryTest, CustomPresetAutoFlagsCountOnlyWhenExactlyOne)
{
    struct Case {
        std::string column;
        std::string flag;
        size_t field;  // index in fields()
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"def_frame_rate_auto", "1", 4, "AUTO"},     {"def_frame_rate_auto", "0", 4, "25 fps"},
        {"def_frame_rate_auto", "", 4, "25 fps"},    {"def_frame_rate_auto", " 1", 4, "25 fps"},
        {"resolution_auto", "1", 3, "AUTO"},         {"def_video_bitrate_auto", "1", 5, "AUTO"},
        {"def_audio_bitrate_auto", "1", 9, "AUTO"},  {"def_audio_bitrate_auto", "0", 9, "128 kbps"},
    };
    for (const Case& c : cases) {
        // The previous case leaves its flag in the table, so the four flags go back to "0" first;
        // otherwise a later case could see two fields on AUTO.
        exec("UPDATE format_type_item_custom SET resolution_auto = '0', def_frame_rate_auto = '0', "
             "def_video_bitrate_auto = '0', def_audio_bitrate_auto = '0'");
        SQLite::Database db(path_, SQLite::OPEN_READWRITE);
        // A placeholder can stand for a value but not for a column name, so the name is joined
        // into the SQL and the flag is bound.
        SQLite::Statement update(db, "UPDATE format_type_item_custom SET " + c.column + " = ?");
        update.bind(1, c.flag);
        update.exec();

        std::optional<Details> details = services::GetDetailsCustomByCfgId("0x00100010");
        ASSERT_TRUE(details.has_value());
        std::vector<std::string> values = fields(*details);
        EXPECT_EQ(values[c.field], c.expected) << c.column << "=" << c.flag;
        // Taken from the audio_used column of the custom row, unlike the "1" of built-in presets.
        EXPECT_EQ(values[0], "0");
        EXPECT_EQ(values[1], "My 1080");
        // Quality from the encode base's default set (B264 640*480).
        EXPECT_EQ(values[10], "800 kbps");
    }
}

TEST_F(PresetQueryTest, UnknownOrInjectedIdsFindNothing)
{
    // Pasted between quotes in a condition, x' OR '1'='1 would match rows it should not. Handled
    // as a value it is just an id that no row has, like the unknown and the empty one.
    for (const std::string& id : {std::string("0x00999999"), std::string("x' OR '1'='1"), std::string("' OR 1=1 --"),
                                  std::string("")}) {
        EXPECT_FALSE(services::GetDetailsDefaultByCfgId(id).has_value()) << id;
        EXPECT_FALSE(services::GetDetailsCustomByCfgId(id).has_value()) << id;
        EXPECT_FALSE(services::GetFormatTypeItemInfo(id).has_value()) << id;
        EXPECT_FALSE(services::IsExistCfgIdInItem(id)) << id;
        EXPECT_TRUE(services::GetDetailsListForVideo(id).empty()) << id;
        EXPECT_TRUE(services::GetDetailsListForAudio(id).empty()) << id;
        EXPECT_EQ(services::GetDefaultResolutionByDenpendId(id), "") << id;
    }
    // Three MP4 and three MP3 presets are seeded; the same count afterwards shows that none of the
    // ids made a query remove or add rows.
    EXPECT_EQ(presetfixture::rowsOf(path_, "SELECT count(*) FROM format_type_item"),
              (std::vector<std::vector<std::string>>{{"6"}}));
}

TEST_F(PresetQueryTest, PresetIdsOfEitherTableExist)
{
    // The first id is in the built-in table, the second in the custom one.
    EXPECT_TRUE(services::IsExistCfgIdInItem("0x00100005"));
    EXPECT_TRUE(services::IsExistCfgIdInItem("0x00100010"));
    // One digit short of a real id: a leading part must not match.
    EXPECT_FALSE(services::IsExistCfgIdInItem("0x0010000"));

    std::optional<model::FormatTypeItem> item = services::GetFormatTypeItemInfo("0x00100005");
    ASSERT_TRUE(item.has_value());
    // Listed in the column order of format_type_item. The thirteen values differ from one another,
    // so two columns read crosswise would show up.
    std::vector<std::string> columns = {item->CfgId,         item->Name,         item->DenpendId,
                                        item->SupportLossLess, item->FormatTypeId, item->VideoCode,
                                        item->Resolution,    item->DefVideoBitrate, item->DefFrameRate,
                                        item->AudioCode,     item->Channel,      item->DefSampleRate,
                                        item->DefAudioBitrate};
    EXPECT_EQ(columns, (std::vector<std::string>{"0x00100005", "HD 1080P", "0x00000001", "true", "0x00100000",
                                                 "B264", "1920*1080", "3000 kbps", "30 fps", "MAAC", "2",
                                                 "44100 Hz", "128 kbps"}));
}

TEST_F(PresetQueryTest, ParameterListsInTableOrder)
{
    std::vector<responsedata::EncodeBaseVideoParam> video = services::GetDetailsListForVideo("0x00000001");
    // The size is asserted first because the checks below index up to video[2].
    ASSERT_EQ(video.size(), 3u);
    EXPECT_EQ(video[0].DefVideoEncode, "MP4V");
    EXPECT_EQ(video[0].Resolution, "240*160");
    EXPECT_EQ(video[0].FrameRateValue, "24 fps;30 fps");
    EXPECT_EQ(video[0].VideoBitrateValue, "128 kbps;256 kbps;");
    EXPECT_EQ(video[0].VideoBitrateLw, "128 kbps");
    EXPECT_EQ(video[0].VideoBitrateMi, "256 kbps");
    EXPECT_EQ(video[0].VideoBitrateHi, "384 kbps");
    EXPECT_EQ(video[0].DenpendId, "0x00000001");
    // Works out the fixture's key again from codec plus resolution.
    EXPECT_EQ(video[0].Md5Str, utils::StrToMd5("MP4V240*160"));
    EXPECT_EQ(video[2].Resolution, "1920*1080");

    std::vector<responsedata::EncodeBaseAudioParam> audio = services::GetDetailsListForAudio("0x00000070");
    ASSERT_EQ(audio.size(), 2u);
    EXPECT_EQ(audio[0].DefAudioEncode, "MP3");
    EXPECT_EQ(audio[0].Channel, "1");
    EXPECT_EQ(audio[0].AudioBitrateValue, "96 kbps;128 kbps;");
    EXPECT_EQ(audio[0].SampleRateValue, "44100 Hz;48000 Hz");
    EXPECT_EQ(audio[1].Channel, "2");

    // A dependency id held by two encode bases lists each set twice.
    EXPECT_EQ(services::GetDetailsListForVideo("0x0000009C").size(), 2u);
}

TEST_F(PresetQueryTest, DependencyIdWithAQuoteIsPlainText)
{
    {
        // The inner block closes this connection before the query runs.
        SQLite::Database db(path_, SQLite::OPEN_READWRITE);
        presetfixture::videoParam(db, "0x'9", "H263", "176*144", "", "", "");
    }
    std::vector<responsedata::EncodeBaseVideoParam> video = services::GetDetailsListForVideo("0x'9");
    // No encode base was added for this id, yet its set is listed, so the query must not require a
    // matching encode_base row.
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0].DefVideoEncode, "H263");
    EXPECT_TRUE(services::GetDetailsListForVideo("0x' OR '1'='1").empty());
}

TEST_F(PresetQueryTest, DefaultResolutionOfAnEncodeBase)
{
    EXPECT_EQ(services::GetDefaultResolutionByDenpendId("0x00000001"), "640*480");
    // An audio-only base has no default video set.
    EXPECT_EQ(services::GetDefaultResolutionByDenpendId("0x00000070"), "");
}

TEST_F(PresetQueryTest, MissingDatabaseFolderAnswersNothing)
{
    // The temporary folder exists but "data" below it does not. The queries must answer with empty
    // results instead of throwing.
    services::SetSqliteDbPath(lumettest::makeTempDir("none") + "/data/nuvex.db");
    EXPECT_FALSE(services::GetDetailsDefaultByCfgId("0x00100005").has_value());
    EXPECT_FALSE(services::IsExistCfgIdInItem("0x00100005"));
    EXPECT_TRUE(services::GetDetailsListForVideo("0x00000001").empty());
}

TEST(DetailsJson, KeysInFieldOrder)
{
    // The values follow the declaration order of Details. ordered_json keeps keys in the order
    // they were added, where plain json would sort them by name and hide a change.
    Details details{"1", "n", "v", "r", "f", "vb", "a", "c", "s", "ab", "q"};
    EXPECT_EQ(nlohmann::ordered_json(details).dump(),
              R"({"audioUsed":"1","name":"n","videoCode":"v","resolution":"r","defFrameRate":"f",)"
              R"("defVideoBitrate":"vb","audioCode":"a","channel":"c","defSampleRate":"s","defAudioBitrate":"ab",)"
              R"("quality":"q"})");
}

}  // namespace
