/*
 * Builds silent audio frames and hands out stamped copies of a blank template. BlankFrames calls
 * its maker at the first copy and takes the step from the result, so step is meaningful only after
 * that.
 */
#include "multimedia/readers/blankframes.h"

#include "multimedia/base/frame.h"
#include "multimedia/filters/audiofilter.h"

extern "C" {
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <utility>

namespace multimedia {

namespace {

// The template's length in whole milliseconds, rounded down: 1024 samples at 44100 Hz give 23. A
// picture has no samples and takes the fixed step.
int64_t templateStep(const AVFrame* frame)
{
    if (frame->nb_samples > 0 && frame->sample_rate > 0) {
        int32_t ms = frame->nb_samples * 1000 / frame->sample_rate;
        return std::max<int64_t>(ms, 1);
    }
    return 30;
}

}  // namespace

FramePtr BlankFrames::copy(int64_t pts, const Maker& make)
{
    if (!template_ && !failed_) {
        template_ = make();
        if (template_) {
            step_ = templateStep(template_.get());
        } else {
            failed_ = true;
        }
    }
    if (!template_) {
        return nullptr;
    }
    // The stamps go on the copy. A copy that fails returns null without setting failed_, so a
    // later call may still succeed.
    FramePtr frame = copyFrame(template_.get());
    if (frame) {
        frame->pts = pts;
        frame->pkt_dts = pts;
    }
    return frame;
}

int64_t BlankFrames::step() const
{
    return step_;
}

bool BlankFrames::failed() const
{
    return failed_;
}

FramePtr makeSilentFrame(const AudioInfo& info)
{
    FramePtr frame = makeFrame();
    if (!frame) {
        return nullptr;
    }
    // av_frame_get_buffer sizes the audio planes from the format, layout and sample count, so
    // these must be set first.
    frame->format = info.sampleFormat;
    frame->ch_layout = channelLayoutFromMask(info.channelLayout);
    frame->nb_samples = info.frameSize;
    frame->sample_rate = info.sampleRate;
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    // Unsigned 8-bit silence is 0x80, not 0.
    av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, frame->ch_layout.nb_channels,
                           static_cast<AVSampleFormat>(frame->format));
    return frame;
}

FramePtr makeSilentTemplate(FramePtr sample, const AudioInfo& info)
{
    if (!sample) {
        return nullptr;
    }
    // The volume filter silences the sample before the format filter converts it to the reader's
    // format.
    AudioFilter filter(info, {AudioFilter::getVolumeFilterInfo("volume", 0.0f),
                              AudioFilter::getFormatFilterInfo("format", info)});
    printFrame(sample.get());
    FramePtr silent = filter.process(std::move(sample));
    printFrame(silent.get());
    return silent;
}

}  // namespace multimedia
