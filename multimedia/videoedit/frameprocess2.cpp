/*
 * Prepares the flat crop document of the conversion for the picture editor and guards which
 * settings reach that editor. The crop setter works out one target size, writes it into the
 * document as the pad size and gives the same size to the base pipeline, so that both agree on the
 * picture delivered.
 */
#include "multimedia/videoedit/frameprocess2.h"

#include "multimedia/base/frame.h"
#include "multimedia/videoedit/settingsjson.h"

#include <utility>

namespace multimedia {

namespace {

const int kSetCutLine = 309;

}  // namespace

FrameProcess2::FrameProcess2() = default;

FrameProcess2::FrameProcess2(Type type, std::string path)
    : EditPipeline<EditProcess2>(type, std::move(path), kSetCutLine, false)
{
}

void FrameProcess2::setVideoCrop(std::string json)
{
    const VideoInfo source = sourceVideoInfo();
    std::string text = json;
    nlohmann::json crop = parseSettings(json);
    if (crop.is_object() && roundDown(crop, "width", 16) && roundDown(crop, "height", 2)) {
        text = crop.dump();
    }
    // Parsed again from the text so that a rounding that failed halfway leaves no trace.
    crop = parseSettings(text);
    auto rotate = settingInt(crop, "rotate");
    auto mode = settingInt(crop, "scaling_mode");
    // Returning here keeps the previous crop, output size and graph as they were.
    if (!rotate || !mode) {
        return;
    }
    int width = source.width;
    int height = source.height;
    // For a source of 1920x1080 and a crop of 1280x720, mode 2 delivers 1280x720; another mode
    // fits the cut-out into 1920x1080.
    if (*mode == 2) {
        auto cropWidth = settingInt(crop, "width");
        auto cropHeight = settingInt(crop, "height");
        if (!cropWidth || !cropHeight) {
            return;
        }
        width = *cropWidth;
        height = *cropHeight;
    }
    crop["pad_width"] = width;
    crop["pad_height"] = height;
    // A canvas without area leaves the editor's pictures at their size.
    if (width > 0 && height > 0) {
        setOutputSize(width, height);
    } else {
        setOutputSize(0, 0);
    }
    closeVideoGraph();
    editor().setVideoCrop(crop.dump());
}

void FrameProcess2::setVideoEffect(std::string json)
{
    auto inverseTelecine = settingInt(parseSettings(json), "inverse_telecine");
    // Unlike in FrameProcess, the key is the condition for the whole document: without it the
    // other effects are not handed on either.
    if (!inverseTelecine) {
        return;
    }
    setInverseTelecine(*inverseTelecine);
    editor().setVideoEffect(std::move(json));
}

void FrameProcess2::setWatermark(std::string json)
{
    // Returning before editor() also avoids creating an editor for a call that sets nothing.
    if (json.empty()) {
        return;
    }
    editor().setWatermark(std::move(json));
}

}  // namespace multimedia
