/*
 * Converts decoded frames to BGR matrices, applies a configurable list of picture steps and
 * converts the result back to planar YUV. A step is an Item with a type, a settings text and, for
 * overlays, a picture loaded when the step is configured. process walks the list in order and
 * passes the result of one step to the next; a step parses its own text and returns its input when
 * its settings are missing. OpenCV exceptions inside an effect are caught by guarded, so one
 * failing step does not stop the rest. Steps share no state apart from the buffer brightness
 * reuses.
 */
#include "multimedia/videoedit/imageprocess.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/linewriter.h"
#include "multimedia/base/log.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/videoedit/settingsjson.h"
#include "multimedia/videoedit/videoedit.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#ifdef LUMET_VIEW_BUILD
#include <QImage>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[image_process]";
const char* const kNotThreeChannels = "The number of image channels is not 3.";

// Runs one effect; whatever it throws ends here with one line, and the
// picture it was given comes back unchanged.
cv::Mat guarded(const char* name, const cv::Mat& picture, const std::function<cv::Mat()>& effect)
{
    try {
        return effect();
    } catch (const std::exception& error) {
        // OpenCV's messages can span several lines and end in a newline; this makes one line of
        // them.
        std::string text = error.what();
        std::replace(text.begin(), text.end(), '\n', ' ');
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        printError(std::string(kLogPrefix) + name + " " + text);
        return picture;
    }
}

bool hasThreeChannels(const cv::Mat& picture)
{
    if (picture.channels() == 3) {
        return true;
    }
    LineWriter::instance().writeLine(kNotThreeChannels);
    return false;
}

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Takes all four numbers or none. Signs and bounds are not checked here, because they depend on
// the picture; crop and addImage test them.
std::optional<Rect> readRect(const nlohmann::json& settings)
{
    auto x = settingInt(settings, "x");
    auto y = settingInt(settings, "y");
    auto width = settingInt(settings, "width");
    auto height = settingInt(settings, "height");
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    return Rect{*x, *y, *width, *height};
}

using SwsContextPtr = std::unique_ptr<SwsContext, void (*)(SwsContext*)>;

// Writes the frame's first `width` columns as packed 24-bit `target` (BGR24
// or RGB24) rows of `lineSize` bytes at `data`. Alpha is dropped without
// blending, as OpenCV's colour decoding does; false when the format has no
// conversion.
bool framePacked(const AVFrame& frame, int width, AVPixelFormat target, uint8_t* data, int lineSize)
{
    const int height = frame.height;
    bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat format = plainPixelFormat(static_cast<AVPixelFormat>(frame.format), &fullRange);
    // Source and target have the same size, so nothing is scaled. Passing the reduced width as the
    // source width too makes the scaler ignore the columns to the right of it.
    SwsContextPtr context(sws_getContext(width, height, format, width, height, target, SWS_BICUBIC,
                                         nullptr, nullptr, nullptr),
                          sws_freeContext);
    if (!context) {
        printError(std::string(kLogPrefix) + "frame2cvMat: no conversion from pixel format " +
                   std::to_string(frame.format));
        return false;
    }
    // The full-range formats are read by their plain twins; the scaler is
    // told the range itself and warns about none.
    setScalerInputRange(context.get(), fullRange);
    // Packed formats have a single plane; the remaining entries are zeroed by the initialiser.
    uint8_t* planes[4] = {data};
    int lineSizes[4] = {lineSize};
    sws_scale(context.get(), frame.data, frame.linesize, 0, height, planes, lineSizes);
    return true;
}

// The frame's first `width` columns as an 8-bit BGR matrix; empty on failure.
cv::Mat frameToBgr(const AVFrame& frame, int width)
{
    // A frame less than 16 pixels wide arrives here with width 0 from frame2cvMat.
    if (width <= 0 || frame.height <= 0) {
        return {};
    }
    // The fallback is an empty matrix, so a failed allocation looks to the caller like a failed
    // conversion.
    return guarded("frame2cvMat", cv::Mat(), [&] {
        cv::Mat picture(frame.height, width, CV_8UC3);
        return framePacked(frame, width, AV_PIX_FMT_BGR24, picture.data, static_cast<int>(picture.step))
                   ? picture
                   : cv::Mat();
    });
}

