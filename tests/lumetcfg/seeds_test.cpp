// The table functions of the seeding on small texts of their own.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include "lumetcfgrun.h"
#include "service/app/common/params.h"
#include "service/database/seeds/seeds.h"
#include "service/utils/cfgid.h"
#include "service/utils/md5.h"
#include "support/testsupport.h"

using nlohmann::json;

namespace {

std::string freshDb()
{
    return lumettest::makeTempDir("seeds") + "/nuvex.db";
}

// Wraps the categories in the nesting the seeding expects. The argument may be a list or a single
// object, which the first test relies on.
json withCategories(json categories)
{
    return {{"MediaEncodeParamConfig", {{"CategroyTypeList", {{"CategroyType", categories}}}}}};
}

}  // namespace

TEST(Seeds, ASingleObjectCountsAsAListOfOne)
{
    // Every level here is a lone object where a longer text would have an array. The blanks around
    // "Lossless" and after "AC3" are there to be trimmed, and "#text" must be ignored.
    json text = withCategories(json::parse(R"({"-CategroyTypeId":"0x10000000","-Name":"Audio","FormatType":
        {"-FormatTypeId":"0x12300000","-Name":"WAV","-SupportLossLess":"true","Item":
        {"-CfgId":"0x12300001","-Name":" Lossless ","-DenpendId":"0x00000021","-SupportLossLess":"true",
         "AudioParam":{"-AudioCode":"AC3 ","-Channel":"2","-DefSampleRate":"48000 Hz","-DefAudioBitrate":"192 kbps",
         "#text":"ignored"}}}})"));
    text["MediaEncodeParamConfig"]["EncBaseList"] = json::parse(R"({"EncodeBase":{"-DenpendId":"0x00000021",
        "-Name":"AC3","-Description":"","-Format":".ac3","AudioEncodeParam":{"-DefAudioEncode":"AC3 ",
        "-DefChannel":"2","EncParam":{"-DefAudioEncode":"AC3 ","-Channel":"2","-DefSampleRate":"48000 Hz",
        "-DefAudioBitrate":"192 kbps","AudioBitrate":"128 kbps;192 kbps;","SampleRate":"44100 Hz;48000 Hz"}}}})");
    std::string path = freshDb();
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Each table function returns an error text, and empty means success.
    EXPECT_EQ(seeds::CategroyTypeTable(db, text), "");
    EXPECT_EQ(seeds::FormatTypeTable(db, text), "");
    EXPECT_EQ(seeds::FormatTypeItemTable(db, text), "");
    EXPECT_EQ(seeds::EncodeBaseTable(db, text), "");
    EXPECT_EQ(seeds::EncodeBaseVideoParamTable(db, text), "");
    EXPECT_EQ(seeds::EncodeBaseAudioParamTable(db, text), "");

    using Rows = std::vector<std::vector<std::string>>;
    // The table has four slots, and the digit after "0x" picks one: 0x10000000 fills the second
    // row while the others stay empty.
    EXPECT_EQ(lumetcfgtest::rows("SELECT * FROM categroy_type ORDER BY rowid", path),
              (Rows{{"", ""}, {"0x10000000", "Audio"}, {"", ""}, {"", ""}}));
    EXPECT_EQ(lumetcfgtest::rows("SELECT * FROM format_type_item", path),
              (Rows{{"0x12300001", "Lossless", "0x00000021", "true", "0x12300000", "", "", "", "", "AC3", "2",
                     "48000 Hz", "192 kbps"}}));
    // The MD5 is taken over the trimmed codec followed by the channel, "AC3" and "2". Without
    // video parameters it is that of empty text.
    EXPECT_EQ(lumetcfgtest::rows("SELECT default_video_md5, default_audio_md5 FROM encode_base", path),
              (Rows{{utils::StrToMd5(""), utils::StrToMd5("AC32")}}));
    EXPECT_EQ(lumetcfgtest::rows("SELECT count(*) FROM encode_base_video_param", path), (Rows{{"0"}}));
    // md5_str equals default_audio_md5 above, which ties a base to its default parameter set. The
    // bitrate list keeps its final semicolon.
    EXPECT_EQ(lumetcfgtest::rows("SELECT def_audio_encode, audio_bitrate_value, audio_bitrate_lw, md5_str "
                                 "FROM encode_base_audio_param",
                                 path),
              (Rows{{"AC3", "128 kbps;192 kbps;", "", utils::StrToMd5("AC32")}}));
}

TEST(Seeds, CategoryIdsOutsideTheFourSlotsFailTheSeeding)
{
    // Digit 4 lies past the last slot, 3, and "0x" has no digit to read.
    const std::pair<const char*, bool> cases[] = {
        {"0x40000000", false}, {"0x", false}, {"0xA0000000", true} /* not a digit: slot 0 */};
    for (const auto& [id, accepted] : cases) {
        // A new database per case keeps rows of one case out of the next.
        SQLite::Database db(freshDb(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        std::string error = seeds::CategroyTypeTable(db, withCategories({{"-CategroyTypeId", id}, {"-Name", "X"}}));
        EXPECT_EQ(error.empty(), accepted) << id << " " << error;
    }
}

TEST(CfgId, NextIdsAndPadding)
{
    // Past "fffff" the number no longer fits five digits; the save refuses it.
    const std::pair<const char*, const char*> next[] = {
        {"0x00100009", "0x0010000a"}, {"0x2320002A", "0x2320002b"}, {"0x0010000f", "0x00100010"},
        {"0x001zzzzz", "0x00100001"}, {"0x001fffff", "0x001100000"}};
    // The first five characters stay and the last five are counted up in lower-case hex: "0002A"
    // gives "0002b". "zzzzz" is not hex and counts as 0, so 1 follows.
    for (const auto& [max, expected] : next) {
        EXPECT_EQ(utils::GetAutoCfgId(max), expected) << max;
    }
    // The last argument is the side: 0 left, 1 right, 2 both, where the odd character goes left (5
    // fill as 3 and 2). Another value, or text already long enough, changes nothing.
    EXPECT_EQ(utils::StrPad("7", 5, "0", 0), "00007");
    EXPECT_EQ(utils::StrPad("ab", 5, "xy", 1), "abxyx");
    EXPECT_EQ(utils::StrPad("ab", 7, "-", 2), "---ab--");
    EXPECT_EQ(utils::StrPad("abcdef", 5, "0", 0), "abcdef");
    EXPECT_EQ(utils::StrPad("ab", 5, "0", 3), "ab");
}

TEST(Params, TextMembersAndTheirFailures)
{
    EXPECT_EQ(common::GetParam(R"({"cfg_id":"0x1","name":"A B"})", "name"), "A B");
    EXPECT_EQ(common::GetParam(R"({"cfg_id":null})", "cfg_id"), "");
    // One member that is neither text nor null empties the others too, so "0x1" is lost.
    for (const char* broken : {R"({"cfg_id":"0x1","channel":2})", R"({"cfg_id":"0x1","x":{}})", "[]", "", "{"}) {
        EXPECT_EQ(common::GetParam(broken, "cfg_id"), "") << broken;
    }
    // This variant returns any JSON type. A missing key gives no value, but text that is not an
    // object gives an empty JSON string.
    EXPECT_EQ(*common::GetParamInterface(R"({"global_cfg_id":["a",1]})", "global_cfg_id"), json::parse(R"(["a",1])"));
    EXPECT_FALSE(common::GetParamInterface(R"({"a":1})", "b").has_value());
    EXPECT_EQ(*common::GetParamInterface("[1]", "a"), json(""));
}
