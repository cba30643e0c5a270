#include "multimedia/io/fileoutput.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/platform.h"
#include "multimedia/base/streaminfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[file_output]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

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

// The folder of `path` with every link on the way followed, and a handle on
// it; the path as given and -1 when it cannot be resolved.
std::string resolveFolder(const std::string& path, int& folder)
{
    folder = -1;
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    char resolved[PATH_MAX];
    if (::realpath(dir.c_str(), resolved) == nullptr) {
        return path;
    }
    folder = ::open(resolved, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return path;
    }
    const std::string base = resolved;
    return (base == "/" ? base : base + "/") + getFilename(path);
}

void closeFolder(int& folder)
{
    if (folder >= 0) {
        ::close(folder);
        folder = -1;
    }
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
        return setup ? setup(stream) : true;
    };
    open(path, encoders.size(), fromEncoder, format);
}

FileOutput::~FileOutput()
{
    close();
    closeFolder(folder_);
}

FileOutput::FileOutput(FileOutput&& other) noexcept
    : context_(std::move(other.context_)),
      savedTimeBases_(std::move(other.savedTimeBases_)),
      packetsWritten_(std::move(other.packetsWritten_)),
      madeFile_(std::move(other.madeFile_)),
      finalFile_(std::move(other.finalFile_)),
      folder_(std::exchange(other.folder_, -1)),
      writeErrors_(std::exchange(other.writeErrors_, 0))
{
    other.savedTimeBases_.clear();
    other.packetsWritten_.clear();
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
        madeFile_ = std::move(other.madeFile_);
        other.madeFile_.clear();
        finalFile_ = std::move(other.finalFile_);
        other.finalFile_.clear();
        closeFolder(folder_);
        folder_ = std::exchange(other.folder_, -1);
        writeErrors_ = std::exchange(other.writeErrors_, 0);
    }
    return *this;
}

void FileOutput::open(const std::string& path, size_t streamCount, const Setup& setup,
                      const std::string& format)
{
    ToolRemoveFile(path.c_str());
    madeFile_ = path;
    finalFile_ = path;
    closeFolder(folder_);

    const AVOutputFormat* outputFormat =
        av_guess_format(format.empty() ? nullptr : format.c_str(), nullptr, nullptr);
    logFormat(LogLevel::Debug, "fileoutput", "outputFormat:%" PRIxPTR "\n", reinterpret_cast<uintptr_t>(outputFormat));
    // The container follows the file's own name, not its partial one.
    const AVOutputFormat* muxer = outputFormat ? outputFormat : av_guess_format(nullptr, path.c_str(), nullptr);
    if (muxer && !(muxer->flags & AVFMT_NOFILE)) {
        madeFile_ = partialOutputPath(resolveFolder(path, folder_));
        removeMadeFile();
    }

    AVFormatContext* raw = nullptr;
    int rc = avformat_alloc_output_context2(&raw, muxer, nullptr, madeFile_.c_str());
    if (!raw) {
        reportError(getFFmpegError(rc));
        return;
    }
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
    savedTimeBases_ = std::move(timeBases);
    printDebug(std::string(kLogPrefix) + "open success: " + getFile());
}

void FileOutput::removeMadeFile()
{
    if (madeFile_.empty()) {
        return;
    }
    if (folder_ >= 0 && madeFile_ != finalFile_) {
        ::unlinkat(folder_, getFilename(madeFile_).c_str(), 0);
    } else {
        ToolRemoveFile(madeFile_.c_str());
    }
}

void FileOutput::takeOwnName()
{
    if (madeFile_.empty() || madeFile_ == finalFile_) {
        return;
    }
    if (writeErrors_ != 0) {
        // A file with a hole or without its trailer is no result.
        removeMadeFile();
        madeFile_.clear();
        return;
    }
    // From the folder the output was opened in to where its path leads now:
    // a link re-pointed meanwhile gets the file, or the file goes.
    const int renamed = folder_ >= 0 ? ::renameat(folder_, getFilename(madeFile_).c_str(), AT_FDCWD,
                                                  finalFile_.c_str())
                                     : std::rename(madeFile_.c_str(), finalFile_.c_str());
    if (renamed != 0) {
        ++writeErrors_;
        reportError("can not name " + finalFile_ + ": " + std::strerror(errno));
        removeMadeFile();
        madeFile_.clear();
        return;
    }
    madeFile_ = finalFile_;
}

void FileOutput::close()
{
    if (!context_) {
        // An opening that failed past the file's creation.
        if (madeFile_ != finalFile_) {
            removeMadeFile();
            madeFile_.clear();
        }
        return;
    }
    int rc = av_write_trailer(context_.get());
    if (rc < 0) {
        ++writeErrors_;
        reportError(getFFmpegError(rc));
    }
    for (size_t i = 0; i < packetsWritten_.size(); ++i) {
        if (packetsWritten_[i] == 0) {
            ++writeErrors_;
            reportError("stream " + std::to_string(i) + " got no packet.");
        }
    }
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
    removeMadeFile();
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
    av_packet_rescale_ts(packet.get(), savedTimeBases_[static_cast<size_t>(packet->stream_index)],
                         stream->time_base);
    const auto index = static_cast<size_t>(packet->stream_index);
    int rc = av_interleaved_write_frame(context_.get(), packet.get());
    if (rc < 0) {
        ++writeErrors_;
        reportError(getFFmpegError(rc));
    } else {
        ++packetsWritten_[index];
    }
}

uint32_t FileOutput::getWriteErrorCount() const
{
    return writeErrors_;
}

std::string FileOutput::getFile() const
{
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
