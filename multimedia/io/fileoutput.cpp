/*
 * Muxes packets into a container file that gets its real name only when everything went in. open()
 * prepares the hidden file, the streams and the header and sets context_ near its end, so a
 * non-null context_ means that the header is written and a trailer is due. write() rescales each
 * packet and counts what the muxer took; failures there and in close() add to writeErrors_.
 * close() writes the trailer, frees the context and then lets takeOwnName() publish or drop the
 * file by that count, while discard() throws the file away.
 */
#include "multimedia/io/fileoutput.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"
#include "multimedia/base/streaminfo.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[file_output]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

// Muxers flagged AVFMT_NOFILE do their own I/O, so pb is neither opened nor closed here for them.
bool ownsFile(const AVFormatContext* context)
{
    return !(context->oformat->flags & AVFMT_NOFILE);
}

// Frees the muxer context; a file still open (a failed header) is closed
// without a trailer.
void freeOutputContext(AVFormatContext* context)
{
    if (ownsFile(context)) {
        avio_closep(&context->pb);
    }
    avformat_free_context(context);
}

}  // namespace

FileOutput::FileOutput() = default;

FileOutput::FileOutput(const std::string& path, size_t streamCount, Setup setup,
                       const std::string& format)
{
    open(path, streamCount, setup, format);
}

FileOutput::FileOutput(const std::string& path, const std::vector<AVCodecContext*>& encoders,
                       Setup setup, const std::string& format)
{
    // Capturing by reference holds because open() calls this only before it returns. open() makes
    // the streams in order, so stream->index is also the encoder's index. A null encoder fails the
    // whole opening.
    Setup fromEncoder = [&encoders, &setup](AVStream* stream) {
        const AVCodecContext* encoder = encoders[static_cast<size_t>(stream->index)];
        if (!encoder) {
            return false;
        }
        int rc = avcodec_parameters_from_context(stream->codecpar, encoder);
        if (rc < 0) {
            reportError(getFFmpegError(rc));
            return false;
        }
        stream->time_base = encoder->time_base;
        // Runs last, so it may still change the time base that open() saves afterwards.
        return setup ? setup(stream) : true;
    };
    open(path, encoders.size(), fromEncoder, format);
}

// Finishes an output still open and lets it take its name; a caller who does not want the file
// calls discard() first.
FileOutput::~FileOutput()
{
    close();
}

FileOutput::FileOutput(FileOutput&& other) noexcept
    : context_(std::move(other.context_)),
      savedTimeBases_(std::move(other.savedTimeBases_)),
      packetsWritten_(std::move(other.packetsWritten_)),
      file_(std::move(other.file_)),
      bytesWritten_(std::move(other.bytesWritten_)),
      msWritten_(std::move(other.msWritten_)),
      madeFile_(std::move(other.madeFile_)),
      finalFile_(std::move(other.finalFile_)),
      writeErrors_(std::exchange(other.writeErrors_, 0))
{
    // Moved-from containers may keep content. Were madeFile_ left, discard() on the emptied object
    // would delete the file that now belongs to this one.
    other.savedTimeBases_.clear();
    other.packetsWritten_.clear();
    other.bytesWritten_.clear();
    other.msWritten_.clear();
    other.madeFile_.clear();
    other.finalFile_.clear();
}

FileOutput& FileOutput::operator=(FileOutput&& other) noexcept
{
    if (this != &other) {
        close();
        context_ = std::move(other.context_);
        savedTimeBases_ = std::move(other.savedTimeBases_);
        other.savedTimeBases_.clear();
        packetsWritten_ = std::move(other.packetsWritten_);
        other.packetsWritten_.clear();
        file_ = std::move(other.file_);
        bytesWritten_ = std::move(other.bytesWritten_);
        other.bytesWritten_.clear();
        msWritten_ = std::move(other.msWritten_);
        other.msWritten_.clear();
        madeFile_ = std::move(other.madeFile_);
        other.madeFile_.clear();
        finalFile_ = std::move(other.finalFile_);
        other.finalFile_.clear();
        writeErrors_ = std::exchange(other.writeErrors_, 0);
    }
    return *this;
}

