#pragma once

#include "multimedia/base/frame.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace multimedia {

// Encoder handle for one output stream: stamps decoded frames, encodes them
// and hands out the packets without copying. Every encoder gets a key-frame
// interval of 120 with a minimum of 60, over what the caller set. Used by one
// thread at a time.
class Encoder {
public:
    using Configure = std::function<bool(AVCodecContext*)>;
    using Options = std::unordered_map<std::string, std::string>;

    Encoder();
    // `configure` is required. A hardware request for H.264 or HEVC asks for
    // the platform encoder first and falls back to the software one.
    Encoder(AVCodecID codecId, Configure configure, Options options, bool hardware);
    Encoder(AudioInfo info, Configure configure, Options options);
    Encoder(VideoInfo info, Configure configure, Options options, bool hardware);
    ~Encoder();
    Encoder(Encoder&& other) noexcept;
    Encoder& operator=(Encoder&& other) noexcept;
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Stamps the running count: samples for audio, frames for video.
    PacketList encode(FramePtr frame);
    // Stamps the given pts; the running count is left alone.
    PacketList encode(FramePtr frame, int64_t pts);
    // Audio: offset plus the samples since `resetForNext`; video: as `encode`.
    PacketList encode2(FramePtr frame, int64_t offset);
    // Drains at the end of the stream; afterwards the encoder takes no frames.
    PacketList reset();
    void resetForNext();
    void close();

    AVCodecContext* getRawContext() const;
    bool isOpened() const;
    bool getIsHW() const;

private:
    using ContextPtr = std::unique_ptr<AVCodecContext, std::function<void(AVCodecContext*)>>;

    enum StreamKind : int32_t { kNone = 0, kVideo = 1, kAudio = 2 };

    PacketList stampAndEncode(FramePtr frame, const int64_t* pts, int64_t offset);
    PacketList receivePackets(bool reportFailure);

    ContextPtr context_;
    int32_t streamKind_ = kNone;
    int64_t ptsCounter_ = 0;
    PacketPtr packet_;
    bool hardwareRequest_ = false;
    bool isHW_ = false;
};

// Short lower-case name of seven video codecs, null for any other id.
const char* GetCodecPrefix(int codecId);

// Hardware encoder probing: this platform has none, so there is nothing to
// set up or probe.
int Initialize();
void Uninitialize();
int ProbeHardware(AVCodecContext* context, const char* name, const AVCodec* codec,
                  AVDictionary* options);

}  // namespace multimedia
