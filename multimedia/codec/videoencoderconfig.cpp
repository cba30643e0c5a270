/*
 * Turns a job's video request into FFmpeg encoder settings, with a policy object selecting each
 * engine's variations. initVideoConfigure runs first and may rewrite the codec, rates and time
 * base in the settings. configureVideoContext then fills the codec context from those settings,
 * ending with setRateControl, which relies on the thread count already being set. The free
 * functions at the end choose a container name, fit a picture into a box, pick a thread count and
 * convert times.
 */
#include "multimedia/codec/videoencoderconfig.h"

#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/dnxhdparamstable.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace multimedia {

const VideoEncoderPolicy kAVTranscoderEncoderPolicy{};

// Values are matched to the struct's fields by position, so a field added or moved in
// VideoEncoderPolicy must be added or moved here too. With rateControl false, the job's
// bitrateMode is ignored.
const VideoEncoderPolicy kAVTranscoder2EncoderPolicy{
    /*timeBaseByTrpSuffix=*/true,
    /*h264ProfileByCompressProfile=*/false,
    /*h264Crf20=*/false,
    /*hevcProfileByCompressProfile=*/false,
    /*hevcCrf=*/1,
    /*noBFrames=*/false,
    /*singleThreadMjpeg=*/false,
    /*rateControl=*/false,
    /*bitRateOption=*/true,
};

// Only the first three fields are given; the others keep the defaults written in the struct.
const VideoEncoderPolicy kEditTranscoderEncoderPolicy{
    /*timeBaseByTrpSuffix=*/false,
    /*h264ProfileByCompressProfile=*/true,
    /*h264Crf20=*/true,
};

const VideoEncoderPolicy kEditTranscoder2EncoderPolicy{};

