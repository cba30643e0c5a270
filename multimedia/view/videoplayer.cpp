#include "multimedia/view/videoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>

extern "C" {
#include <libavutil/mathematics.h>
}

namespace multimedia {

namespace {

constexpr size_t kMaxVideoPackets = 1000;
constexpr size_t kMaxAudioPackets = 1100;
constexpr int kFullQueueSleepMs = 30;
constexpr int kPausedSleepMs = 30;
constexpr int kEndSleepMs = 5;
constexpr int kSeekWaitMs = 10;
constexpr int64_t kEarlyToleranceMs = 51;
constexpr int64_t kMaxWaitMs = 1000;
// A picture this far behind the clock is left out: converting and showing
// every late one, a busy machine fell seconds behind the sound.
constexpr int64_t kLatePictureMs = 100;

}  // namespace

void VideoPlayer::PacketQueue::clear()
{
    std::lock_guard<std::mutex> guard(lock);
    packets.clear();
}

void VideoPlayer::PacketQueue::push(PacketPtr packet)
{
    std::lock_guard<std::mutex> guard(lock);
    packets.push_back(std::move(packet));
}

PacketPtr VideoPlayer::PacketQueue::pop()
{
    std::lock_guard<std::mutex> guard(lock);
    if (packets.empty()) return nullptr;
    PacketPtr packet = std::move(packets.front());
    packets.pop_front();
    return packet;
}

size_t VideoPlayer::PacketQueue::size()
{
    std::lock_guard<std::mutex> guard(lock);
    return packets.size();
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() { stop(); }

void VideoPlayer::clearStreams()
{
    videoPackets_.clear();
    audioPackets_.clear();
}

void VideoPlayer::startLoops()
{
    currentSecond_ = previousSecond_ = 0;
    post(readWorker_, [this] { readPass(); });
    if (video_.enabled) post(video_.decodeWorker, [this] { videoPass(); });
    if (audio_.enabled) post(audio_.decodeWorker, [this] { audioPass(); });
}

// The target is set before the state announces the seek, so that a
// picture pass seeing state 4 waits for the seek to be performed.
void VideoPlayer::requestSeek(qint64 ms)
{
    pendingSeek_ = ms;
    moveState(kPaused, kSeeking);
    audio_.output.reset();
}

void VideoPlayer::readPass()
{
    int current = state();
    if (current == kStopped || current == kStopping) {
        emit updateCurrentTimeSig(getDuration());
        return;
    }
    if (current == kOpening) return;
    if (current == kPaused) {
        setClockOrigin(playedMs_);
        sleepMs(kPausedSleepMs);
        post(readWorker_, [this] { readPass(); });
        return;
    }
    playedMs_ = elapsedMs();
    // The clock runs on while the last frames play out; the position stops
    // at the end.
    const auto position = static_cast<int64_t>(playedMs_ * speed());
    const int duration = getDuration();
    emit updateCurrentTimeSig(static_cast<int>(duration > 0 ? std::min<int64_t>(position, duration) : position));
    if (pendingSeek_ >= 0) performSeek();
    PacketPtr packet = input_.read();
    if (!packet && input_.isAtEnd()) {
        sleepMs(kEndSleepMs);
        post(readWorker_, [this] { readPass(); });
        readState_ = 2;
        return;
    }
    if (packet) {
        if (packet->stream_index == video_.streamIndex) {
            videoPackets_.push(std::move(packet));
        } else if (packet->stream_index == audio_.streamIndex) {
            audioPackets_.push(std::move(packet));
        }
        if (videoPackets_.size() > kMaxVideoPackets || audioPackets_.size() > kMaxAudioPackets) {
            sleepMs(kFullQueueSleepMs);
        }
    }
    post(readWorker_, [this] { readPass(); });
}

void VideoPlayer::performSeek()
{
    Channel& channel = video_.enabled ? static_cast<Channel&>(video_) : static_cast<Channel&>(audio_);
    int64_t target = pendingSeek_;
    int64_t timestamp = av_rescale_q(target, AVRational{1, 1000}, channel.timeBase);
    seekBase_ = target;
    input_.seek(static_cast<unsigned long>(channel.streamIndex), timestamp, 1);
    readState_ = 1;
    clearStreams();
    rebaseClock(target);
    clearStreams();
    ++seekRound_;
    // A seek asked meanwhile stays pending.
    pendingSeek_.compare_exchange_strong(target, -1);
}

void VideoPlayer::videoPass()
{
    int current = state();
    if (current == kPaused) {
        sleepMs(kPausedSleepMs);
        post(video_.decodeWorker, [this] { videoPass(); });
        return;
    }
    if (current != kPlaying && current != kSeeking) return;
    if (current == kSeeking && pendingSeek_ >= 0) {
        sleepMs(kSeekWaitMs);
        post(video_.decodeWorker, [this] { videoPass(); });
        return;
    }
    const int round = seekRound_;
    if (round != decoderRound_) {
        // What the decoder holds back is from before the seek.
        video_.decoder.reset();
        decoderRound_ = round;
    }
    PacketPtr packet = videoPackets_.pop();
    if (!packet) {
        // The frames a decoder holds back (one per decoding thread) are
        // shown too, before the end is reported.
        if (readState_ == 2 && !video_.drained.exchange(true)) showVideoFrames(video_.decoder.reset(), round);
        endPass(video_, audio_, [this] { videoPass(); });
        return;
    }
    video_.ended = false;
    video_.drained = false;
    int64_t second = static_cast<int64_t>(video_.timeBase.num / double(video_.timeBase.den) * packet->pts);
    // A jump of whole seconds is how a file seek reaches the decoder.
    if (std::llabs(second - currentSecond_) >= 2) video_.decoder.reset();
    previousSecond_ = currentSecond_;
    currentSecond_ = second;
    showVideoFrames(video_.decoder.decode(std::move(packet)), round);
    post(video_.decodeWorker, [this] { videoPass(); });
}

// A seek lands on the key frame before its target; what lies between is
// decoded but not shown or played, so that pictures and sound start at the
// target together instead of racing through the seconds before it.
bool VideoPlayer::beforeSeekTarget(Channel& channel, int64_t pts)
{
    return frameMs(channel, pts) < seekBase_;
}

void VideoPlayer::showVideoFrames(FrameList frames, int round)
{
    for (FramePtr& frame : frames) {
        if (round != seekRound_) return;
        if (frame->pkt_dts != AV_NOPTS_VALUE) frame->pts = std::max(frame->pts, frame->pkt_dts);
        if (beforeSeekTarget(video_, frame->pts)) continue;
        syncWait(video_, frame->pts);
        // A seek asked while this picture waited for its time: the picture is
        // from before the target, and must not end the seek in its place.
        if (round != seekRound_ || pendingSeek_ >= 0) return;
        if ((frame->pts & 0xffffffff) != 0 && state() == kPlaying &&
            video_.lastMs + kLatePictureMs < static_cast<int64_t>(elapsedMs() * speed())) {
            ++droppedPictures_;
            continue;
        }
        moveState(kSeeking, kPaused);
        FramePtr picture = video_.transcoder.transcode(std::move(frame));
        if (picture) emit updateFrameSig(frameImage(*picture));
    }
}

void VideoPlayer::playAudioFrames(FrameList frames)
{
    for (FramePtr& frame : frames) {
        if (beforeSeekTarget(audio_, frame->pts)) continue;
        syncWait(audio_, frame->pts);
        if (!video_.enabled) moveState(kSeeking, kPaused);
        playAudioFrame(std::move(frame));
    }
}

void VideoPlayer::audioPass()
{
    int current = state();
    if (current == kPaused) {
        sleepMs(kPausedSleepMs);
        post(audio_.decodeWorker, [this] { audioPass(); });
        return;
    }
    if (current != kPlaying && current != kSeeking) return;
    PacketPtr packet = audioPackets_.pop();
    if (!packet) {
        if (readState_ == 2 && !audio_.drained.exchange(true)) playAudioFrames(audio_.decoder.reset());
        endPass(audio_, video_, [this] { audioPass(); });
        return;
    }
    audio_.ended = false;
    audio_.drained = false;
    playAudioFrames(audio_.decoder.decode(std::move(packet)));
    post(audio_.decodeWorker, [this] { audioPass(); });
}


void VideoPlayer::syncWait(Channel& channel, int64_t pts)
{
    if ((pts & 0xffffffff) == 0) {
        sleepMs(30);
        return;
    }
    int64_t ms = frameMs(channel, pts);
    auto position = static_cast<int64_t>(elapsedMs() * speed());
    int64_t gap = std::llabs(ms - position);
    if (gap < kEarlyToleranceMs || ms <= position || state() == kSeeking) return;
    sleepWhilePlaying(std::min(gap, kMaxWaitMs));
}

}  // namespace multimedia
