#pragma once

#include <string>
#include <utility>

#include "service/app/model/formattypeitemcustom.h"

// Writes of the settings tool: custom presets and the recent list. Every
// value is a bound parameter.
namespace services {

// Whether format_type_item_custom holds the cfg id. A failing query sets
// `error`; a missing connection is "not found" without error.
bool IsExistFormatTypeItemCustom(const std::string& cfgId, std::string& error);

// Sets the 14 editable columns of the custom preset `cfgId` to the record's
// values, empty texts included.
bool UpdateFormatTypeItemCustom(const model::FormatTypeItemCustom& record, const std::string& cfgId);

enum class AddCustomResult { Added, NoMaxId, Failed };

// Allocates the next cfg id of the record's format type (the greatest id of
// its built-in and custom presets, plus one) and inserts the record under it,
// in one write transaction so that two saves never take the same id. An id
// past "fffff" is refused (Failed). On Added, record.CfgId is the new id.
AddCustomResult AddFormatTypeItemCustom(model::FormatTypeItemCustom& record);

// (format type id, name) of a custom preset's format type; empty when none.
std::pair<std::string, std::string> GetFormatTypeInfo(const std::string& cfgId);

// Whether the cfg id names a built-in or a custom preset.
bool IsExistRecentSetting(const std::string& cfgId);

// Records the cfg id in recent_used once; true when it is there afterwards.
bool SaveRecentSetting(const std::string& cfgId);

// Deletes the custom preset and its recent entry; true when a preset row was
// deleted.
bool DeleteCustomSetting(const std::string& cfgId);

}  // namespace services
