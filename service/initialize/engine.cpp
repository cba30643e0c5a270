/*
 * Connects the daemon's probe and snapshot requests to the engine's C functions. Each adapter
 * checks its input, fills or reads a C struct and returns the engine's result code, or -1 when it
 * refuses the input itself. Until the adapters are installed, a probe through the media helpers
 * answers -1.
 */
#include "service/initialize/engine.h"

#include <climits>
#include <string>

#include "multimedia/capi/cmediainterface.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/ortam_sdk/multimedia/snapshot.h"

namespace initialize {

namespace {

// A C string the engine may read; none for a text with a NUL inside, which
// the engine would cut short and so open another file.
bool cText(const std::string& text, std::string& copy)
{
    if (text.find('\0') != std::string::npos) {
        return false;
    }
    copy = text;
    return true;
}

int probe(const std::string& path, ortam_sdk::MediaInfomation& info)
{
    std::string source;
    if (!cText(path, source)) {
        return -1;
    }
    // Zeroed first, because the fields below are copied whatever the result is: a failed probe
    // that writes nothing yields zeros, not stack garbage.
    CMediaInfoDetail detail{};
    int result = MediaInfo_getInfo(source.c_str(), &detail);
    info.HasVideo = detail.b_has_video_;
    info.HasAudio = detail.b_has_audio_;
    info.Format = detail.format_;
    info.FileSize = detail.file_size_;
    info.Duration = detail.duration_;
    info.VideoInfo.CodeType = detail.video_info_.codec_type_;
    info.VideoInfo.ExternalCodeType = detail.video_info_.external_codec_type_;
    info.VideoInfo.Width = detail.video_info_.width_;
    info.VideoInfo.Height = detail.video_info_.height_;
    info.VideoInfo.Bitrate = detail.video_info_.bitrate_;
    info.VideoInfo.FrameRate = detail.video_info_.frame_rate_;
    info.AudioInfo.CodeType = detail.audio_info_.codec_type_;
    info.AudioInfo.ExternalCodeType = detail.audio_info_.external_codec_type_;
    info.AudioInfo.Channels = detail.audio_info_.channels_;
    info.AudioInfo.SampleRate = detail.audio_info_.sample_rate_;
    info.AudioInfo.Bitrate = detail.audio_info_.bitrate_;
    return result;
}

int snapshot(const ortam_sdk::SnapshotRequest& request)
{
    std::string source;
    std::string destination;
    // The position is range-checked before it is narrowed to int: 2147483648 is refused here
    // instead of turning into a different position in the cast below.
    if (!cText(request.Src, source) || !cText(request.Dst, destination) || request.TimePos < 0 ||
        request.TimePos > INT_MAX) {
        return -1;
    }
    CSnapshotConfig config{};
    config.time_pos_ = static_cast<int>(request.TimePos);
    // The struct takes writable pointers, hence data() on local copies; both strings must stay
    // alive and unchanged until the engine call returns.
    config.src_ = source.data();
    config.dst_ = destination.data();
    config.b_defaut_size_ = request.BDefaultSize;
    config.width_ = request.Width;
    config.height_ = request.Height;
    config.file_type_ = request.FileType;
    return Snapshot_accurate(&config);
}

}  // namespace

void InstallEngine()
{
    ortam_sdk::SetMediaInfoEngine(probe);
    ortam_sdk::SetSnapshotEngine(snapshot);
}

}  // namespace initialize
