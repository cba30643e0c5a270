/*
 * Holds the edit settings as plain structs that list their own members. Each struct has a fields
 * template that hands its members, one by one and under fixed text keys, to a visitor the caller
 * supplies. A nested struct is passed as one value, so the visitor has to descend into it itself.
 * Members are passed as mutable references, so the same list can serve a visitor that reads them
 * and one that fills them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/ortam_sdk/multimedia/sdk/edit/editconfig.h"

// The edit settings of one edit item. Most parts are the edit engine's own
// records; the crop keeps two choices of the user interface (aspect_ratio,
// output_frame_type) and the record adds cut_is_merge and remove_watermark,
// none of which the engine receives.
namespace handlemodel {

using Cut = ortam_sdk::edit::Cut;
using AudioConfig = ortam_sdk::edit::AudioConfig;
using AudioMixerConfig = ortam_sdk::edit::AudioMixerConfig;
using TextAttribute = ortam_sdk::edit::TextAttribute;
using Subtitle = ortam_sdk::edit::Subtitle;
using Subtitles = ortam_sdk::edit::Subtitles;
using SpecialEffect = ortam_sdk::edit::SpecialEffect;
using WatermarkPictureInfo = ortam_sdk::edit::WatermarkPictureInfo;
using WatermarkTextInfo = ortam_sdk::edit::WatermarkTextInfo;
using AddWatermark = ortam_sdk::edit::AddWatermark;

struct CropSrc {
    int64_t Rotate = 0;
    uint8_t Reversal = 0;
    int64_t Width = 0;
    int64_t Height = 0;
    // The default 0 lies outside the range, so an unset choice can be told from a made one.
    int64_t AspectRatio = 0;  // 1 to 5
    double X = 0;
    double Y = 0;

    // Keys are independent of member names: a member can be renamed freely, but a changed key no
    // longer matches text stored under the old one. The method is not const, so it cannot be
    // called on a const record.
    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("rotate", Rotate);
        visit("reversal", Reversal);
        visit("width", Width);
        visit("height", Height);
        visit("aspect_ratio", AspectRatio);
        visit("x", X);
        visit("y", Y);
    }
};

struct CropDst {
    int64_t ScalingMode = 0;
    int64_t OutputFrameType = 0;  // 1 to 6
    int64_t BgW = 0;
    int64_t BgH = 0;
    int64_t BgType = 0;
    std::string BgColor;  // "#rrggbb"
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
        visit("output_frame_type", OutputFrameType);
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

// Both members bear the name of their type. The qualified ::handlemodel:: form keeps the type
// reachable, since inside the struct the plain name means the member.
struct CutOut {
    ::handlemodel::CropSrc CropSrc;
    ::handlemodel::CropDst CropDst;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("crop_src", CropSrc);
        visit("crop_dst", CropDst);
    }
};

// An area and time range for watermark removal; stored, never sent to the engine.
struct RemoveWatermark {
    int64_t Width = 0;
    int64_t Height = 0;
    double X = 0;
    double Y = 0;
    // With Begin and End both 0, as in a fresh record, the range has no length.
    int64_t Begin = 0;  // ms
    int64_t End = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("width", Width);
        visit("height", Height);
        visit("x", X);
        visit("y", Y);
        visit("begin", Begin);
        visit("end", End);
    }
};

struct EditConfigure {
    uint8_t CutIsMerge = 0;
    std::vector<::handlemodel::Cut> Cut;
    ::handlemodel::CutOut CutOut;
    AudioMixerConfig Audio;
    ::handlemodel::Subtitles Subtitles;
    ::handlemodel::SpecialEffect SpecialEffect;
    ::handlemodel::AddWatermark AddWatermark;
    ::handlemodel::RemoveWatermark RemoveWatermark;
    // A fresh record holds 0 here, not 1.
    float Speed = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        // The second arguments are the members, not the types of the same names.
        visit("cut_is_merge", CutIsMerge);
        visit("cut", Cut);
        visit("cut_out", CutOut);
        visit("audio", Audio);
        visit("subtitles", Subtitles);
        visit("special_effect", SpecialEffect);
        visit("add_watermark", AddWatermark);
        visit("remove_watermark", RemoveWatermark);
        visit("speed", Speed);
    }
};

}  // namespace handlemodel
