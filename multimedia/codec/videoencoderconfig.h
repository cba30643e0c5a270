#pragma once

#include "multimedia/codec/encoder.h"
#include "multimedia/base/mediasettings.h"

#include <cstdint>
#include <string>

namespace multimedia {

// Where the re-encoding engines' copies of the video encoder set-up differ.
struct VideoEncoderPolicy {
    bool timeBaseByTrpSuffix = false;           // else by MPEG-1/2 codec
    bool h264ProfileByCompressProfile = true;   // else always "main"
    bool h264Crf20 = false;
    bool hevcProfileByCompressProfile = true;   // else always "main"
    int32_t hevcCrf = 20;
    bool noBFrames = true;
    bool singleThreadMjpeg = true;              // else the thread count for every codec
    bool rateControl = true;                    // else the requested rate or a size default
    bool bitRateOption = false;                 // "b" among the encoder's options
};

extern const VideoEncoderPolicy kAVTranscoderEncoderPolicy;
extern const VideoEncoderPolicy kAVTranscoder2EncoderPolicy;
extern const VideoEncoderPolicy kEditTranscoderEncoderPolicy;
extern const VideoEncoderPolicy kEditTranscoder2EncoderPolicy;

// A job's requested video settings as the encoder set-up reads them.
struct VideoEncoderSettings {
    std::string destination;       // its suffix decides container treatment
    VideoMediaInfo video;
    AVRational timeBase{0, 1};     // the engine's encoder time base
    int32_t bitrateMode = 0;       // 1 range, 2 constant, else average
    int32_t compressProfile = 0;   // 1 baseline, 2 main, 3 high
    int64_t lengthMs = 0;          // of the output where known, else 0
};

// Turns a job's requested video settings and destination into encoder
// settings, one engine's way. Stateless; any thread.
class VideoEncoderConfig {
public:
    explicit VideoEncoderConfig(const VideoEncoderPolicy& policy);

    // Adjusts the request for the destination before the encoder is built:
    // DNxHD (or H.264 at 24 fps) for ".mxf", and the time base. Always 0.
    int initVideoConfigure(VideoEncoderSettings& settings) const;
    // Fills the encoder context from the encoder's configure callback, after
    // the callback has set the time base. Always 0.
    int configureVideoContext(AVCodecContext* context, const VideoEncoderSettings& settings) const;
    // The encoder options this engine passes.
    void ConfigureEncodeOption(const VideoEncoderSettings& settings, Encoder::Options& options) const;
    int initAudioConfigure() const;

private:
    void setRateControl(AVCodecContext* context, const VideoEncoderSettings& settings) const;

    VideoEncoderPolicy policy_;
};

// The container name forced for a destination: "mpegts" for ".trp", "mov"
// for ".m4b" and ".m4r"; any other suffix leaves `format` as it is. Always 0.
int initFormatConfigure(const std::string& destination, std::string& format);

struct SuitableRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Fits a width x height picture into a boxWidth x boxHeight box keeping its
// aspect: the scaled size and the offset of the bars around it. A picture
// without a size fills the box.
SuitableRect getSuitableRect(int32_t boxWidth, int32_t boxHeight, int32_t width, int32_t height);

// Encoder and decoder threads: 1 on one processor, else one more than the
// processors, at most 16.
int getThreadCount();

// Between a time base and milliseconds, rounding to nearest.
int64_t getMSTime(AVRational timeBase, int64_t t);
int64_t getTimeFromMS(AVRational timeBase, int64_t ms);

}  // namespace multimedia
