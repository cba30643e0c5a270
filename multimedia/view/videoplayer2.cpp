#include "multimedia/view/videoplayer2.h"

#include "multimedia/base/log.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace multimedia {

namespace {

constexpr uint32_t kMaxPixels = 777600;
constexpr int kFullCacheSleepMs = 30;
constexpr int kPausedSleepMs = 30;
constexpr int kEndSleepMs = 5;
constexpr int kSeekWaitMs = 10;
constexpr int64_t kOnTimeMs = 50;
constexpr int64_t kTooFarMs = 5000;
// A frame waits in slices, so that a pause, a seek or a stop is seen soon.
constexpr int64_t kWaitSliceMs = 20;

}  // namespace

VideoPlayer2::VideoPlayer2() = default;

VideoPlayer2::~VideoPlayer2() { stop(); }

QSize VideoPlayer2::scaledSize(int width, int height)
{
    uint32_t pixels = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
    if (pixels < kMaxPixels + 1) return QSize(width, height);
    float scale = std::sqrt(static_cast<float>(kMaxPixels) / static_cast<float>(pixels));
    return QSize(2 * static_cast<int>(width * scale * 0.5f), 2 * static_cast<int>(height * scale * 0.5f));
}

void VideoPlayer2::clearStreams()
{
    videoCache_.clear();
    audioCache_.clear();
    videoTakeCursor_ = audioTakeCursor_ = true;
}

void VideoPlayer2::streamsOpened()
{
    clearStreams();
    seekFlag_ = 0;
    if (video_.enabled) videoCache_.setTimeBase(video_.decoder.getTimeBase());
    if (audio_.enabled) audioCache_.setTimeBase(audio_.decoder.getTimeBase());
}

void VideoPlayer2::startLoops()
{
    post(readWorker_, [this] { readPass(); });
    if (video_.enabled) post(video_.decodeWorker, [this] { videoPass(); });
    if (audio_.enabled) post(audio_.decodeWorker, [this] { audioPass(); });
}

void VideoPlayer2::closeStreams() { videoFilter_.close(); }

// Runs on the control worker, the only place that leaves state 3, so the
// flag is raised before the state announces the seek.
void VideoPlayer2::requestSeek(qint64 ms)
{
    pendingSeek_ = ms;
    if (state() == kPaused) {
        seekFlag_ = 1;
        moveState(kPaused, kSeeking);
    }
    audio_.output.reset();
}

void VideoPlayer2::readPass()
{
    int current = state();
    if (current == kStopped || current == kStopping) {
        emit updateCurrentTimeSig(getDuration());
        return;
    }
    if (current == kOpening) return;
    if (current == kPaused) {
        setClockOrigin(playedMs_);
        if (videoCache_.size() < unsigned(videoCacheLimit_ + 50) && audioCache_.size() < unsigned(audioCacheLimit_ + 100)) {
            if (readAndDecode()) {
                sleepMs(kEndSleepMs);
                post(readWorker_, [this] { readPass(); });
                readState_ = 2;
                return;
            }
        }
        sleepMs(kPausedSleepMs);
        post(readWorker_, [this] { readPass(); });
        return;
    }
    if (current == kSeeking) {
        int64_t target = pendingSeek_;
        if (target >= 0) {
            playedMs_ = static_cast<int64_t>(target / speed());
            emit updateCurrentTimeSig(static_cast<int>(target));
            performSeek(target);
        }
        seekFlag_ = 2;
    } else {
        playedMs_ = elapsedMs();
        emit updateCurrentTimeSig(static_cast<int>(playedMs_ * speed()));
        int64_t target = pendingSeek_;
        if (target >= 0) performSeek(target);
    }
    if (readAndDecode()) {
        sleepMs(kEndSleepMs);
        post(readWorker_, [this] { readPass(); });
        readState_ = 2;
        return;
    }
    if (videoCache_.size() > unsigned(videoCacheLimit_) || audioCache_.size() > unsigned(audioCacheLimit_)) {
        sleepMs(kFullCacheSleepMs);
    }
    post(readWorker_, [this] { readPass(); });
}

