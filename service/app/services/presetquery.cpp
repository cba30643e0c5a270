/*
 * Turns stored presets into the settings shown for them, and lists the parameter sets of an encode
 * base. A built-in preset is read as a whole row first, then defaultDetails fills its gaps from
 * the encode base that its denpend_id points to; a custom preset keeps its stored values except
 * where a flag replaces them with "AUTO". Most lookups run through WithSharedDb, whereas the two
 * list functions go through listQuery and a connection of their own. Result columns are matched to
 * struct members by position throughout, so a SELECT and the code reading it must change together.
 */
#include "service/app/services/presetquery.h"

#include <SQLiteCpp/Database.h>

#include "service/app/services/sqlitedb.h"
#include "service/global/global.h"

namespace services {

namespace {

const char* const kAuto = "AUTO";

// Scratch rows: a set that is not found reads as empty texts.
struct DetailVideoParam {
    // Holds video_bitrate_mi, the one bitrate column of the set that is read here.
    std::string Quality;
    std::string DefVideoEncode;
    std::string Resolution;
};

struct DetailAudioParam {
    std::string DefAudioEncode;
    std::string Channel;
    std::string DefSampleRate;
};

// Reads the first matching video set by rowid, so the choice stays the same when several match.
// The condition is pasted into the SQL: it must be fixed text with a mark for each value, and the
// values go in params.
DetailVideoParam videoParam(SQLite::Database& database, const std::string& sqlWhere,
                            const std::vector<std::string>& params)
{
    auto row = FirstTextRow(database,
                            "SELECT video_bitrate_mi, def_video_encode, resolution FROM encode_base_video_param WHERE " +
                                sqlWhere +
                                " ORDER BY rowid LIMIT 1",
                            params);
    return row ? DetailVideoParam{(*row)[0], (*row)[1], (*row)[2]} : DetailVideoParam{};
}

DetailAudioParam audioParam(SQLite::Database& database, const std::string& sqlWhere,
                            const std::vector<std::string>& params)
{
    auto row = FirstTextRow(database,
                            "SELECT def_audio_encode, channel, def_sample_rate FROM encode_base_audio_param WHERE " +
                                sqlWhere + " ORDER BY rowid LIMIT 1",
                            params);
    return row ? DetailAudioParam{(*row)[0], (*row)[1], (*row)[2]} : DetailAudioParam{};
}

// The default set of an encode base is the one whose md5_str is the base's
// default_video_md5 / default_audio_md5.
DetailVideoParam defaultVideoParam(SQLite::Database& database, const std::string& denpendId)
{
    // The id is bound twice, for the set and for the base. If no base has it, the subquery is
    // NULL, the comparison is never true and the result is a set of empty texts.
    return videoParam(database,
                      "denpend_id = ? AND md5_str = (SELECT default_video_md5 FROM encode_base WHERE denpend_id = ? "
                      "ORDER BY rowid LIMIT 1)",
                      {denpendId, denpendId});
}

DetailAudioParam defaultAudioParam(SQLite::Database& database, const std::string& denpendId)
{
    return audioParam(database,
                      "denpend_id = ? AND md5_str = (SELECT default_audio_md5 FROM encode_base WHERE denpend_id = ? "
                      "ORDER BY rowid LIMIT 1)",
                      {denpendId, denpendId});
}

// Overwrites all three fields even when the set was not found, so empty texts can replace the
// preset's values. defaultDetails relies on this to notice a missing audio codec.
void takeAudio(responsedata::Details& details, const DetailAudioParam& audio)
{
    details.AudioCode = audio.DefAudioEncode;
    details.Channel = audio.Channel;
    details.DefSampleRate = audio.DefSampleRate;
}

// The default audio set, keeping the preset's own audio bitrate when it has one.
void takeDefaultAudio(SQLite::Database& database, responsedata::Details& details, const model::FormatTypeItem& item)
{
    takeAudio(details, defaultAudioParam(database, item.DenpendId));
    // An empty preset bitrate leaves the field as the caller set it. After the "AUTO" step in
    // defaultDetails, a preset with "128" therefore reports "128" again, while one without a
    // bitrate stays at "AUTO".
    if (!item.DefAudioBitrate.empty()) {
        details.DefAudioBitrate = item.DefAudioBitrate;
    }
}

// The third character of the id decides: "ab1" is an audio preset, "ab0" is not. The length check
// comes first so that a shorter id gives false instead of an out-of-range read.
bool isAudioPreset(const std::string& cfgId)
{
    return cfgId.size() >= 3 && cfgId[2] == '1';
}

// The 13 columns stand in the order of the FormatTypeItem members that formatTypeItem fills from
// r[0] to r[12].
const char* const kSelectItem =
    "SELECT cfg_id, name, denpend_id, support_loss_less, format_type_id, video_code, resolution, "
    "def_video_bitrate, def_frame_rate, audio_code, channel, def_sample_rate, def_audio_bitrate "
    "FROM format_type_item WHERE cfg_id = ? ORDER BY rowid LIMIT 1";

std::optional<model::FormatTypeItem> formatTypeItem(SQLite::Database& database, const std::string& cfgId)
{
    auto row = FirstTextRow(database, kSelectItem, {cfgId});
    if (!row) {
        return std::nullopt;
    }
    const auto& r = *row;
    return model::FormatTypeItem{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11], r[12]};
}

// Works in three steps whose order matters: copy the preset, replace values with "AUTO" where the
// source decides, then fill a codec that is still empty. The last step tests what the second one
// left behind.
responsedata::Details defaultDetails(SQLite::Database& database, const model::FormatTypeItem& item)
{
    responsedata::Details details;
    // The SELECT for built-in presets has no audio_used column, so audio always counts as used.
    details.AudioUsed = "1";
    details.Name = item.Name;
    details.VideoCode = item.VideoCode;
    details.Resolution = item.Resolution;
    details.DefFrameRate = item.DefFrameRate;
    details.DefVideoBitrate = item.DefVideoBitrate;
    details.AudioCode = item.AudioCode;
    details.Channel = item.Channel;
    details.DefSampleRate = item.DefSampleRate;
    details.DefAudioBitrate = item.DefAudioBitrate;

    // Looked up with the preset's own codec and resolution, before either is replaced below. No
    // matching set leaves Quality empty.
    DetailVideoParam video = videoParam(database, "denpend_id = ? AND def_video_encode = ? AND resolution = ?",
                                        {item.DenpendId, item.VideoCode, item.Resolution});
    details.Quality = video.Quality;

    if (item.Name == "Same as source" || item.Resolution.empty()) {
        // Becomes empty when no set matched above, even if the preset names a codec; for a preset
        // that is not audio, this triggers the fallback below.
        details.VideoCode = video.DefVideoEncode;
        details.Resolution = kAuto;
        details.DefFrameRate = kAuto;
        details.DefVideoBitrate = kAuto;
        // Matches on the preset's own codec and channel, and takes the sample rate from the set
        // found.
        takeAudio(details, audioParam(database, "denpend_id = ? AND def_audio_encode = ? AND channel = ?",
                                      {item.DenpendId, item.AudioCode, item.Channel}));
        details.DefAudioBitrate = kAuto;
    }

    // Example: a video preset without a resolution, for which no set matched, arrives here with an
    // empty codec. It gets the codec and Quality of the default video set plus the default audio,
    // but its resolution, frame rate and video bitrate stay "AUTO". An audio preset takes the
    // other branch, where only audio is filled, so its video codec may remain empty.
    if (!isAudioPreset(item.CfgId) && details.VideoCode.empty()) {
        takeDefaultAudio(database, details, item);
        DetailVideoParam fallback = defaultVideoParam(database, item.DenpendId);
        details.VideoCode = fallback.DefVideoEncode;
        details.Quality = fallback.Quality;
    } else if (isAudioPreset(item.CfgId) && details.AudioCode.empty()) {
        takeDefaultAudio(database, details, item);
    }
    return details;
}

// Columns 0 to 9 go straight into Details, 10 is the encode base id, and 11 to 14 are the flags
// for resolution, frame rate, video bitrate and audio bitrate.
const char* const kSelectCustom =
    "SELECT audio_used, name, video_code, resolution, def_frame_rate, def_video_bitrate, audio_code, channel, "
    "def_sample_rate, def_audio_bitrate, denpend_id, resolution_auto, def_frame_rate_auto, "
    "def_video_bitrate_auto, def_audio_bitrate_auto FROM format_type_item_custom WHERE cfg_id = ? "
    "ORDER BY rowid LIMIT 1";

// Runs a query with one mark, the dependency id, and converts each row with fromRow. The
// connection belongs to this call and closes on return. Errors are logged and caught here, and a
// failure at any row returns an empty list, never a partial one.
template <typename Row>
std::vector<Row> listQuery(const char* label, const std::string& sql, const std::string& denpendId,
                           Row (*fromRow)(const TextRow&))
{
    std::unique_ptr<SQLite::Database> database = GetSqliteDb();
    if (!database) {
        global::NuvexZap().error("{} db 获取失败啦", label);
        return {};
    }
    std::vector<Row> rows;
    try {
        for (const TextRow& row : TextRows(*database, sql, {denpendId})) {
            rows.push_back(fromRow(row));
        }
    } catch (const std::exception& e) {
        global::NuvexZap().error("{} db.Query err: {}", label, e.what());
        return {};
    }
    return rows;
}

// Needs the nine columns selected by GetDetailsListForVideo, in that order.
responsedata::EncodeBaseVideoParam videoListRow(const TextRow& r)
{
    return {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
}

// Needs the six columns selected by GetDetailsListForAudio, in that order.
responsedata::EncodeBaseAudioParam audioListRow(const TextRow& r)
{
    return {r[0], r[1], r[2], r[3], r[4], r[5]};
}

}  // namespace

std::optional<responsedata::Details> GetDetailsDefaultByCfgId(const std::string& cfgId)
{
    return WithSharedDb("GetDetailsDefaultByCfgId", std::optional<responsedata::Details>(),
                        [&](SQLite::Database& database) -> std::optional<responsedata::Details> {
                            std::optional<model::FormatTypeItem> item = formatTypeItem(database, cfgId);
                            if (!item) {
                                return std::nullopt;
                            }
                            return defaultDetails(database, *item);
                        });
}

std::optional<responsedata::Details> GetDetailsCustomByCfgId(const std::string& cfgId)
{
    return WithSharedDb(
        "GetDetailsCustomByCfgId", std::optional<responsedata::Details>(),
        [&](SQLite::Database& database) -> std::optional<responsedata::Details> {
            auto row = FirstTextRow(database, kSelectCustom, {cfgId});
            if (!row) {
                return std::nullopt;
            }
            const TextRow& r = *row;
            responsedata::Details details{r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], ""};
            // Quality comes from the default video set of the encode base, whatever codec or
            // resolution the preset itself stores.
            details.Quality = defaultVideoParam(database, r[10]).Quality;
            // Changes only the returned copy: a stored resolution of "1280x720" with flag "1"
            // reads "AUTO", and with "0" or an empty flag it reads "1280x720".
            auto automatic = [](const std::string& flag, std::string& value) {
                if (flag == "1") {
                    value = kAuto;
                }
            };
            automatic(r[11], details.Resolution);
            automatic(r[12], details.DefFrameRate);
            automatic(r[13], details.DefVideoBitrate);
            automatic(r[14], details.DefAudioBitrate);
            return details;
        });
}

