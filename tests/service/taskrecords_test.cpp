// Task records as the daemon stores and sends them: keys in their fixed
// order, lists never filled written null, and an edit item that survives a
// write and a read byte for byte.
#include "service/app/handlemodel/aitaskinfo.h"
#include "service/app/handlemodel/compressioninfo.h"
#include "service/app/handlemodel/convertinfo.h"
#include "service/app/handlemodel/editinfo.h"
#include "service/app/handlemodel/mergeconfig.h"
#include "service/global/jsonfield.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using handlemodel::EditInfo;

// A freshly added edit item: defaults everywhere but one track, one cut, a
// 1.5 speed and a 29.97 frame rate.
const char* const kEditItem =
    R"({"uuid":"2b1f6c1e-0d7a-4c55-9a43-0c7a4a3f1b20","task_id":"","project_id":"p-7","status":0,)"
    R"("media_info":{"HasVideo":1,"HasAudio":1,"Format":2,"FileSize":123456789012,"Duration":2000,)"
    R"("VideoInfo":{"CodeType":27,"ExternalCodeType":103,"Width":320,"Height":240,"Bitrate":400000,"FrameRate":29.97},)"
    R"("AudioInfo":{"CodeType":86018,"ExternalCodeType":201,"Channels":2,"SampleRate":44100,"Bitrate":128000}},)"
    R"("sdk_id":0,"sdk_dst_config":{"filename":"","bitrate_mode":0,"compress_profile":0,)"
    R"("video_config":{"codec_type":0,"width":0,"height":0,"framerate":0.0,"bitrate":0},)"
    R"("audio_config":{"codec_type":0,"sample_rate":0,"channels":0,"bitrate":0}},)"
    R"("file_type":2,"is_clip":0,"begin":0,"end":2000,)"
    R"("source_file":{"thumbnail":"","file_absolute_path":"/m/a \u003cb\u003e.mp4","file_dir":"/m","file_name":"a \u003cb\u003e.mp4",)"
    R"("format":"mp4","duration":2000,"size":123456789012,"resolution_width":320,"resolution_height":240},)"
    R"("target_file":{"thumbnail":"","file_dir":"","file_name":"","format":"","duration":0,"size":0,"quality":0,)"
    R"("video":{"code_type":0,"resolution_width":0,"resolution_height":0,"frame_rate":29.97,"bitrate":0},)"
    R"("audio":{"code_type":0,"sample_rate":0,"channel":0,"bitrate":0}},)"
    R"("configure":{"cut_is_merge":1,"cut":[{"begin":0,"end":2000}],)"
    R"("cut_out":{"crop_src":{"rotate":0,"reversal":0,"width":320,"height":240,"aspect_ratio":1,"x":0.0,"y":0.0},)"
    R"("crop_dst":{"scaling_mode":0,"output_frame_type":1,"bg_w":320,"bg_h":240,"bg_type":0,"bg_color":"#000000",)"
    R"("bg_img_path":"","bg_blur":0,"x":0.0,"y":0.0,"width":320,"height":240}},)"
    R"("audio":{"mixers":[{"volume":100,"eliminate_backgroud_noise":0,"fade_in":0,"fade_out":0,)"
    R"("audio_move_time":0.25,"file_path":"","original_track":1}]},)"
    R"("subtitles":{"subtitle_used":"","subtitles":null},)"
    R"("special_effect":{"brightness":0,"contrast":0,"saturation":0,"white_balance":0,"sharpness":0,"noise":0,)"
    R"("inverse_telecine":0,"video_enhancement":0,"filter":0},)"
    R"("add_watermark":{"watermark_type":0,"pictures":null,"texts":null},)"
    R"("remove_watermark":{"width":0,"height":0,"x":0.0,"y":0.0,"begin":0,"end":0},"speed":1.5},)"
    R"("msg":"","updated":"2026-12-14 10:00:00","created":"2026-12-14 10:00:00"})";

