/*
 * Translates the nested crop document of the edit export into the flat one the picture editor
 * reads, and passes effects and watermarks on to that editor. A crop is first rounded to sizes the
 * pipeline can deliver, then checked for completeness, then split: the editor gets the cut-out and
 * the box to fit it into, while the base pipeline gets the box as output size and the background
 * as canvas.
 */
#include "multimedia/videoedit/frameprocess.h"

#include "multimedia/base/frame.h"
#include "multimedia/videoedit/settingsjson.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

const int kSetCutLine = 375;

struct NestedCrop {
    int srcX, srcY, srcWidth, srcHeight, rotate;
    // The one optional key: without it the rest of the crop still applies.
    std::optional<int32_t> reversal;
    int mode, bgWidth, bgHeight, dstX, dstY, dstWidth, dstHeight;
};

// Every key the document must hold; empty when one is missing or mistyped.
std::optional<NestedCrop> readNestedCrop(const nlohmann::json& document)
{
    const nlohmann::json& src = settingMember(document, "crop_src");
    const nlohmann::json& dst = settingMember(document, "crop_dst");
    auto rotate = settingInt(src, "rotate");
    auto mode = settingInt(dst, "scaling_mode");
    auto bgWidth = settingInt(dst, "bg_w");
    auto bgHeight = settingInt(dst, "bg_h");
    auto srcX = settingInt(src, "x");
    auto srcY = settingInt(src, "y");
    auto srcWidth = settingInt(src, "width");
    auto srcHeight = settingInt(src, "height");
    auto dstX = settingInt(dst, "x");
    auto dstY = settingInt(dst, "y");
    auto dstWidth = settingInt(dst, "width");
    auto dstHeight = settingInt(dst, "height");
    // The four keys tested last are required with the right type, though their values are not used
    // here.
    if (!rotate || !mode || !bgWidth || !bgHeight || !srcX || !srcY || !srcWidth || !srcHeight || !dstX || !dstY ||
        !dstWidth || !dstHeight || !settingInt(dst, "bg_type") || !settingString(dst, "bg_color") ||
        !settingString(dst, "bg_img_path") || !settingInt(dst, "bg_blur")) {
        return std::nullopt;
    }
    // The values are matched by position, so their order must follow the members of NestedCrop.
    return NestedCrop{*srcX,  *srcY,    *srcWidth, *srcHeight, *rotate, settingInt(src, "reversal"),
                      *mode, *bgWidth, *bgHeight, *dstX,      *dstY,   *dstWidth,
                      *dstHeight};
}

}  // namespace

FrameProcess::FrameProcess() = default;

FrameProcess::FrameProcess(Type type, std::string path)
    : EditPipeline<EditProcess>(type, std::move(path), kSetCutLine, true)
{
}

// The editor reads a flat document: the cut-out and flip of crop_src go to
// its top-level keys, and the picture is fitted into the placement box of
// crop_dst; the graph then lays the box onto the background at its place.
void FrameProcess::setVideoCrop(std::string json)
{
    // The original text is kept as the fallback for a document that cannot be rounded.
    std::string text = json;
    nlohmann::json document = parseSettings(json);
    nlohmann::json* src = document.is_object() ? &document["crop_src"] : nullptr;
    // Indexing inserts a null member when the key is missing, which the object test below rejects.
    // The pointer to "crop_src" survives this insertion because the library's default object is a
    // std::map.
    nlohmann::json* dst = document.is_object() ? &document["crop_dst"] : nullptr;
    // The roundings change the document one after another and stop at the first failure. Widths go
    // down to a multiple of 16 and heights to an even number: 1930x1081 becomes 1920x1080.
    if (src && src->is_object() && dst && dst->is_object() && roundDown(*src, "width", 16) &&
        roundDown(*src, "height", 2) && roundDown(*dst, "bg_w", 16) && roundDown(*dst, "bg_h", 2) &&
        roundDown(*dst, "width", 16) && roundDown(*dst, "height", 2)) {
        text = document.dump();
    }
    // Parsing again discards a half-rounded document: after a failure the text is still the
    // original.
    document = parseSettings(text);
    std::optional<NestedCrop> crop = readNestedCrop(document);
    if (!crop) {
        editor().setVideoCrop("");
        return;
    }

    Canvas canvas;
    // A box size of 0 or less means the box takes the size of the background in that direction.
    int boxWidth = crop->dstWidth > 0 ? crop->dstWidth : crop->bgWidth;
    int boxHeight = crop->dstHeight > 0 ? crop->dstHeight : crop->bgHeight;
    if (crop->bgWidth > 0 && crop->bgHeight > 0) {
        boxWidth = std::min(boxWidth, crop->bgWidth);
        boxHeight = std::min(boxHeight, crop->bgHeight);
        // The place is moved so that the box stays inside the background: with a background of
        // 1280 and a box of 960, an x of 500 becomes 320. Limiting the box first, and counting a
        // negative box as 0, keeps the upper bound at 0 or more, as std::clamp requires.
        canvas = {crop->bgWidth, crop->bgHeight, std::clamp(crop->dstX, 0, crop->bgWidth - std::max(boxWidth, 0)),
                  std::clamp(crop->dstY, 0, crop->bgHeight - std::max(boxHeight, 0))};
    }
    document["x"] = crop->srcX;
    document["y"] = crop->srcY;
    document["width"] = crop->srcWidth;
    document["height"] = crop->srcHeight;
    document["rotate"] = crop->rotate;
    if (crop->reversal) {
        document["reversal"] = *crop->reversal;
    }
    document["scaling_mode"] = crop->mode;
    if (boxWidth > 0 && boxHeight > 0) {
        document["pad_width"] = boxWidth;
        document["pad_height"] = boxHeight;
        // The editor delivers the box, not the background; the canvas set below supplies the rest
        // of the picture.
        setOutputSize(boxWidth, boxHeight);
    } else {
        setOutputSize(0, 0);
    }
    setCanvas(canvas);
    // The graph depends on the size and canvas just changed, so it is closed once both are set.
    closeVideoGraph();
    editor().setVideoCrop(document.dump());
}

void FrameProcess::setVideoEffect(std::string json)
{
    // Read from the text before it is moved to the editor below.
    auto inverseTelecine = settingInt(parseSettings(json), "inverse_telecine");
    if (inverseTelecine) {
        setInverseTelecine(*inverseTelecine);
    }
    editor().setVideoEffect(std::move(json));
}

void FrameProcess::setWatermark(std::string json)
{
    editor().setWatermark(std::move(json));
}

FramePtr FrameProcess::getBlankFrame()
{
    return blankAudioFrame();
}

}  // namespace multimedia
