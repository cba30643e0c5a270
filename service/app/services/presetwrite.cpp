/*
 * Stores, changes and deletes custom presets and keeps the recent_used list. Apart from
 * IsExistFormatTypeItemCustom, which reports its error to the caller, the functions run through
 * WithSharedDb with a fallback result. Where a write depends on a preceding read, as in adding a
 * preset or a recent entry, both sit in one IMMEDIATE transaction. Such a transaction takes
 * SQLite's write lock at its start and rolls back unless commit is reached.
 */
#include "service/app/services/presetwrite.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "service/app/services/sqlitedb.h"
#include "service/global/global.h"
#include "service/utils/cfgid.h"

namespace services {

namespace {

// The length a newly allocated cfg id must have; AddFormatTypeItemCustom refuses any other.
constexpr size_t kCfgIdLength = 10;

// Binds the texts in order and runs a statement that returns no rows. SQLite numbers its marks
// from 1, so params[0] goes to mark 1. The result is the number of rows changed, and a failure
// throws.
int execute(SQLite::Database& database, const std::string& sql, const std::vector<std::string>& params)
{
    SQLite::Statement statement(database, sql);
    for (size_t i = 0; i < params.size(); ++i) {
        statement.bind(static_cast<int>(i) + 1, params[i]);
    }
    return statement.exec();
}

// Searches both tables, because built-in and custom presets of a format type share one range of
// ids. With no presets, max() still yields a row, holding NULL, which reads as an empty text;
// callers must therefore test for empty.
std::string maxCfgIdOf(SQLite::Database& database, const std::string& formatTypeId)
{
    auto row = FirstTextRow(database,
                            "SELECT max(cfg_id) FROM (SELECT cfg_id FROM format_type_item WHERE format_type_id = ? "
                            "UNION ALL SELECT cfg_id FROM format_type_item_custom WHERE format_type_id = ?)",
                            {formatTypeId, formatTypeId});
    return row ? (*row)[0] : std::string();
}

// The 23 columns, marks and values must stay in step: a member moved in the list below would land
// in another column without an error.
void insertCustom(SQLite::Database& database, const model::FormatTypeItemCustom& r)
{
    execute(database,
            "INSERT INTO format_type_item_custom (cfg_id, origin_cfg_id, name, denpend_id, support_loss_less, "
            "format_type_id, video_code, video_code_auto, resolution, resolution_auto, def_video_bitrate, "
            "def_video_bitrate_auto, def_frame_rate, def_frame_rate_auto, audio_code, audio_code_auto, channel, "
            "channel_auto, def_sample_rate, def_sample_rate_auto, def_audio_bitrate, def_audio_bitrate_auto, "
            "audio_used) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {r.CfgId,           r.OriginCfgId,         r.Name,          r.DenpendId,          r.SupportLossLess,
             r.FormatTypeId,    r.VideoCode,           r.VideoCodeAuto, r.Resolution,         r.ResolutionAuto,
             r.DefVideoBitrate, r.DefVideoBitrateAuto, r.DefFrameRate,  r.DefFrameRateAuto,   r.AudioCode,
             r.AudioCodeAuto,   r.Channel,             r.ChannelAuto,   r.DefSampleRate,      r.DefSampleRateAuto,
             r.DefAudioBitrate, r.DefAudioBitrateAuto, r.AudioUsed});
}

}  // namespace

// Takes a pooled connection directly instead of using WithSharedDb, so that the exception text can
// reach the caller. `error` is written only on a failing query, so the caller should pass it in
// empty to tell "not found" from a failure.
bool IsExistFormatTypeItemCustom(const std::string& cfgId, std::string& error)
{
    std::shared_ptr<SqlitePool> pool = GetSqliteGormDb();
    SqlitePool::Connection connection = pool ? pool->acquire() : SqlitePool::Connection();
    if (!connection) {
        return false;
    }
    try {
        return FirstTextRow(*connection, "SELECT 1 FROM format_type_item_custom WHERE cfg_id = ? LIMIT 1", {cfgId})
            .has_value();
    } catch (const std::exception& e) {
        global::NuvexZap().error("IsExistFormatTypeItemCustom err: {}", e.what());
        error = e.what();
        return false;
    }
}