// Builds in memory the item that kEditItem spells out as text. Fields not set here keep their
// defaults and appear in the text as zero, empty or null, so a new field or a changed default
// needs a change in both places.
EditInfo freshEditItem()
{
    EditInfo item;
    item.Uuid = "2b1f6c1e-0d7a-4c55-9a43-0c7a4a3f1b20";
    item.ProjectId = "p-7";
    item.MediaInfo.HasVideo = 1;
    item.MediaInfo.HasAudio = 1;
    item.MediaInfo.Format = 2;
    item.MediaInfo.FileSize = 123456789012;
    item.MediaInfo.Duration = 2000;
    // These braces fill members by position, in the same order as the keys of the text. Swapping
    // two integer members in the struct would still compile and put the values under the wrong
    // keys.
    item.MediaInfo.VideoInfo = {27, 103, 320, 240, 400000, 29.97f};
    item.MediaInfo.AudioInfo = {86018, 201, 2, 44100, 128000};
    item.FileType = 2;
    item.End = 2000;
    item.SourceFile = {"", "/m/a <b>.mp4", "/m", "a <b>.mp4", "mp4", 2000, 123456789012, 320, 240};
    // Stored as a 32-bit float but expected in the text as 29.97. Widened to a double and printed
    // in full it would read 29.969999..., so the encoder has to print the short form.
    item.TargetFile.Video.FrameRate = 29.97f;
    handlemodel::EditConfigure& configure = item.Configure;
    configure.CutIsMerge = 1;
    configure.Cut = {{0, 2000}};
    configure.CutOut.CropSrc = {0, 0, 320, 240, 1, 0, 0};
    // By position: scaling mode, output frame type, background size, type, colour, image path and
    // blur, then the x, y, width and height of the picture.
    configure.CutOut.CropDst = {0, 1, 320, 240, 0, "#000000", "", 0, 0, 0, 320, 240};
    handlemodel::AudioConfig track;
    track.Volume = 100;
    track.AudioMoveTime = 0.25;
    track.OriginalTrack = 1;
    configure.Audio.Mixers = {track};
    configure.Speed = 1.5f;
    item.Updated = item.Created = "2026-12-14 10:00:00";
    return item;
}

// Encodes an item and records a test failure if the encoder reports an error. The check does not
// stop the test, so the caller still gets the text to compare.
std::string encode(const EditInfo& item)
{
    std::string error;
    std::string text = global::encodeRecord(item, error);
    EXPECT_EQ(error, "");
    return text;
}

// Lists the keys of the outermost object in the order of the text, without going into nested ones.
// This relies on global::Json keeping members in document order; a container that sorted them
// would hide a wrong order.
std::vector<std::string> topKeys(const std::string& text)
{
    std::vector<std::string> keys;
    // items() refers to the object it is called on, so the parsed document needs a name that
    // outlives the loop.
    const global::Json document = global::Json::parse(text);
    for (const auto& member : document.items()) {
        keys.push_back(member.key());
    }
    return keys;
}

// Does the same for a record of another type, including a part of a larger record such as
// SdkDstConfig, by encoding it first.
template <typename Record>
std::vector<std::string> keysOf(const Record& record)
{
    std::string error;
    const std::string text = global::encodeRecord(record, error);
    EXPECT_EQ(error, "");
    return topKeys(text);
}

}  // namespace

TEST(TaskRecords, EditItemIsWrittenInFieldOrder)
{
    // One string comparison covers key order, number format, escapes and null lists together.
    EXPECT_EQ(encode(freshEditItem()), kEditItem);
}

TEST(TaskRecords, EditItemRoundTripsByteForByte)
{
    EditInfo read;
    std::string error;
    ASSERT_TRUE(global::decodeJson(kEditItem, read, error)) << error;
    // Exact comparison is right here: the decimal text must come back as the very float it was
    // written from.
    EXPECT_EQ(read.Configure.Speed, 1.5f);
    EXPECT_EQ(read.TargetFile.Video.FrameRate, 29.97f);
    EXPECT_EQ(read.Configure.Audio.Mixers.at(0).AudioMoveTime, 0.25);
    EXPECT_EQ(read.SourceFile.FileName, "a <b>.mp4");
    EXPECT_EQ(read.MediaInfo.FileSize, 123456789012);
    // A null list is read as an empty one, and the final comparison shows that it goes out as null
    // again.
    EXPECT_TRUE(read.Configure.AddWatermark.Pictures.empty());
    EXPECT_TRUE(read.Configure.AddWatermark.Texts.empty());
    EXPECT_EQ(encode(read), kEditItem);
}

