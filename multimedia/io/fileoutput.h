#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/base/wholefile.h"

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
// file is written out of sight (`WholeFile`) in the folder as resolved at the
// opening, and takes its own name only then, as the path leads at the close,
// and only when every packet and the trailer went in and no file stands
// under the name: a process killed mid-way, a failed write or a folder that
// turned read-only leaves nothing, under the name or hidden.
// Used by one thread at a time.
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

    // Writes the trailer and gives the file its own name; a file with a
    // write error is removed instead, and one that cannot take its name counts
    // as a write error and is removed too.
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
    // Names the closed file, or drops it after a write error.
    void takeOwnName();

    ContextPtr context_;
    std::vector<AVRational> savedTimeBases_;
    std::vector<uint64_t> packetsWritten_;  // per stream
    WholeFile file_;                        // the file being written, until it is named
    std::vector<uint64_t> bytesWritten_;    // per stream
    std::vector<int64_t> msWritten_;        // per stream
    std::string madeFile_;                  // the named file this output made, until discarded
    std::string finalFile_;                 // the path the caller asked for
    uint32_t writeErrors_ = 0;
};

}  // namespace multimedia
