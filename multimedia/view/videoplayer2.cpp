#include "multimedia/view/videoplayer2.h"

#include "multimedia/base/log.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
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
// Packets read ahead of the picture worker; beyond them the read loop slows.
// The sound cache bounds the reading first: this many wait only while no key
// frame comes to skip to.
constexpr size_t kMaxQueuedPictures = 500;
// A picture this far behind the clock: the decoder is too slow for the clip,
// and goes on from the newest key frame read, rather than fall further behind.
constexpr int64_t kSkipBehindMs = 500;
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
    clearPictures();
    audioCache_.clear();
    videoTakeCursor_ = audioTakeCursor_ = true;
}

void VideoPlayer2::clearPictures()
{
    std::lock_guard<std::mutex> guard(pictureLock_);
    videoPackets_.clear();
    videoCache_.clear();
    ++decodeRound_;
    picturesDone_ = false;
    skipPointMs_ = std::numeric_limits<int64_t>::min();
}

int64_t VideoPlayer2::skipPoint()
{
    std::lock_guard<std::mutex> guard(pictureLock_);
    return skipPointMs_;
}

size_t VideoPlayer2::queuedPictures()
{
    std::lock_guard<std::mutex> guard(pictureLock_);
    return videoPackets_.size();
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
    if (video_.enabled) {
        post(pictureWorker_, [this] { picturePass(); });
        post(video_.decodeWorker, [this] { videoPass(); });
    }
    if (audio_.enabled) post(audio_.decodeWorker, [this] { audioPass(); });
}

// The picture worker's pass ends once the state leaves playing, pausing and
// seeking; what it decoded meanwhile belongs to no round.
void VideoPlayer2::closeStreams()
{
    pictureWorker_.wait();
    clearPictures();
    videoFilter_.close();
}

// Runs on the control worker, the only place that leaves state 3, so the
// flag is raised before the state announces the seek.
void VideoPlayer2::requestSeek(qint64 ms)
{
    pendingSeek_ = ms;
    enterSeek();
    audio_.output.reset();
}

