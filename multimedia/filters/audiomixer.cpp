/*
 * Mixes several audio tracks into one through an FFmpeg graph built in the constructor. _init
 * describes the graph as named filters, has makeFilterGraph2 join them by their link names, and
 * then looks up the inputs and the output by those names. Each mix call pushes at most one frame
 * per input and returns what the sink has ready, stamped with the mixer's format.
 */
#include "multimedia/filters/audiomixer.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
}

#include <string>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[audio_mixer]";

// Used both to make the sources and to find them again, so the names cannot drift apart; index 2
// gives "abuffer2".
std::string sourceName(unsigned int index)
{
    return "abuffer" + std::to_string(index);
}

}  // namespace

AudioMixer::AudioMixer() = default;

AudioMixer::AudioMixer(AudioInfo info, unsigned int count) : info_(info), count_(count)
{
    _init();
}

AudioMixer::~AudioMixer() = default;

// The source keeps copies of the filter pointers, but its graph_ is null now, and that is what
// makes its mix return before using them. The mutex cannot be moved, so each object has its own.
AudioMixer::AudioMixer(AudioMixer&& other) noexcept
    : info_(other.info_),
      graph_(std::move(other.graph_)),
      count_(other.count_),
      inputs_(other.inputs_),
      output_(other.output_)
{
}

AudioMixer& AudioMixer::operator=(AudioMixer&& other) noexcept
{
    if (this != &other) {
        info_ = other.info_;
        graph_ = std::move(other.graph_);
        count_ = other.count_;
        inputs_ = other.inputs_;
        output_ = other.output_;
    }
    return *this;
}

void AudioMixer::_init()
{
    std::lock_guard<std::mutex> guard(lock_);
    output_ = nullptr;
    graph_.reset();
    inputs_.assign(count_, nullptr);

    const std::string rate = std::to_string(info_.sampleRate);
    const std::string format = sampleFormatText(info_.sampleFormat);
    const std::string layout = channelLayoutText(info_.channelLayout);
    // sampleFormatText gives an empty text for AV_SAMPLE_FMT_NONE. graph_ stays null then, and mix
    // returns an empty list.
    if (format.empty()) {
        printError(std::string(kLogPrefix) + "no sample format: mixer not built.");
        return;
    }

    std::list<FilterInfo> filters;
    // makeFilterGraph2 hands out the input pads of "amix" in list order, so source i lands on pad
    // i. The "first" duration below depends on it.
    for (unsigned int i = 0; i < count_; ++i) {
        filters.push_back(makeFilterInfo(sourceName(i), "abuffer",
                                         {{"sample_rate", rate}, {"sample_fmt", format}, {"channel_layout", layout}},
                                         "amix"));
    }
    // The inputs option has to equal the number of sources linked here, since an input pad without
    // a link makes configuration fail.
    filters.push_back(makeFilterInfo("amix", "amix",
                                     {{"inputs", std::to_string(count_)},
                                      {"duration", "first"},
                                      {"dropout_transition", "0"},
                                      {"normalize", "0"}},
                                     "aformat"));
    filters.push_back(makeFilterInfo("aformat", "aformat",
                                     {{"sample_rates", rate}, {"sample_fmts", format}, {"channel_layouts", layout}},
                                     "abuffersink"));
    // The last entry carries no link name, because makeFilterGraph2 does not link the last filter
    // onward.
    filters.push_back(makeFilterInfo("abuffersink", "abuffersink", {}));

    graph_ = makeFilterGraph2(std::move(filters));
    if (!graph_) {
        return;
    }
    for (unsigned int i = 0; i < count_; ++i) {
        inputs_[i] = avfilter_graph_get_filter(graph_.get(), sourceName(i).c_str());
    }
    output_ = avfilter_graph_get_filter(graph_.get(), "abuffersink");
    // Frames of exactly the frame size: amix hands out whatever it has.
    if (output_ && info_.frameSize > 0) {
        av_buffersink_set_frame_size(output_, static_cast<unsigned>(info_.frameSize));
    }
}

std::list<FramePtr> AudioMixer::mix(std::list<FramePtr> frames)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!graph_ || !output_) {
        return {};
    }
    // The source filters take over the references of the frames pushed, which leaves those frames
    // empty. A null entry ends the stream of its input, and a list shorter than the input count
    // leaves the remaining inputs without a frame.
    auto frame = frames.begin();
    for (unsigned int i = 0; i < count_ && i < inputs_.size() && frame != frames.end(); ++i, ++frame) {
        // A refused frame only leaves its input short, and amix waits for it.
        [[maybe_unused]] int rc = inputs_[i] ? av_buffersrc_add_frame(inputs_[i], frame->get()) : 0;
    }
    std::list<FramePtr> mixed = drainSink(output_);
    for (FramePtr& out : mixed) {
        out->format = info_.sampleFormat;
        out->sample_rate = info_.sampleRate;
        // The old layout is released before being overwritten, because one with a custom channel
        // order owns memory.
        av_channel_layout_uninit(&out->ch_layout);
        out->ch_layout = channelLayoutFromMask(info_.channelLayout);
    }
    return mixed;
}

unsigned int AudioMixer::getMixCnt()
{
    return count_;
}

void AudioMixer::close()
{
    // A count of 0 stops the feeding loop in mix; the graph itself lives on until the mixer is
    // destroyed or assigned to.
    count_ = 0;
}

bool AudioMixer::isValid() const
{
    return true;
}

}  // namespace multimedia
