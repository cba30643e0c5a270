/*
 * Fills a conversion's target settings from presets looked up by id in a database, and checks the
 * fast-mode choice and the engine limits. The fixture builds a preset database, adds two user
 * presets and then points the service at it, so that order has to stay. Each case starts from the
 * same made-up video source and looks at what the call wrote into TargetFile. The speed-mode and
 * clamping tests work on plain structs and do without the fixture.
 */
#include "service/app/services/convertservice/convertpreset.h"

#include <gtest/gtest.h>

#include "presetfixture.h"
#include "service/app/services/sqlitedb.h"

namespace {

using handlemodel::ConvertInfo;

class ConvertPresetTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = presetfixture::makePresetDatabase();
        // This connection is local to the set-up, so it is closed again before a test body makes
        // its first lookup.
        SQLite::Database db(path, SQLite::OPEN_READWRITE);
        // Everything from the source, no sound kept.
        presetfixture::insert(db, "format_type_item_custom",
                              {"0x00100020", "0x00100005", "Auto", "0x00000001", "true", "0x00100000", "H264", "0",
                               "1920*1080", "1", "9000 kbps", "1", "25 fps", "1", "AAC", "0", "2", "0", "48000 Hz",
                               "0", "96 kbps", "1", ""});
        // The values go in by position, so they must follow the table's column order. XXXX is a
        // video codec name that has no code, and the 0 after each setting keeps the preset's own
        // value.
        presetfixture::insert(db, "format_type_item_custom",
                              {"0x00100021", "0x00100005", "Odd", "0x00000001", "true", "0x00100000", "XXXX", "0",
                               "1920*1080", "0", "3000 kbps", "0", "25 fps", "0", "AAC", "0", "2", "0", "48000 Hz",
                               "0", "96 kbps", "0", "1"});
        services::SetSqliteDbPath(path);
    }
};

// The source is 1280x720 at 29.97 fps and 2000000 bit/s, with 48000 Hz stereo sound at 160000
// bit/s. These differ from the presets' values, so a result shows where it came from. AudioUsed
// starts true so that a preset switching it off can be seen.
ConvertInfo videoSource(int taskType)
{
    ConvertInfo info;
    info.TaskType = static_cast<uint8_t>(taskType);
    info.MediaInfo.Format = 2;
    info.MediaInfo.HasVideo = 1;
    info.MediaInfo.HasAudio = 1;
    info.MediaInfo.VideoInfo = {303, 0, 1280, 720, 2000000, 29.97f};
    info.MediaInfo.AudioInfo = {401, 0, 2, 48000, 160000};
    info.TargetFile.AudioUsed = true;
    info.TargetFile.Format = "mp4";
    return info;
}