// Turns a decoded photo upright by its EXIF orientation (1..8), as OpenCV's
// image reading does.
cv::Mat applyOrientation(cv::Mat picture, const AVFrame& frame)
{
    const AVDictionaryEntry* entry = av_dict_get(frame.metadata, "Orientation", nullptr, 0);
    // A missing tag counts as 1, upright. Text that is no number becomes 0 in atoi and is left
    // alone by the range test.
    const int orientation = entry ? std::atoi(entry->value) : 1;
    if (orientation < 2 || orientation > 8) {
        return picture;
    }
    return guarded("orientation", picture, [&] {
        cv::Mat out = picture;
        // Orientations 5 to 8 swap width and height, which the transposition does; the flip after
        // it completes the turn. For 6, transposing and flipping left to right gives a quarter
        // turn clockwise; 5 needs the transposition alone.
        if (orientation >= 5) {
            cv::transpose(picture, out);
        }
        switch (orientation) {
        case 2: case 6: cv::flip(out, out, 1); break;
        case 3: case 7: cv::flip(out, out, -1); break;
        case 4: case 8: cv::flip(out, out, 0); break;
        default: break;
        }
        return out;
    });
}

// The first picture of a still image or an animation (a GIF's first frame),
// recognised by its content whatever the file is called; empty when the
// file cannot be read, after the reader's one diagnostic line.
cv::Mat loadPicture(const std::string& path)
{
    // A '%' in the name is part of the name, not a numbered sequence.
    FileInput input(path, {{"pattern_type", "none"}});
    if (!input.isOpened()) {
        return {};
    }
    const int64_t index = input.getBestVideoStream();
    if (index < 0) {
        return {};
    }
    Decoder decoder(input.getStream(static_cast<size_t>(index)), nullptr, {});
    if (!decoder.isOpened()) {
        return {};
    }
    // Picture decoders hand out each picture with its packet, so the end of
    // the file needs no draining.
    FrameList frames;
    while (frames.empty()) {
        PacketPtr packet = input.read();
        if (!packet) {
            break;
        }
        // Packets of other streams, such as sound, are skipped, and a packet that yields no
        // picture yet just continues the loop.
        if (packet->stream_index == index) {
            frames = decoder.decode(std::move(packet));
        }
    }
    if (frames.empty()) {
        printError(std::string(kLogPrefix) + "no picture in " + path);
        return {};
    }
    const AVFrame& frame = *frames.front();
    // The full width is kept here, without the cut to a multiple of 16, because an overlay is
    // resized to its rectangle anyway.
    return applyOrientation(frameToBgr(frame, frame.width), frame);
}

}  // namespace

ImageProcess::ImageProcess() = default;
ImageProcess::~ImageProcess() = default;
ImageProcess::ImageProcess(ImageProcess&&) noexcept = default;
ImageProcess& ImageProcess::operator=(ImageProcess&&) noexcept = default;

std::string ImageProcess::addFilter(FilterType type, std::string param, bool enable)
{
    Item item;
    item.enable = enable;
    // The position in the list makes the key unique, since steps are added at the end and removed
    // only all together. The first is "key_0".
    item.key = "key_" + std::to_string(filters_.size());
    item.type = type;
    if (type == kImage_) {
        // The picture must be loaded before the text is moved into the item below.
        item.image = getImageFilterMat(param);
    }
    item.param = std::move(param);
    filters_.push_back(std::move(item));
    return filters_.back().key;
}

int ImageProcess::modifyFilter(std::string key, std::string param, bool enable)
{
    // An unknown key matches nothing and still returns 0.
    for (Item& item : filters_) {
        if (item.key != key) {
            continue;
        }
        item.param = param;
        item.enable = enable;
        // The file is read and decoded here, once per change of settings; process then uses the
        // stored picture for the frames that follow. A failed load stores an empty matrix, which
        // addImage takes as nothing to draw.
        if (item.type == kText_ || item.type == kImage_) {
            item.image = getImageFilterMat(param);
        }
    }
    return 0;
}

