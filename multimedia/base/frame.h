#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace multimedia {

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FrameList = std::list<FramePtr>;
using PacketList = std::list<PacketPtr>;

struct AudioInfo {
    AVCodecID codecId = AV_CODEC_ID_NONE;
    AVSampleFormat sampleFormat = AV_SAMPLE_FMT_NONE;
    uint64_t channelLayout = 3;  // front left and front right
    int32_t sampleRate = 0;
    int32_t frameSize = 0;
};

struct VideoInfo {
    AVCodecID codecId = AV_CODEC_ID_NONE;
    AVRational frameRate{1, 0};
    AVRational timeBase{1, 0};
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    int32_t width = 0;
    int32_t height = 0;
};

// FFmpeg's text for one of its error codes.
std::string getFFmpegError(int code);

FramePtr makeFrame();
PacketPtr makePacket();
FramePtr copyFrame(const AVFrame* frame);

AudioInfo getCodecAudioInfo(const AVCodecContext* context);
VideoInfo getCodecVideoInfo(const AVCodecContext* context);

AVPixelFormat getValidEncodePixelFormat(AVCodecID codecId, AVPixelFormat wanted);
AVSampleFormat getValidEncodeSampleFormat(AVCodecID codecId, AVSampleFormat wanted);

// Channel layouts travel as 64-bit masks between the media classes; these
// two convert at the FFmpeg boundary. A layout that is not a native mask
// (unspecified, custom order) gives the default mask for its channel count.
uint64_t channelLayoutMask(const AVChannelLayout& layout);
AVChannelLayout channelLayoutFromMask(uint64_t mask, int channels = 0);

// Debugging aids: one line of a frame's or a packet's fields on standard
// error (the characters written), and a frame's 16-bit samples appended to
// a raw file.
int printFrame(const AVFrame* frame);
int printPacket(const AVPacket* packet);
int saveAudioFrame(const AVFrame* frame, const std::string& path);

}  // namespace multimedia
