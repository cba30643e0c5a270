/*
 * Converts decoded audio frames to a target sample format, layout and rate with libswresample. The
 * transcode methods all go through prepare, which completes a missing layout and sets up the
 * resampler from the first frame; samples left inside it carry over to the next call. transcode
 * takes fixed-size frames out, while transcode2 and transcode3 convert frame by frame, the latter
 * evening out lengths with heldFrame_. takeAll belongs at the end of the stream, and after close
 * the next frame sets up a new resampler.
 */
#include "multimedia/filters/audiotranscoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdio>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[audio_transcoder]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

}  // namespace

AudioTranscoder::AudioTranscoder()
{
    // AV_SAMPLE_FMT_NONE is what isValid() tests, so an object made this way reports false.
    target_.codecId = AV_CODEC_ID_NONE;
    target_.sampleFormat = AV_SAMPLE_FMT_NONE;
    target_.channelLayout = AV_CH_LAYOUT_STEREO;
    target_.sampleRate = 0;
    target_.frameSize = 0;
    channelCount_ = 2;
}

AudioTranscoder::AudioTranscoder(AudioInfo target) : target_(target)
{
    // The count is worked out once from the mask, because transcode3 needs it to copy samples; a
    // stereo mask gives 2.
    AVChannelLayout layout = channelLayoutFromMask(target_.channelLayout);
    channelCount_ = layout.nb_channels;
    av_channel_layout_uninit(&layout);
}

AudioTranscoder::~AudioTranscoder() = default;

// heldSamples_ must describe heldFrame_, so the two leave the source together and its count goes
// back to 0.
AudioTranscoder::AudioTranscoder(AudioTranscoder&& other) noexcept
    : target_(other.target_),
      resampler_(std::move(other.resampler_)),
      heldFrame_(std::move(other.heldFrame_)),
      heldSamples_(std::exchange(other.heldSamples_, 0)),
      channelCount_(other.channelCount_)
{
}

AudioTranscoder& AudioTranscoder::operator=(AudioTranscoder&& other) noexcept
{
    if (this != &other) {
        target_ = other.target_;
        resampler_ = std::move(other.resampler_);
        heldFrame_ = std::move(other.heldFrame_);
        heldSamples_ = std::exchange(other.heldSamples_, 0);
        channelCount_ = other.channelCount_;
    }
    return *this;
}

bool AudioTranscoder::isValid() const
{
    return target_.sampleFormat != AV_SAMPLE_FMT_NONE;
}

// Returns 0 or a negative FFmpeg code. resampler_ is set only after swr_init has succeeded, so
// after a failure it is still null and the next frame tries again.
int AudioTranscoder::open(AVFrame* frame)
{
    logFormat(LogLevel::Debug, "audiotranscoder", "transcoder::open:   cl -- %d:%d, fmt -- %d:%d, sr -- %d:%d\n",
                 static_cast<int32_t>(target_.channelLayout),
                 static_cast<int32_t>(channelLayoutMask(frame->ch_layout)), target_.sampleFormat,
                 frame->format, target_.sampleRate, frame->sample_rate);

    AVChannelLayout outLayout = channelLayoutFromMask(target_.channelLayout);
    SwrContext* context = nullptr;
    int ret = swr_alloc_set_opts2(&context, &outLayout, target_.sampleFormat, target_.sampleRate,
                                  &frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                                  frame->sample_rate, 0, nullptr);
    // swr_alloc_set_opts2 has made its own copy, so the local layout can go before the result is
    // checked.
    av_channel_layout_uninit(&outLayout);
    if (ret < 0 || !context) {
        reportError("create context failed.");
        return ret < 0 ? ret : AVERROR(ENOMEM);
    }
    ret = swr_init(context);
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        // resampler_ does not own the context yet, so this path has to free it by hand.
        swr_free(&context);
        return ret;
    }
    resampler_ = ResamplerPtr(context, [](SwrContext* s) {
        swr_close(s);
        swr_free(&s);
    });
    return 0;
}