void ImageProcess::clearFilter()
{
    // Numbering starts again at "key_0", so a key kept from before would then refer to a newly
    // added step.
    filters_.clear();
}

cv::Mat ImageProcess::process(cv::Mat picture)
{
    const size_t count = filters_.size();
    // A step sees the size and colours its predecessors left, so the same steps in another order
    // can give a different picture.
    for (size_t i = 0; i < count; ++i) {
        Item& item = filters_[i];
        if (!item.enable) {
            continue;
        }
        switch (item.type) {
        case kRotate_: picture = rotate(std::move(picture), item.param); break;
        case kReverse_: picture = reverse(std::move(picture), item.param); break;
        case kBrightness_: picture = brightness(std::move(picture), item.param); break;
        case kFilter_: picture = filter(std::move(picture), item.param); break;
        case kWhiteBalance_: picture = WhiteBalcane_PRA(std::move(picture), item.param); break;
        case kCrop_: picture = crop(std::move(picture), item.param); break;
        case kText_: picture = addTextByImage(std::move(picture), item.param, item); break;
        case kImage_: picture = addImage(std::move(picture), item.param, item); break;
        case kPad_: picture = pad(std::move(picture), item.param); break;
        case kSharp_: picture = sharp(std::move(picture), item.param); break;
        case kDenoise_: picture = denoise(std::move(picture), item.param); break;
        case kEnhance_: picture = enhance(std::move(picture), item.param); break;
        default: break;
        }
    }
    return picture;
}

cv::Mat ImageProcess::getImageFilterMat(std::string json)
{
    nlohmann::json settings = parseSettings(json);
    auto path = settingString(settings, "file_path");
    // Without a complete rectangle the overlay could not be placed, so the file is not even
    // opened.
    if (!readRect(settings) || !path) {
        return {};
    }
    return loadPicture(*path);
}

cv::Mat ImageProcess::rotate(cv::Mat picture, std::string json)
{
    auto degrees = settingInt(parseSettings(json), "rotate");
    // OpenCV's rotation codes start at 0, so -1 can stand for no rotation. A missing value equals
    // none of the angles and ends up here as well, as does an angle like 45.
    int code = -1;
    if (degrees == 90) {
        code = cv::ROTATE_90_CLOCKWISE;
    } else if (degrees == 180) {
        code = cv::ROTATE_180;
    } else if (degrees == 270) {
        // 270 degrees clockwise is the same as 90 counterclockwise.
        code = cv::ROTATE_90_COUNTERCLOCKWISE;
    }
    if (code < 0) {
        return picture;
    }
    return guarded("rotate", picture, [&] {
        cv::Mat out;
        cv::rotate(picture, out, code);
        return out;
    });
}

cv::Mat ImageProcess::reverse(cv::Mat picture, std::string json)
{
    auto reversal = settingInt(parseSettings(json), "reversal");
    // OpenCV's flip codes for the settings 1 to 3: 1 swaps left and right, 2 swaps top and bottom,
    // 3 does both.
    static const std::array<int, 3> kFlipCodes = {1, 0, -1};
    if (!reversal || *reversal < 1 || *reversal > 3) {
        return picture;
    }
    int code = kFlipCodes[*reversal - 1];
    return guarded("reverse", picture, [&] {
        cv::Mat out;
        cv::flip(picture, out, code);
        return out;
    });
}