// The row is chosen by the cfgId argument, not by the record's own CfgId. True means that the
// statement ran; it does not tell whether a row matched.
bool UpdateFormatTypeItemCustom(const model::FormatTypeItemCustom& r, const std::string& cfgId)
{
    return WithSharedDb("UpdateFormatTypeItemCustom", false, [&](SQLite::Database& database) {
        execute(database,
                "UPDATE format_type_item_custom SET name = ?, video_code = ?, resolution = ?, resolution_auto = ?, "
                "def_video_bitrate = ?, def_video_bitrate_auto = ?, def_frame_rate = ?, def_frame_rate_auto = ?, "
                "audio_code = ?, channel = ?, def_sample_rate = ?, def_audio_bitrate = ?, "
                "def_audio_bitrate_auto = ?, audio_used = ? WHERE cfg_id = ?",
                {r.Name, r.VideoCode, r.Resolution, r.ResolutionAuto, r.DefVideoBitrate, r.DefVideoBitrateAuto,
                 r.DefFrameRate, r.DefFrameRateAuto, r.AudioCode, r.Channel, r.DefSampleRate, r.DefAudioBitrate,
                 r.DefAudioBitrateAuto, r.AudioUsed, cfgId});
        return true;
    });
}

AddCustomResult AddFormatTypeItemCustom(model::FormatTypeItemCustom& record)
{
    return WithSharedDb("InsertFormatTypeItemCustom", AddCustomResult::Failed, [&](SQLite::Database& database) {
        // The write lock must be held before the greatest id is read. Otherwise two savers could
        // both read the same maximum and derive the same new id.
        SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
        std::string maxId = maxCfgIdOf(database, record.FormatTypeId);
        // The id is derived from an existing one, so a format type without any preset offers no
        // starting point. Nothing has been written yet, and the transaction simply rolls back.
        if (maxId.empty()) {
            return AddCustomResult::NoMaxId;
        }
        std::string cfgId = utils::GetAutoCfgId(maxId);
        if (cfgId.size() != kCfgIdLength) {
            global::NuvexZap().error("InsertFormatTypeItemCustom err: no cfg id left after {}", maxId);
            return AddCustomResult::Failed;
        }
        // Must precede the insert, which takes the id from the record.
        record.CfgId = cfgId;
        insertCustom(database, record);
        transaction.commit();
        return AddCustomResult::Added;
    });
}

// Looks in the custom table only, so a built-in preset's id gives the empty pair. The join also
// requires the format type to exist.
std::pair<std::string, std::string> GetFormatTypeInfo(const std::string& cfgId)
{
    using Pair = std::pair<std::string, std::string>;
    return WithSharedDb("GetFormatTypeInfo", Pair(), [&](SQLite::Database& database) {
        auto row = FirstTextRow(database,
                                "SELECT f.format_type_id, f.name FROM format_type_item_custom i "
                                "JOIN format_type f ON f.format_type_id = i.format_type_id WHERE i.cfg_id = ? LIMIT 1",
                                {cfgId});
        return row ? Pair((*row)[0], (*row)[1]) : Pair();
    });
}

bool IsExistRecentSetting(const std::string& cfgId)
{
    return WithSharedDb("IsExistRecentSetting", false, [&](SQLite::Database& database) {
        return FirstTextRow(database,
                            "SELECT 1 FROM format_type_item WHERE cfg_id = ? UNION ALL "
                            "SELECT 1 FROM format_type_item_custom WHERE cfg_id = ? LIMIT 1",
                            {cfgId, cfgId})
            .has_value();
    });
}

bool SaveRecentSetting(const std::string& cfgId)
{
    return WithSharedDb("SaveRecentSetting", false, [&](SQLite::Database& database) {
        // Check and insert in one write transaction: two runs at once must
        // not both insert.
        SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
        // Already listed counts as success. Returning without a commit is harmless, as nothing was
        // changed.
        if (FirstTextRow(database, "SELECT 1 FROM recent_used WHERE cfg_id = ? LIMIT 1", {cfgId})) {
            return true;
        }
        bool inserted = execute(database, "INSERT INTO recent_used (cfg_id) VALUES (?)", {cfgId}) == 1;
        transaction.commit();
        return inserted;
    });
}

// Uses two separate statements. If deleting the preset fails, the error is logged, `deleted` stays
// 0, and the recent entry is still removed before false is returned.
bool DeleteCustomSetting(const std::string& cfgId)
{
    return WithSharedDb("DeleteCustomSetting", false, [&](SQLite::Database& database) {
        int deleted = 0;
        try {
            deleted = execute(database, "DELETE FROM format_type_item_custom WHERE cfg_id = ?", {cfgId});
        } catch (const std::exception& e) {
            global::NuvexZap().error("DeleteCustomSetting err: {}", e.what());
        }
        execute(database, "DELETE FROM recent_used WHERE cfg_id = ?", {cfgId});
        return deleted > 0;
    });
}

}  // namespace services
