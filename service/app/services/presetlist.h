#pragma once

#include <string>
#include <utility>
#include <vector>

#include "service/app/model/responsedata/formattypeiteminfo.h"

// Queries of the settings tool's preset list and preset editor. Every value
// from a request is a bound parameter.
namespace services {

// (category id, format type id) of a built-in or custom preset; two empty
// texts when there is none or the query fails.
std::pair<std::string, std::string> GetListDefault(const std::string& cfgId);

// Every built-in ("1") and custom ("0") preset of the categories; a failing
// query gives an empty list.
std::vector<responsedata::FormatTypeItemInfo> GetFormatTypeItem(const std::vector<std::string>& categoryIds);

// The same, only for the cfg ids of recent_used.
std::vector<responsedata::FormatTypeItemInfo> GetRecentFormatTypeItem(const std::vector<std::string>& categoryIds);

// The number of custom presets; 0 when it cannot be counted.
int FormatTypeItemCustomCount();

bool IsExistDependId(const std::string& denpendId);

// The format type id of a built-in or custom preset; "" when none.
std::string GetFormatTypeIdByCfgId(const std::string& cfgId);

}  // namespace services