cv::Mat ImageProcess::brightness(cv::Mat picture, std::string json)
{
    nlohmann::json settings = parseSettings(json);
    auto offset = settingNumber(settings, "brightness");
    auto contrast = settingNumber(settings, "contrast");
    auto saturation = settingNumber(settings, "saturation");
    // The three numbers are needed together; one missing leaves the picture as it is.
    if (!offset || !contrast || !saturation) {
        return picture;
    }
    // Every frame of an export passes this step; a copy that changes nothing
    // costs a whole picture.
    if (*offset == 0 && *contrast == 0 && *saturation == 0) {
        return picture;
    }
    return guarded("brightness", picture, [&] {
        // The last result's buffer is written again once nothing else holds
        // it: a fresh picture-sized buffer for every frame of a playing
        // preview costs more in page faults than the conversion itself.
        if (brightnessOut_.u && CV_XADD(&brightnessOut_.u->refcount, 0) > 1) {
            brightnessOut_.release();
        }
        cv::Mat out = brightnessOut_;
        // A contrast of 50 gives a gain of 1.25; with an offset of 10, a value of 100 becomes 135.
        // Results outside the range of the pixel type are saturated.
        picture.convertTo(out, -1, 1 + *contrast / 200, *offset);
        // Kept before the saturation part, which writes its result to the same buffer because size
        // and type stay the same.
        brightnessOut_ = out;
        if (*saturation != 0) {
            cv::cvtColor(out, out, cv::COLOR_BGR2HSV);
            std::vector<cv::Mat> planes;
            cv::split(out, planes);
            // Plane 1 of HSV is the saturation; the setting is added to it and the sum saturates
            // at 0 and 255.
            planes[1].convertTo(planes[1], -1, 1, *saturation);
            cv::merge(planes, out);
            cv::cvtColor(out, out, cv::COLOR_HSV2BGR);
        }
        return out;
    });
}

cv::Mat ImageProcess::filter(cv::Mat picture, std::string json)
{
    static const std::array<cv::ColormapTypes, 20> kMaps = {
        cv::COLORMAP_AUTUMN, cv::COLORMAP_BONE,    cv::COLORMAP_JET,     cv::COLORMAP_WINTER,
        cv::COLORMAP_RAINBOW, cv::COLORMAP_OCEAN,  cv::COLORMAP_SUMMER,  cv::COLORMAP_SPRING,
        cv::COLORMAP_COOL,   cv::COLORMAP_HSV,     cv::COLORMAP_PINK,    cv::COLORMAP_HOT,
        cv::COLORMAP_PARULA, cv::COLORMAP_MAGMA,   cv::COLORMAP_INFERNO, cv::COLORMAP_PLASMA,
        cv::COLORMAP_VIRIDIS, cv::COLORMAP_CIVIDIS, cv::COLORMAP_TWILIGHT, cv::COLORMAP_TWILIGHT_SHIFTED,
    };
    auto number = settingInt(parseSettings(json), "filter");
    if (!number || *number < 1 || *number > static_cast<int>(kMaps.size())) {
        return picture;
    }
    return guarded("filter", picture, [&] {
        cv::Mat out;
        // Settings count from 1, the table from 0: 3 selects COLORMAP_JET.
        cv::applyColorMap(picture, out, kMaps[*number - 1]);
        return out;
    });
}

