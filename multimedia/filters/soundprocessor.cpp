/*
 * Changes the speed or pitch of audio given as frames or as raw bytes. The mode chosen at
 * construction decides the engine: an FFmpeg filter chain, or the sonic stretcher for kSonicTempo.
 * Calls pass through the public class, which takes the lock and hands them to Content; once finish
 * has dropped the Content they return nothing. Flushing gives out what the engine still holds and
 * leaves it ready for more input.
 */
#include "multimedia/filters/soundprocessor.h"

#include "multimedia/base/audiolimits.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/filters/audiofilter.h"
#include "multimedia/filters/libsoniceffect.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[SoundProcessor]";

// Cutoffs in Hz for denoising: the high-pass at 500 and the low-pass at 3000 keep the band between
// them.
const unsigned kBandLow = 500;
const unsigned kBandHigh = 3000;

float clampFactor(float factor)
{
    // NaN needs its own test because std::max would return it unchanged. The floor of 0.25 is what
    // two tempo stages of 0.5 can reach; there is no upper limit.
    return std::isnan(factor) ? 0.25f : std::max(factor, 0.25f);
}

// atempo takes 0.5 to 100 per stage: factors outside 0.5..2 are split in two
// stages whose product is the factor.
std::list<float> tempoStages(float factor)
{
    // A factor of 3 becomes 2 and 1.5.
    if (factor > 2.0f) {
        return {2.0f, factor / 2.0f};
    }
    if (factor < 0.5f) {
        // 0.25 becomes 0.5 and 0.5. clampFactor lets nothing lower through, so the second stage
        // stays within atempo's range.
        return {0.5f, factor * 2.0f};
    }
    return {factor};
}

}  // namespace

// Settings and engine behind one SoundProcessor. open() fills either filter or stretcher according
// to the mode; a default-constructed Content is never opened by its constructor and has neither
// set up.
class SoundProcessor::Content {
public:
    Content() = default;
    Content(SoundProcessorType type, AudioInfo info, float factor, bool denoise)
        : mode(type), format(info), denoise(denoise), factor(clampFactor(factor))
    {
        AVChannelLayout layout = channelLayoutFromMask(info.channelLayout);
        channels = layout.nb_channels;
        av_channel_layout_uninit(&layout);
    }

    void open();
    void close() { stretcher.reset(); }
    FramePtr processFrame(FramePtr frame);
    std::vector<uint8_t> processBytes(std::vector<uint8_t> bytes);
    FrameList flush();

    SoundProcessorType mode = kPlain;
    AudioFilter filter;
    std::mutex lock;  // held by processFrame and processBytes callers
    AudioInfo format;
    bool denoise = false;
    float factor = 0.0f;
    int channels = 0;
    std::unique_ptr<LibSonicEffect> stretcher;

private:
    FramePtr stretch(FramePtr frame);
    std::vector<uint8_t> frame2buf(FramePtr frame);
    FramePtr buf2frame(std::vector<uint8_t> bytes);
    // Bytes of one sample across all channels: 4 for 16-bit stereo, 0 for a format FFmpeg does not
    // know.
    int bytesPerFrame() const { return channels * av_get_bytes_per_sample(format.sampleFormat); }
};