bool VideoPlayer2::readAndDecode()
{
    PacketPtr packet = input_.read();
    if (!packet) {
        if (!input_.isAtEnd()) return false;
        drainDecoders();
        return true;
    }
    if (packet->stream_index == video_.streamIndex && video_.enabled) {
        cacheVideoFrames(video_.decoder.decode(std::move(packet)));
    } else if (packet->stream_index == audio_.streamIndex && audio_.enabled) {
        for (FramePtr& frame : audio_.decoder.decode(std::move(packet))) audioCache_.push(std::move(frame), true);
    }
    return false;
}

void VideoPlayer2::cacheVideoFrames(FrameList frames)
{
    for (FramePtr& frame : frames) {
        if (!videoFilter_.isValid() && !buildFilter()) continue;
        if (frame->pkt_dts != AV_NOPTS_VALUE) frame->pts = std::max(frame->pts, frame->pkt_dts);
        for (FramePtr& picture : videoFilter_.process2(std::move(frame))) videoCache_.push(std::move(picture), true);
    }
}

void VideoPlayer2::drainDecoders()
{
    if (video_.enabled && !video_.drained.exchange(true)) cacheVideoFrames(video_.decoder.reset());
    if (audio_.enabled && !audio_.drained.exchange(true)) {
        for (FramePtr& frame : audio_.decoder.reset()) audioCache_.push(std::move(frame), true);
    }
}

bool VideoPlayer2::buildFilter()
{
    AVCodecContext* context = video_.decoder.getRawContext();
    VideoInfo source = getCodecVideoInfo(context);
    source.timeBase = video_.decoder.getTimeBase();
    QSize size = scaledSize(context->width, context->height);
    std::list<FilterInfo> filters{
        VideoFilter::getScaleInfo("Scale", static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()), ""),
        VideoFilter::getFormatInfo("Format", AV_PIX_FMT_BGRA, ""),
    };
    videoFilter_ = VideoFilter(source, filters);
    return videoFilter_.isValid();
}

void VideoPlayer2::performSeek(int64_t target)
{
    Channel& channel = video_.enabled ? static_cast<Channel&>(video_) : static_cast<Channel&>(audio_);
    int64_t timestamp = av_rescale_q(target, AVRational{1, 1000}, channel.timeBase);
    seekBase_ = target;
    bool outside = (video_.enabled && videoCache_.isIn(target) != 0) || (audio_.enabled && audioCache_.isIn(target) != 0);
    if (outside) {
        input_.seek(static_cast<unsigned long>(channel.streamIndex), timestamp, 1);
        readState_ = 1;
        multimedia::logFormat(multimedia::LogLevel::Debug, "view", "[=== mode ===]seek file:%d\n", static_cast<int>(target));
        clearStreams();
        if (video_.decoder.isOpened()) video_.decoder.reset();
        if (audio_.decoder.isOpened()) audio_.decoder.reset();
        video_.drained = audio_.drained = false;
    } else {
        videoCache_.setPos(target);
        audioCache_.setPos(target);
        multimedia::logFormat(multimedia::LogLevel::Debug, "view", "[=== mode ===]seek cache:%d\n", static_cast<int>(target));
    }
    pendingSeek_ = -1;
    rebaseClock(target);
    ++seeks_;
}

FramePtr VideoPlayer2::takeFrame(FrameListCache& cache, std::atomic<bool>& takeCursor)
{
    if (takeCursor) {
        FramePtr frame = cache.current();
        if (frame) takeCursor = false;
        return frame;
    }
    return cache.next();
}

void VideoPlayer2::trim(FrameListCache& cache, int limit)
{
    if (!(state() == kPlaying || seekFlag_ == 2) || limit < 3) return;
    int before = 0;
    int after = 0;
    cache.getSize(before, after);
    if (before <= limit / 2) return;
    for (int i = 0; i < limit / 3; ++i) cache.pop(false);
}