cv::Mat ImageProcess::WhiteBalcane_PRA(cv::Mat picture, std::string json)
{
    auto strength = settingInt(parseSettings(json), "white_balance");
    if (!strength) {
        return picture;
    }
    if (*strength == 0) {
        return picture;
    }
    // The histogram below reads pixels as three bytes, so another layout is returned as a copy.
    if (!hasThreeChannels(picture) || picture.depth() != CV_8U) {
        return picture.clone();
    }
    return guarded("white_balance", picture, [&] {
        // The share of brightest pixels used as the white reference: a strength of 100 gives (10 +
        // 5) / 100 = 15 percent, -100 gives 5 percent. At -200 the share is 0, no pixel is counted
        // and the picture stays the same.
        const double ratio = ((*strength + 100) / 20.0 + 5) / 100;
        // One bin for each possible sum of three bytes, 0 to 765.
        std::array<int64_t, 766> histogram{};
        std::array<int, 3> maximum{};
        for (int row = 0; row < picture.rows; ++row) {
            const cv::Vec3b* pixel = picture.ptr<cv::Vec3b>(row);
            for (int col = 0; col < picture.cols; ++col) {
                ++histogram[pixel[col][0] + pixel[col][1] + pixel[col][2]];
                for (int c = 0; c < 3; ++c) {
                    maximum[c] = std::max(maximum[c], static_cast<int>(pixel[col][c]));
                }
            }
        }
        const auto threshold = static_cast<int64_t>(ratio * picture.cols * picture.rows);
        int level = 0;
        int64_t total = 0;
        // Walks down from the brightest sum until more pixels than the threshold are covered. At
        // 1920x1080 and 15 percent the threshold is 311040 pixels.
        for (int k = 765; k >= 0; --k) {
            total += histogram[k];
            if (total > threshold) {
                level = k;
                break;
            }
        }
        std::array<double, 3> sum{};
        int64_t count = 0;
        for (int row = 0; row < picture.rows; ++row) {
            const cv::Vec3b* pixel = picture.ptr<cv::Vec3b>(row);
            for (int col = 0; col < picture.cols; ++col) {
                // The comparison is strict: the bin that crossed the threshold is left out, so the
                // reference holds no more pixels than the threshold.
                if (pixel[col][0] + pixel[col][1] + pixel[col][2] > level) {
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += pixel[col][c];
                    }
                    ++count;
                }
            }
        }
        // No pixel above the reference (a uniform picture): nothing to scale by.
        if (count == 0) {
            return picture.clone();
        }
        std::vector<cv::Mat> planes;
        cv::split(picture, planes);
        for (int c = 0; c < 3; ++c) {
            double average = sum[c] / count;
            if (average > 0) {
                // The channel's mean in the reference is raised to its maximum in the whole
                // picture. With a maximum of 250 and a mean of 200 the gain is 1.25; it cannot
                // fall below 1, as a mean never exceeds the maximum. A mean of 0 is skipped to
                // avoid dividing by it.
                planes[c].convertTo(planes[c], -1, maximum[c] / average, 0);
            }
        }
        cv::Mat out;
        cv::merge(planes, out);
        return out;
    });
}

cv::Mat ImageProcess::whiteBalcane_Gray(cv::Mat picture, std::string json)
{
    auto strength = settingInt(parseSettings(json), "white_balance");
    if (!strength) {
        return picture;
    }
    if (!hasThreeChannels(picture)) {
        return picture.clone();
    }
    return guarded("white_balance_gray", picture, [&] {
        std::vector<cv::Mat> planes;
        cv::split(picture, planes);
        const double meanB = cv::mean(planes[0])[0];
        const double meanG = cv::mean(planes[1])[0];
        const double meanR = cv::mean(planes[2])[0];
        const double grey = (meanB + meanG + meanR) / 3;
        logFormat(LogLevel::Debug, "imageprocess", "%f %f %f %f\n", meanB, meanG, meanR, grey);
        // A channel that is black throughout has no usable gain: the division below would be by
        // zero.
        if (meanB == 0 || meanG == 0 || meanR == 0) {
            return picture.clone();
        }
        // The strength decides which one channel gets a further factor besides its grey gain: -20
        // gives k = 1.2, which multiplies the green gain by 0.2. At exactly 1 the first branch
        // applies.
        const double k = static_cast<int>((*strength + 100) * 1.5) / 100.0;
        std::array<double, 3> gains = {grey / meanB, grey / meanG, grey / meanR};
        if (k >= 0 && k <= 1) {
            gains[0] *= k;
        } else if (k >= 1 && k < 2) {
            gains[1] *= k - 1;
        } else {
            gains[2] *= k - 2;
        }
        for (int c = 0; c < 3; ++c) {
            planes[c].convertTo(planes[c], -1, gains[c], 0);
        }
        cv::Mat out;
        cv::merge(planes, out);
        return out;
    });
}