TEST_F(ConvertPresetTest, BuiltInAndUserPresetsFillTheTarget)
{
    ConvertInfo info = videoSource(1);
    ASSERT_EQ(convertservice::GetConfigInfoByCfgId(info, "0x00100005"), "");
    EXPECT_EQ(info.TargetFile.Video.CodeType, 105);
    EXPECT_EQ(info.TargetFile.Video.ResolutionWidth, 1920);
    // Bitrates are counted in units of 1024: 3000 * 1024 = 3072000, and 128 * 1024 = 131072 for
    // the audio below.
    EXPECT_EQ(info.TargetFile.Video.Bitrate, 3072000);
    EXPECT_FLOAT_EQ(info.TargetFile.Video.FrameRate, 30.0f);
    EXPECT_EQ(info.TargetFile.Audio.CodeType, 202);
    EXPECT_EQ(info.TargetFile.Audio.SampleRate, 44100);
    EXPECT_EQ(info.TargetFile.Audio.Channel, 2);
    EXPECT_EQ(info.TargetFile.Audio.Bitrate, 131072);

    ConvertInfo automatic = videoSource(1);
    ASSERT_EQ(convertservice::GetConfigInfoByCfgId(automatic, "0x00100020"), "");
    // The 1 stored after a setting makes the source win: 1920*1080 gives way to 1280x720, 9000
    // kbps to 2000000, 25 fps to 29.97 and 96 kbps to 160000.
    EXPECT_EQ(automatic.TargetFile.Video.ResolutionWidth, 1280);
    EXPECT_EQ(automatic.TargetFile.Video.ResolutionHeight, 720);
    EXPECT_EQ(automatic.TargetFile.Video.Bitrate, 2000000);
    EXPECT_FLOAT_EQ(automatic.TargetFile.Video.FrameRate, 29.97f);
    EXPECT_EQ(automatic.TargetFile.Audio.Bitrate, 160000);
    // The preset's empty last column turns the sound off, overriding the true set by videoSource.
    EXPECT_FALSE(automatic.TargetFile.AudioUsed);

    ConvertInfo odd = videoSource(1);
    EXPECT_EQ(convertservice::GetConfigInfoByCfgId(odd, "0x00100021"), "convert video code err:No video Name");
    // The refused codec name leaves the code at its initial 0.
    EXPECT_EQ(odd.TargetFile.Video.CodeType, 0);
    // The audio pages never read the video code.
    ConvertInfo audioPage = videoSource(3);
    EXPECT_EQ(convertservice::GetConfigInfoByCfgId(audioPage, "0x00100021"), "");
}

TEST_F(ConvertPresetTest, MissingStreamsTakeTheEncoderBaseDefaults)
{
    ConvertInfo silent = videoSource(1);
    // The flag and the stream details are cleared together, as for a file without sound. Video
    // still copies the source, while audio gets defaults, 44100 Hz and 131072 bit/s.
    silent.MediaInfo.HasAudio = 0;
    silent.MediaInfo.AudioInfo = {};
    ASSERT_EQ(convertservice::SetConfigForSameAsSource(silent, "0x00100001"), "");
    EXPECT_EQ(silent.TargetFile.Video.CodeType, 105);
    EXPECT_EQ(silent.TargetFile.Video.ResolutionWidth, 1280);
    EXPECT_EQ(silent.TargetFile.Video.Bitrate, 2000000);
    EXPECT_EQ(silent.TargetFile.Audio.CodeType, 202);
    EXPECT_EQ(silent.TargetFile.Audio.SampleRate, 44100);
    EXPECT_EQ(silent.TargetFile.Audio.Bitrate, 131072);

    ConvertInfo audioFile = videoSource(1);
    audioFile.MediaInfo.Format = 1;
    audioFile.MediaInfo.HasVideo = 0;
    audioFile.MediaInfo.VideoInfo = {};
    ASSERT_EQ(convertservice::GetConfigInfoByCfgId(audioFile, "0x00100005"), "");
    // Without a source picture the size is 640x480, even though the same preset gives a width of
    // 1920 for a video source.
    EXPECT_EQ(audioFile.TargetFile.Video.ResolutionWidth, 640);
    EXPECT_EQ(audioFile.TargetFile.Video.ResolutionHeight, 480);
    EXPECT_EQ(audioFile.TargetFile.Audio.CodeType, 202);
}

