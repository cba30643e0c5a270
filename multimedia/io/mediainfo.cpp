#include "multimedia/io/mediainfo.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/platform.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/mediaduration.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

constexpr AVRational kMilliseconds{1, 1000};
constexpr int64_t kEstimateWindowMs = 1000;

int32_t toBitRate(int64_t bitsPerSecond)
{
    return static_cast<int32_t>(std::clamp<int64_t>(bitsPerSecond, 0, std::numeric_limits<int32_t>::max()));
}

// A packet's time in its stream's time base: pts, or dts where the demuxer
// gave no pts (raw streams); none when it carries neither.
std::optional<int64_t> packetTime(const AVPacket& packet)
{
    if (packet.pts != AV_NOPTS_VALUE) {
        return packet.pts;
    }
    if (packet.dts != AV_NOPTS_VALUE) {
        return packet.dts;
    }
    return std::nullopt;
}

// Packets and bytes of one stream's first second, measured from the stream's
// start so that a file whose clock starts late is read like any other. A
// packet without timestamps is placed by the durations of those before it.
struct FirstSecond {
    int64_t streamIndex = -1;
    AVRational timeBase{1, 1};
    std::optional<int64_t> start;  // in the stream's time base
    int64_t elapsed = 0;           // sum of durations so far, same units
    bool done = true;
    int64_t packets = 0;
    int64_t bytes = 0;

    FirstSecond(const FileInput& input, int64_t index) : streamIndex(index), done(index < 0)
    {
        if (index < 0) {
            return;
        }
        const AVStream* stream = input.getStream(static_cast<size_t>(index));
        timeBase = stream->time_base;
        if (stream->start_time != AV_NOPTS_VALUE) {
            start = stream->start_time;
        }
    }

    // Counts the packet when it belongs here; the one that crosses the
    // second is counted and ends the window.
    void add(const AVPacket& packet)
    {
        if (done || packet.stream_index != streamIndex) {
            return;
        }
        ++packets;
        bytes += packet.size;
        int64_t sinceStart = elapsed;
        if (std::optional<int64_t> time = packetTime(packet)) {
            if (!start) {
                start = *time;
            }
            sinceStart = *time - *start;
        }
        elapsed += std::max<int64_t>(packet.duration, 0);
        done = av_rescale_q(sinceStart, timeBase, kMilliseconds) > kEstimateWindowMs;
    }
};

// Duration of one stream read to its end: the sum of packet durations and
// the end of the last packet (its time and duration, or one frame of the
// stream's rate where it carries none), both in milliseconds.
struct StreamSpan {
    int64_t streamIndex = -1;
    AVRational timeBase{1, 1};
    int64_t frameTicks = 0;   // one frame in the time base; 0 when unknown
    int64_t durationSum = 0;  // in the stream's time base, rescaled once
    int64_t lastMs = 0;

    void add(const AVPacket& packet)
    {
        if (streamIndex < 0 || packet.stream_index != streamIndex) {
            return;
        }
        if (packet.duration > 0) {
            durationSum += packet.duration;
        }
        if (std::optional<int64_t> time = packetTime(packet)) {
            const int64_t length = packet.duration > 0 ? packet.duration : frameTicks;
            lastMs = av_rescale_q(*time + length, timeBase, kMilliseconds);
        }
    }

    int64_t longest() const
    {
        return std::max(av_rescale_q(durationSum, timeBase, kMilliseconds), lastMs);
    }
};

}  // namespace

struct MediaInfo::Content {
    FileInput input;
    std::string path;
    // Looked up once per load: every lookup that finds nothing writes a line.
    int64_t videoIndex = -1;
    int64_t audioIndex = -1;
    MediaInfoDetail estimate;
    bool estimated = false;
};

MediaInfo::MediaInfo() : content_(std::make_unique<Content>()) {}

MediaInfo::MediaInfo(std::string path) : MediaInfo()
{
    load(std::move(path));
}

MediaInfo::~MediaInfo() = default;