void VideoPlayer2::enterSeek()
{
    if (state() != kPaused) return;
    seekFlag_ = 1;
    moveState(kPaused, kSeeking);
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
        // A seek asked while the one before was ending found state 4, and
        // the picture of the earlier one paused the player before a pass
        // took it: it would wait for the next play.
        if (pendingSeek_ >= 0) {
            post(controlWorker_, [this] {
                if (pendingSeek_ >= 0) enterSeek();
            });
        }
        if (videoCache_.size() < unsigned(videoCacheLimit_ + 50) && audioCache_.size() < unsigned(audioCacheLimit_ + 100) &&
            queuedPictures() < kMaxQueuedPictures) {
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
    // A pass begun while playing may meet the seek of a pause that came
    // meanwhile: whichever pass takes a target reports it and drops the
    // pictures before it, or a paused seek would show neither.
    const int64_t target = pendingSeek_.exchange(-1);
    if (target >= 0) {
        playedMs_ = static_cast<int64_t>(target / speed());
        emit updateCurrentTimeSig(static_cast<int>(target));
        performSeek(target);
    } else if (current == kPlaying) {
        playedMs_ = elapsedMs();
        emit updateCurrentTimeSig(static_cast<int>(playedMs_ * speed()));
    }
    if (current == kSeeking) seekFlag_ = 2;
    if (readAndDecode()) {
        sleepMs(kEndSleepMs);
        post(readWorker_, [this] { readPass(); });
        readState_ = 2;
        return;
    }
    if (streamsFull()) sleepMs(kFullCacheSleepMs);
    post(readWorker_, [this] { readPass(); });
}

bool VideoPlayer2::streamsFull()
{
    return videoCache_.size() > unsigned(videoCacheLimit_) || audioCache_.size() > unsigned(audioCacheLimit_) ||
           queuedPictures() > kMaxQueuedPictures;
}

bool VideoPlayer2::readAndDecode()
{
    PacketPtr packet = input_.read();
    if (!packet) {
        if (!input_.isAtEnd()) return false;
        if (audio_.enabled && !audio_.drained.exchange(true)) {
            for (FramePtr& frame : audio_.decoder.reset()) audioCache_.push(std::move(frame), true);
        }
        return true;
    }
    if (packet->stream_index == video_.streamIndex && video_.enabled) {
        std::lock_guard<std::mutex> guard(pictureLock_);
        videoPackets_.push_back(std::move(packet));
    } else if (packet->stream_index == audio_.streamIndex && audio_.enabled) {
        for (FramePtr& frame : audio_.decoder.decode(std::move(packet))) audioCache_.push(std::move(frame), true);
    }
    return false;
}

// One packet per pass, so that a seek or a stop is seen between two.
void VideoPlayer2::picturePass()
{
    const int current = state();
    if (current != kPlaying && current != kPaused && current != kSeeking) return;
    PacketPtr packet;
    int round = 0;
    int skipped = 0;
    bool inputDone = false;
    {
        std::lock_guard<std::mutex> guard(pictureLock_);
        round = decodeRound_;
        if (behind_ && round == decoderRound_) skipped = dropToNewestKey();
        if (videoCache_.size() < unsigned(videoCacheLimit_ + 50) && !videoPackets_.empty()) {
            packet = std::move(videoPackets_.front());
            videoPackets_.pop_front();
        }
        // The read loop queues its last packet before it marks the end.
        inputDone = videoPackets_.empty() && readState_ == 2;
    }
    if (round != decoderRound_ || skipped > 0) {
        // What the decoder still holds comes before the key frame: as late.
        const auto held = static_cast<int>(video_.decoder.reset().size());
        if (round == decoderRound_) droppedPictures_ += skipped + held;
        decoderRound_ = round;
        behind_ = false;
    }
    if (packet) {
        cacheVideoFrames(video_.decoder.decode(std::move(packet)), round);
    } else if (inputDone && !picturesDone_) {
        cacheVideoFrames(video_.decoder.reset(), round);
        std::lock_guard<std::mutex> guard(pictureLock_);
        if (round == decodeRound_) picturesDone_ = true;
    } else {
        sleepMs(kSeekWaitMs);
    }
    post(pictureWorker_, [this] { picturePass(); });
}

int VideoPlayer2::dropToNewestKey()
{
    auto key = std::find_if(videoPackets_.rbegin(), videoPackets_.rend(),
                            [](const PacketPtr& packet) { return (packet->flags & AV_PKT_FLAG_KEY) != 0; });
    if (key == videoPackets_.rend()) return 0;
    auto first = std::prev(key.base());
    const auto count = static_cast<int>(std::distance(videoPackets_.begin(), first));
    if (count > 0) {
        const int64_t stamp = (*first)->pts != AV_NOPTS_VALUE ? (*first)->pts : (*first)->dts;
        skipPointMs_ = stamp == AV_NOPTS_VALUE ? std::numeric_limits<int64_t>::max()
                                               : av_rescale_q(stamp, video_.timeBase, AVRational{1, 1000});
    }
    videoPackets_.erase(videoPackets_.begin(), first);
    return count;
}

// Only while playing: paused and seeking, the picture worker may take its
// time. Late pictures are cached all the same (the video loop leaves them
// out), so that stepping back finds every picture.
void VideoPlayer2::noteLateness(const AVFrame& frame)
{
    if (state() != kPlaying || (frame.pts & 0xffffffff) == 0) return;
    const int64_t ms = av_rescale_q(frame.pts, video_.decoder.getTimeBase(), AVRational{1, 1000});
    behind_ = static_cast<int64_t>(static_cast<double>(elapsedMs()) * speed()) - ms > kSkipBehindMs;
}

void VideoPlayer2::cacheVideoFrames(FrameList frames, int round)
{
    for (FramePtr& frame : frames) {
        if (frame->pkt_dts != AV_NOPTS_VALUE) frame->pts = std::max(frame->pts, frame->pkt_dts);
        noteLateness(*frame);
        if (!videoFilter_.isValid() && !buildFilter()) continue;
        for (FramePtr& picture : videoFilter_.process2(std::move(frame))) {
            std::lock_guard<std::mutex> guard(pictureLock_);
            if (round == decodeRound_) videoCache_.push(std::move(picture), true);
        }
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
    bool outside = (video_.enabled && (videoCache_.isIn(target) != 0 || target < skipPoint())) ||
                   (audio_.enabled && audioCache_.isIn(target) != 0);
    if (outside) {
        input_.seek(static_cast<unsigned long>(channel.streamIndex), timestamp, 1);
        readState_ = 1;
        multimedia::logFormat(multimedia::LogLevel::Debug, "view", "[=== mode ===]seek file:%d\n", static_cast<int>(target));
        // The picture worker resets its own decoder in the new round.
        clearStreams();
        if (audio_.decoder.isOpened()) audio_.decoder.reset();
        audio_.drained = false;
    } else {
        videoCache_.setPos(target);
        audioCache_.setPos(target);
        multimedia::logFormat(multimedia::LogLevel::Debug, "view", "[=== mode ===]seek cache:%d\n", static_cast<int>(target));
    }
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
        if (picturesDone_) {
            endPass(video_, audio_, [this] { videoPass(); });
        } else {
            sleepMs(kEndSleepMs);
            post(video_.decodeWorker, [this] { videoPass(); });
        }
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
