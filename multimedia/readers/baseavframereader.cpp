/*
 * Decodes one stream of a file into a queue of frames and hands them out one by one. When the
 * queue is empty, getNext reads one packet, decodes it and passes the frames through queueFrames,
 * which repairs their stamps in the decoder's time base; conversion to milliseconds comes last. A
 * seek clears the queue and resets the decoder, moves the input back to a key frame and, unless it
 * is the fast one, decodes forward to the target. Draining the decoder sets inputEnded, after
 * which the file must be reopened before reading can go on.
 */
#include "multimedia/readers/baseavframereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/mediaduration.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/io/sourcedataend.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/cpu.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cstdio>
#include <utility>

namespace multimedia {

namespace {

constexpr AVRational kMilliseconds{1, 1000};
// A frame stamped 0 must keep 0, so the floor sits just below it.
constexpr int64_t kNoLastDts = -1;
// About 16 minutes 40 seconds; only the choice of the seek stream for audio depends on it.
constexpr int64_t kLongFileMs = 1000001;

// The comparison is exact, so the suffix has to come in lower case and without its dot.
bool isLongFileSeekSuffix(const std::string& suffix)
{
    return suffix == "mkv" || suffix == "webm" || suffix == "flv";
}

}  // namespace

// A default-constructed or moved-from reader has no Content, which is why the public methods test
// the pointer first.
struct BaseAVFrameReader::Content {
    std::string fileName;
    FileInput input;
    Decoder decoder;
    FrameList queue;
    int type = kVideo;
    int streamIndex = -1;
    // The stream whose index seekInFile seeks by; -1 means the decoded stream itself.
    int seekStreamIndex = -1;
    // The decoder has been drained. Frames may still wait in the queue, so this alone is not the
    // reader's end.
    bool inputEnded = false;
    // -1 until getFileDuration has run for the current file.
    int64_t durationCache = -1;
    // The pkt_dts of the last frame that passed queueFrames, in the decoder's time base, whether
    // that frame was queued or dropped.
    int64_t lastDts = kNoLastDts;
    // Where the file's clock starts, when after 0 (DVD-style program
    // streams): every time here counts from it, for picture and sound alike.
    int64_t startMs = 0;
    // A sampleFormat of AV_SAMPLE_FMT_NONE marks it as not filled in yet.
    AudioInfo audioInfo;

