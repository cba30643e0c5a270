/*
 * Opens a media source through FFmpeg, picks streams in it, seeks, and hands out packets one at a
 * time. The constructor does the whole opening and sets context_ only once the probe has
 * succeeded, so a null context_ stands for any failed opening. read() passes each packet to
 * noteDataEnd(), which keeps the furthest end for getDataEndMs(). atEnd_ is set by read() and
 * close() and cleared by a seek that worked. FFmpeg holds the interrupt check by bare address, so
 * interrupt_ has to outlive the context.
 */
#include "multimedia/io/fileinput.h"

#include "multimedia/base/audiolimits.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/streaminfo.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace multimedia {

namespace {

// Streams other than audio always pass; only audio is held to a rate and channel count.
bool isReadable(const AVStream* stream)
{
    const AVCodecParameters* parameters = stream->codecpar;
    return parameters->codec_type != AVMEDIA_TYPE_AUDIO ||
           isReadableAudio(parameters->sample_rate, parameters->ch_layout.nb_channels);
}

const char* const kLogPrefix = "[file_input]";

// FFmpeg calls this during blocking I/O with the pointer set in the constructor; 1 makes the
// operation under way fail instead of waiting on.
int askInterrupt(void* check)
{
    return (*static_cast<const IoInterrupt::Check*>(check))() ? 1 : 0;
}

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

// Something FFmpeg would open locally (a path without a protocol, or a
// "file:" address) that is no regular file; "pipe:" reads a standard stream.
bool isLocalButNotRegular(const std::string& path)
{
    // The first character that no protocol name can hold ends the name: "file:/a.mp4" gives 4 and
    // the local path "/a.mp4", "/a:b" gives 0 and stays whole, and an "rtmp:" address is not
    // local.
    const size_t scheme = path.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.");
    std::string local = path;
    if (scheme != std::string::npos && scheme > 0 && path[scheme] == ':') {
        const std::string protocol = path.substr(0, scheme);
        if (protocol == "pipe") return true;
        if (protocol != "file") return false;
        local = path.substr(scheme + 1);
    }
    struct stat status {};
    // A path that stat cannot find passes here, so that the opening itself reports it.
    return ::stat(local.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

FileInput::FileInput() = default;

FileInput::FileInput(const std::string& path, std::unordered_map<std::string, std::string> options,
                     std::function<bool()> interrupted)
{
    if (isLocalButNotRegular(path)) {
        reportError("not a regular file: " + path);
        return;
    }
    AVDictionary* dict = nullptr;
    for (const auto& [key, value] : options) {
        int rc = av_dict_set(&dict, key.c_str(), value.c_str(), 0);
        if (rc < 0) {
            reportError(getFFmpegError(rc));
            av_dict_free(&dict);
            return;
        }
    }
    if (path.size() > 4 && path.compare(0, 4, "http") == 0) {
        // Replaces a timeout given in the options, while tls_verify below yields to the caller's.
        av_dict_set(&dict, "timeout", "15000000", 0);
        // A secure address is worth nothing without checking its certificate.
        if (path.compare(0, 5, "https") == 0 && options.find("tls_verify") == options.end()) {
            av_dict_set(&dict, "tls_verify", "1", 0);
        }
    }

    // A job asked to stop opens nothing more: an open may wait long on a
    // slow source, and a FIFO's open waits for its writer without asking.
    interrupt_ = interrupted ? std::make_shared<const IoInterrupt::Check>(std::move(interrupted))
                             : IoInterrupt::current();
    if (interrupt_ && (*interrupt_)()) {
        reportError("not opened, the job is stopping: " + path);
        av_dict_free(&dict);
        return;
    }
    // Allocated by hand because the callback has to be in place before avformat_open_input starts
    // to wait.
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        reportError("out of memory");
        av_dict_free(&dict);
        return;
    }
    if (interrupt_) {
        // The address is that of the shared check. Moving the FileInput moves only the shared_ptr,
        // so the address stays good.
        raw->interrupt_callback = AVIOInterruptCB{&askInterrupt, const_cast<IoInterrupt::Check*>(interrupt_.get())};
    }
    // Frees the context when it fails.
    int rc = avformat_open_input(&raw, path.c_str(), nullptr, &dict);
    av_dict_free(&dict);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    // Held locally until the probe succeeds: an early return closes the input while interrupt_ is
    // still alive.
    std::unique_ptr<AVFormatContext, std::function<void(AVFormatContext*)>> context(
        raw, [](AVFormatContext* c) { avformat_close_input(&c); });

    rc = avformat_find_stream_info(context.get(), nullptr);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    context_ = std::move(context);
    atEnd_ = false;
    printDebug(std::string(kLogPrefix) + "open success.");
}

// Members go in reverse order of declaration, so the context closes before its check is let go.
FileInput::~FileInput() = default;

FileInput::FileInput(FileInput&& other) noexcept
    : interrupt_(std::move(other.interrupt_)),
      context_(std::move(other.context_)),
      atEnd_(other.atEnd_),
      dataEndMs_(other.dataEndMs_)
{
}

FileInput& FileInput::operator=(FileInput&& other) noexcept
{
    if (this != &other) {
        // The context first: it asks its own check until it is closed.
        context_ = std::move(other.context_);
        interrupt_ = std::move(other.interrupt_);
        atEnd_ = other.atEnd_;
        dataEndMs_ = other.dataEndMs_;
    }
    return *this;
}

// Leaves atEnd_ true so that loops on isAtEnd() stop, and closes the context before letting go of
// the check it may still ask.
void FileInput::close()
{
    atEnd_ = true;
    dataEndMs_.reset();
    context_.reset();
    interrupt_.reset();
}

std::string FileInput::getFile() const
{
    return contextFile(context_.get());
}

AVFormatContext* FileInput::getRawContext() const
{
    return context_.get();
}

uint32_t FileInput::getStreamCount() const
{
    return contextStreamCount(context_.get(), kLogPrefix);
}

AVStream* FileInput::getStream(size_t index) const
{
    return contextStream(context_.get(), index, kLogPrefix);
}

// Returns FFmpeg's choice, or -1 after a message. An audio choice that is not readable gives way
// to the first readable audio stream in file order: if 1 is picked but only 2 is readable, 2 comes
// back.
int64_t FileInput::getBestStream(AVMediaType type) const
{
    if (!context_) {
        reportError("invalid instance.");
        return -1;
    }
    int rc = av_find_best_stream(context_.get(), type, -1, -1, nullptr, 0);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return -1;
    }
    if (type == AVMEDIA_TYPE_AUDIO && !isReadable(context_->streams[rc])) {
        // Another audio stream may still be read; else the file has none.
        rc = -1;
        for (unsigned i = 0; i < context_->nb_streams && rc < 0; ++i) {
            const AVStream* stream = context_->streams[i];
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && isReadable(stream)) {
                rc = static_cast<int>(i);
            }
        }
        if (rc < 0) {
            reportError("no audio stream declares a rate and channel count that audio has.");
            return -1;
        }
    }
    return rc;
}