void FileOutput::open(const std::string& path, size_t streamCount, const Setup& setup,
                      const std::string& format)
{
    // Comes before the steps that can fail, so an older file is removed even when the opening then
    // fails.
    ToolRemoveFile(path.c_str());
    madeFile_.clear();
    finalFile_ = path;
    file_ = WholeFile();

    const AVOutputFormat* outputFormat =
        av_guess_format(format.empty() ? nullptr : format.c_str(), nullptr, nullptr);
    logFormat(LogLevel::Debug, "fileoutput", "outputFormat:%" PRIxPTR "\n", reinterpret_cast<uintptr_t>(outputFormat));
    // The container follows the file's own name.
    const AVOutputFormat* muxer = outputFormat ? outputFormat : av_guess_format(nullptr, path.c_str(), nullptr);
    std::string url = path;
    if (muxer && !(muxer->flags & AVFMT_NOFILE)) {
        file_ = WholeFile(path);
        if (!file_.isOpen()) {
            reportError(file_.error());
            return;
        }
        // A muxer that reads its file back (moov moved to the front) opens
        // this name again.
        url = file_.reopenPath();
    } else {
        // No hidden file is used here, so the path itself is what discard() has to remove.
        madeFile_ = path;
    }

    AVFormatContext* raw = nullptr;
    int rc = avformat_alloc_output_context2(&raw, muxer, nullptr, url.c_str());
    if (!raw) {
        reportError(getFFmpegError(rc));
        return;
    }
    // From here on each early return frees the context; the hidden file stays with file_ until
    // close(), which the destructor calls, drops it.
    ContextPtr context(raw, freeOutputContext);

    if (streamCount == 0 || !setup) {
        reportError("setup failed");
        return;
    }
    std::vector<AVRational> timeBases;
    for (size_t i = 0; i < streamCount; ++i) {
        AVStream* stream = avformat_new_stream(context.get(), nullptr);
        if (!stream || !setup(stream)) {
            reportError("setup failed");
            return;
        }
        // Saved before avformat_write_header, which may give the stream another time base;
        // callers' packets keep coming in this one.
        timeBases.push_back(stream->time_base);
    }

    if (ownsFile(context.get())) {
        rc = avio_open(&context->pb, context->url, AVIO_FLAG_WRITE);
        if (rc < 0) {
            reportError(getFFmpegError(rc));
            return;
        }
    }
    rc = avformat_write_header(context.get(), nullptr);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    context_ = std::move(context);
    packetsWritten_.assign(timeBases.size(), 0);
    bytesWritten_.assign(timeBases.size(), 0);
    msWritten_.assign(timeBases.size(), 0);
    savedTimeBases_ = std::move(timeBases);
    printDebug(std::string(kLogPrefix) + "open success: " + getFile());
}

void FileOutput::takeOwnName()
{
    if (!file_.isOpen()) {
        return;
    }
    if (writeErrors_ != 0) {
        // A file with a hole or without its trailer is no result.
        file_.drop();
        return;
    }
    const std::string error = file_.publish();
    if (!error.empty()) {
        ++writeErrors_;
        reportError("can not name " + finalFile_ + ": " + error);
        return;
    }
    // Set only once the name is taken: after a failed publish, discard() must not remove whatever
    // stands there.
    madeFile_ = finalFile_;
}

