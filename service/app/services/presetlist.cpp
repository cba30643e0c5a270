/*
 * Looks up presets in format_type_item and format_type_item_custom and resolves their format type
 * and category. Each query runs as a lambda inside WithSharedDb, which is also given a label and a
 * fallback result. The two list functions share itemsOf and differ by one filter, while the others
 * look up a single id or count rows. The code only reads and keeps no state between calls.
 */
#include "service/app/services/presetlist.h"

#include "service/app/services/sqlitedb.h"

namespace services {

namespace {

// Builds the marks of an SQL IN list, one per value: 3 gives "?, ?, ?" and 0 gives an empty text.
// SQLite accepts the resulting IN () and matches no row, so an empty category list finds no
// presets.
std::string placeholders(size_t count)
{
    std::string marks;
    for (size_t i = 0; i < count; ++i) {
        marks += i == 0 ? "?" : ", ?";
    }
    return marks;
}

// Built-in and custom presets of the categories, joined to their format type
// and category; `onlyRecent` keeps those named in recent_used.
std::vector<responsedata::FormatTypeItemInfo> itemsOf(const char* label, const std::vector<std::string>& categoryIds,
                                                      bool onlyRecent)
{
    // A table name cannot be a bound parameter, so table and flag are pasted into the SQL and must
    // stay literals. The flag becomes the tenth column, which tells the two tables apart after the
    // union.
    auto select = [&](const char* table, const char* flag) {
        return std::string("SELECT i.name, i.def_audio_bitrate, i.resolution, i.cfg_id, i.denpend_id, "
                           "i.format_type_id, f.name, c.categroy_type_id, c.name, '") +
               flag + "' FROM " + table +
               " i JOIN format_type f ON f.format_type_id = i.format_type_id "
               "JOIN categroy_type c ON c.categroy_type_id = f.categroy_type_id WHERE c.categroy_type_id IN (" +
               placeholders(categoryIds.size()) + ")" +
               (onlyRecent ? " AND i.cfg_id IN (SELECT cfg_id FROM recent_used)" : "");
    };
    std::string sql = select("format_type_item", "1") + " UNION ALL " + select("format_type_item_custom", "0");
    // Both halves of the union have their own IN list, so the ids are bound twice: "1" and "2"
    // make four marks, filled with "1", "2", "1", "2".
    std::vector<std::string> params = categoryIds;
    params.insert(params.end(), categoryIds.begin(), categoryIds.end());
    using Items = std::vector<responsedata::FormatTypeItemInfo>;
    return WithSharedDb(label, Items(), [&](SQLite::Database& database) {
        Items items;
        for (const TextRow& r : TextRows(database, sql, params)) {
            // Filled by position: the order of the selected columns must match the members of
            // FormatTypeItemInfo.
            items.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]});
        }
        return items;
    });
}

}  // namespace

std::pair<std::string, std::string> GetListDefault(const std::string& cfgId)
{
    using Pair = std::pair<std::string, std::string>;
    return WithSharedDb("GetListDefault", Pair(), [&](SQLite::Database& database) {
        auto row = FirstTextRow(database,
                                "SELECT c.categroy_type_id, f.format_type_id FROM "
                                "(SELECT cfg_id, format_type_id FROM format_type_item UNION ALL "
                                "SELECT cfg_id, format_type_id FROM format_type_item_custom) i "
                                "JOIN format_type f ON f.format_type_id = i.format_type_id "
                                "JOIN categroy_type c ON c.categroy_type_id = f.categroy_type_id "
                                "WHERE i.cfg_id = ? LIMIT 1",
                                {cfgId});
        return row ? Pair((*row)[0], (*row)[1]) : Pair();
    });
}

std::vector<responsedata::FormatTypeItemInfo> GetFormatTypeItem(const std::vector<std::string>& categoryIds)
{
    return itemsOf("GetFormatTypeItem", categoryIds, false);
}

std::vector<responsedata::FormatTypeItemInfo> GetRecentFormatTypeItem(const std::vector<std::string>& categoryIds)
{
    return itemsOf("GetRecentFormatTypeItem", categoryIds, true);
}

int FormatTypeItemCustomCount()
{
    return WithSharedDb("FormatTypeItemCustomCount", 0, [](SQLite::Database& database) {
        auto row = FirstTextRow(database, "SELECT count(*) FROM format_type_item_custom", {});
        return row ? std::stoi((*row)[0]) : 0;
    });
}

bool IsExistDependId(const std::string& denpendId)
{
    return WithSharedDb("IsExistDependId", false, [&](SQLite::Database& database) {
        return FirstTextRow(database, "SELECT 1 FROM encode_base WHERE denpend_id = ? LIMIT 1", {denpendId})
            .has_value();
    });
}

std::string GetFormatTypeIdByCfgId(const std::string& cfgId)
{
    return WithSharedDb("GetFormatTypeIdByCfgId", std::string(), [&](SQLite::Database& database) {
        // LIMIT applies to the whole union, not to its second half, and each half has its own
        // mark, hence the id passed twice.
        auto row = FirstTextRow(database,
                                "SELECT format_type_id FROM format_type_item WHERE cfg_id = ? UNION ALL "
                                "SELECT format_type_id FROM format_type_item_custom WHERE cfg_id = ? LIMIT 1",
                                {cfgId, cfgId});
        return row ? (*row)[0] : std::string();
    });
}

}  // namespace services