int64_t FileInput::getBestVideoStream() const
{
    return getBestStream(AVMEDIA_TYPE_VIDEO);
}

int64_t FileInput::getBestAudioStream() const
{
    return getBestStream(AVMEDIA_TYPE_AUDIO);
}

bool FileInput::isAtEnd() const
{
    return atEnd_;
}

bool FileInput::isOpened() const
{
    return context_ != nullptr;
}

int64_t FileInput::getStartMs() const
{
    if (!context_) {
        return 0;
    }
    const int64_t start = context_->start_time;
    return start != AV_NOPTS_VALUE && start > 0 ? av_rescale(start, 1000, AV_TIME_BASE) : 0;
}

// Success clears atEnd_, so read() works again after the end; a failure leaves it as it was. The
// data end noted so far stays, as it covers everything read.
bool FileInput::seek(size_t streamIndex, int64_t timestamp, int flags)
{
    if (!context_) {
        reportError("invalid instance.");
        return false;
    }
    if (streamIndex >= context_->nb_streams) {
        reportError("invalid stream index: " + std::to_string(streamIndex));
        return false;
    }
    int rc = av_seek_frame(context_.get(), static_cast<int>(streamIndex), timestamp, flags);
    if (rc < 0) {
        // A raw stream (H.264, MPEG video) cannot seek by time, but its
        // start is its first byte: a seek to the start still works.
        const int64_t start = context_->streams[streamIndex]->start_time;
        // An unknown start or one before 0 counts as 0: with a start of -1024, a seek to 0 is
        // still one to the start.
        const bool toStart = timestamp <= (start == AV_NOPTS_VALUE ? 0 : std::max<int64_t>(start, 0));
        if (!toStart || av_seek_frame(context_.get(), -1, 0, AVSEEK_FLAG_BYTE) < 0) {
            reportError(getFFmpegError(rc));
            return false;
        }
    }
    atEnd_ = false;
    return true;
}

