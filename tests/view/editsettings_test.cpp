/*
 * Pins down how the edit settings, passed around as JSON texts, are rounded, split and rebuilt for
 * playback. Most checks compare whole output texts, so they also fix the compact form and the
 * alphabetical key order that nlohmann::json gives its objects. Unusable input is part of the
 * contract: the crop functions hand the text back, while the readers fall back to empty values or
 * defaults.
 */
#include <gtest/gtest.h>

#include "multimedia/view/editsettings.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;
namespace es = multimedia::editsettings;

TEST(EditSettings, EngineCropRoundsSizesAndKeepsTheCanvasAsked)
{
    const json crop = {
        {"crop_src", {{"rotate", 0}, {"x", 2}, {"y", 0}, {"width", 1918}, {"height", 1080}}},
        {"crop_dst",
         {{"scaling_mode", 0}, {"bg_w", 1080}, {"bg_h", 1921}, {"x", 0}, {"y", 0}, {"width", 1080}, {"height", 608},
          {"bg_type", 0}, {"bg_color", "#000000"}, {"bg_img_path", ""}, {"bg_blur", 0}}}};
    es::EngineCrop read = es::readEngineCrop(crop.dump());
    ASSERT_TRUE(read.complete);
    json out = json::parse(read.text);
    // Widths go down to a multiple of 16 and heights to a multiple of 2: 1918 becomes 119 * 16 =
    // 1904, 1080 becomes 67 * 16 = 1072, and 1921 becomes 1920.
    EXPECT_EQ(out["crop_src"]["width"], 1904);
    EXPECT_EQ(out["crop_dst"]["bg_w"], 1072);
    EXPECT_EQ(out["crop_dst"]["bg_h"], 1920);
    EXPECT_EQ(out["crop_dst"]["width"], 1072);
    // dst_w and dst_h keep the canvas as asked, before rounding; the pad sizes and the canvas
    // members carry the rounded one.
    EXPECT_EQ(out["dst_w"], 1080);
    EXPECT_EQ(out["dst_h"], 1921);
    EXPECT_EQ(out["pad_width"], 1072);
    EXPECT_EQ(out["pad_height"], 1920);
    EXPECT_EQ(read.canvasWidth, 1072);
    EXPECT_EQ(read.canvasHeight, 1920);
}

TEST(EditSettings, EngineCropIncompleteOrUnreadableIsPassedOn)
{
    // No rotate: rounded, but no canvas and no rebuild.
    const json partial = {{"crop_src", {{"width", 33}, {"height", 33}}},
                          {"crop_dst", {{"bg_w", 40}, {"bg_h", 41}, {"width", 17}, {"height", 9}}}};
    es::EngineCrop read = es::readEngineCrop(partial.dump());
    EXPECT_FALSE(read.complete);
    EXPECT_FALSE(read.canvasWidth);
    EXPECT_EQ(json::parse(read.text)["crop_src"]["width"], 32);
    EXPECT_FALSE(json::parse(read.text).contains("pad_width"));
    // With nothing to round, the text comes back exactly as given, even when it is not JSON or
    // lacks crop_dst.
    for (const char* text : {"", "not json", "{\"crop_src\":{}}", "[1]"}) {
        es::EngineCrop same = es::readEngineCrop(text);
        EXPECT_EQ(same.text, text);
        EXPECT_FALSE(same.complete);
    }
}

TEST(EditSettings, ItemCropNormalisesTheTenMembers)
{
    const json crop = {{"crop_src", {{"width", 1917}, {"height", 1079}, {"x", -3}, {"y", 5}}},
                       {"crop_dst", {{"bg_w", -17}, {"bg_h", 721}, {"width", 33}, {"height", 7}, {"x", -4}, {"y", 2}}},
                       {"other", "kept"}};
    json out = json::parse(es::normaliseItemCrop(crop.dump()));
    // A negative source x is raised to 0, while y stays 5: offsets are not rounded to even numbers
    // as heights are.
    EXPECT_EQ(out["crop_src"], json({{"width", 1904}, {"height", 1078}, {"x", 0}, {"y", 5}}));
    // Rounding goes towards zero, so -17 becomes -16 and not -32. Unlike the source's x, the
    // destination's x may stay negative.
    EXPECT_EQ(out["crop_dst"], json({{"bg_w", -16}, {"bg_h", 720}, {"width", 32}, {"height", 6}, {"x", -4}, {"y", 2}}));
    EXPECT_EQ(out["other"], "kept");
    // One absent member leaves the whole text alone: the other nine are not rounded either, so a
    // crop is never half normalised. A number given as a string has the same effect.
    json noY = crop;
    noY["crop_dst"].erase("y");
    EXPECT_EQ(es::normaliseItemCrop(noY.dump()), noY.dump());
    json text = crop;
    text["crop_src"]["width"] = "1917";
    EXPECT_EQ(es::normaliseItemCrop(text.dump()), text.dump());
    EXPECT_EQ(es::normaliseItemCrop("{"), "{");
}