cv::Mat ImageProcess::crop(cv::Mat picture, std::string json)
{
    auto rect = readRect(parseSettings(json));
    if (!rect) {
        return picture;
    }
    // The sums are made in 64 bits because two large settings could overflow an int. A rectangle
    // that sticks out is not trimmed: x 1000 with width 960 on a picture 1920 wide leaves the
    // picture whole.
    if (static_cast<int64_t>(rect->x) + rect->width > picture.cols ||
        static_cast<int64_t>(rect->y) + rect->height > picture.rows) {
        return picture.clone();
    }
    // An empty rectangle would leave nothing that can become a frame.
    if (rect->x < 0 || rect->y < 0 || rect->width <= 0 || rect->height <= 0) {
        return picture.clone();
    }
    // The clone gives the cut-out its own buffer, so it does not keep the larger picture alive or
    // share pixels with it.
    return guarded("crop", picture,
                   [&] { return picture(cv::Rect(rect->x, rect->y, rect->width, rect->height)).clone(); });
}

cv::Mat ImageProcess::pad(cv::Mat picture, std::string json)
{
    nlohmann::json settings = parseSettings(json);
    auto canvasWidth = settingInt(settings, "pad_width");
    auto canvasHeight = settingInt(settings, "pad_height");
    auto mode = settingInt(settings, "scaling_mode");
    if (!canvasWidth || !canvasHeight || !mode || *canvasWidth <= 0 || *canvasHeight <= 0 || picture.empty()) {
        return picture;
    }
    videoedit::Rect target;
    // Mode 3 stretches the picture over the canvas without regard to its proportions. Modes 4 and
    // 5 ask for a rectangle from fixed 16:9 and 4:3 sizes, the others from the picture's own size.
    if (*mode == 3) {
        target = {0, 0, *canvasWidth, *canvasHeight};
    } else if (*mode == 4) {
        target = videoedit::GetSuitableRect(*canvasWidth, *canvasHeight, 160, 90);
    } else if (*mode == 5) {
        target = videoedit::GetSuitableRect(*canvasWidth, *canvasHeight, 400, 300);
    } else {
        target = videoedit::GetSuitableRect(*canvasWidth, *canvasHeight, picture.cols, picture.rows);
    }
    if (target.width <= 0 || target.height <= 0) {
        return picture;
    }
    // A picture that fills the canvas leaves no bar to blacken first.
    const bool filled = target.x == 0 && target.y == 0 && target.width == *canvasWidth &&
                        target.height == *canvasHeight;
    return guarded("pad", picture, [&] {
        cv::Mat canvas = filled ? cv::Mat(*canvasHeight, *canvasWidth, picture.type())
                                : cv::Mat(*canvasHeight, *canvasWidth, picture.type(), cv::Scalar::all(0));
        // The region is a view into the canvas. Its size and type match what resize produces, so
        // resize writes straight into the canvas instead of allocating; a canvas of another type
        // would stay without the picture.
        cv::Mat region = canvas(cv::Rect(target.x, target.y, target.width, target.height));
        cv::resize(picture, region, region.size(), 0, 0, cv::INTER_LINEAR);
        return canvas;
    });
}

cv::Mat ImageProcess::sharp(cv::Mat picture, std::string json)
{
    auto sharpness = settingInt(parseSettings(json), "sharpness");
    if (!sharpness) {
        return picture;
    }
    // 80 gives a factor of 1 and 40 gives 0.5. A setting of 0 does not switch the step off but
    // applies the small factor 0.1.
    const double scale = *sharpness == 0 ? 0.1 : *sharpness / 80.0;
    // Every frame of an export passes this step, so it runs in bands of rows
    // on OpenCV's workers. A band of the picture still reads the rows around
    // it, as the whole picture does: the result is the same to the bit.
    constexpr int kBandRows = 64;
    return guarded("sharp", picture, [&] {
        cv::Mat out(picture.size(), picture.type());
        cv::parallel_for_(
            cv::Range(0, picture.rows),
            [&](const cv::Range& rows) {
                cv::Mat band = picture.rowRange(rows);
                // A view of the rows of this band in the result; bands do not overlap, so the
                // workers can write without a lock.
                cv::Mat sum = out.rowRange(rows);
                cv::Laplacian(band, sum, picture.depth(), 1, scale, 0, cv::BORDER_DEFAULT);
                cv::add(band, sum, sum);
            },
            std::max(1, picture.rows / kBandRows));
        return out;
    });
}