TEST(TaskRecords, EditSettingsReadLeniently)
{
    // Keys the record lacks are ignored; a missing part stays zero; an empty
    // list reads as empty and is written null.
    EditInfo read;
    std::string error;
    ASSERT_TRUE(global::decodeJson(
        R"({"uuid":"u","extra":{"a":1},"configure":{"speed":2,"cut":[],"remove_watermark":null,)"
        R"("add_watermark":{"watermark_type":1,"pictures":[{"name":"w","x":1,"y":2.5}]}}})",
        read, error))
        << error;
    EXPECT_EQ(read.Uuid, "u");
    // The text holds the integer 2; a whole number is accepted for a float field, while the
    // reverse, 1.5 for an integer, is refused.
    EXPECT_EQ(read.Configure.Speed, 2.0f);
    EXPECT_TRUE(read.Configure.Cut.empty());
    // An explicit null for a nested record leaves its fields at zero and is not an error.
    EXPECT_EQ(read.Configure.RemoveWatermark.Width, 0);
    EXPECT_EQ(read.Configure.RemoveWatermark.End, 0);
    // ASSERT and not EXPECT, because the lines below index the first picture.
    ASSERT_EQ(read.Configure.AddWatermark.Pictures.size(), 1u);
    EXPECT_EQ(read.Configure.AddWatermark.Pictures[0].X, 1.0);
    EXPECT_EQ(read.Configure.AddWatermark.Pictures[0].Y, 2.5);
    // The document is const on purpose. On a changeable one, operator[] would insert a missing key
    // as null, and the check for a null "cut" would pass even if the key had not been written.
    const global::Json written = global::Json::parse(encode(read));
    EXPECT_TRUE(written["configure"]["cut"].is_null());
    EXPECT_EQ(written.count("extra"), 0u);
}

TEST(TaskRecords, WrongTypesAreRefusedNotZeroed)
{
    // Each text must fail as a whole, with no rounding, wrapping or conversion. 256 is one more
    // than a byte holds, and 9223372036854775808 is 2^63, one more than the largest signed 64-bit
    // integer.
    const std::vector<std::string> documents = {
        R"({"status":256})",                         // a byte out of range
        R"({"status":-1})",                          // a byte below 0
        R"({"begin":1.5})",                          // a fraction for an integer
        R"({"begin":"15"})",                         // a text for an integer
        R"({"uuid":7})",                             // a number for a text
        R"({"configure":{"speed":"fast"}})",         // a text for a float
        R"({"configure":{"speed":1e300}})",          // beyond a 32-bit float
        R"({"configure":{"cut":{"begin":0}}})",      // an object for a list
        R"({"configure":{"cut":[{"begin":true}]}})",  // a flag inside a list
        R"({"configure":[]})",                       // a list for a record
        R"({"end":9223372036854775808})",            // beyond 64 bits
        R"([1,2])",                                  // not a record at all
        R"({"uuid":"u")",                            // cut short
    };
    for (const std::string& document : documents) {
        EditInfo read;
        // A marker set beforehand: a refused text must leave the caller's record as it was. The
        // last document shows this best, since it carries a readable uuid before it breaks off.
        read.Uuid = "kept";
        std::string error;
        EXPECT_FALSE(global::decodeJson(document, read, error)) << document;
        EXPECT_NE(error, "") << document;
        EXPECT_EQ(read.Uuid, "kept") << document;
    }
    handlemodel::ConvertTargetFile target;
    std::string error;
    // A number is not taken for a flag either, so 1 does not stand for true.
    EXPECT_FALSE(global::decodeJson(R"({"audio_used":1})", target, error));
}