TEST(EditSettings, PlayConfigSplitsTheKeysAndChoosesTheSubtitle)
{
    const json config = {
        {"cut", json::array({{{"begin", 0}, {"end", 1000}}})},
        {"cut_out", {{"crop_src", {{"width", 10}}}}},
        {"special_effect", {{"inverse_telecine", 1}, {"name", "é"}}},
        {"add_watermark", nullptr},
        {"audio", {{"mixers", json::array({nullptr})}}},
        {"speed", 2},
        {"subtitles",
         {{"subtitle_used", "/b.srt"},
          {"subtitles", json::array({{{"file_path", "/a.srt"}}, {{"file_path", "/b.srt"}, {"enable", 0}}})}}}};
    es::PlayConfig read = es::readPlayConfig(config.dump());
    EXPECT_EQ(read.cut, "[{\"begin\":0,\"end\":1000}]");
    EXPECT_EQ(read.crop, "{\"crop_src\":{\"width\":10}}");
    EXPECT_EQ(read.effect, "{\"inverse_telecine\":1,\"name\":\"é\"}");
    // A null at the top level reads as an empty text, as if the key were absent, but the null
    // inside mixers is kept because its place in the array matters.
    EXPECT_EQ(read.watermark, "");
    EXPECT_EQ(read.audio, "{\"mixers\":[null]}");
    // subtitle_used picks the entry by its file_path, here the second, and the chosen entry comes
    // out enabled although its own enable was 0.
    EXPECT_EQ(read.subtitle, "{\"enable\":1,\"file_path\":\"/b.srt\"}");
    EXPECT_FLOAT_EQ(read.speed, 2.0f);

    struct Case {
        json subtitles;
        const char* why;
    };
    // Without a match there is no fallback to the first entry: /a.srt is listed, yet the subtitle
    // stays empty.
    for (const Case& c : {Case{{{"subtitle_used", "/c.srt"}, {"subtitles", json::array({{{"file_path", "/a.srt"}}})}},
                               "no entry matches"},
                          Case{{{"subtitle_used", 3}, {"subtitles", json::array()}}, "used is not a string"},
                          Case{{{"subtitle_used", "/a.srt"}, {"subtitles", "x"}}, "entries not an array"}}) {
        EXPECT_EQ(es::readPlayConfig(json{{"subtitles", c.subtitles}}.dump()).subtitle, "") << c.why;
    }
    es::PlayConfig broken = es::readPlayConfig("{not json");
    EXPECT_EQ(broken.cut, "");
    EXPECT_FLOAT_EQ(broken.speed, 1.0f);
    // A speed of the wrong type counts as normal speed, the same default as for a text that cannot
    // be parsed.
    EXPECT_FLOAT_EQ(es::readPlayConfig("{\"speed\":\"fast\"}").speed, 1.0f);
}

TEST(EditSettings, MixersAreSplitOverFourTracks)
{
    auto split = es::splitMixers(R"({"mixers":[{"volume":50},null,{"file_path":"/x.wav"}]})");
    ASSERT_TRUE(split);
    EXPECT_EQ((*split)[0], std::optional<std::string>("{\"volume\":50}"));
    // The null entry holds its slot, so the third mixer stays on track 2 instead of moving up; the
    // fourth track has no entry and is empty too.
    EXPECT_FALSE((*split)[1]);
    EXPECT_EQ((*split)[2], std::optional<std::string>("{\"file_path\":\"/x.wav\"}"));
    EXPECT_FALSE((*split)[3]);
    // An object without mixers is valid and gives four empty tracks. An empty text or a mixers
    // value that is no array gives no result at all, so callers must test the optional before
    // indexing.
    auto none = es::splitMixers("{}");
    ASSERT_TRUE(none);
    for (const auto& track : *none) EXPECT_FALSE(track);
    EXPECT_FALSE(es::splitMixers(""));
    EXPECT_FALSE(es::splitMixers(R"({"mixers":5})"));
}

TEST(EditSettings, CutListsAndClipTexts)
{
    auto clips = es::readCutList(R"([{"begin":0,"end":5000},{"begin":8000,"end":12000}])");
    ASSERT_EQ(clips.size(), 2u);
    // The cut list's begin is written out as start, and the ranges are wrapped in a time_ranges
    // object.
    EXPECT_EQ(es::timeRangeListJson(clips),
              R"({"time_ranges":[{"end":5000,"start":0},{"end":12000,"start":8000}]})");
    EXPECT_EQ(es::timeRangeJson({2000, 8000}), R"({"end":8000,"start":2000})");
    // An empty list is a bare array, without the time_ranges wrapper that a filled list gets.
    EXPECT_EQ(es::timeRangeListJson({}), "[]");
    EXPECT_TRUE(es::readCutList("[]").empty());
    EXPECT_TRUE(es::readCutList(R"([{"begin":0}])").empty());
    EXPECT_TRUE(es::readCutList("{}").empty());
}

TEST(EditSettings, EqualAudioFramesFollowTheSampleRate)
{
    // The count scales from 1024 samples at 44100 Hz with the fraction dropped: 1024 * 48000 /
    // 44100 is about 1114.6, giving 1114.
    EXPECT_EQ(es::equalFrameSamples(48000), 1114);
    EXPECT_EQ(es::equalFrameSamples(44100), 1024);
    EXPECT_EQ(es::equalFrameSamples(22050), 512);
}

}  // namespace