void FileOutput::close()
{
    if (!context_) {
        // An opening that failed past the file's creation.
        file_.drop();
        return;
    }
    int rc = av_write_trailer(context_.get());
    if (rc < 0) {
        ++writeErrors_;
        reportError(getFFmpegError(rc));
    }
    // One empty stream costs the whole file: with video written and no audio packet, writeErrors_
    // goes from 0 to 1 and takeOwnName() drops the file.
    for (size_t i = 0; i < packetsWritten_.size(); ++i) {
        if (packetsWritten_[i] == 0) {
            ++writeErrors_;
            reportError("stream " + std::to_string(i) + " got no packet.");
        }
    }
    // Closes the file, which flushes FFmpeg's buffer, so it has to come before the file gets its
    // name.
    context_.reset();
    takeOwnName();
}

void FileOutput::discard()
{
    // An output still open goes under its partial name: a file thrown away
    // never holds its own name, not even for a moment. The trailer still
    // frees what the muxer holds.
    if (context_) {
        av_write_trailer(context_.get());
        context_.reset();
    }
    file_.drop();
    if (!madeFile_.empty()) {
        ToolRemoveFile(madeFile_.c_str());
    }
    // Forgotten so that a second call does not delete a file made later at the same path.
    madeFile_.clear();
}

void FileOutput::write(PacketPtr packet)
{
    if (!context_) {
        ++writeErrors_;
        reportError("invalid instance.");
        return;
    }
    if (!packet) {
        ++writeErrors_;
        reportError("invalid packet.");
        return;
    }
    if (packet->stream_index < 0 ||
        static_cast<unsigned>(packet->stream_index) >= context_->nb_streams) {
        ++writeErrors_;
        reportError("invalid stream index: " + std::to_string(packet->stream_index));
        return;
    }
    AVStream* stream = context_->streams[packet->stream_index];
    // With a saved base of 1/25 and a stream base of 1/90000, pts 50 becomes 180000.
    av_packet_rescale_ts(packet.get(), savedTimeBases_[static_cast<size_t>(packet->stream_index)],
                         stream->time_base);
    const auto index = static_cast<size_t>(packet->stream_index);
    // Size and end are read before the write: av_interleaved_write_frame takes the packet's data
    // and leaves the packet blank, even on failure. Pts 180000 and duration 3600 end at 183600,
    // which is 2040 ms at 1/90000; a negative duration counts as 0.
    const int size = packet->size;
    const int64_t end = packet->pts == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : packet->pts + std::max<int64_t>(packet->duration, 0);
    const AVRational streamTimeBase = stream->time_base;
    int rc = av_interleaved_write_frame(context_.get(), packet.get());
    if (rc < 0) {
        ++writeErrors_;
        reportError(getFFmpegError(rc));
    } else {
        ++packetsWritten_[index];
        bytesWritten_[index] += static_cast<uint64_t>(std::max(size, 0));
        if (end != AV_NOPTS_VALUE) {
            // Pts may go back from one packet to the next where pictures are reordered, so the
            // furthest end stays.
            msWritten_[index] = std::max(msWritten_[index], av_rescale_q(end, streamTimeBase, AVRational{1, 1000}));
        }
    }
}

// An index past the last stream gives 0, just like a stream without packets.
int64_t FileOutput::getMsWritten(size_t stream) const
{
    return stream < msWritten_.size() ? msWritten_[stream] : 0;
}

uint64_t FileOutput::getBytesWritten(size_t stream) const
{
    return stream < bytesWritten_.size() ? bytesWritten_[stream] : 0;
}

uint32_t FileOutput::getWriteErrorCount() const
{
    return writeErrors_;
}

std::string FileOutput::getFile() const
{
    // The path asked for, not the hidden one FFmpeg writes to; empty once closed or when the
    // opening failed.
    return context_ ? finalFile_ : "";
}

AVFormatContext* FileOutput::getRawContext() const
{
    return context_.get();
}

uint32_t FileOutput::getStreamCount() const
{
    return contextStreamCount(context_.get(), kLogPrefix);
}

AVStream* FileOutput::getStream(size_t index) const
{
    return contextStream(context_.get(), index, kLogPrefix);
}

bool FileOutput::isOpened() const
{
    return context_ != nullptr;
}

}  // namespace multimedia