cv::Mat ImageProcess::denoise(cv::Mat picture, std::string json)
{
    auto noise = settingInt(parseSettings(json), "noise");
    if (!noise) {
        return picture;
    }
    // 30 gives a strength of 3. A setting of 0 still filters, with strength 1.
    const float strength = *noise == 0 ? 1.0f : *noise / 10.0f;
    return guarded("denoise", picture, [&] {
        cv::Mat out;
        // Only the first strength follows the setting; the one for colour stays at 3. Patches of 7
        // pixels are compared within a window of 21, which makes this a slow step.
        cv::fastNlMeansDenoisingColored(picture, out, strength, 3, 7, 21);
        return out;
    });
}

cv::Mat ImageProcess::enhance(cv::Mat picture, std::string json)
{
    auto enhancement = settingInt(parseSettings(json), "video_enhancement");
    if (!enhancement) {
        return picture;
    }
    // The number is merely a switch: values other than 0 have the same effect.
    if (*enhancement == 0) {
        return picture;
    }
    if (!hasThreeChannels(picture)) {
        return picture.clone();
    }
    return guarded("enhance", picture, [&] {
        std::vector<cv::Mat> planes;
        cv::split(picture, planes);
        // The channels are equalised one by one, so colours can shift along with the contrast.
        // equalizeHist accepts 8-bit planes only; for others it throws and the picture comes back
        // as it was.
        for (cv::Mat& plane : planes) {
            cv::equalizeHist(plane, plane);
        }
        cv::Mat out;
        cv::merge(planes, out);
        return out;
    });
}

cv::Mat ImageProcess::addImage(cv::Mat picture, std::string json, Item& item)
{
    nlohmann::json settings = parseSettings(json);
    auto rect = readRect(settings);
    auto transparency = settingNumber(settings, "transparency");
    if (!rect || !transparency || item.image.empty()) {
        return picture;
    }
    const int width = picture.cols;
    const int height = picture.rows;
    // The overlay may not be larger than the picture. This makes sure it fits once moved to 0 and
    // keeps the sums below small enough for an int.
    if (rect->x < 0 || rect->x > width || rect->y < 0 || rect->y > height || rect->width <= 0 ||
        rect->width > width || rect->height <= 0 || rect->height > height) {
        return picture.clone();
    }
    // An overlay that would cross the right or bottom edge moves to that axis' start.
    if (rect->x + rect->width > width) {
        rect->x = 0;
    }
    if (rect->y + rect->height > height) {
        rect->y = 0;
    }
    return guarded("add_image", picture, [&] {
        cv::Mat overlay;
        cv::resize(item.image, overlay, cv::Size(rect->width, rect->height), 0, 0, cv::INTER_LINEAR);
        // A higher "transparency" shows more of the overlay: 100 replaces the picture, 0 leaves
        // it. At 30, a picture value of 200 and an overlay value of 100 blend to 170.
        const float weight = static_cast<float>(*transparency) / 100;
        cv::Mat region = picture(cv::Rect(rect->x, rect->y, rect->width, rect->height));
        cv::Mat blended;
        cv::addWeighted(region, 1 - weight, overlay, weight, 0, blended);
        // The overlay serves as its own mask, channel by channel: where it is 0 the picture keeps
        // its value, so pure black areas of the overlay do not show. The region is a view, so the
        // drawing happens in the given picture's own buffer.
        blended.copyTo(region, overlay);
        return picture;
    });
}

cv::Mat ImageProcess::addTextByImage(cv::Mat picture, std::string json, Item& item)
{
    // A text watermark is drawn from a picture file loaded by modifyFilter, just like a picture
    // watermark; the text itself is not rendered here.
    return addImage(std::move(picture), std::move(json), item);
}