void SoundProcessor::Content::open()
{
    // The tempo filter aborts the whole process, or never returns, on a rate
    // it cannot analyse.
    if (mode != kPlain && mode != kSonicTempo &&
        (format.sampleRate < kMinTempoSampleRate || !isReadableAudio(format.sampleRate, channels))) {
        printError(std::string(kLogPrefix) + "no speed change for audio of " + std::to_string(format.sampleRate) +
                   " Hz.");
        return;
    }
    std::list<FilterInfo> chain;
    switch (mode) {
    case kPlain:
        break;
    case kHalfTempo:
        chain.push_back(AudioFilter::getTempoFilterInfo("tempo", AVRational{1, 2}));
        break;
    case kDoubleTempo:
        chain.push_back(AudioFilter::getTempoFilterInfo("tempo", AVRational{2, 1}));
        break;
    case kTempo:
        // At normal speed no tempo stage is needed, and without denoising the chain stays empty.
        if (factor == 1.0f) {
            break;
        }
        for (float stage : tempoStages(factor)) {
            chain.push_back(AudioFilter::getTempoFilterInfo("tempo", stage));
        }
        break;
    case kPitchUp: {
        // Declaring a higher rate raises the pitch but shortens the sound, and the tempo of 5/8
        // undoes the shortening. At 48000 Hz the rate becomes 76800, so one second shrinks to
        // 0.625 s and is stretched back to one.
        auto rate = static_cast<unsigned>(static_cast<double>(static_cast<unsigned>(format.sampleRate)) * 1.6);
        chain.push_back(AudioFilter::getSetRateFilterInfo("set_rate", rate));
        chain.push_back(AudioFilter::getTempoFilterInfo("tempo", AVRational{5, 8}));
        break;
    }
    case kSonicTempo:
        // Sonic reads whole frames of interleaved 16-bit values.
        if (format.sampleFormat != AV_SAMPLE_FMT_S16) {
            printError(std::string(kLogPrefix) + "time-stretch needs packed 16-bit samples, not " +
                       sampleFormatText(format.sampleFormat) + ".");
            return;
        }
        stretcher = std::make_unique<LibSonicEffect>();
        stretcher->initSnoic(factor, format);
        // Leaves before the filter part, so denoise has no effect in this mode.
        return;
    default:
        return;
    }
    if (denoise) {
        chain.push_back(AudioFilter::getLowPassFilterInfo("lowpass", kBandHigh));
        chain.push_back(AudioFilter::getHighPassFilterInfo("highpass", kBandLow));
    }
    // The filters may change the sample format or, for kPitchUp, the rate, so a chain that has any
    // filters ends by asking for the declared format again.
    if (!chain.empty()) {
        chain.push_back(AudioFilter::getFormatFilterInfo("format", format));
    }
    filter = AudioFilter(format, std::move(chain));
}

FramePtr SoundProcessor::Content::processFrame(FramePtr frame)
{
    // Relies on the enum's order: the modes served by the filter must stay together from kPlain to
    // kPitchUp, with kSonicTempo outside that range.
    if (mode >= kPlain && mode <= kPitchUp) {
        return filter.process(std::move(frame));
    }
    if (mode == kSonicTempo) {
        return stretch(std::move(frame));
    }
    return nullptr;
}

FramePtr SoundProcessor::Content::stretch(FramePtr frame)
{
    if (!stretcher || !frame) {
        return nullptr;
    }
    // The copy below reads one plane and sizes it by the declared format, so a frame with another
    // layout would be misread.
    if (frame->format != format.sampleFormat || frame->ch_layout.nb_channels != channels ||
        av_sample_fmt_is_planar(static_cast<AVSampleFormat>(frame->format))) {
        printError(std::string(kLogPrefix) + "refused a frame of " +
                   sampleFormatText(static_cast<AVSampleFormat>(frame->format)) + " with " +
                   std::to_string(frame->ch_layout.nb_channels) + " channels.");
        return nullptr;
    }
    std::vector<uint8_t> bytes = frame2buf(std::move(frame));
    if (bytes.empty()) {
        return nullptr;
    }
    std::vector<uint8_t> stretched = stretcher->process(std::move(bytes));
    // Not an error: the stretcher is still gathering, and later frames bring the sound out.
    if (stretched.empty()) {
        return nullptr;
    }
    return buf2frame(std::move(stretched));
}

FrameList SoundProcessor::Content::flush()
{
    FrameList held;
    if (mode == kSonicTempo) {
        // The stretcher is missing when open() refused the sample format.
        std::vector<uint8_t> bytes = stretcher ? stretcher->flush() : std::vector<uint8_t>{};
        if (!bytes.empty()) {
            if (FramePtr frame = buf2frame(std::move(bytes))) {
                held.push_back(std::move(frame));
            }
        }
        return held;
    }
    if (!filter.isValid()) {
        return held;
    }
    // A drained graph takes no more input: the same chain is built again.
    held = filter.drain();
    filter.close();
    open();
    return held;
}

std::vector<uint8_t> SoundProcessor::Content::frame2buf(FramePtr frame)
{
    // Counted from the samples and not from linesize, which may include padding. 1024 samples of
    // 16-bit stereo make 4096 bytes. The frame must be packed, as only the first plane is read.
    size_t size = static_cast<size_t>(frame->nb_samples) * static_cast<size_t>(bytesPerFrame());
    return std::vector<uint8_t>(frame->data[0], frame->data[0] + size);
}

