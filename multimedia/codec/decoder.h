#pragma once

#include "multimedia/base/frame.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace multimedia {

// Decoder handle for one stream: packets in, every decoded frame out, without
// copying. Frames carry timestamps in `getTimeBase()`, the time base the
// decoder was set up with (1 / frame rate for video, 1 / sample rate for
// audio when built from a stream). Used by one thread at a time.
class Decoder {
public:
    using Configure = std::function<bool(AVCodecContext*)>;
    using Options = std::unordered_map<std::string, std::string>;

    Decoder();
    // `configure` must set at least the codec id; packets given to `decode`
    // carry timestamps in `packetTimeBase`.
    Decoder(Configure configure, AVRational packetTimeBase, Options options);
    // Opens a decoder for the stream's codec parameters; `configure` (may be
    // empty) runs last and may override what the stream set.
    Decoder(AVStream* stream, Configure configure, Options options);
    ~Decoder();
    Decoder(Decoder&& other) noexcept;
    Decoder& operator=(Decoder&& other) noexcept;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    FrameList decode(PacketPtr packet);
    // Drains at the end of the stream; afterwards the decoder takes no packets.
    FrameList decodeEnd();
    // Drains and flushes, so that decoding can start again after a seek.
    FrameList reset();
    void close();

    AVCodecContext* getRawContext() const;
    bool isOpened() const;
    // Fixed once open, so other threads may read it while this one decodes;
    // the raw context's time base is the codec's to rewrite during a decode.
    AVRational getTimeBase() const;

private:
    using ContextPtr = std::unique_ptr<AVCodecContext, std::function<void(AVCodecContext*)>>;

    FrameList receiveFrames();
    FrameList drain(bool flush);
    void restoreTimeBase();

    ContextPtr context_;
    AVRational packetTimeBase_{0, 1};
    AVRational frameTimeBase_{0, 1};
    FramePtr frame_;
};

}  // namespace multimedia