    bool openStream();
    bool reopenAfterEnd();
    PacketPtr readNextPacket();
    void queueFrames(FrameList frames, int64_t fromMs);
    int64_t toMs(int64_t pts) const;
    void seekInFile(int64_t target);
    // `opened`: the file already open (no probe of its own), else null.
    int64_t getFileDuration(const FileInput* opened = nullptr);
    AudioInfo getAudioInfo();
    static int getThreadCount();
};

// One thread more than there are CPUs, at most 16: 1 CPU gives 1 thread, 4 give 5, and 15 or more
// give 16.
int BaseAVFrameReader::Content::getThreadCount()
{
    int n = av_cpu_count();
    return n < 2 ? 1 : std::min(n + 1, 16);
}

// Opens fileName's stream of the reader's type with a fresh decoder; the
// caches stay. False, with the trace text, when it does not open.
bool BaseAVFrameReader::Content::openStream()
{
    // Kept local until the stream is found and its decoder opens, so the early returns leave the
    // previous input and decoder untouched.
    FileInput newInput(fileName, {});
    if (!newInput.isOpened()) {
        logFormat(LogLevel::Debug, "baseavframereader", "input.isOpened");
        return false;
    }
    int64_t stream = -1;
    if (type == kAudio) {
        stream = newInput.getBestAudioStream();
        if (stream < 0) {
            logFormat(LogLevel::Debug, "baseavframereader", "input.getBestAudioStream");
            return false;
        }
        seekStreamIndex = -1;
        // A long audio file in one of these containers is sought by its video stream. Without a
        // video stream the index comes out negative and seekInFile falls back to the audio stream.
        if (getFileDuration(&newInput) >= kLongFileMs && isLongFileSeekSuffix(getFileSuffix(fileName))) {
            seekStreamIndex = static_cast<int>(newInput.getBestVideoStream());
        }
    } else {
        stream = newInput.getBestVideoStream();
        if (stream < 0) {
            logFormat(LogLevel::Debug, "baseavframereader", "input.getBestVideoStream");
            return false;
        }
    }
    AVStream* avStream = newInput.getStream(static_cast<size_t>(stream));
    Decoder newDecoder(
        avStream,
        [](AVCodecContext* context) {
            // FFmpeg settles its threading when the codec is opened, so the count has to be set in
            // this callback and not afterwards.
            context->thread_count = getThreadCount();
            return true;
        },
        {});
    // A stream that cannot be decoded gives a reader that cannot read.
    if (!newDecoder.isOpened()) {
        input.close();
        decoder.close();
        return false;
    }
    streamIndex = static_cast<int>(stream);
    startMs = newInput.getStartMs();
    // Fills the duration cache while the opened input is at hand, so a later getDuration needs no
    // probe of its own.
    getFileDuration(&newInput);
    input = std::move(newInput);
    decoder = std::move(newDecoder);
    queue.clear();
    inputEnded = false;
    lastDts = kNoLastDts;
    return true;
}

// A drained decoder takes no packets, so reading again after the end needs
// the file opened anew, whatever is still queued.
bool BaseAVFrameReader::Content::reopenAfterEnd()
{
    // An undrained decoder can go on after a reset, so the costly reopening is skipped.
    if (!inputEnded) {
        return true;
    }
    return openStream();
}

// Packets of other streams are read and dropped, so one call may pass over many of them before it
// returns.
PacketPtr BaseAVFrameReader::Content::readNextPacket()
{
    for (;;) {
        PacketPtr packet = input.read();
        // A null packet without the end flag is a read error or an unopened
        // input: either way nothing more comes, so it counts as the end.
        if (input.isAtEnd() || !packet) {
            return nullptr;
        }
        if (packet->stream_index == streamIndex) {
            return packet;
        }
    }
}

int64_t BaseAVFrameReader::Content::toMs(int64_t pts) const
{
    // The start is taken off after the conversion: pts 180000 in a 1/90000 time base is 2000 ms,
    // and with startMs 500 the result is 1500.
    return av_rescale_q(pts, decoder.getTimeBase(), kMilliseconds) - startMs;
}

// Repairs the timestamps (in the decoder's time base) so that pkt_dts rises
// strictly and pts never lies below it, and queues the frames from fromMs on.
void BaseAVFrameReader::Content::queueFrames(FrameList frames, int64_t fromMs)
{
    // AV_NOPTS_VALUE is the smallest int64, so a missing stamp loses every
    // comparison and a frame without any gets lastDts + 1.
    for (FramePtr& frame : frames) {
        frame->pts = std::max(frame->pts, frame->pkt_dts);
        // With lastDts 100, a frame with pkt_dts 90 and pts 120 gets pkt_dts 101 and keeps pts
        // 120; one with pts 95 has both raised to 101.
        if (frame->pkt_dts <= lastDts) {
            frame->pkt_dts = lastDts + 1;
            frame->pts = std::max(frame->pts, lastDts + 1);
        }
        // Advances for frames dropped below as well, so the stamps keep rising across the skipped
        // part.
        lastDts = frame->pkt_dts;
        if (toMs(frame->pts) >= fromMs) {
            queue.push_back(std::move(frame));
        }
    }
}

// Expects an open input, an undrained decoder and a lastDts already reset. The container seek
// lands at or before the target, and decoding then runs forward until a frame reaches it.
void BaseAVFrameReader::Content::seekInFile(int64_t target)
{
    queue.clear();
    decoder.reset();
    // An swf file is not sought: the caller has just reopened it, so the loop below decodes from
    // its beginning.
    if (getFileSuffix(fileName) != "swf") {
        int index = seekStreamIndex >= 0 ? seekStreamIndex : streamIndex;
        AVStream* stream = input.getStream(static_cast<size_t>(index));
        if (stream) {
            // Adds back the start that toMs takes off: target 1000 with startMs 500 is 1500 ms on
            // the file's clock, or 135000 in a 1/90000 time base.
            input.seek(static_cast<size_t>(index), av_rescale_q(target + startMs, kMilliseconds, stream->time_base),
                       AVSEEK_FLAG_BACKWARD);
        }
    }
    while (queue.empty()) {
        PacketPtr packet = readNextPacket();
        if (!packet) {
            // The frames the decoder still holds may reach the target.
            inputEnded = true;
            queueFrames(decoder.decodeEnd(), target);
            if (queue.empty()) {
                logFormat(LogLevel::Debug, "baseavframereader", "%s - %d\n", "seekInFile", 284);
            }
            return;
        }
        // AV_NOPTS_VALUE is below every real dts, so a packet without a pts takes its dts.
        if (packet->pts < packet->dts) {
            packet->pts = packet->dts;
        }
        queueFrames(decoder.decode(std::move(packet)), target);
    }
}

int64_t BaseAVFrameReader::Content::getFileDuration(const FileInput* opened)
{
    if (durationCache != -1) {
        return durationCache;
    }
    int64_t duration = fileLengthMs(fileName);
    int64_t tagged = opened != nullptr ? getMetadataDuration(*opened, type) : getMetadataDuration(fileName, type);
    // With a length of 60000, a tag of 54000 replaces it, while 56000 is too close and is ignored.
    // A tag of 0 counts as none.
    if (tagged != 0 && tagged < duration && duration - tagged > 5000) {
        duration = tagged;
    }
    durationCache = duration;
    return duration;
}

AudioInfo BaseAVFrameReader::Content::getAudioInfo()
{
    if (audioInfo.sampleFormat != AV_SAMPLE_FMT_NONE) {
        return audioInfo;
    }
    const AVCodecContext* context = decoder.getRawContext();
    AudioInfo info = getCodecAudioInfo(context);
    // No usable mask: one is derived from the codec's channel count, or mono is taken when there
    // is no context or no channel.
    if (static_cast<int64_t>(info.channelLayout) < 1) {
        int channels = context ? context->ch_layout.nb_channels : 0;
        info.channelLayout = channels < 1 ? AV_CH_LAYOUT_MONO : channelLayoutMask(channelLayoutFromMask(0, channels));
    }
    // Codecs with frames of varying size report 0. Silent frames are allocated with this many
    // samples, so it must not stay 0.
    if (info.frameSize == 0) {
        info.frameSize = 1024;
    }
    audioInfo = info;
    return info;
}

BaseAVFrameReader::BaseAVFrameReader() = default;

BaseAVFrameReader::BaseAVFrameReader(int type, std::string fileName) : content_(std::make_unique<Content>())
{
    content_->type = type;
    reload(std::move(fileName));
}

BaseAVFrameReader::~BaseAVFrameReader() = default;
BaseAVFrameReader::BaseAVFrameReader(BaseAVFrameReader&& other) noexcept = default;
BaseAVFrameReader& BaseAVFrameReader::operator=(BaseAVFrameReader&& other) noexcept = default;

void BaseAVFrameReader::reload(std::string fileName)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    // Forgets what was cached for the previous file; otherwise getAudioInfo and getFileDuration
    // would go on answering for it.
    c.audioInfo.sampleFormat = AV_SAMPLE_FMT_NONE;
    c.lastDts = kNoLastDts;
    c.inputEnded = false;
    c.durationCache = -1;
    c.fileName = std::move(fileName);
    if (c.type != kVideo && c.type != kAudio) {
        c.input.close();
        return;
    }
    if (c.openStream() && c.type == kAudio) {
        // Fixes the sample format from the codec before a frame is decoded; getNext drops audio
        // frames that differ from it.
        c.getAudioInfo();
    }
}

