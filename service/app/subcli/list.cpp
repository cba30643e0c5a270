/*
 * Answers the list command with the presets as a tree of categories, format types and items. The
 * handler finds the category of the given preset, loads the rows of all video or all audio
 * categories accordingly, and lets build() turn the flat rows into groups. The same function
 * shapes the recently used rows, whose formats are then joined into one leading group. The JSON
 * helpers write the tree from the top down.
 */
#include <algorithm>
#include <map>
#include <set>

#include "service/app/common/params.h"
#include "service/app/services/presetlist.h"
#include "service/app/subcli/paramscommand.h"
#include "service/app/subcli/subcli.h"

namespace subcli {

namespace {

using responsedata::FormatTypeItemInfo;
using Json = nlohmann::ordered_json;

const std::vector<std::string> kVideoCategories = {"0x00000000", "0x20000000", "0x30000000"};
const std::vector<std::string> kAudioCategories = {"0x10000000"};
// Format types are hidden by name, presets by id. A hidden format type takes all its presets with
// it, while a hidden preset leaves its format type in the list, if need be with no items.
const std::set<std::string> kHiddenFormatTypes = {"AIFF", "AU", "APE", "AMR"};
const std::set<std::string> kHiddenPresets = {
    "0x23200010", "0x23200022", "0x23200025", "0x23200026", "0x23200027", "0x01100001", "0x01A00001",
    "0x12200001", "0x12400001", "0x12B00001", "0x12800001", "0x12600001", "0x12F00001",
};

// One format type with its presets; categoryId ties it to its Group.
struct FormatEntry {
    std::string name;
    std::string categoryId;
    std::string formatTypeId;
    std::vector<FormatTypeItemInfo> items;
};

struct Group {
    std::string name;
    std::string categoryId;
    std::vector<FormatEntry> formats;
};

// A list the dialog reads; empty lists are written as null.
template <typename Element>
Json listOrNull(const std::vector<Element>& elements, Json (*toJson)(const Element&))
{
    if (elements.empty()) {
        return nullptr;
    }
    Json list = Json::array();
    for (const Element& element : elements) {
        list.push_back(toJson(element));
    }
    return list;
}

Json itemJson(const FormatTypeItemInfo& item)
{
    return item;
}

Json formatJson(const FormatEntry& format)
{
    return Json{{"formatTypeName", format.name},
                {"categroyTypeId", format.categoryId},
                {"formatTypeId", format.formatTypeId},
                {"formatTypeItem", listOrNull(format.items, &itemJson)}};
}

Json groupJson(const Group& group)
{
    return Json{{"categoryName", group.name},
                {"categroyTypeId", group.categoryId},
                {"formatTypeList", listOrNull(group.formats, &formatJson)}};
}

// Works on a copy, so the rows stay as loaded. A "Same as source" preset shows "AUTO" whatever it
// stores; for others only empty fields are replaced.
FormatTypeItemInfo shownItem(FormatTypeItemInfo item)
{
    if (item.FormatTypeItemName == "Same as source") {
        item.Resolution = "AUTO";
        item.FormatTypeItemDefAudioBitrate = "AUTO";
    }
    if (item.Resolution.empty()) {
        item.Resolution = "AUTO";
    }
    if (item.FormatTypeItemDefAudioBitrate.empty()) {
        item.FormatTypeItemDefAudioBitrate = "AUTO";
    }
    return item;
}

// Groups the rows by category and format type: formats and items in
// ascending id order, hidden format types and presets left out. The groups
// come in the order of their first row.
std::vector<Group> build(const std::vector<FormatTypeItemInfo>& rows)
{
    std::vector<Group> groups;
    // Formats are first gathered in one flat list across the categories, so that one sort orders
    // them all and each group then receives its formats already in order.
    std::vector<FormatEntry> formats;
    for (const FormatTypeItemInfo& row : rows) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.categoryId == row.CategroyTypeId; });
        if (group == groups.end()) {
            // The group is made before the hidden check, so a category whose format types are all
            // hidden still appears, with a null formatTypeList.
            groups.push_back({row.CategroyTypeName, row.CategroyTypeId, {}});
        }
        bool known = std::any_of(formats.begin(), formats.end(),
                                 [&](const FormatEntry& f) { return f.formatTypeId == row.FormatTypeId; });
        // A format type is entered once, under the name and category of its first row.
        if (!known && !kHiddenFormatTypes.count(row.FormatTypeName)) {
            formats.push_back({row.FormatTypeName, row.CategroyTypeId, row.FormatTypeId, {}});
        }
    }
    // The ids are compared as text. For hexadecimal ids of equal length and letter case this is
    // also numeric order: "0x01100000" comes before "0x01200000".
    std::sort(formats.begin(), formats.end(),
              [](const FormatEntry& a, const FormatEntry& b) { return a.formatTypeId < b.formatTypeId; });
    for (FormatEntry& format : formats) {
        for (const FormatTypeItemInfo& row : rows) {
            if (row.FormatTypeId == format.formatTypeId && !kHiddenPresets.count(row.CfgId)) {
                format.items.push_back(shownItem(row));
            }
        }
        // Rows with the same id keep their incoming order.
        std::stable_sort(format.items.begin(), format.items.end(),
                         [](const FormatTypeItemInfo& a, const FormatTypeItemInfo& b) { return a.CfgId < b.CfgId; });
        // The format is copied into its group, so its items must be complete and sorted by now;
        // later changes to it would not reach the group.
        for (Group& group : groups) {
            if (group.categoryId == format.categoryId) {
                group.formats.push_back(format);
            }
        }
    }
    return groups;
}