TEST(TaskRecords, OtherRecordsWriteTheirKeysInOrder)
{
    handlemodel::ConvertInfo convert;
    // Worker does not appear among the expected keys: it is left out of the stored record.
    convert.Worker = nullptr;
    EXPECT_EQ(keysOf(convert),
              (std::vector<std::string>{"uuid", "task_id", "cfg_id", "status", "media_info", "sdk_id",
                                        "sdk_dst_config", "file_type", "task_type", "mode", "source_file",
                                        "target_file", "MergeIndex", "MergeTotal", "msg", "updated", "created"}));
    // This configuration has three keys that the edit item's sdk_dst_config lacks: b_has_video,
    // b_has_audio and mode.
    EXPECT_EQ(keysOf(convert.SdkDstConfig),
              (std::vector<std::string>{"filename", "bitrate_mode", "compress_profile", "b_has_video",
                                        "b_has_audio", "mode", "video_config", "audio_config"}));

    handlemodel::CompressionInfo compression;
    // The largest unsigned 64-bit value. keysOf checks that it encodes without an error; the
    // written number itself is not compared.
    compression.SdkId = 18446744073709551615u;
    // Key style differs from record to record: these are in camel case where the others mostly use
    // underscores, so names cannot be carried over from one record to another.
    EXPECT_EQ(keysOf(compression),
              (std::vector<std::string>{"compressionId", "taskId", "compressionStatus", "sdkId",
                                        "compressionQuality", "sourceFile", "targetFile", "configure", "errorMsg",
                                        "created"}));
    EXPECT_EQ(keysOf(compression.TargetFile),
              (std::vector<std::string>{"thumbnail", "fileDir", "fileName", "outFormat", "duration", "resolution",
                                        "resolutionWidth", "resolutionHeight", "videoBitrate", "audioBitrate",
                                        "videoFrameRate", "size", "minSize", "maxSize"}));

    handlemodel::Voice2TextInfo voice2text;
    EXPECT_EQ(keysOf(voice2text),
              (std::vector<std::string>{"uuid", "task_id", "status", "media_info", "sdk_id", "model",
                                        "source_file", "target_file", "export_src_config", "export_dst_config",
                                        "r_voice2text_export_request", "msg", "updated", "created"}));
    EXPECT_EQ(keysOf(handlemodel::SpleeterInfo()),
              (std::vector<std::string>{"uuid", "task_id", "status", "media_info", "sdk_id", "model_src",
                                        "source_file", "target_file", "msg", "updated", "created"}));

    EXPECT_EQ(keysOf(handlemodel::EditMergeConfig()),
              (std::vector<std::string>{"first_uuid", "sdk_dst_config", "save_path", "resolution", "quality",
                                        "video_code", "video_target_format", "video_frame_rate"}));
}

TEST(TaskRecords, UnsetReferencesAndListsAreNull)
{
    handlemodel::ConvertMergeConfig merge;
    std::string error;
    // Both sides are parsed and dumped again, which evens out spacing and escapes but keeps key
    // order. It also keeps the kind of number, so 0.0 and 0 still differ.
    EXPECT_EQ(global::Json::parse(global::encodeRecord(merge, error)).dump(),
              global::Json::parse(
                  R"({"cancel_merge":false,"first_convert_info":null,"sdk_dst_config":{"filename":"","bitrate_mode":0,)"
                  R"("compress_profile":0,"b_has_video":0,"b_has_audio":0,"mode":0,"video_config":{"codec_type":0,)"
                  R"("width":0,"height":0,"framerate":0.0,"bitrate":0},"audio_config":{"codec_type":0,)"
                  R"("sample_rate":0,"channels":0,"bitrate":0}},"save_path":"","video_config":{"codec_type":0,)"
                  R"("width":0,"height":0,"framerate":0.0,"bitrate":0},"audio_config":{"codec_type":0,)"
                  R"("sample_rate":0,"channels":0,"bitrate":0},"files":null,"gpu":false})")
                  .dump());

    // A set reference is written whole, and read back into a record of its own.
    merge.FirstConvertInfo = std::make_shared<handlemodel::ConvertInfo>();
    merge.FirstConvertInfo->Uuid = "first";
    // Set to true because the default would be false, so a flag lost on the way would show after
    // reading.
    merge.FirstConvertInfo->TargetFile.AudioUsed = true;
    const std::string text = global::encodeRecord(merge, error);
    // Starts with an empty reference, so the decoder itself has to create the ConvertInfo it
    // fills.
    handlemodel::ConvertMergeConfig read;
    ASSERT_TRUE(global::decodeJson(text, read, error)) << error;
    ASSERT_NE(read.FirstConvertInfo, nullptr);
    EXPECT_EQ(read.FirstConvertInfo->Uuid, "first");
    EXPECT_TRUE(read.FirstConvertInfo->TargetFile.AudioUsed);
    // Encoding the copy must give the same bytes, which also covers the fields not checked one by
    // one above.
    EXPECT_EQ(global::encodeRecord(read, error), text);
}