// The LEFT JOIN keeps parameter sets whose encode base row is absent. Ordering by both rowids
// makes the order of repeated sets fixed too.
std::vector<responsedata::EncodeBaseVideoParam> GetDetailsListForVideo(const std::string& denpendId)
{
    return listQuery<responsedata::EncodeBaseVideoParam>(
        "GetDetailsListForVideo",
        "SELECT v.def_video_encode, v.resolution, v.frame_rate_value, v.video_bitrate_value, v.video_bitrate_lw, "
        "v.video_bitrate_mi, v.video_bitrate_hi, v.denpend_id, v.md5_str FROM encode_base_video_param v "
        "LEFT JOIN encode_base b ON b.denpend_id = v.denpend_id WHERE v.denpend_id = ? ORDER BY v.rowid, b.rowid",
        denpendId, &videoListRow);
}

std::vector<responsedata::EncodeBaseAudioParam> GetDetailsListForAudio(const std::string& denpendId)
{
    return listQuery<responsedata::EncodeBaseAudioParam>(
        "GetDetailsListForAudio",
        "SELECT a.def_audio_encode, a.channel, a.audio_bitrate_value, a.sample_rate_value, a.denpend_id, a.md5_str "
        "FROM encode_base_audio_param a LEFT JOIN encode_base b ON b.denpend_id = a.denpend_id "
        "WHERE a.denpend_id = ? ORDER BY a.rowid, b.rowid",
        denpendId, &audioListRow);
}

std::string GetDefaultResolutionByDenpendId(const std::string& denpendId)
{
    return WithSharedDb("GetDefaultResolutionByDenpendId", std::string(), [&](SQLite::Database& database) {
        return defaultVideoParam(database, denpendId).Resolution;
    });
}

std::optional<model::FormatTypeItem> GetFormatTypeItemInfo(const std::string& cfgId)
{
    return WithSharedDb("GetFormatTypeItemInfo", std::optional<model::FormatTypeItem>(),
                        [&](SQLite::Database& database) { return formatTypeItem(database, cfgId); });
}

// Adds the counts of both tables in one row. Values arrive as text, hence the comparison with "0"
// rather than a number.
bool IsExistCfgIdInItem(const std::string& cfgId)
{
    return WithSharedDb("IsExistCfgIdInItem", false, [&](SQLite::Database& database) {
        auto row = FirstTextRow(database,
                                "SELECT (SELECT count(*) FROM format_type_item WHERE cfg_id = ?) + "
                                "(SELECT count(*) FROM format_type_item_custom WHERE cfg_id = ?)",
                                {cfgId, cfgId});
        return row && (*row)[0] != "0";
    });
}

}  // namespace services