bool AudioTranscoder::prepare(AVFrame* frame)
{
    // Decoders of formats without a layout field (WAV, raw PCM) leave every
    // frame unspecified; each must be completed the same way, or the
    // resampler refuses all frames after the one it was set up from.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels > 0) {
        // The count is saved first because the uninit clears the whole layout. The frame itself is
        // changed: two channels of unknown order become stereo, one becomes mono.
        const int channels = frame->ch_layout.nb_channels;
        av_channel_layout_uninit(&frame->ch_layout);
        av_channel_layout_default(&frame->ch_layout, channels);
    }
    if (!resampler_ && open(frame) < 0) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return false;
    }
    return true;
}

// Format, layout and sample count come before av_frame_get_buffer, which sizes the buffers from
// them and refuses a count of 0, so that case returns null. An align of 0 lets FFmpeg choose the
// alignment; 1 asks for none.
FramePtr AudioTranscoder::makeTargetFrame(int samples, int align)
{
    FramePtr frame = makeFrame();
    if (!frame) {
        return nullptr;
    }
    frame->format = target_.sampleFormat;
    frame->ch_layout = channelLayoutFromMask(target_.channelLayout);
    frame->sample_rate = target_.sampleRate;
    frame->nb_samples = samples;
    const int ret = av_frame_get_buffer(frame.get(), align);
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        return nullptr;
    }
    return frame;
}

FrameList AudioTranscoder::transcode(FramePtr frame)
{
    FrameList result;
    if (!frame) {
        reportError("invalid frame.");
        return result;
    }
    if (target_.frameSize <= 0) {
        reportError("invalid frame size.");
        return result;
    }
    if (!prepare(frame.get())) {
        return result;
    }
    // Without an output frame the converted input is buffered inside the resampler, and the loop
    // below takes it out in pieces.
    int ret = swr_convert_frame(resampler_.get(), nullptr, frame.get());
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        return result;
    }

    // Pulling with a null input would flush the resampler's filter in the
    // middle of the stream; an empty input only drains what is ready.
    const uint8_t* noInput[AV_NUM_DATA_POINTERS] = {};
    const int64_t size = target_.frameSize;
    int64_t limit = -1;
    while (true) {
        // Asking in the target rate gives the delay in output samples. It also counts samples the
        // resampling filter cannot release yet.
        const int64_t waiting = swr_get_delay(resampler_.get(), target_.sampleRate);
        if (limit < 0) {
            // Set on the first pass to the number of whole frames waiting, which bounds the loop.
            limit = waiting / size;
        }
        // The margin of half a frame keeps samples still stuck in the filter from producing short
        // frames. With size 1024 and 3000 waiting, limit is 2: 3000 and then 1976 are at least
        // 1536, so two frames come out and 952 samples wait for the next call. With 1100 waiting
        // nothing comes out yet.
        if (waiting < size + size / 2 || static_cast<int64_t>(result.size()) >= limit) {
            break;
        }
        FramePtr out = makeTargetFrame(static_cast<int>(size), 0);
        if (!out) {
            break;
        }
        ret = swr_convert(resampler_.get(), out->extended_data, out->nb_samples, noInput, 0);
        if (ret < 0) {
            reportError(getFFmpegError(ret));
            break;
        }
        if (ret == 0) {
            break;
        }
        // The resampler may give fewer samples than asked for, so the frame is marked with the
        // real number.
        out->nb_samples = ret;
        result.push_back(std::move(out));
    }
    return result;
}

// Rounds up so that the output always has room: 1024 samples from 44100 to 48000 Hz are 1114.56,
// giving 1115. An input rate of 0 yields a large negative value, which convertWhole rejects.
int64_t AudioTranscoder::capacityFor(const AVFrame* frame) const
{
    return av_rescale_rnd(frame->nb_samples, target_.sampleRate, frame->sample_rate, AV_ROUND_UP);
}

// Needs a resampler, so prepare comes first. The result can be shorter than the capacity, since
// the filter keeps some samples back; swr_convert_frame writes the real count into nb_samples.
FramePtr AudioTranscoder::convertWhole(AVFrame* frame, bool keepPts)
{
    const int64_t capacity = capacityFor(frame);
    if (capacity < 0 || capacity > INT32_MAX) {
        logFormat(LogLevel::Error, "audiotranscoder", "Error while converting\n");
        return nullptr;
    }
    FramePtr out = makeTargetFrame(static_cast<int>(capacity), 1);
    if (!out) {
        return nullptr;
    }
    if (keepPts) {
        // The pts is copied unscaled and so stays in the time base of the input.
        out->pts = frame->pts;
    }
    // The frame form checks the input against the set-up: a frame of another
    // layout, format or rate would otherwise be read out of bounds.
    if (swr_convert_frame(resampler_.get(), out.get(), frame) < 0) {
        logFormat(LogLevel::Error, "audiotranscoder", "Error while converting\n");
        return nullptr;
    }
    return out;
}