std::string BaseAVFrameReader::getFilename()
{
    return content_ ? content_->fileName : "";
}

int64_t BaseAVFrameReader::getDuration()
{
    return content_ ? content_->getFileDuration() : 0;
}

AudioInfo BaseAVFrameReader::getAudioInfo()
{
    return content_ ? content_->getAudioInfo() : AudioInfo{};
}

VideoInfo BaseAVFrameReader::getVideoInfo()
{
    return getCodecVideoInfo(content_ ? content_->decoder.getRawContext() : nullptr);
}

std::optional<int64_t> BaseAVFrameReader::shortDataEndMs(int64_t neededMs) const
{
    if (!content_ || !content_->input.isOpened()) {
        return std::nullopt;
    }
    // The qualification is needed: inside the class the plain name finds this method, not the free
    // function.
    return multimedia::shortDataEndMs(content_->input, neededMs);
}

bool BaseAVFrameReader::isOpened()
{
    return content_ && content_->input.isOpened();
}

void BaseAVFrameReader::close()
{
    if (!content_) {
        return;
    }
    content_->input.close();
    content_->decoder.close();
    content_->queue.clear();
    content_->seekStreamIndex = -1;
}

// Reads at most one packet per call. A decoder often needs several before it gives a frame, so
// callers must repeat on null until isAtEnd.
FramePtr BaseAVFrameReader::getNext()
{
    if (!content_) {
        return nullptr;
    }
    Content& c = *content_;
    if (c.queue.empty()) {
        if (c.inputEnded) {
            return nullptr;
        }
        PacketPtr packet = c.readNextPacket();
        FrameList frames;
        if (!packet) {
            // Set before draining, so the decoder is drained once and later calls only empty the
            // queue.
            c.inputEnded = true;
            frames = c.decoder.isOpened() ? c.decoder.decodeEnd() : FrameList{};
        } else {
            frames = c.decoder.decode(std::move(packet));
        }
        // The lowest int64 lets every frame into the queue; those before 0 are dropped further
        // down.
        c.queueFrames(std::move(frames), INT64_MIN);
        if (c.queue.empty()) {
            return nullptr;
        }
    }
    FramePtr frame = std::move(c.queue.front());
    c.queue.pop_front();
    int64_t ms = c.toMs(frame->pts);
    // Overwriting the stamps is harmless to the repair, since lastDts was taken from them in the
    // decoder's time base earlier.
    frame->pts = ms;
    frame->pkt_dts = ms;
    if (ms < 0 || (c.type == kAudio && frame->format != c.getAudioInfo().sampleFormat)) {
        return nullptr;
    }
    return frame;
}