void MediaInfo::load(std::string path)
{
    content_->input.close();
    content_->estimate = MediaInfoDetail();
    content_->estimated = false;
    content_->path = std::move(path);
    content_->input = FileInput(content_->path, {});
    content_->videoIndex = -1;
    content_->audioIndex = -1;
    if (content_->input.isOpened()) {
        content_->videoIndex = content_->input.getBestVideoStream();
        content_->audioIndex = content_->input.getBestAudioStream();
    }
}

bool MediaInfo::isValid() const
{
    return content_->input.isOpened();
}

int MediaInfo::getDuration()
{
    if (getFileSuffix(content_->path) == "aac") {
        return static_cast<int>(getAACDuration(content_->path));
    }
    const AVFormatContext* context = content_->input.getRawContext();
    if (context == nullptr) {
        return 0;
    }
    return static_cast<int>(knownDuration(context->duration) / 1000);
}

namespace {

// Where every picture and sound stream names its own length, a container
// that says far more is a damaged header too (a movie header of 500 s over
// half a second of frames): a job would fill the rest with the last picture
// and silence.
bool overstatesItsStreams(const AVFormatContext& context, int64_t containerMs)
{
    int64_t longest = 0;
    bool any = false;
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVStream* stream = context.streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        if ((type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO) ||
            (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0) {
            continue;
        }
        if (stream->duration == AV_NOPTS_VALUE || stream->duration <= 0) {
            return false;
        }
        any = true;
        longest = std::max(longest, av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000}));
    }
    return any && containerMs > 2 * longest + 1000;
}

}  // namespace

int64_t MediaInfo::getLength()
{
    const int64_t container = getDuration();
    // A file that did not open would only be opened and refused again.
    if (!isValid()) {
        return container;
    }
    const AVFormatContext* context = content_->input.getRawContext();
    // A raw elementary stream's bit rate is often only a ceiling its header
    // names (an MPEG-1 stream of 4 s "lasts" 2 ms by it).
    // An ".aac" name is measured from its frame headers, not guessed.
    const bool guessed = context->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE &&
                         context->iformat->raw_codec_id != AV_CODEC_ID_NONE &&
                         getFileSuffix(content_->path) != "aac";
    // A length at which the file holds less than a byte a second is a
    // damaged header: a job would fill days of pictures and silence.
    const int64_t size = ToolGetFileSize(content_->path.c_str());
    const bool absurd = size > 0 && container / 1000 > size;
    if (container >= 1 && !guessed && !absurd && !overstatesItsStreams(*context, container)) {
        return container;
    }
    const int64_t read = estimateDuration();
    return read > 0 || absurd ? read : container;
}

MediaInfoDetail MediaInfo::getInfo()
{
    MediaInfoDetail info;
    info.duration = getLength();
    info.format = isAudioFile(content_->path) ? 1 : 2;
    info.fileSize = ToolGetFileSize(content_->path.c_str());
    if (!isValid()) {
        return info;
    }
    const FileInput& input = content_->input;
    const AVFormatContext* context = input.getRawContext();

    int64_t videoIndex = content_->videoIndex;
    if (videoIndex >= 0) {
        const AVStream* stream = input.getStream(static_cast<size_t>(videoIndex));
        const AVCodecParameters* par = stream->codecpar;
        info.hasVideo = 1;
        info.video.codecId = par->codec_id;
        info.video.width = par->width;
        info.video.height = par->height;

        int rotation = getStreamRotation(stream);
        if (rotation != 0) {
            logFormat(LogLevel::Debug, "mediainfo", "tag:%s %s\n", "rotate", std::to_string(rotation).c_str());
            if (isVideoRotate(rotation)) {
                std::swap(info.video.width, info.video.height);
            }
        }

        AVRational rate = stream->avg_frame_rate;
        info.video.frameRate = rate.den >= 1 ? static_cast<float>(rate.num / rate.den) : 0.0f;
        info.video.bitRate = toBitRate(par->bit_rate);
        if (info.video.bitRate <= 1) {
            info.video.bitRate = toBitRate(context->bit_rate);
        }
        if (info.video.frameRate < 1 || info.video.frameRate > 100) {
            info.video.frameRate = estimateInfo().video.frameRate;
        }
        if (info.video.bitRate <= 1) {
            info.video.bitRate = estimateInfo().video.bitRate;
        }
    }

    int64_t audioIndex = content_->audioIndex;
    if (audioIndex >= 0) {
        const AVCodecParameters* par = input.getStream(static_cast<size_t>(audioIndex))->codecpar;
        info.hasAudio = 1;
        info.audio.codecId = par->codec_id;
        info.audio.sampleRate = par->sample_rate;
        info.audio.channels = par->ch_layout.nb_channels;
        info.audio.bitRate = toBitRate(par->bit_rate);
        if (info.audio.bitRate <= 1) {
            info.audio.bitRate = estimateInfo().audio.bitRate;
        }
    }
    return info;
}