namespace {

constexpr int64_t kPicturesPerFrameThread = 40;

// Turns a frame rate into the length of one frame: 25/1 gives 1/25. A rate with a zero numerator
// would give a zero denominator.
AVRational inverse(AVRational rate)
{
    return AVRational{rate.den, rate.num};
}

bool isMpeg12(AVCodecID codec)
{
    return codec == AV_CODEC_ID_MPEG1VIDEO || codec == AV_CODEC_ID_MPEG2VIDEO;
}

// The four codecs that never get rate control.
bool takesOnlyBitRate(AVCodecID codec)
{
    return codec == AV_CODEC_ID_MJPEG || codec == AV_CODEC_ID_WMV1 || codec == AV_CODEC_ID_WMV2 ||
           codec == AV_CODEC_ID_FLV1;
}

// Private options of the selected encoder; one it lacks has no effect.
void setOption(AVCodecContext* context, const char* name, const char* value)
{
    // av_opt_set reads the start of the object it is given, so a null pointer must not reach it;
    // an encoder without private data has none. The result is ignored, which lets an unknown
    // option pass silently.
    if (context->priv_data != nullptr) {
        av_opt_set(context->priv_data, name, value, 0);
    }
}

void setOption(AVCodecContext* context, const char* name, int64_t value)
{
    if (context->priv_data != nullptr) {
        av_opt_set_int(context->priv_data, name, value, 0);
    }
}

const char* h264Profile(int32_t compressProfile)
{
    switch (compressProfile) {
    case 1:
        return "baseline";
    case 3:
        return "high";
    // Takes 2 as well as 0 and any value outside the known range.
    default:
        return "main";
    }
}

// Sums of the range mode wrap as 32-bit values do.
int32_t wrap32(int64_t value)
{
    // The sum arrives as 64 bits, so no signed overflow happens on the way: 2147400000 + 400000
    // becomes -2147167296.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

VideoEncoderConfig::VideoEncoderConfig(const VideoEncoderPolicy& policy) : policy_(policy) {}

int VideoEncoderConfig::initVideoConfigure(VideoEncoderSettings& settings) const
{
    std::string suffix = getFileSuffix(settings.destination);
    logFormat(LogLevel::Debug, "videoencoderconfig", "suffix:%s\n", suffix.c_str());
    VideoMediaInfo& video = settings.video;
    if (suffix == "mxf") {
        DNXHDParamsTable::Item row;
        if (DNXHDParamsTable::getInstance().findBest(video.width, video.height, video.bitRate, &row) == 0) {
            video.codecId = AV_CODEC_ID_DNXHD;
            // The table counts in Mbit/s and the settings in bit/s, so a row of 120 becomes
            // 120000000.
            video.bitRate = row.bitRate * 1000000;
            // Some sets fix no frame rate (0/0); the job's own rate stays then.
            if (row.frameRateNum > 0 && row.frameRateDen > 0) {
                video.frameRateFraction = AVRational{row.frameRateNum, row.frameRateDen};
                video.frameRate = static_cast<float>(row.frameRateNum) / static_cast<float>(row.frameRateDen);
            }
        } else {
            // No DNxHD set fits, so H.264 is used; the requested size and bit rate stay as they
            // were.
            video.codecId = AV_CODEC_ID_H264;
            video.frameRateFraction = AVRational{24, 1};
            video.frameRate = 24.0f;
        }
        // Catches a row without a rate combined with a job that has none either, so the inversion
        // below cannot produce a zero denominator.
        if (video.frameRateFraction.num <= 0 || video.frameRateFraction.den <= 0) {
            video.frameRateFraction = AVRational{24, 1};
            video.frameRate = 24.0f;
        }
        settings.timeBase = inverse(video.frameRateFraction);
    }
    // Runs after the mxf branch because that may have replaced the codec. One policy goes by the
    // ".trp" suffix whatever the codec, the other by MPEG-1/2 whatever the suffix.
    bool step3 = policy_.timeBaseByTrpSuffix ? suffix == "trp" : isMpeg12(video.codecId);
    if (step3) {
        settings.timeBase = inverse(video.frameRateFraction);
    }
    return 0;
}

int VideoEncoderConfig::configureVideoContext(AVCodecContext* context, const VideoEncoderSettings& settings) const
{
    const bool mxf = getFileSuffix(settings.destination) == "mxf";
    const VideoMediaInfo& video = settings.video;
    // Goes by the codec of the context, not the one in the settings. Private options take effect
    // when the encoder is opened, so this has to run before that.
    switch (context->codec_id) {
    case AV_CODEC_ID_H264:
        if (!mxf) {
            setOption(context, "profile",
                      policy_.h264ProfileByCompressProfile ? h264Profile(settings.compressProfile) : "main");
        }
        if (policy_.h264Crf20) {
            setOption(context, "crf", int64_t{20});
        }
        setOption(context, "preset", "veryfast");
        break;
    case AV_CODEC_ID_HEVC: {
        // The same setting reads differently from H.264: 2 means main there but main10 here.
        bool tenBit = policy_.hevcProfileByCompressProfile &&
                      (settings.compressProfile == 2 || settings.compressProfile == 3);
        setOption(context, "profile", tenBit ? "main10" : "main");
        setOption(context, "preset", "veryfast");
        // A quality target overrides the bit rate in x265: a preset of
        // 2,500 kbit/s came out at 4,000. It stands only where no rate is
        // asked for.
        if (settings.video.bitRate <= 0) {
            setOption(context, "crf", int64_t{policy_.hevcCrf});
        }
        setOption(context, "lossless", int64_t{1});
        setOption(context, "qscale", int64_t{0});
        break;
    }
    case AV_CODEC_ID_VP8:
        context->profile = 0;
        setOption(context, "crf", int64_t{4});
        break;
    case AV_CODEC_ID_VP9:
        context->profile = 0;
        setOption(context, "crf", int64_t{0});
        break;
    case AV_CODEC_ID_MPEG1VIDEO:
    case AV_CODEC_ID_MPEG2VIDEO:
        // Replaces the time base set by the callback, so this must come after it. MPEG-1/2 streams
        // carry a frame rate in their header, and the time base has to be the length of one frame.
        context->time_base = inverse(video.frameRateFraction);
        context->framerate = video.frameRateFraction;
        context->sample_aspect_ratio = AVRational{1, 1};
        break;
    default:
        break;
    }

    // Lets FFmpeg open encoders it marks as experimental, which it refuses by default.
    context->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // Without B-frames the pictures are coded in display order, so none waits for a later one.
    if (policy_.noBFrames) {
        context->max_b_frames = 0;
    }
    // Puts the codec headers in the context's extradata, where containers such as MP4 expect them,
    // instead of in the stream.
    if (!mxf) {
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    context->thread_count =
        policy_.singleThreadMjpeg && context->codec_id == AV_CODEC_ID_MJPEG ? 1 : getThreadCount();
    // Must follow the thread count, which a short constant-rate H.264 job lowers from the value
    // set above.
    setRateControl(context, settings);
    return 0;
}

void VideoEncoderConfig::setRateControl(AVCodecContext* context, const VideoEncoderSettings& settings) const
{
    const int32_t bitRate = settings.video.bitRate;
    if (!policy_.rateControl) {
        // A rate of 1024 or less counts as not given, and the picture size decides. For 1280x720,
        // an area of 921600, the four codecs named below get 460800000 bit/s and the others
        // 3686400.
        if (bitRate > 1024) {
            context->bit_rate = bitRate;
            return;
        }
        // Widening the first factor makes the product 64-bit, so large pictures do not overflow.
        const int64_t area = int64_t{settings.video.width} * settings.video.height;
        switch (context->codec_id) {
        case AV_CODEC_ID_MPEG1VIDEO:
        case AV_CODEC_ID_MPEG2VIDEO:
        case AV_CODEC_ID_MPEG4:
        case AV_CODEC_ID_MJPEG:
            context->bit_rate = 500 * area;
            break;
        default:
            context->bit_rate = 4 * area;
            break;
        }
        return;
    }
    context->bit_rate = bitRate;
    if (takesOnlyBitRate(context->codec_id)) {
        return;
    }
    // Constant rate: minimum and maximum both equal the target, and the buffer holds one second of
    // it. The start level is computed in 64 bits because seven times the rate can exceed an int.
    if (settings.bitrateMode == 2) {
        context->rc_max_rate = bitRate;
        context->rc_min_rate = bitRate;
        context->rc_buffer_size = bitRate;
        context->bit_rate_tolerance = bitRate;
        // x264 starts a buffer 90 % full and spends it on the first pictures,
        // which a job of a few seconds never earns back: a 10-s job came out
        // 3.5 % over its bitrate, one of 40 s on it. 70 % keeps either
        // within 1.6 %.
        context->rc_initial_buffer_occupancy = static_cast<int>(int64_t{bitRate} * 7 / 10);
        // Each frame thread holds a picture whose size the rate control does
        // not know yet. Nine of a 2-s clip's 60 made its size swing from
        // -3.3 % to +1.4 % with the machine's load, and nine of a 10-s one's
        // 250 kept it 2.5 % short; one thread per forty pictures lands both
        // within 1.5 %, and a long job keeps all its threads.
        const AVRational rate = settings.video.frameRateFraction;
        // Needs a known length and a valid rate, otherwise the thread count stays. 2000 ms at 30/1
        // is 60 pictures and gives one thread; 10000 ms at 25/1 is 250 and allows six. The lower
        // bound of 1 matters because FFmpeg reads 0 as automatic.
        if (context->codec_id == AV_CODEC_ID_H264 && settings.lengthMs > 0 && rate.num > 0 && rate.den > 0) {
            const int64_t pictures = av_rescale(settings.lengthMs, rate.num, int64_t{rate.den} * 1000);
            const int64_t most = std::max<int64_t>(1, pictures / kPicturesPerFrameThread);
            // Only ever lowers the count: a 40 s job at 25/1 would allow 25 threads, above the cap
            // of 16 in getThreadCount.
            context->thread_count = static_cast<int>(std::min<int64_t>(context->thread_count, most));
        }
    } else if (settings.bitrateMode == 1) {
        // The range is 400000 bit/s either side of the target, so 2000000 may run from 1600000 to
        // 2400000. Other modes set the average alone.
        context->rc_max_rate = wrap32(int64_t{bitRate} + 400000);
        context->rc_min_rate = wrap32(int64_t{bitRate} - 400000);
    }
}

void VideoEncoderConfig::ConfigureEncodeOption(const VideoEncoderSettings& settings, Encoder::Options& options) const
{
    if (policy_.bitRateOption) {
        // Overwrites an existing "b" entry, FFmpeg's name for the bit rate, with the requested
        // rate and not the size-based default.
        options["b"] = std::to_string(settings.video.bitRate);
    }
}

int VideoEncoderConfig::initAudioConfigure() const
{
    return 0;
}

int initFormatConfigure(const std::string& destination, std::string& format)
{
    std::string suffix = getFileSuffix(destination);
    if (suffix == "trp") {
        format = "mpegts";
    } else if (suffix == "m4b" || suffix == "m4r") {
        format = "mov";
    }
    return 0;
}

SuitableRect getSuitableRect(int32_t boxWidth, int32_t boxHeight, int32_t width, int32_t height)
{
    // Also keeps the divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0) {
        return SuitableRect{0, 0, boxWidth, boxHeight};
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float boxAspect = static_cast<float>(boxWidth) / static_cast<float>(boxHeight);
    SuitableRect rect;
    // A picture wider than the box fills its width, with bars above and below. 1920x1080 in a
    // 1080x1080 box scales to a height of 607.5, giving 607 rows at y 237; the added 1 moves the
    // picture one row down.
    if (aspect > boxAspect) {
        const float scaledHeight = static_cast<float>(boxWidth) / aspect;
        rect.width = boxWidth;
        rect.height = static_cast<int32_t>(scaledHeight);
        rect.y = static_cast<int32_t>((static_cast<float>(boxHeight) - scaledHeight) * 0.5f + 1.0f);
    } else {
        // Bars go left and right: 1080x1920 in a 1920x1080 box gives a width of 607 at x 656.
        // Equal aspects also land here and fill the box with no offset.
        const float scaledWidth = static_cast<float>(boxHeight) * aspect;
        rect.width = static_cast<int32_t>(scaledWidth);
        rect.height = boxHeight;
        rect.x = static_cast<int32_t>((static_cast<float>(boxWidth) - scaledWidth) * 0.5f);
    }
    return rect;
}

int getThreadCount()
{
    int processors = av_cpu_count();
    if (processors < 2) {
        return 1;
    }
    // Eight processors give 9 threads; from 15 processors on the result is 16.
    return std::min(processors + 1, 16);
}

int64_t getMSTime(AVRational timeBase, int64_t t)
{
    // 180000 ticks of 1/90000 give 2000 ms. AV_NOPTS_VALUE is scaled like any number, so test for
    // it before calling.
    return av_rescale_q(t, timeBase, AVRational{1, 1000});
}

int64_t getTimeFromMS(AVRational timeBase, int64_t ms)
{
    // Not an exact inverse of getMSTime: one tick of 1/90000 rounds to 0 ms and comes back as 0.
    return av_rescale_q(ms, AVRational{1, 1000}, timeBase);
}

}  // namespace multimedia