bool BaseAVFrameReader::isAtEnd()
{
    return !content_ || (content_->inputEnded && content_->queue.empty());
}

void BaseAVFrameReader::seek(int64_t ms)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    // Without this reset, a seek backwards would see its frames as older than the last one and
    // lift their stamps to the old position.
    c.lastDts = kNoLastDts;
    if (getFileSuffix(c.fileName) == "swf") {
        // Forces reopenAfterEnd to open the file anew, the only way back to the start for a format
        // that is not sought.
        c.inputEnded = true;
    }
    if (!c.reopenAfterEnd() || !c.input.isOpened()) {
        return;
    }
    c.seekInFile(std::max<int64_t>(ms, 0));
}

// Decodes nothing itself: the following getNext calls start from the key frame, so their frames
// may lie before ms. An swf file restarts from its beginning.
void BaseAVFrameReader::seekFast(int64_t ms)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    c.lastDts = kNoLastDts;
    bool swf = getFileSuffix(c.fileName) == "swf";
    if (swf) {
        c.inputEnded = true;
    }
    if (!c.reopenAfterEnd() || !c.input.isOpened()) {
        return;
    }
    c.queue.clear();
    c.decoder.reset();
    if (!swf) {
        AVStream* stream = c.input.getStream(static_cast<size_t>(c.streamIndex));
        if (stream) {
            c.input.seek(static_cast<size_t>(c.streamIndex),
                         av_rescale_q(std::max<int64_t>(ms, 0) + c.startMs, kMilliseconds, stream->time_base),
                         AVSEEK_FLAG_BACKWARD);
        }
    }
}

}  // namespace multimedia