TEST_F(ConvertPresetTest, LookupsAndUnknownPresets)
{
    EXPECT_EQ(convertservice::GetFormatFromEncodeBaseByCfgId("0x00100005"), ".mp4");
    EXPECT_EQ(convertservice::GetFormatFromEncodeBaseByCfgId("0x00100010"), ".mp4");
    EXPECT_EQ(convertservice::GetFormatFromEncodeBaseByCfgId("0x12200002"), ".mp3");
    // The quotes must stay part of the value that is compared. If they ended the SQL string, the
    // OR condition would be true for each row and some format would come back.
    EXPECT_EQ(convertservice::GetFormatFromEncodeBaseByCfgId("0x' OR '1'='1"), "");
    EXPECT_TRUE(convertservice::CheckSameAsSourceByCfgId("0x12200001"));
    EXPECT_FALSE(convertservice::CheckSameAsSourceByCfgId("0x00100005"));
    EXPECT_TRUE(convertservice::IsExistCfgIdInDB("0x00100010"));
    EXPECT_FALSE(convertservice::IsExistCfgIdInDB("0x99999999"));
    ConvertInfo info = videoSource(1);
    // Each entry point has its own text for an unknown id.
    EXPECT_EQ(convertservice::GetConfigInfoByCfgId(info, "0x99999999"), "not found config info");
    EXPECT_EQ(convertservice::SetConfigForSameAsSource(info, "0x99999999"), "get format type item error");
    EXPECT_EQ(convertservice::GetDefaultInfoByCfgId("0x99999999").error, "cfg_id is error");
    ASSERT_TRUE(convertservice::GetCfgIdPageSetting("0x00100010").has_value());
    EXPECT_FALSE(convertservice::GetCfgIdPageSetting("0x99999999").has_value());
}

// In these cases the result is 1 when the first flag is set and the video can be copied, otherwise
// 2 when the second flag is set, otherwise 0.
TEST(ConvertSpeedMode, FastOnlyForTheSameVideoInACopyableContainer)
{
    ConvertInfo same = videoSource(1);
    same.TargetFile.Format = "mkv";
    same.SourceFile.Format = "mp4";
    // Source and target number their codecs differently: source 303 matches target 103, and 304
    // matches 102 further down. The target bitrate of 0 against the source's 2000000 doesn't
    // prevent mode 1.
    same.TargetFile.Video = {103, 1280, 720, 29.97f, 0};
    EXPECT_EQ(convertservice::GetSpeedMode(same, true, false), 1);
    EXPECT_EQ(convertservice::GetSpeedMode(same, false, true), 2);
    ConvertInfo otherRate = same;
    // 30 against 29.97 already counts as another frame rate, so copying is ruled out.
    otherRate.TargetFile.Video.FrameRate = 30;
    EXPECT_EQ(convertservice::GetSpeedMode(otherRate, true, true), 2);
    EXPECT_EQ(convertservice::GetSpeedMode(otherRate, true, false), 0);
    ConvertInfo hevc = same;
    hevc.MediaInfo.VideoInfo.CodeType = 304;
    hevc.TargetFile.Video.CodeType = 102;  // HEVC
    EXPECT_EQ(convertservice::GetSpeedMode(hevc, true, false), 1);
    ConvertInfo stream = same;
    // Only the container changes here, and that alone is enough to lose mode 1.
    stream.TargetFile.Format = "trp";
    EXPECT_EQ(convertservice::GetSpeedMode(stream, true, false), 0);
}

TEST(ConvertAutoHandle, ClampsToTheEngineLimits)
{
    struct Case {
        float frameRate;
        int64_t videoBitrate;
        int64_t audioBitrate;
        float wantFrameRate;
        int64_t wantVideo;
        int64_t wantAudio;
    };
    // Three inputs, then the three expected results. Frame rates are held to 2 to 60, video
    // bitrates to 65536 to 131072000 and audio bitrates to 65536 to 524288; the last row lies
    // inside the limits and stays as it is.
    const Case cases[] = {
        {120, 0, 1048576, 60, 65536, 524288},
        {0, 200000000, 0, 2, 131072000, 65536},
        {25, 2000000, 131072, 25, 2000000, 131072},
    };
    for (const Case& c : cases) {
        ConvertInfo info;
        info.TargetFile.Video.FrameRate = c.frameRate;
        info.TargetFile.Video.Bitrate = c.videoBitrate;
        info.TargetFile.Audio.Bitrate = c.audioBitrate;
        convertservice::AutoHandle(info);
        EXPECT_FLOAT_EQ(info.TargetFile.Video.FrameRate, c.wantFrameRate);
        EXPECT_EQ(info.TargetFile.Video.Bitrate, c.wantVideo);
        EXPECT_EQ(info.TargetFile.Audio.Bitrate, c.wantAudio);
    }
}

}  // namespace
