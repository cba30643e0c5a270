#include "service/app/services/compressionservice/targetrules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "service/utils/asciicase.h"
#include "service/utils/decimal.h"

namespace compressionservice {

namespace {

using utils::Decimal;

constexpr float kMaxFrameRate = 60;
constexpr float kMinFrameRate = 2;
constexpr int64_t kMaxVideoBitrate = 131072000;
constexpr int64_t kMinBitrate = 65536;
constexpr int64_t kMaxAudioBitrate = 524288;
// What a source without any bitrate is taken to allow: the video-only result.
constexpr int64_t kMinQualityWithoutBitrates = 10;
constexpr int64_t kUnknownContainerBytesPerPacket = 40;
// Sound is counted in packets of 1024 samples, the frame of AAC.
constexpr double kSamplesPerAudioPacket = 1024.0;

// Bits per second from kilobits per second, truncated.
int64_t bitrateOf(const Decimal& kilobits)
{
    return static_cast<int64_t>(std::trunc((kilobits * 1024).toDouble()));
}

Decimal seconds(int64_t duration)
{
    return Decimal(duration) / 1000;
}

// What a container adds to each packet on average, in bytes, header and
// index included, as its muxer writes H.264 or MPEG-4 video with AAC or MP3
// sound; ASF pads its packets.
int64_t containerBytesPerPacket(const std::string& format)
{
    static const std::map<std::string, int64_t> perPacket = {
        {"MP4", 17}, {"MOV", 17}, {"M4V", 17}, {"FLV", 17}, {"MKV", 9}, {"WEBM", 14}, {"AVI", 39}, {"WMV", 79},
    };
    auto found = perPacket.find(utils::AsciiUpper(format));
    return found == perPacket.end() ? kUnknownContainerBytesPerPacket : found->second;
}

}  // namespace

int64_t GetDynamicBitrate(int64_t fileSize, int64_t qualityPercentage, int64_t duration)
{
    if (duration <= 0) {
        return 0;
    }
    Decimal mebibytes = Decimal(fileSize) / 1024 / 1024;
    // The size passes through single precision on its way, as the rule has it.
    mebibytes = Decimal::fromFloat32(static_cast<float>(mebibytes.toDouble()));
    Decimal scaled = Decimal::fromFloat32(0.75f) * mebibytes;
    Decimal quality = Decimal(8192) * (Decimal(qualityPercentage) / 100);
    return bitrateOf(scaled * quality / seconds(duration));
}

int64_t GetConstantBitrate(int64_t qualityPercentage, int64_t fileSize, int64_t duration)
{
    if (duration <= 0) {
        return 0;
    }
    Decimal quality = Decimal(qualityPercentage) / 100;
    Decimal kilobits = Decimal(fileSize) / 1024 * 8 * quality;
    return bitrateOf(kilobits / seconds(duration));
}

int64_t GetConstantVideoBitrate(int64_t totalBitrate, int64_t audioBitrate, int64_t audioSampleRate,
                                double frameRate, const std::string& format)
{
    const double audioPackets = audioBitrate > 0 ? std::max<int64_t>(audioSampleRate, 0) / kSamplesPerAudioPacket : 0.0;
    const double packets = std::max(frameRate, 0.0) + audioPackets;
    const auto container = static_cast<int64_t>(std::llround(packets * containerBytesPerPacket(format) * 8));
    return std::max(totalBitrate / 10, totalBitrate - std::max<int64_t>(audioBitrate, 0) - container);
}

int64_t GetMinQualityPercentage(int64_t videoBitrate, int64_t audioBitrate)
{
    int64_t total = videoBitrate + audioBitrate;
    if (total == 0) {
        return kMinQualityWithoutBitrates;
    }
    Decimal kept = Decimal(videoBitrate) * Decimal::fromFloat32(0.1f) + Decimal(audioBitrate);
    double ratio = (kept / Decimal(total)).toDouble();
    return static_cast<int64_t>(std::ceil(ratio * 100.0));
}

void CompressionAutoHandle(handlemodel::CompressionInfo& record)
{
    handlemodel::TargetFile& target = record.TargetFile;
    target.VideoFrameRate = std::clamp(target.VideoFrameRate, kMinFrameRate, kMaxFrameRate);
    target.VideoBitrate = std::clamp(target.VideoBitrate, kMinBitrate, kMaxVideoBitrate);
    target.AudioBitrate = std::clamp(target.AudioBitrate, kMinBitrate, kMaxAudioBitrate);
    target.Resolution = std::to_string(target.ResolutionWidth) + "*" + std::to_string(target.ResolutionHeight);
}

}  // namespace compressionservice