#ifndef LUMET_VIEW_BUILD
cv::Mat ImageProcess::addText(cv::Mat picture, std::string json, Item& item)
{
    static const std::string kCaption = "Lumet text";
    return guarded("add_text", picture, [&] {
        const int font = cv::FONT_HERSHEY_COMPLEX;
        const double scale = 2.0;
        const int thickness = 2;
        int baseline = 0;
        cv::Size size = cv::getTextSize(kCaption, font, scale, thickness, &baseline);
        // putText takes the lower left corner of the text, so half the text height is added to the
        // middle, not subtracted. A text 400 wide on a picture 1280 wide starts at 440.
        cv::Point origin(picture.cols / 2 - size.width / 2, picture.rows / 2 + size.height / 2);
        cv::putText(picture, kCaption, origin, font, scale, cv::Scalar(0, 255, 255), thickness, cv::LINE_8);
        return picture;
    });
}
#endif

cv::Mat ImageProcess::frame2cvMat(FramePtr frame)
{
    if (!frame) {
        return {};
    }
    // Cuts up to 15 columns from the right and keeps the height: 1366x768 becomes 1360x768.
    return frameToBgr(*frame, frame->width / 16 * 16);
}

#ifdef LUMET_VIEW_BUILD
bool ImageProcess::frame2QImage(const AVFrame& frame, QImage& image)
{
    const int width = frame.width / 16 * 16;
    if (width <= 0 || frame.height <= 0) {
        image = QImage();
        return false;
    }
    // The buffer is reused only if no other QImage shares it and size and format match; bits() on
    // a shared image would make a deep copy first.
    if (!image.isDetached() || image.width() != width || image.height() != frame.height ||
        image.format() != QImage::Format_RGB888) {
        image = QImage(width, frame.height, QImage::Format_RGB888);
    }
    // BGR, then swapped in place: the scaler's direct RGB route rounds some
    // formats (NV12) otherwise than its BGR one.
    if (image.isNull() || !framePacked(frame, width, AV_PIX_FMT_BGR24, image.bits(), image.bytesPerLine())) {
        image = QImage();
        return false;
    }
    // Called on an rvalue, so Qt can swap the bytes in the existing buffer instead of making a
    // second image.
    image = std::move(image).rgbSwapped();
    return true;
}
#endif

FramePtr ImageProcess::cvMat2frame(cv::Mat picture)
{
    // YUV 4:2:0 has one chroma sample for two rows and two columns, so an odd last row or column
    // is dropped: 641x361 becomes 640x360.
    const int rows = picture.rows / 2 * 2;
    const int cols = picture.cols / 2 * 2;
    if (rows <= 0 || cols <= 0 || picture.type() != CV_8UC3) {
        return nullptr;
    }
    FramePtr frame = makeFrame();
    if (!frame) {
        return nullptr;
    }
    // Size and format must be set before av_frame_get_buffer, which derives the plane sizes from
    // them.
    frame->width = cols;
    frame->height = rows;
    frame->format = AV_PIX_FMT_YUV420P;
    if (av_frame_get_buffer(frame.get(), 32) < 0 || av_frame_make_writable(frame.get()) < 0) {
        return nullptr;
    }
    cv::Mat yuv = guarded("cvMat2frame", cv::Mat(), [&] {
        cv::Mat out;
        cv::cvtColor(picture(cv::Rect(0, 0, cols, rows)), out, cv::COLOR_BGR2YUV_I420);
        return out;
    });
    if (yuv.empty()) {
        return nullptr;
    }
    // The conversion yields one block without gaps: the Y plane, then U, then V, each chroma plane
    // a quarter of the luma size. At 640x360, U starts at 230400 and V at 230400 * 5 / 4 = 288000.
    const uint8_t* data = yuv.data;
    const int lumaSize = rows * cols;
    // Copied row by row because a frame's rows can be padded, so linesize may be larger than the
    // picture width.
    for (int i = 0; i < rows; ++i) {
        std::copy_n(data + i * cols, cols, frame->data[0] + i * frame->linesize[0]);
    }
    for (int j = 0; j < rows / 2; ++j) {
        std::copy_n(data + lumaSize + j * cols / 2, cols / 2, frame->data[1] + j * frame->linesize[1]);
        std::copy_n(data + lumaSize * 5 / 4 + j * cols / 2, cols / 2, frame->data[2] + j * frame->linesize[2]);
    }
    return frame;
}

}  // namespace multimedia
