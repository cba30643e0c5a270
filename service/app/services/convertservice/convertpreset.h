#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "service/app/handlemodel/convertinfo.h"
#include "service/app/model/responsedata/details.h"

// Format presets turned into the target settings of a convert item, and the
// engine mode of a conversion. Every preset id is a bound parameter.
namespace convertservice {

bool IsExistCfgIdInDB(const std::string& cfgId);

// The container of the preset's encoder base ("" when none).
std::string GetFormatFromEncodeBaseByCfgId(const std::string& cfgId);

bool CheckSameAsSourceByCfgId(const std::string& cfgId);

// Each fills the target video and audio settings of `info` (whose MediaInfo,
// TaskType and TargetFile.Format are set) and returns "" or the error text.
std::string GetConfigInfoByCfgId(handlemodel::ConvertInfo& info, const std::string& cfgId);
std::string SetConfigForSameAsSource(handlemodel::ConvertInfo& info, const std::string& cfgId);
std::string SetDefaultConfig(handlemodel::ConvertInfo& info, const std::string& cfgId);

// The default video and audio parameters of the preset's encoder base.
struct DefaultInfo {
    responsedata::Details details;
    std::string error;
};
DefaultInfo GetDefaultInfoByCfgId(const std::string& cfgId);

// The preset's details as the preset pages show them, or none.
std::optional<responsedata::Details> GetCfgIdPageSetting(const std::string& cfgId);

// 1 fast stream copy, 2 hardware encoder, 0 normal.
uint8_t GetSpeedMode(const handlemodel::ConvertInfo& info, bool speed, bool gpu);

// Clamps frame rate and bitrates to what the engine accepts.
void AutoHandle(handlemodel::ConvertInfo& info);

}  // namespace convertservice
