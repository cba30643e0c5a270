/*
 * Describes the edit settings of one source as plain records that nest into Config, which the edit
 * binding's SrcConfig passes on under its config key. Each record's fields method gives a visitor
 * the JSON key and a reference to the member, one after the other; going down into nested records
 * and lists is the visitor's work. Numbers start at zero, and texts and lists start empty. A new
 * setting needs both the member and its visit call, since nothing else links the two.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The edit settings of one source as the edit engine reads them. The daemon's
// edit record keeps the same parts (with a few keys of its own in the crop).
namespace ortam_sdk::edit {

// One span of the source: Begin 1500 and End 4000 bound 2500 ms. The record stores the pair as
// given, so their order is up to whoever fills it.
struct Cut {
    int64_t Begin = 0;  // ms of the source
    int64_t End = 0;

    // Not const, and the members go out as plain references, so the same list can serve a visitor
    // that fills the record as well as one that reads it.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("begin", Begin);
        visit("end", End);
    }
};

struct CropSrc {
    int64_t Rotate = 0;
    // A uint8_t, so the visitor gets an integer type and not a bool; the other flags in these
    // records do the same.
    uint8_t Reversal = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    // Positions are double while the sizes are whole numbers: 10.5 stays 10.5 here, where an
    // int64_t would cut it to 10.
    double X = 0;
    double Y = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("rotate", Rotate);
        visit("reversal", Reversal);
        visit("width", Width);
        visit("height", Height);
        visit("x", X);
        visit("y", Y);
    }
};

// Shares the names X, Y, Width and Height with CropSrc. The two sets stay apart because CutOut
// nests the records under crop_src and crop_dst.
struct CropDst {
    int64_t ScalingMode = 0;
    int64_t BgW = 0;
    int64_t BgH = 0;
    int64_t BgType = 0;
    std::string BgColor;
    std::string BgImgPath;
    int64_t BgBlur = 0;
    double X = 0;
    double Y = 0;
    int64_t Width = 0;
    int64_t Height = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("scaling_mode", ScalingMode);
        visit("bg_w", BgW);
        visit("bg_h", BgH);
        visit("bg_type", BgType);
        visit("bg_color", BgColor);
        visit("bg_img_path", BgImgPath);
        visit("bg_blur", BgBlur);
        visit("x", X);
        visit("y", Y);
        visit("width", Width);
        visit("height", Height);
    }
};

// Each member has the name of its own type. The full path in the declaration keeps the type
// reachable, as the short name would change its meaning inside the struct.
struct CutOut {
    ::ortam_sdk::edit::CropSrc CropSrc;
    ::ortam_sdk::edit::CropDst CropDst;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("crop_src", CropSrc);
        visit("crop_dst", CropDst);
    }
};

// One audio track.
struct AudioConfig {
    int64_t Volume = 0;
    uint8_t EliminateBackgroundNoise = 0;
    uint8_t FadeIn = 0;
    uint8_t FadeOut = 0;
    // Cut counts in milliseconds, so a value of 1.5 here equals 1500 there.
    double AudioMoveTime = 0;  // seconds
    std::string FilePath;      // empty for the source's own sound
    uint8_t OriginalTrack = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("volume", Volume);
        visit("eliminate_backgroud_noise", EliminateBackgroundNoise);
        visit("fade_in", FadeIn);
        visit("fade_out", FadeOut);
        visit("audio_move_time", AudioMoveTime);
        visit("file_path", FilePath);
        visit("original_track", OriginalTrack);
    }
};

// Wraps the list in a record of its own, so the audio key of Config leads to {"mixers":[...]} and
// not to a bare array.
struct AudioMixerConfig {
    std::vector<AudioConfig> Mixers;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("mixers", Mixers);
    }
};

// Used by both Subtitle and WatermarkTextInfo, so a change of key here alters the subtitle and the
// text watermark documents alike.
struct TextAttribute {
    std::string FontName;
    std::string FontWord;
    int64_t FontSize = 0;
    std::string FontColor;
    uint8_t Italic = 0;
    uint8_t UnderLine = 0;
    uint8_t Bold = 0;
    int64_t FontTransparency = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("font_name", FontName);
        visit("font_word", FontWord);
        visit("font_size", FontSize);
        visit("font_color", FontColor);
        visit("italic", Italic);
        visit("under_line", UnderLine);
        visit("bold", Bold);
        visit("font_transparency", FontTransparency);
    }
};

struct Subtitle {
    std::string Name;
    std::string FilePath;
    ::ortam_sdk::edit::TextAttribute TextAttribute;
    std::string BackgroundColor;
    int64_t BackgroundTransparency = 0;
    int64_t FontPosition = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("name", Name);
        visit("file_path", FilePath);
        visit("text_attribute", TextAttribute);
        visit("background_color", BackgroundColor);
        visit("background_transparency", BackgroundTransparency);
        visit("font_position", FontPosition);
    }
};

struct Subtitles {
    std::string SubtitleUsed;
    // The list has the name of its own struct, which C++ allows only while the struct declares no
    // constructor; adding one would stop the build.
    std::vector<Subtitle> Subtitles;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("subtitle_used", SubtitleUsed);
        visit("subtitles", Subtitles);
    }
};

// Stores the adjustments as given, with no range check or clamping, so out-of-range numbers reach
// the visitor unchanged.
struct SpecialEffect {
    int64_t Brightness = 0;
    int64_t Contrast = 0;
    int64_t Saturation = 0;
    int64_t WhiteBalance = 0;
    int64_t Sharpness = 0;
    int64_t Noise = 0;
    int64_t InverseTelecine = 0;
    uint8_t VideoEnhancement = 0;
    int64_t Filter = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("brightness", Brightness);
        visit("contrast", Contrast);
        visit("saturation", Saturation);
        visit("white_balance", WhiteBalance);
        visit("sharpness", Sharpness);
        visit("noise", Noise);
        visit("inverse_telecine", InverseTelecine);
        visit("video_enhancement", VideoEnhancement);
        visit("filter", Filter);
    }
};

struct WatermarkPictureInfo {
    std::string Name;
    std::string FilePath;
    int64_t Width = 0;
    int64_t Height = 0;
    double X = 0;
    double Y = 0;
    int64_t Transparency = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("name", Name);
        visit("file_path", FilePath);
        visit("width", Width);
        visit("height", Height);
        visit("x", X);
        visit("y", Y);
        visit("transparency", Transparency);
    }
};

// Has no transparency key of its own, unlike the picture record; for a text it is
// font_transparency inside text_attribute.
struct WatermarkTextInfo {
    std::string Word;
    std::string FilePath;
    int64_t Width = 0;
    int64_t Height = 0;
    double X = 0;
    double Y = 0;
    ::ortam_sdk::edit::TextAttribute TextAttribute;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("word", Word);
        visit("file_path", FilePath);
        visit("width", Width);
        visit("height", Height);
        visit("x", X);
        visit("y", Y);
        visit("text_attribute", TextAttribute);
    }
};

// watermark_type: 0 none, 1 pictures, 2 texts.
struct AddWatermark {
    uint8_t WatermarkType = 0;
    std::vector<WatermarkPictureInfo> Pictures;
    std::vector<WatermarkTextInfo> Texts;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        // The type does not filter what is visited: with type 1 and no texts, the visitor still
        // meets texts as an empty list.
        visit("watermark_type", WatermarkType);
        visit("pictures", Pictures);
        visit("texts", Texts);
    }
};

// The settings of one source of an edit job.
struct Config {
    // A list, so one source can carry several spans, or none when it is empty.
    std::vector<::ortam_sdk::edit::Cut> Cut;
    ::ortam_sdk::edit::CutOut CutOut;
    AudioMixerConfig Audio;
    ::ortam_sdk::edit::Subtitles Subtitles;
    ::ortam_sdk::edit::SpecialEffect SpecialEffect;
    ::ortam_sdk::edit::AddWatermark AddWatermark;
    float Speed = 0;

    // The visitor meets a list of records, nested records and a float here, so it has to handle
    // all three kinds.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("cut", Cut);
        visit("cut_out", CutOut);
        visit("audio", Audio);
        visit("subtitles", Subtitles);
        visit("special_effect", SpecialEffect);
        visit("add_watermark", AddWatermark);
        visit("speed", Speed);
    }
};

}  // namespace ortam_sdk::edit
