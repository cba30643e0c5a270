#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "service/app/handlemodel/compressioninfo.h"
#include "service/app/handlemodel/compressionsetting.h"
#include "service/global/request.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"

// The settings dialog of the compressor page: option lists of presets, one
// item's target settings, and changing the target of one or all items.
namespace controllers::compression {

void ChangeFormat(routes::Context& context);
void DetailsVideoList(routes::Context& context);
void DetailsConfig(routes::Context& context);
void ChangeGlobalSetting(routes::Context& context);
void SaveCompressionSetting(routes::Context& context);

// The target setting fields of a form (the global setting's fields, sent as
// form values).
using TargetSetting = handlemodel::CompressionSetting;

TargetSetting readTargetSetting(const routes::Context& context);

// The range test and the format test of a target setting: 0, 2005 or 999.
int checkTargetSetting(const TargetSetting& setting);

// Applies a target setting to a record, with the source's fresh probe.
// Family lock held by the caller.
void changeTargetFileAndConfigure(handlemodel::CompressionInfo& record, const TargetSetting& setting,
                                  const ortam_sdk::MediaInfomation& probe);

// The option lists of an encode base for a codec, resolution and channel.
nlohmann::json getDetailsVideoListData(const std::string& denpendId, const std::string& videoCode,
                                       const std::string& resolution, const std::string& audioCode,
                                       const std::string& channel);

}  // namespace controllers::compression
