#pragma once

// The engine's probe and frame capture as the ffmpeg programs see a file, for
// the daemon tests that install them in place of the engine.

#include <cstdint>
#include <filesystem>
#include <string>

#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/snapshot.h"
#include "support/testsupport.h"

namespace ffmpegengine {

inline int probeWithFfprobe(const std::string& path, ortam_sdk::MediaInfomation& info)
{
    nlohmann::json probe = lumettest::ffprobe(path);
    if (probe.is_null()) {
        return -1;
    }
    info.Format = 2;
    info.FileSize = std::stoll(probe["format"]["size"].get<std::string>());
    info.Duration = static_cast<int64_t>(std::stod(probe["format"]["duration"].get<std::string>()) * 1000);
    for (const auto& stream : probe["streams"]) {
        int bitrate = stream.contains("bit_rate") ? std::stoi(stream["bit_rate"].get<std::string>()) : 0;
        if (stream["codec_type"] == "video") {
            info.HasVideo = 1;
            info.VideoInfo.Width = stream["width"];
            info.VideoInfo.Height = stream["height"];
            info.VideoInfo.Bitrate = bitrate;
        } else if (stream["codec_type"] == "audio") {
            info.HasAudio = 1;
            info.AudioInfo.Bitrate = bitrate;
        }
    }
    return 0;
}

// Fails when the position lies past the end of the file.
inline int captureWithFfmpeg(const ortam_sdk::SnapshotRequest& request)
{
    lumettest::run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-ss", std::to_string(request.TimePos / 1000.0), "-i",
                    request.Src, "-frames:v", "1",
                    "-s", std::to_string(request.Width) + "x" + std::to_string(request.Height), request.Dst});
    std::error_code ec;
    return std::filesystem::file_size(request.Dst, ec) > 0 && !ec ? 0 : -1;
}

}  // namespace ffmpegengine
