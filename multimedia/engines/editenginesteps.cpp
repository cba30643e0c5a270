/*
 * Works out how many milliseconds a source takes on the output timeline, opens the audio encoder
 * and fills gaps in its input with silence. Cut and speed texts are parsed separately, then
 * editSourceDuration joins them, taking the file's own length when the cuts give none.
 * openEditAudioEncoder fills in the AudioInfo from which encodeSilenceUntil builds its frames.
 * Nothing is kept between calls: the running sample count belongs to the caller.
 */
#include "multimedia/engines/editenginesteps.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/readers/blankframes.h"
#include "multimedia/videoedit/settingsjson.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace multimedia {

int64_t containerDurationMs(const FileInput& input)
{
    const AVFormatContext* context = input.getRawContext();
    // FFmpeg counts this duration in microseconds, so 2,500,999 becomes 2500 ms.
    return context ? knownDuration(context->duration) / 1000 : 0;
}

float editSpeedFactor(const std::string& speedText)
{
    std::optional<double> speed = settingNumber(parseSettings(speedText), "speed");
    const auto factor = static_cast<float>(speed.value_or(1.0));
    // Tested after the narrowing, since a tiny double such as 1e-60 turns into 0 as a float;
    // editSourceDuration divides by this result.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

namespace {

// Lengths beyond any real media (about 31,000 years) are held there, so the
// caller's numbers never overflow and a job's sum over its sources cannot.
constexpr double kMaxEditLengthMs = 1e15;

int64_t heldLength(double ms)
{
    // The clamp must precede the cast: converting a double outside the int64_t range is undefined.
    return static_cast<int64_t>(std::clamp(ms, -kMaxEditLengthMs, kMaxEditLengthMs));
}

}  // namespace

std::optional<int64_t> editCutLength(const std::string& cutText, int traceLine)
{
    const nlohmann::json cuts = parseSettings(cutText);
    if (!cuts.is_array()) {
        return std::nullopt;
    }
    int64_t length = 0;
    for (const nlohmann::json& clip : cuts) {
        std::optional<int64_t> begin = settingInt64(clip, "begin");
        std::optional<int64_t> end = settingInt64(clip, "end");
        if (!begin || !end) {
            // One unusable range voids the whole list, including the ranges already summed.
            return std::nullopt;
        }
        logFormat(LogLevel::Debug, "editenginesteps", "%s - %d s:%lld e:%lld\n", "operator()", traceLine, static_cast<long long>(*begin),
                     static_cast<long long>(*end));
        // Subtracting as doubles keeps extreme begin and end values from overflowing int64_t.
        // Ranges 1000-4000 and 6000-8000 give 3000, then 5000.
        length = heldLength(static_cast<double>(length) + (static_cast<double>(*end) - static_cast<double>(*begin)));
    }
    return length;
}

int64_t editSourceDuration(const EditSourceConfig& source, const FileInput& input, int cutTraceLine,
                           int speedTraceLine)
{
    std::optional<int64_t> length = editCutLength(source.cut, cutTraceLine);
    const float speed = editSpeedFactor(source.speed);
    int64_t duration = length.value_or(0);
    logFormat(LogLevel::Debug, "editenginesteps", "%s - %d speed:%f duration:%lld\n", "operator()", speedTraceLine, speed,
                 static_cast<long long>(duration));
    if (!length || duration == 0) {
        MediaInfo info(source.filename);
        duration = info.isValid() ? info.getLength() : containerDurationMs(input);
    }
    // 5000 ms at speed 2 lasts 2500 ms; the cast drops fractions, so 1000 ms at speed 3 gives 333.
    return heldLength(static_cast<double>(static_cast<float>(duration) / speed));
}

bool openEditAudioEncoder(const AudioMediaInfo& wanted, const std::string& logPrefix, Encoder& encoder,
                          AudioInfo& encoderInfo)
{
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, wanted.channels);
    AudioInfo info;
    info.codecId = wanted.codecId;
    info.sampleFormat = AV_SAMPLE_FMT_FLTP;
    info.channelLayout = channelLayoutMask(layout);
    info.sampleRate = wanted.sampleRate;
    info.frameSize = 1024;
    av_channel_layout_uninit(&layout);

    // One tick per sample: a 1024-sample frame advances the timestamp by 1024.
    const AVRational timeBase{1, wanted.sampleRate};
    encoder = Encoder(
        info,
        [timeBase](AVCodecContext* context) {
            context->time_base = timeBase;
            return true;
        },
        {{"b", std::to_string(wanted.bitRate)}});
    AVCodecContext* context = encoder.getRawContext();
    if (!encoder.isOpened() || !context) {
        printError(logPrefix + "the audio encoder could not be opened.");
        return false;
    }
    encoderInfo = info;
    encoderInfo.sampleFormat = context->sample_fmt;
    // Codecs that take frames of any length report 0, but encodeSilenceUntil needs a real size to
    // step by.
    encoderInfo.frameSize = context->frame_size > 0 ? context->frame_size : 1024;
    return true;
}

void giveDefaultChannelLayout(AVFrame& frame)
{
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && frame.ch_layout.nb_channels > 0) {
        // The count is saved first because the uninit below resets it to 0.
        const int channels = frame.ch_layout.nb_channels;
        av_channel_layout_uninit(&frame.ch_layout);
        av_channel_layout_default(&frame.ch_layout, channels);
    }
}

void encodeSilenceUntil(Encoder& encoder, const AudioInfo& encoderInfo, int64_t untilMs, int64_t& samples,
                        const std::function<void(PacketList)>& write)
{
    const int64_t target = av_rescale(untilMs, encoderInfo.sampleRate, 1000);
    // Stops before overshooting: 100 ms at 48000 Hz is 4800 samples, so four frames of 1024 make
    // 4096 and a fifth would pass the target. The missing 704 are left to a later call.
    while (samples + encoderInfo.frameSize <= target) {
        FramePtr silence = makeSilentFrame(encoderInfo);
        if (!silence) {
            return;
        }
        // Counted before the frame is moved into the encoder, after which the pointer no longer
        // holds it.
        samples += silence->nb_samples;
        write(encoder.encode(std::move(silence)));
    }
}

}  // namespace multimedia
