#include "multimedia/view/mediatools.h"

#include "multimedia/io/mediainfo.h"

#include <nlohmann/json.hpp>

namespace multimedia {

namespace {

int streamFormat(int hasVideo, int hasAudio)
{
    if (hasVideo == 1 && hasAudio == 1) return 3;
    if (hasVideo == 1 && hasAudio == 0) return 2;
    if (hasVideo == 0 && hasAudio == 1) return 1;
    return 0;
}

}  // namespace

QString MediaTools::getFileInfo(const QString& filename)
{
    MediaInfo probe(filename.toStdString());
    MediaInfoDetail detail = probe.getInfo();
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