response::Result handleList(const std::string& params)
{
    std::string cfgId = common::GetParam(params, "cfg_id");
    if (cfgId.empty()) {
        return failure(kParameterMissing);
    }
    auto [categoryId, formatTypeId] = services::GetListDefault(cfgId);
    if (categoryId.empty() || formatTypeId.empty()) {
        return failure("获取defalutCategroyTypeId、defaultFormatTypeId信息错误");
    }
    // Any id outside the video list selects the audio categories. For "0x20000000" the rows of all
    // three video categories are loaded, not just its own.
    const std::vector<std::string>& categories =
        std::count(kVideoCategories.begin(), kVideoCategories.end(), categoryId) ? kVideoCategories : kAudioCategories;
    std::vector<FormatTypeItemInfo> rows = services::GetFormatTypeItem(categories);
    if (rows.empty()) {
        return failure("获取配置信息错误");
    }
    std::vector<Group> groups = build(rows);
    // build() leaves the groups in row order, so they are sorted here for the main tree.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.categoryId < b.categoryId; });

    // The dialog shows the recent presets as one more group; with none it
    // gets an empty list, never null.
    Json recentFormats = Json::array();
    // The category level is dropped here. These groups are not sorted, so formats follow the order
    // in which their categories first occur among the recent rows.
    for (const Group& group : build(services::GetRecentFormatTypeItem(categories))) {
        for (const FormatEntry& format : group.formats) {
            recentFormats.push_back(formatJson(format));
        }
    }
    Json list = Json::array();
    // Goes in before the loop so that the recent presets lead the list.
    list.push_back(Json{{"categoryName", "Recently"}, {"categroyTypeId", ""}, {"formatTypeList", recentFormats}});
    for (const Group& group : groups) {
        list.push_back(groupJson(group));
    }
    return success(Json{{"defalutCategroyTypeId", categoryId},
                        {"defaultFormatTypeId", formatTypeId},
                        {"defaultCfgId", cfgId},
                        {"list", list}});
}

}  // namespace

void InitList(utils::CliApp& app)
{
    addParamsCommand(app, "list", "Config list", services::DbAccess::Read, handleList);
}

}  // namespace subcli