void VideoPlayer2::videoPass()
{
    int current = state();
    if (current == kPaused) {
        sleepMs(kPausedSleepMs);
        post(video_.decodeWorker, [this] { videoPass(); });
        return;
    }
    if (current != kPlaying && current != kSeeking) return;
    if (seekFlag_ == 1) {
        sleepMs(kSeekWaitMs);
        post(video_.decodeWorker, [this] { videoPass(); });
        return;
    }
    trim(videoCache_, videoCacheLimit_);
    bool first = videoTakeCursor_;
    FramePtr frame = takeFrame(videoCache_, videoTakeCursor_);
    if (!frame) {
        endPass(video_, audio_, [this] { videoPass(); });
        return;
    }
    video_.ended = false;
    // The first picture after a start or a file seek is shown even when it
    // comes late, so that the new position always gets its picture.
    Sync decision = syncDecision(video_, frame->pts);
    if (first && state() == kPlaying) decision = Sync::kShow;
    if (decision == Sync::kShow && showPicture(frameImage(*frame)) == Shown::kEndingSeek) seekFlag_ = 0;
    post(video_.decodeWorker, [this] { videoPass(); });
}

void VideoPlayer2::audioPass()
{
    int current = state();
    if (current == kPaused) {
        sleepMs(kPausedSleepMs);
        post(audio_.decodeWorker, [this] { audioPass(); });
        return;
    }
    if (current != kPlaying && current != kSeeking) return;
    if (seekFlag_ == 1) {
        sleepMs(kSeekWaitMs);
        post(audio_.decodeWorker, [this] { audioPass(); });
        return;
    }
    trim(audioCache_, audioCacheLimit_);
    FramePtr frame = takeFrame(audioCache_, audioTakeCursor_);
    if (!frame) {
        endPass(audio_, video_, [this] { audioPass(); });
        return;
    }
    audio_.ended = false;
    if (syncDecision(audio_, frame->pts) == Sync::kShow) {
        if (!video_.enabled && moveState(kSeeking, kPaused)) seekFlag_ = 0;
        playAudioFrame(std::move(frame));
    }
    post(audio_.decodeWorker, [this] { audioPass(); });
}


// While seeking, a frame stamped 0 is judged like any other: shown at once,
// it would put the first picture of the file in place of the target's.
//
// While playing, a frame waits until the clock reaches it (the clock runs
// `speed` media milliseconds a real one, and stands still while paused); it
// is judged against the clock as it stands, not as the read loop last saw it.
// A late picture is dropped, so that the pictures keep the clock; late sound
// is played all the same, however late (a machine too busy to decode at
// the speed falls seconds behind), or every stall and every speed change
// would cut pieces out of it; only sound from before a seek's target is left
// out. A frame more than 5 s early (a jump in the stamps), or one that a
// seek or a stop overtook while it waited, is dropped.
VideoPlayer2::Sync VideoPlayer2::syncDecision(Channel& channel, int64_t pts)
{
    const bool seeking = state() == kSeeking;
    if ((pts & 0xffffffff) == 0 && !(pts == 0 && seeking)) {
        sleepMs(30);
        return Sync::kShow;
    }
    const int64_t ms = frameMs(channel, pts);
    if (seeking) return ms <= static_cast<int64_t>(playedMs_ * speed()) ? Sync::kDrop : Sync::kShow;
    const bool sound = &channel == &audio_;
    const int seeks = seeks_;
    while (true) {
        const int current = state();
        if (current == kPaused) {
            sleepMs(kPausedSleepMs);
            continue;
        }
        if (current != kPlaying || seeks_ != seeks) return Sync::kDrop;
        const int64_t early = ms - static_cast<int64_t>(static_cast<double>(elapsedMs()) * speed());
        if (early > kTooFarMs) return Sync::kDrop;
        if (early < 0) {
            const bool play = sound ? ms >= seekBase_ : -early < kOnTimeMs;
            if (!play && !sound) ++droppedPictures_;
            return play ? Sync::kShow : Sync::kDrop;
        }
        if (early < kOnTimeMs) return Sync::kShow;
        const auto wait = static_cast<int64_t>(static_cast<double>(early) / speed());
        sleepMs(static_cast<int>(std::clamp<int64_t>(wait, 1, kWaitSliceMs)));
    }
}

}  // namespace multimedia
