#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/app/model/formattypeitem.h"
#include "service/app/model/responsedata/details.h"
#include "service/app/model/responsedata/encodebaseaudioparam.h"
#include "service/app/model/responsedata/encodebasevideoparam.h"

// Read-only queries over the preset tables that the settings tool writes.
// Every id from a caller is a bound parameter.
namespace services {

// The settings of a built-in preset, or none when format_type_item has no
// such cfg_id. "Same as source" presets and presets without a resolution
// report "AUTO" for what they leave to the source; missing codecs come from
// the encode base's default parameter sets.
std::optional<responsedata::Details> GetDetailsDefaultByCfgId(const std::string& cfgId);

// The settings of a user preset, or none; a value whose flag column holds
// exactly "1" reads "AUTO".
std::optional<responsedata::Details> GetDetailsCustomByCfgId(const std::string& cfgId);

// The video / audio parameter sets of an encode base, in table order (a
// dependency id held by two encode bases gives each set twice); empty on
// failure. Each opens a connection of its own.
std::vector<responsedata::EncodeBaseVideoParam> GetDetailsListForVideo(const std::string& denpendId);
std::vector<responsedata::EncodeBaseAudioParam> GetDetailsListForAudio(const std::string& denpendId);

// The resolution of the encode base's default video set, or "".
std::string GetDefaultResolutionByDenpendId(const std::string& denpendId);

std::optional<model::FormatTypeItem> GetFormatTypeItemInfo(const std::string& cfgId);

// Whether a built-in or a user preset has this cfg_id.
bool IsExistCfgIdInItem(const std::string& cfgId);

}  // namespace services
