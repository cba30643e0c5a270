/*
 * Works out the pixel size of an edit export and stores it in the item's target video.
 * setTargetWidthAndTargetHeight takes one of three ways: a preset or default size when the media
 * check at its top matches, a fixed short side stretched to the canvas's aspect, or, for "AUTO",
 * the crop's own size widened or narrowed to that aspect. The fitting arithmetic goes through
 * getOtherResolution, whose empty result stands for a zero divisor. Width and height are changed
 * together or not at all, since the returns that give up come before the first assignment.
 */
#include "service/app/controllers/edit/exportsize.h"

#include <map>

#include "service/app/handlemodel/presetvalues.h"
#include "service/utils/decimal.h"
#include "service/utils/plainline.h"

namespace controllers::edit {

namespace {

// Matches the exact text, asterisk included. A resolution that is not in the table gives 0 rather
// than an error.
int64_t shortSide(const std::string& resolution)
{
    static const std::map<std::string, int64_t> sides = {
        {"720*480", 480}, {"1280*720", 720}, {"1920*1080", 1080}, {"3840*2160", 2160}};
    auto found = sides.find(resolution);
    return found == sides.end() ? 0 : found->second;
}

double ratio(int64_t a, int64_t b)
{
    // The caller must rule out a b of 0 first, as there is no check here.
    return (utils::Decimal(a) / utils::Decimal(b)).toDouble();
}

void keepSize(const char* why)
{
    utils::PlainLine(std::string("export size kept: ") + why);
}

}  // namespace

std::optional<int64_t> getOtherResolution(int64_t x, int64_t y, int64_t z)
{
    if (z == 0) {
        return std::nullopt;
    }
    return (utils::Decimal(x) * utils::Decimal(y) / utils::Decimal(z)).toInt64();
}

std::optional<std::pair<int64_t, int64_t>> getResolutionWidthAndHeight(const std::string& resolution,
                                                                       int64_t sourceWidth, int64_t sourceHeight,
                                                                       int64_t canvasWidth, int64_t canvasHeight)
{
    // Without a source size the preset's own width and height are used, and the canvas plays no
    // part.
    if (sourceWidth == 0 || sourceHeight == 0) {
        return handlemodel::GetResolutionArr(resolution);
    }
    int64_t side = shortSide(resolution);
    // The short side goes to the canvas's shorter side. With "1280*720", a 1920x1080 canvas gives
    // 720 * 1920 / 1080 = 1280 by 720, and a 1080x1920 one gives 720 by 1280. A square canvas
    // takes the second branch and gets 720 by 720.
    if (canvasHeight < canvasWidth) {
        auto width = getOtherResolution(side, canvasWidth, canvasHeight);
        return width ? std::optional(std::make_pair(*width, side)) : std::nullopt;
    }
    auto height = getOtherResolution(side, canvasHeight, canvasWidth);
    return height ? std::optional(std::make_pair(side, *height)) : std::nullopt;
}

void setTargetWidthAndTargetHeight(handlemodel::EditInfo& item, const std::string& resolution)
{
    int64_t& width = item.TargetFile.Video.ResolutionWidth;
    int64_t& height = item.TargetFile.Video.ResolutionHeight;
    const bool isAuto = resolution == "AUTO";
    if (item.MediaInfo.Format == 1 || (item.MediaInfo.Format == 2 && item.MediaInfo.HasVideo == 0)) {
        auto size = isAuto ? std::make_pair<int64_t, int64_t>(1920, 1080) : handlemodel::GetResolutionArr(resolution);
        width = size.first;
        height = size.second;
        return;
    }
    const handlemodel::CropSrc& crop = item.Configure.CutOut.CropSrc;
    const handlemodel::CropDst& canvas = item.Configure.CutOut.CropDst;
    if (!isAuto) {
        auto size = getResolutionWidthAndHeight(resolution, item.MediaInfo.VideoInfo.Width,
                                                item.MediaInfo.VideoInfo.Height, canvas.BgW, canvas.BgH);
        if (!size) {
            keepSize("the canvas has a side of 0");
            return;
        }
        width = size->first;
        height = size->second;
        return;
    }
    int64_t w = crop.Width;
    int64_t h = crop.Height;
    // A quarter turn exchanges the sides, so the aspect below is that of the picture as shown.
    if (crop.Rotate == 90 || crop.Rotate == 270) {
        std::swap(w, h);
    }
    const int64_t mode = canvas.ScalingMode;
    if (mode == 4) {
        utils::PlainLine("自由模式，没有AUTO选项，不会走到这里");
        return;
    }
    if (mode < 1 || mode > 3) {
        return;
    }
    // Both heights are divisors in the two ratios below, so they are checked before these are
    // taken.
    if (h == 0 || canvas.BgH == 0) {
        keepSize("the crop or the canvas has a height of 0");
        return;
    }
    const double a = ratio(w, h);
    const double c = ratio(canvas.BgW, canvas.BgH);
    // With equal aspects there is nothing to fit, and the crop's size is used as it is.
    if (a == c) {
        width = w;
        height = h;
        return;
    }
    // Modes 1 and 3 fit the picture inside the canvas's aspect, mode 2 fills it.
    const bool keepHeight = (mode == 2) ? (a > c) : (a < c);
    // A 1000x1000 crop on a 1920x1080 canvas has a = 1 and c = 1.78. Modes 1 and 3 keep the height
    // and widen to 1000 * 1920 / 1080 = 1777; mode 2 keeps the width and lowers the height to 1000
    // * 1080 / 1920 = 562.
    std::optional<int64_t> other = keepHeight ? getOtherResolution(h, canvas.BgW, canvas.BgH)
                                              : getOtherResolution(w, canvas.BgH, canvas.BgW);
    if (!other) {
        keepSize("the canvas has a width of 0");
        return;
    }
    width = keepHeight ? *other : w;
    height = keepHeight ? h : *other;
}

}  // namespace controllers::edit
