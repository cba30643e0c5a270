/*
 * Carries one preset to the preset list and turns it into a JSON object. The nlohmann library
 * finds to_json by argument-dependent lookup, so the function has to stay in the same namespace as
 * the struct.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace responsedata {

// One preset as the preset list shows it, with its format type and category.
struct FormatTypeItemInfo {
    std::string FormatTypeItemName;
    std::string FormatTypeItemDefAudioBitrate;
    std::string Resolution;
    std::string CfgId;
    std::string DenpendId;
    std::string FormatTypeId;
    std::string FormatTypeName;
    std::string CategroyTypeId;
    std::string CategroyTypeName;
    std::string DefaultFormatTemplate;  // "1" built-in, "0" custom
};

// Must stay inline, because a header included by several source files would otherwise define it
// more than once.
inline void to_json(nlohmann::ordered_json& json, const FormatTypeItemInfo& item)
{
    // ordered_json keeps the keys in the order written here, where the plain json type would sort
    // them. The values are all strings, so defaultFormatTemplate comes out as "1", not as a number
    // or true.
    json = nlohmann::ordered_json{{"formatTypeItemName", item.FormatTypeItemName},
                                  {"formatTypeItemDefAudioBitrate", item.FormatTypeItemDefAudioBitrate},
                                  {"resolution", item.Resolution},
                                  {"cfgId", item.CfgId},
                                  {"denpendId", item.DenpendId},
                                  {"formatTypeId", item.FormatTypeId},
                                  {"formatTypeName", item.FormatTypeName},
                                  {"categroyTypeId", item.CategroyTypeId},
                                  {"categroyTypeName", item.CategroyTypeName},
                                  {"defaultFormatTemplate", item.DefaultFormatTemplate}};
}

}  // namespace responsedata
