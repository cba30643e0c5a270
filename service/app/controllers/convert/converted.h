#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "service/global/request.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"

// Finished conversions (the stored list) and the media information of files.
namespace controllers::convert {

void Listed(routes::Context& context);
void ListedDelete(routes::Context& context);
void ListedRename(routes::Context& context);
void ConvertedMediainfo(routes::Context& context);
void ConvertingMediainfo(routes::Context& context);

// "base_info", "video_info" and "audio_info" of a probe; the name, format
// and resolution texts come from the caller's record.
nlohmann::json MediaInfoData(const ortam_sdk::MediaInfomation& probe, const std::string& fileName,
                             const std::string& format, const std::string& resolution);

}  // namespace controllers::convert