FramePtr AudioTranscoder::transcode2(FramePtr frame)
{
    if (!frame) {
        reportError("invalid frame.");
        return nullptr;
    }
    if (!prepare(frame.get())) {
        return nullptr;
    }
    return convertWhole(frame.get(), true);
}

// Evens out what convertWhole returns. Say the capacity is 1115 and the first call converts 1099:
// they are held and null is returned. If the second call converts 1115, 16 of them complete the
// held frame to 1115 and the other 1099 are held for the third.
FramePtr AudioTranscoder::transcode3(FramePtr frame)
{
    if (!frame) {
        reportError("invalid frame.");
        return nullptr;
    }
    if (!prepare(frame.get())) {
        return nullptr;
    }
    const int capacity = static_cast<int>(capacityFor(frame.get()));
    FramePtr out = convertWhole(frame.get(), false);
    if (!out) {
        return nullptr;
    }
    const int converted = out->nb_samples;
    // With nothing held and a full frame there is nothing to join, so the copy is saved.
    if (heldSamples_ == 0 && converted == capacity) {
        return out;
    }

    // Makes a new frame from the first heldCount samples of held followed by count samples of
    // next, starting at offset. held may be null when heldCount is 0, as it is not read then.
    const auto join = [this](const AVFrame* held, int heldCount, const AVFrame* next, int offset,
                             int count) -> FramePtr {
        FramePtr joined = makeTargetFrame(heldCount + count, 1);
        if (!joined) {
            return nullptr;
        }
        const auto format = static_cast<AVSampleFormat>(target_.sampleFormat);
        if (heldCount > 0) {
            av_samples_copy(joined->extended_data, held->extended_data, 0, 0, heldCount,
                            channelCount_, format);
        }
        // heldCount is the write position and offset the read position, both in samples per
        // channel.
        av_samples_copy(joined->extended_data, next->extended_data, heldCount, offset, count,
                        channelCount_, format);
        return joined;
    };

    if (heldSamples_ + converted < capacity) {
        heldFrame_ = join(heldFrame_.get(), heldSamples_, out.get(), 0, converted);
        // If the join failed there is no held frame, and the count must say 0 to match.
        heldSamples_ = heldFrame_ ? heldFrame_->nb_samples : 0;
        return nullptr;
    }
    // When the held samples alone exceed the capacity, none are taken: with 1099 held and a
    // capacity of 500 the result has all 1099, and the new samples are held instead.
    const int taken = std::max(0, capacity - heldSamples_);
    FramePtr result = join(heldFrame_.get(), heldSamples_, out.get(), 0, taken);
    const int rest = converted - taken;
    // Must follow the join above, which still reads the old heldFrame_.
    heldFrame_ = rest > 0 ? join(nullptr, 0, out.get(), taken, rest) : nullptr;
    heldSamples_ = heldFrame_ ? rest : 0;
    return result;
}

FramePtr AudioTranscoder::takeAll()
{
    if (!resampler_) {
        return nullptr;
    }
    const int64_t waiting = swr_get_delay(resampler_.get(), target_.sampleRate);
    // An empty resampler gives null, and the upper bound protects the conversion to int below.
    if (waiting <= 0 || waiting > INT32_MAX) {
        return nullptr;
    }
    FramePtr out = makeTargetFrame(static_cast<int>(waiting), 0);
    if (!out) {
        return nullptr;
    }
    // The null input flushes the filter, so the samples transcode leaves in it come out as well.
    const int ret = swr_convert_frame(resampler_.get(), out.get(), nullptr);
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        return nullptr;
    }
    return out;
}

void AudioTranscoder::close()
{
    // isValid() looks only at the target, so its answer does not change here.
    resampler_.reset();
}

}  // namespace multimedia
