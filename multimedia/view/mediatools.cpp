#include "multimedia/view/mediatools.h"

#include "multimedia/io/iointerrupt.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/view/sourceprobe.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>

namespace multimedia {

namespace {

int streamFormat(int hasVideo, int hasAudio)
{
    if (hasVideo == 1 && hasAudio == 1) return 3;
    if (hasVideo == 1 && hasAudio == 0) return 2;
    if (hasVideo == 0 && hasAudio == 1) return 1;
    return 0;
}

// The answer must come at once, so the probe runs here with a deadline: a
// source that has not answered by then (a silent server, a stalled disk) is
// given up and described as one that does not open. A network address gets
// no time at all.
MediaInfoDetail probeWithin(const std::string& path)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + SourceProbe::callerWait(path);
    auto late = std::make_shared<std::atomic<bool>>(false);
    MediaInfoDetail detail;
    {
        IoInterrupt::Scope bounded(std::make_shared<const IoInterrupt::Check>([deadline, late] {
            if (Clock::now() < deadline) return false;
            *late = true;
            return true;
        }));
        MediaInfo probe(path);
        detail = probe.getInfo();
    }
    if (!*late) return detail;
    MediaInfoDetail unopened;
    unopened.format = detail.format;
    unopened.fileSize = detail.fileSize;
    return unopened;
}

}  // namespace

QString MediaTools::getFileInfo(const QString& filename)
{
    const MediaInfoDetail detail = probeWithin(filename.toStdString());
    nlohmann::json info = {
        {"video",
         {{"codecType", static_cast<int>(detail.video.codecId)},
          {"width", detail.video.width},
          {"height", detail.video.height},
          {"bitrate", detail.video.bitRate},
          {"framerate", static_cast<double>(detail.video.frameRate)}}},
        {"audio",
         {{"codecType", static_cast<int>(detail.audio.codecId)},
          {"channels", detail.audio.channels},
          {"samplerate", detail.audio.sampleRate},
          {"bitrate", detail.audio.bitRate}}},
        {"hasVideo", detail.hasVideo},
        {"hasAudio", detail.hasAudio},
        {"fileSize", detail.fileSize},
        {"duration", detail.duration},
        {"isAudioFile", detail.format},
        {"format", streamFormat(detail.hasVideo, detail.hasAudio)},
    };
    return QString::fromStdString(info.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace multimedia