FramePtr SoundProcessor::Content::buf2frame(std::vector<uint8_t> bytes)
{
    FramePtr frame = makeFrame();
    if (!frame) {
        return nullptr;
    }
    if (bytes.empty()) {
        printError(std::string(kLogPrefix) + "buf2frame size is 0");
        return nullptr;
    }
    frame->format = format.sampleFormat;
    frame->ch_layout = channelLayoutFromMask(format.channelLayout);
    frame->sample_rate = format.sampleRate;
    // Rounds down: 4098 bytes at 4 per frame give 1024. bytesPerFrame must be above 0 here, which
    // processBytes checks before calling. Input shorter than one sample frame gives 0, and the
    // allocation below then fails.
    frame->nb_samples = static_cast<int>(bytes.size() / static_cast<size_t>(bytesPerFrame()));
    // Sizes the buffer from the format, layout and sample count, so those have to be set first.
    int rc = av_frame_get_buffer(frame.get(), 0);
    if (rc < 0) {
        printError(kLogPrefix + getFFmpegError(rc));
        return nullptr;
    }
    // Whole sample frames only: a partial one would overrun the buffer.
    std::memcpy(frame->data[0], bytes.data(), static_cast<size_t>(frame->nb_samples) * bytesPerFrame());
    return frame;
}

std::vector<uint8_t> SoundProcessor::Content::processBytes(std::vector<uint8_t> bytes)
{
    // Raw bytes are handled only by the filter modes; kSonicTempo takes frames.
    if (mode < kPlain || mode > kPitchUp) {
        return {};
    }
    // Bytes are one interleaved plane; a planar frame would be over-read.
    if (av_sample_fmt_is_planar(format.sampleFormat) || bytesPerFrame() <= 0) {
        printError(std::string(kLogPrefix) + "bytes need a packed sample format, not " +
                   sampleFormatText(format.sampleFormat) + ".");
        return {};
    }
    FramePtr frame = buf2frame(std::move(bytes));
    if (!frame) {
        return {};
    }
    FramePtr out = filter.process(std::move(frame));
    // The filter may take the input and have nothing ready yet, so an empty result does not always
    // mean failure.
    if (!out) {
        return {};
    }
    // Measured from the output frame, because a tempo change alters the number of samples.
    size_t size = static_cast<size_t>(out->nb_samples) * static_cast<size_t>(out->ch_layout.nb_channels) *
                  static_cast<size_t>(av_get_bytes_per_sample(static_cast<AVSampleFormat>(out->format)));
    return std::vector<uint8_t>(out->data[0], out->data[0] + size);
}

SoundProcessor::SoundProcessor() : content_(std::make_unique<Content>()) {}

SoundProcessor::SoundProcessor(SoundProcessorType type, AudioInfo info, float factor, bool denoise)
    : content_(std::make_unique<Content>(type, info, factor, denoise))
{
    // Problems found here are only logged; the constructor does not report them to its caller.
    content_->open();
}

SoundProcessor::~SoundProcessor()
{
    if (!isFinished()) {
        finish();
    }
}

// The pointer moves because the mutex in Content can not. The other object gets a fresh Content,
// so it counts as unfinished and behaves like a default-constructed one.
SoundProcessor::SoundProcessor(SoundProcessor&& other) noexcept
    : content_(std::exchange(other.content_, std::make_unique<Content>()))
{
}

SoundProcessor& SoundProcessor::operator=(SoundProcessor&& other) noexcept
{
    if (this != &other) {
        content_ = std::exchange(other.content_, std::make_unique<Content>());
    }
    return *this;
}

// Takes no lock and destroys the mutex along with the Content, so no other thread may be inside
// process or flush. Calling it again does nothing.
void SoundProcessor::finish()
{
    if (content_) {
        content_->close();
    }
    content_.reset();
}

bool SoundProcessor::isFinished() const
{
    return content_ == nullptr;
}

FramePtr SoundProcessor::process(FramePtr frame)
{
    if (!content_) {
        return nullptr;
    }
    // Both engines carry samples over from one call to the next, so calls must run one at a time.
    std::lock_guard<std::mutex> guard(content_->lock);
    return content_->processFrame(std::move(frame));
}

FrameList SoundProcessor::flush()
{
    if (!content_) {
        return {};
    }
    // Shares the lock with process, since flushing closes and rebuilds the filter that process
    // uses.
    std::lock_guard<std::mutex> guard(content_->lock);
    return content_->flush();
}

std::vector<uint8_t> SoundProcessor::process(std::vector<uint8_t> bytes)
{
    if (!content_) {
        return {};
    }
    std::lock_guard<std::mutex> guard(content_->lock);
    return content_->processBytes(std::move(bytes));
}

}  // namespace multimedia