// Null means either the end or a failure, and only the end sets atEnd_. A loop has to stop on null
// too, since isAtEnd() stays false after a read error.
PacketPtr FileInput::read()
{
    if (!context_) {
        reportError("invalid instance.");
        return nullptr;
    }
    if (atEnd_) {
        return nullptr;
    }
    PacketPtr packet = makePacket();
    if (!packet) {
        return nullptr;
    }
    int rc = av_read_frame(context_.get(), packet.get());
    if (rc == AVERROR_EOF) {
        atEnd_ = true;
        return nullptr;
    }
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return nullptr;
    }
    noteDataEnd(*packet);
    return packet;
}

// At time base 1/90000, pts 180000 and duration 3600 give 2000 + 40 = 2040 ms; with a container
// start of 1400000 the noted end is 640. A start below 0 is subtracted too, unlike in
// getStartMs().
void FileInput::noteDataEnd(const AVPacket& packet)
{
    if (packet.stream_index < 0 || static_cast<unsigned>(packet.stream_index) >= context_->nb_streams) {
        return;
    }
    const AVStream* stream = context_->streams[packet.stream_index];
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (time == AV_NOPTS_VALUE || stream->time_base.num <= 0 || stream->time_base.den <= 0) {
        return;
    }
    int64_t endMs = av_rescale_q(time, stream->time_base, AVRational{1, 1000});
    // Without a duration the average frame rate stands in: 2/1 gives 1000 * 1 / 2 = 500 ms.
    if (packet.duration > 0) {
        endMs += av_rescale_q(packet.duration, stream->time_base, AVRational{1, 1000});
    } else if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0) {
        // Some containers leave a picture's duration out: at a low frame
        // rate the last one still lasts seconds.
        endMs += av_rescale(1000, stream->avg_frame_rate.den, stream->avg_frame_rate.num);
    }
    const int64_t start = context_->start_time;
    if (start != AV_NOPTS_VALUE) {
        endMs -= av_rescale(start, 1000, AV_TIME_BASE);
    }
    // Packets need not come in the order of their ends, as streams interleave and pictures may be
    // reordered, so the maximum is kept. The first packet sets the value even when it is negative.
    dataEndMs_ = std::max(dataEndMs_.value_or(endMs), endMs);
}

std::optional<int64_t> FileInput::getDataEndMs() const
{
    return dataEndMs_;
}

std::optional<int64_t> FileInput::getDeclaredLengthMs() const
{
    if (!context_ || context_->duration == AV_NOPTS_VALUE || context_->duration <= 0 ||
        context_->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
        return std::nullopt;
    }
    // 12345678 gives 12346, rounded to the nearest millisecond.
    return av_rescale(context_->duration, 1000, AV_TIME_BASE);
}

}  // namespace multimedia