MediaInfoDetail MediaInfo::estimateInfo()
{
    if (content_->estimated) {
        return content_->estimate;
    }
    FileInput& input = content_->input;
    if (!input.isOpened()) {
        return {};
    }
    int64_t videoIndex = content_->videoIndex;
    int64_t audioIndex = content_->audioIndex;
    if (videoIndex < 0 && audioIndex < 0) {
        return {};
    }

    FirstSecond video(input, videoIndex);
    FirstSecond audio(input, audioIndex);
    while (!video.done || !audio.done) {
        PacketPtr packet = input.read();
        if (!packet) {
            break;
        }
        video.add(*packet);
        audio.add(*packet);
    }

    MediaInfoDetail result;
    result.video.frameRate = static_cast<float>(video.packets);
    result.video.bitRate = toBitRate(video.bytes * 8);
    result.audio.bitRate = toBitRate(audio.bytes * 8);
    int64_t containerBitRate = input.getRawContext()->bit_rate;
    if (audioIndex >= 0 && videoIndex < 0 && containerBitRate > result.audio.bitRate) {
        result.audio.bitRate = toBitRate(containerBitRate);
    }
    content_->estimate = result;
    content_->estimated = true;
    return result;
}

int64_t MediaInfo::estimateDuration()
{
    FileInput input(content_->path, {});
    if (!input.isOpened()) {
        return 0;
    }
    StreamSpan video;
    StreamSpan audio;
    // The same file gives the same streams; look up anew only when the
    // probe's own input did not open.
    bool known = content_->input.isOpened();
    video.streamIndex = known ? content_->videoIndex : input.getBestVideoStream();
    audio.streamIndex = known ? content_->audioIndex : input.getBestAudioStream();
    if (video.streamIndex < 0 && audio.streamIndex < 0) {
        return 0;
    }
    for (StreamSpan* span : {&video, &audio}) {
        const AVStream* stream =
            span->streamIndex >= 0 ? input.getStream(static_cast<size_t>(span->streamIndex)) : nullptr;
        span->streamIndex = stream ? span->streamIndex : -1;
        span->timeBase = stream ? stream->time_base : AVRational{1, 1};
        if (stream && stream->r_frame_rate.num > 0 && stream->r_frame_rate.den > 0) {
            span->frameTicks = av_rescale_q(1, av_inv_q(stream->r_frame_rate), stream->time_base);
        }
    }
    if (video.streamIndex < 0 && audio.streamIndex < 0) {
        return 0;
    }
    while (PacketPtr packet = input.read()) {
        video.add(*packet);
        audio.add(*packet);
    }
    return std::max(video.longest(), audio.longest());
}

float MediaInfo::estimateFramerate()
{
    return estimateInfo().video.frameRate;
}

namespace {

struct KnownLength {
    std::string path;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t lengthMs = 0;
};

}  // namespace

int64_t fileLengthMs(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return MediaInfo(path).getLength();
    }
    const int64_t size = status.st_size;
    const int64_t modifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    static std::mutex mutex;
    static std::deque<KnownLength> known;  // newest first
    constexpr size_t kKept = 16;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const KnownLength& entry : known) {
            if (entry.path == path && entry.size == size && entry.modifiedNs == modifiedNs) {
                return entry.lengthMs;
            }
        }
    }
    const int64_t length = MediaInfo(path).getLength();
    std::lock_guard<std::mutex> lock(mutex);
    known.push_front({path, size, modifiedNs, length});
    if (known.size() > kKept) {
        known.pop_back();
    }
    return length;
}

}  // namespace multimedia
