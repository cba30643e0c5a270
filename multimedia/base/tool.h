#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/rational.h>
}

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>

namespace multimedia {

using FramePtr = std::unique_ptr<AVFrame, std::function<void(AVFrame*)>>;
using PacketPtr = std::unique_ptr<AVPacket, std::function<void(AVPacket*)>>;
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

// Diagnostics: "<multimedia>" + message + newline on standard error, one write
// per line so lines of different threads never interleave.
void printDebug(std::string message);
void printInfo(std::string message);
void printWarning(std::string message);
void printError(std::string message);
void printLog(std::string message);

std::string getFFmpegError(int code);

FramePtr makeFrame();
PacketPtr makePacket();
FramePtr copyFrame(const AVFrame* frame);

AudioInfo getCodecAudioInfo(const AVCodecContext* context);
VideoInfo getCodecVideoInfo(const AVCodecContext* context);

AVPixelFormat getValidEncodePixelFormat(AVCodecID codecId, AVPixelFormat wanted);
AVSampleFormat getValidEncodeSampleFormat(AVCodecID codecId, AVSampleFormat wanted);

bool isVideoRotate(int degrees);
bool isAudioFile(const std::string& path);
std::string getFileSuffix(const std::string& path);
std::string getFilename(const std::string& path);

bool isSys32Bit();
void getSysType(int& type, int& arch);

int printFrame(const AVFrame* frame);
int printPacket(const AVPacket* packet);
int saveAudioFrame(const AVFrame* frame, const std::string& path);

// Channel layouts travel as 64-bit masks between the media classes; these
// two convert at the FFmpeg boundary. A layout that is not a native mask
// (unspecified, custom order) gives the default mask for its channel count.
uint64_t channelLayoutMask(const AVChannelLayout& layout);
AVChannelLayout channelLayoutFromMask(uint64_t mask, int channels = 0);

// The clockwise rotation a player must apply, in degrees 0..359, as the old
// "rotate" stream tag gave it; read from the display matrix. 0 when none.
int getStreamRotation(const AVStream* stream);

// Stream queries of the demuxer and muxer handles: the same answers and
// diagnostics, each under its handle's tag. A null context is "invalid
// instance.".
std::string contextFile(const AVFormatContext* context);
uint32_t contextStreamCount(const AVFormatContext* context, const std::string& logPrefix);
AVStream* contextStream(const AVFormatContext* context, size_t index, const std::string& logPrefix);

// A duration field of FFmpeg in its own units, with AV_NOPTS_VALUE as 0.
int64_t knownDuration(int64_t duration);

}  // namespace multimedia
