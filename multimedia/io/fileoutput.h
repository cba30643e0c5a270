#pragma once

#include "multimedia/base/frame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// Muxer handle: creates the output file (removing one already at the path),
// sets up its streams, writes the header, takes packets in the time base each
// stream was set up with and writes the trailer on close. Until the close the
// file is written under its partial name (`partialOutputPath`) and takes its
// own name only then, so that a process killed mid-way leaves no unplayable
// file under the name. Used by one thread at a time.
class FileOutput {
public:
    using Setup = std::function<bool(AVStream*)>;

    FileOutput();
    // `setup` fills each new stream: codec parameters, time base. An empty or
    // unknown `format` lets the container follow the path's suffix.
    FileOutput(const std::string& path, size_t streamCount, Setup setup,
               const std::string& format);
    // One stream per opened encoder context, in order, with its parameters and
    // time base; `setup` (may be empty) runs after.
    FileOutput(const std::string& path, const std::vector<AVCodecContext*>& encoders,
               Setup setup, const std::string& format);
    ~FileOutput();
    FileOutput(FileOutput&& other) noexcept;
    // Finishes an output still open here before taking the other one over.
    FileOutput& operator=(FileOutput&& other) noexcept;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Writes the trailer and gives the file its own name; a file that
    // cannot be renamed counts as a write error.
    void close();
    // Removes the file this output made, for a job that failed or was
    // stopped: no partial file is left behind. An output still open never
    // takes its own name; after `close` the named file goes.
    void discard();
    // A packet that cannot be written is dropped and counted: see
    // `getWriteErrorCount`.
    void write(PacketPtr packet);
    // Calls of `write` that put nothing in the file (output not opened, null
    // packet, unknown stream, refused by the muxer), a trailer that could
    // not be written, and each stream that was closed without a single
    // packet. Kept after `close`, so a caller can tell a finished file from
    // one with lost packets or an empty track.
    uint32_t getWriteErrorCount() const;

    // Bytes of the stream's packets the muxer took, headers not counted.
    uint64_t getBytesWritten(size_t stream) const;
    // The end of the stream's latest packet the muxer took, in ms of the
    // stream's own time.
    int64_t getMsWritten(size_t stream) const;
    std::string getFile() const;
    AVFormatContext* getRawContext() const;
    uint32_t getStreamCount() const;
    AVStream* getStream(size_t index) const;
    bool isOpened() const;

private:
    using ContextPtr = std::unique_ptr<AVFormatContext, std::function<void(AVFormatContext*)>>;

    void open(const std::string& path, size_t streamCount, const Setup& setup,
              const std::string& format);
    // Renames the closed file from its partial name to its own.
    void takeOwnName();

    ContextPtr context_;
    std::vector<AVRational> savedTimeBases_;
    std::vector<uint64_t> packetsWritten_;  // per stream
    std::vector<uint64_t> bytesWritten_;    // per stream
    std::vector<int64_t> msWritten_;        // per stream
    std::string madeFile_;                  // the path this output created, until discarded
    std::string finalFile_;                 // the path the caller asked for
    uint32_t writeErrors_ = 0;
};

}  // namespace multimedia
