/*
 * Builds the SQLite tables in namespace seeds and fills some of them from the parsed
 * media-parameter JSON. The table functions hand a name, two log lines, DDL and a column list to
 * seedTable, the one place that runs SQL here. Where there are rows, they also hand over a
 * producer, which walks the JSON through entries and textAt and passes each row to a sink that
 * binds and inserts it. Absent members become empty strings, so gaps in the text do not stop the
 * seeding. Database errors travel back as returned strings, and no state is kept between calls.
 */
#include "service/database/seeds/seeds.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

#include "service/database/compressionformats.h"
#include "service/database/jobtables.h"
#include "service/global/global.h"
#include "service/utils/md5.h"
#include "service/utils/trimblanks.h"

namespace seeds {

namespace {

// --- Reading the text ---------------------------------------------------

// The member at a dotted path ("VideoBitrate.#text"); an element that holds
// only text is that text, so "#text" of a text is the text itself. Absent or
// not a text: "".
std::string textAt(const Text& node, std::initializer_list<const char*> path)
{
    // Walks by pointer, so no part of the JSON is copied until the final text is read.
    const Text* at = &node;
    for (const char* key : path) {
        // Lets one path serve both shapes of an element. With {"VideoBitrate": "800"}, the path
        // VideoBitrate, #text reaches the string "800" after one step and stops here; with
        // {"VideoBitrate": {"-LW": "500", "#text": "800"}} the second step finds the member. Both
        // give "800".
        if (at->is_string() && std::string(key) == "#text") {
            break;
        }
        // Arrays, numbers and null end the walk here, as does a string met with any key other than
        // #text. The check comes first because find only looks up members on an object.
        if (!at->is_object()) {
            return "";
        }
        auto found = at->find(key);
        if (found == at->end()) {
            return "";
        }
        at = &*found;
    }
    // A number or boolean at the end of the path also gives "", since only JSON strings are read.
    return at->is_string() ? utils::TrimBlanks(at->get<std::string>()) : "";
}

// A single object where an array may stand counts as an array of one.
std::vector<const Text*> entries(const Text& node, std::initializer_list<const char*> path)
{
    // The pointers returned refer into the caller's JSON, so that document must outlive the list
    // and stay unmodified while it is used.
    const Text* at = &node;
    for (const char* key : path) {
        // An array in the middle of the path ends the search with an empty list; only the last
        // element may repeat.
        if (!at->is_object()) {
            return {};
        }
        auto found = at->find(key);
        if (found == at->end()) {
            return {};
        }
        at = &*found;
    }
    std::vector<const Text*> list;
    // Array entries are taken whatever their type. One that is not an object still yields a row,
    // with "" wherever textAt looks up a named member in it. A lone string, number or null outside
    // an array yields no entry.
    if (at->is_array()) {
        for (const Text& entry : *at) {
            list.push_back(&entry);
        }
    } else if (at->is_object()) {
        list.push_back(at);
    }
    return list;
}

std::vector<const Text*> categories(const Text& text)
{
    return entries(text, {"MediaEncodeParamConfig", "CategroyTypeList", "CategroyType"});
}

std::vector<const Text*> encodeBases(const Text& text)
{
    return entries(text, {"MediaEncodeParamConfig", "EncBaseList", "EncodeBase"});
}

// --- Writing the tables -------------------------------------------------

struct Table {
    // Must match the table named in the DDL: the INSERT takes its name from here, while dropCreate
    // is given the name separately.
    const char* name;
    const char* firstLine;
    // Logged after the DDL and every insert have succeeded, so its absence after firstLine marks a
    // failed table.
    const char* secondLine;
};

using Row = std::vector<std::string>;
using RowSink = std::function<void(const Row&)>;

// Logs, re-creates the table, inserts the rows the producer hands over (each
// its own statement, committed by itself) and logs again. Errors come back as
// the database's text.
std::string seedTable(SQLite::Database& database, const Table& table, const std::string& ddl,
                      std::initializer_list<const char*> columns,
                      const std::function<void(const RowSink&)>& produce = nullptr)
{
    global::NuvexZap().info(table.firstLine);
    try {
        // Runs before the INSERT is prepared, because SQLite resolves table and column names at
        // preparation and would reject an unknown or outdated table.
        database.exec(ddl);
        // Without a producer the table stays as the DDL made it, and the column list goes unused.
        if (produce) {
            std::string names;
            std::string marks;
            for (const char* column : columns) {
                // Names and marks grow together, one mark per column: {"categroy_type_id", "name"}
                // gives "categroy_type_id, name" and "?, ?".
                names += names.empty() ? column : std::string(", ") + column;
                marks += marks.empty() ? "?" : ", ?";
            }
            SQLite::Statement insert(database,
                                     "INSERT INTO " + std::string(table.name) + " (" + names + ") VALUES (" + marks + ")");
            // The producer runs to its end inside this call, so the sink may hold the statement by
            // reference and the producers may capture their caller's locals. Neither may be kept
            // for later. An exception thrown while producing a row is caught below too, and ends
            // the table at that row.
            produce([&insert](const Row& row) {
                // Rows carry values by position, so they must have the length and order of the
                // column list. SQLite keeps bindings across a reset: a shorter row would repeat
                // the previous row's last values, and a longer one fails at the bind.
                for (size_t i = 0; i < row.size(); ++i) {
                    // SQLite counts parameters from 1, the row from 0. Every value is bound as
                    // text, so an absent member is stored as an empty string and not as NULL.
                    insert.bind(static_cast<int>(i) + 1, row[i]);
                }
                insert.exec();
                // SQLite refuses new bindings on a statement that has been stepped but not reset,
                // so the next row depends on this.
                insert.reset();
            });
        }
    } catch (const std::exception& e) {
        return e.what();
    }
    global::NuvexZap().info(table.secondLine);
    return "";
}

// Returns two statements in one string, which exec runs in order. The column text goes in
// verbatim, so its commas and NULL clauses are the caller's job. Dropping first means that rows
// from an earlier run are gone even when the new seeding fails later.
std::string dropCreate(const char* name, const char* columns)
{
    return std::string("DROP TABLE IF EXISTS ") + name + ";\nCREATE TABLE " + name + " (\n" + columns + "\n);";
}

// Takes the DDL from database::JobTableDdl, looked up by the table's name, and inserts no rows.
std::string jobTable(SQLite::Database& database, const Table& table)
{
    return seedTable(database, table, database::JobTableDdl(table.name), {});
}

}  // namespace

// Collects the categories into fixed slots before touching the database, so a bad id returns its
// message while the existing table is still intact. The rows are then written in slot order,
// whatever their order in the text.
std::string CategroyTypeTable(SQLite::Database& database, const Text& text)
{
    const Table table{"categroy_type", "创建数据表categroy_type", "数据表categroy_type 创建完成"};
    // Slot d holds the category whose id has the digit d as third character.
    std::array<Row, 4> slots;
    // A slot that no category claims keeps this pair of empty strings and is still inserted, so a
    // successful run always writes four rows.
    slots.fill(Row{"", ""});
    for (const Text* category : categories(text)) {
        std::string id = textAt(*category, {"-CategroyTypeId"});
        // The slot is read from the third character, so a shorter or absent id cannot be placed.
        if (id.size() < 3) {
            return "category id too short: \"" + id + "\"";
        }
        // Id "102" goes to slot 2 and "10a", having no digit there, to slot 0; "105" gives 5 and
        // is refused below, as the slots end at 3.
        size_t slot = id[2] >= '0' && id[2] <= '9' ? static_cast<size_t>(id[2] - '0') : 0;
        if (slot >= slots.size()) {
            return "category digit out of range: \"" + id + "\"";
        }
        // When two ids share the digit, the later category in the text replaces the earlier one.
        slots[slot] = Row{id, textAt(*category, {"-Name"})};
    }
    return seedTable(database, table,
                     dropCreate("categroy_type", " categroy_type_id char(10) NULL,\n name VARCHAR(32) NULL"),
                     {"categroy_type_id", "name"}, [&](const RowSink& sink) {
                         // The row's position in the table, not a column, carries the slot number.
                         for (const Row& row : slots) {
                             sink(row);
                         }
                     });
}

// Writes one row per FormatType, adding the id of the category around it so that the nesting
// survives in a flat table. A category without FormatType entries adds nothing.
std::string FormatTypeTable(SQLite::Database& database, const Text& text)
{
    const Table table{"format_type", "创建数据表format_type", "数据表format_type 创建完成"};
    return seedTable(
        database, table,
        dropCreate("format_type",
                   " format_type_id char(10) NULL,\n name VARCHAR(32) NULL,\n support_loss_less varchar(12) NULL,\n"
                   " categroy_type_id char(10) NULL"),
        {"format_type_id", "name", "support_loss_less", "categroy_type_id"}, [&](const RowSink& sink) {
            for (const Text* category : categories(text)) {
                for (const Text* type : entries(*category, {"FormatType"})) {
                    sink({textAt(*type, {"-FormatTypeId"}), textAt(*type, {"-Name"}),
                          textAt(*type, {"-SupportLossLess"}), textAt(*category, {"-CategroyTypeId"})});
                }
            }
        });
}

// Flattens three levels, category, format type and item, into one row per Item. The row takes its
// format type's id from the enclosing element; the category is reached only through that type.
std::string FormatTypeItemTable(SQLite::Database& database, const Text& text)
{
    const Table table{"format_type_item", "创建数据表format_type_item", "数据表format_type_item 创建完成"};
    return seedTable(
        database, table,
        dropCreate("format_type_item",
                   " cfg_id char(10) NULL,\n name VARCHAR(32) NULL,\n denpend_id char(10) NULL,\n"
                   " support_loss_less varchar(12) NULL,\n format_type_id char(10) NULL,\n"
                   " video_code varchar(32) NULL,\n resolution varchar(32) NULL,\n def_video_bitrate varchar(32) NULL,\n"
                   " def_frame_rate varchar(32) NULL,\n audio_code varchar(32) NULL,\n channel varchar(4) NULL,\n"
                   " def_sample_rate varchar(32) NULL,\n def_audio_bitrate varchar(32) NULL"),
        {"cfg_id", "name", "denpend_id", "support_loss_less", "format_type_id", "video_code", "resolution",
         "def_video_bitrate", "def_frame_rate", "audio_code", "channel", "def_sample_rate", "def_audio_bitrate"},
        [&](const RowSink& sink) {
            for (const Text* category : categories(text)) {
                for (const Text* type : entries(*category, {"FormatType"})) {
                    for (const Text* item : entries(*type, {"Item"})) {
                        // Thirteen values in the order of the column list; the two must change
                        // together. An item lacking VideoParam or AudioParam still gets its row,
                        // with "" in those columns.
                        sink({textAt(*item, {"-CfgId"}), textAt(*item, {"-Name"}), textAt(*item, {"-DenpendId"}),
                              textAt(*item, {"-SupportLossLess"}), textAt(*type, {"-FormatTypeId"}),
                              textAt(*item, {"VideoParam", "-VideoCode"}), textAt(*item, {"VideoParam", "-Resolution"}),
                              textAt(*item, {"VideoParam", "-DefVideoBitrate"}),
                              textAt(*item, {"VideoParam", "-DefFrameRate"}),
                              textAt(*item, {"AudioParam", "-AudioCode"}), textAt(*item, {"AudioParam", "-Channel"}),
                              textAt(*item, {"AudioParam", "-DefSampleRate"}),
                              textAt(*item, {"AudioParam", "-DefAudioBitrate"})});
                    }
                }
            }
        });
}

// Created empty. Beside the preset columns it has origin_cfg_id, audio_used and an _auto column
// for several of the settings.
std::string FormatTypeItemCustomTable(SQLite::Database& database, const Text&)
{
    const Table table{"format_type_item_custom", "创建数据表 format_type_item_custom",
                      "数据表 format_type_item_custom 创建完成"};
    return seedTable(
        database, table,
        dropCreate("format_type_item_custom",
                   " cfg_id char(10) NULL,\n origin_cfg_id char(10) NULL,\n name VARCHAR(32) NULL,\n"
                   " denpend_id char(10) NULL,\n support_loss_less varchar(12) NULL,\n format_type_id char(10) NULL,\n"
                   " video_code varchar(32) NULL,\n video_code_auto varchar(4) NULL,\n resolution varchar(32) NULL,\n"
                   " resolution_auto varchar(4) NULL,\n def_video_bitrate varchar(32) NULL,\n"
                   " def_video_bitrate_auto varchar(4) NULL,\n def_frame_rate varchar(32) NULL,\n"
                   " def_frame_rate_auto varchar(4) NULL,\n audio_code varchar(32) NULL,\n"
                   " audio_code_auto varchar(4) NULL,\n channel varchar(4) NULL,\n channel_auto varchar(4) NULL,\n"
                   " def_sample_rate varchar(32) NULL,\n def_sample_rate_auto varchar(4) NULL,\n"
                   " def_audio_bitrate varchar(32) NULL,\n def_audio_bitrate_auto varchar(4) NULL,\n"
                   " audio_used varchar(4) NULL"),
        {});
}

// Writes one row per EncodeBase. The two MD5 columns are computed the same way as md5_str in the
// video and audio parameter tables, so a base's default parameter set can be found there by
// denpend_id and hash.
std::string EncodeBaseTable(SQLite::Database& database, const Text& text)
{
    const Table table{"encode_base", "创建数据表 encode_base", "数据表 encode_base 创建完成"};
    return seedTable(
        database, table,
        dropCreate("encode_base",
                   " denpend_id char(10) NULL,\n name VARCHAR(32) NULL,\n description VARCHAR(128) NULL,\n"
                   " format VARCHAR(32) NULL,\n default_video_md5 char (32) NULL,\n default_audio_md5 char (32) NULL"),
        {"denpend_id", "name", "description", "format", "default_video_md5", "default_audio_md5"},
        [&](const RowSink& sink) {
            for (const Text* base : encodeBases(text)) {
                sink({textAt(*base, {"-DenpendId"}), textAt(*base, {"-Name"}), textAt(*base, {"-Description"}),
                      textAt(*base, {"-Format"}),
                      utils::StrToMd5(textAt(*base, {"VideoEncodeParam", "-DefVideoEncode"}) +
                                      textAt(*base, {"VideoEncodeParam", "-DefResolution"})),
                      utils::StrToMd5(textAt(*base, {"AudioEncodeParam", "-DefAudioEncode"}) +
                                      textAt(*base, {"AudioEncodeParam", "-DefChannel"}))});
            }
        });
}

// Writes one row per EncParam of each base's VideoEncodeParam, tagged with the base's denpend_id.
// A base without such sets adds no rows.
std::string EncodeBaseVideoParamTable(SQLite::Database& database, const Text& text)
{
    const Table table{"encode_base_video_param", "创建数据表 encode_base_video_param",
                      "数据表 encode_base_video_param 创建完成"};
    return seedTable(
        database, table,
        dropCreate("encode_base_video_param",
                   " def_video_encode varchar (32) NULL,\n resolution VARCHAR(32) NULL,\n"
                   " def_video_bitrate VARCHAR(32) NULL,\n def_frame_rate VARCHAR(32) NULL,\n"
                   " video_bitrate_lw varchar (32) NULL,\n video_bitrate_mi varchar (32) NULL,\n"
                   " video_bitrate_hi varchar (32) NULL,\n video_bitrate_value varchar (512) NULL,\n"
                   " frame_rate_value varchar (512) NULL,\n md5_str char (32) NULL,\n denpend_id char (10) NULL"),
        {"def_video_encode", "resolution", "def_video_bitrate", "def_frame_rate", "video_bitrate_lw", "video_bitrate_mi",
         "video_bitrate_hi", "video_bitrate_value", "frame_rate_value", "md5_str", "denpend_id"},
        [&](const RowSink& sink) {
            for (const Text* base : encodeBases(text)) {
                for (const Text* set : entries(*base, {"VideoEncodeParam", "EncParam"})) {
                    // Kept in locals because the same trimmed texts are both stored and hashed.
                    std::string codec = textAt(*set, {"-DefVideoEncode"});
                    std::string resolution = textAt(*set, {"-Resolution"});
                    // The hash covers encoder and resolution only, so equal sets under two bases
                    // share md5_str and differ by denpend_id. FrameRate is read without #text, so
                    // an object there gives "".
                    sink({codec, resolution, textAt(*set, {"-DefVideoBitrate"}), textAt(*set, {"-DefFrameRate"}),
                          textAt(*set, {"VideoBitrate", "-LW"}), textAt(*set, {"VideoBitrate", "-MI"}),
                          textAt(*set, {"VideoBitrate", "-HI"}), textAt(*set, {"VideoBitrate", "#text"}),
                          textAt(*set, {"FrameRate"}), utils::StrToMd5(codec + resolution),
                          textAt(*base, {"-DenpendId"})});
                }
            }
        });
}

// The audio counterpart of the video table, with the channel in the place of the resolution in the
// hash, matching default_audio_md5 in encode_base.
std::string EncodeBaseAudioParamTable(SQLite::Database& database, const Text& text)
{
    const Table table{"encode_base_audio_param", "创建数据表 encode_base_audio_param",
                      "数据表 encode_base_audio_param 创建完成"};
    return seedTable(
        database, table,
        dropCreate("encode_base_audio_param",
                   " def_audio_encode varchar (32) NULL,\n channel VARCHAR(4) NULL,\n def_sample_rate VARCHAR(32) NULL,\n"
                   " def_audio_bitrate VARCHAR(32) NULL,\n audio_bitrate_value VARCHAR(512) NULL,\n"
                   " audio_bitrate_lw varchar (32) NULL,\n audio_bitrate_mi varchar (32) NULL,\n"
                   " audio_bitrate_hi varchar (32) NULL,\n sample_rate_value VARCHAR(512) NULL,\n"
                   " md5_str char (32) NULL,\n denpend_id char (10) NULL"),
        {"def_audio_encode", "channel", "def_sample_rate", "def_audio_bitrate", "audio_bitrate_value", "audio_bitrate_lw",
         "audio_bitrate_mi", "audio_bitrate_hi", "sample_rate_value", "md5_str", "denpend_id"},
        [&](const RowSink& sink) {
            for (const Text* base : encodeBases(text)) {
                for (const Text* set : entries(*base, {"AudioEncodeParam", "EncParam"})) {
                    std::string codec = textAt(*set, {"-DefAudioEncode"});
                    std::string channel = textAt(*set, {"-Channel"});
                    // The bitrate list comes before its LW, MI and HI values here, while the video
                    // table puts it after them.
                    sink({codec, channel, textAt(*set, {"-DefSampleRate"}), textAt(*set, {"-DefAudioBitrate"}),
                          textAt(*set, {"AudioBitrate", "#text"}), textAt(*set, {"AudioBitrate", "-LW"}),
                          textAt(*set, {"AudioBitrate", "-MI"}), textAt(*set, {"AudioBitrate", "-HI"}),
                          textAt(*set, {"SampleRate"}), utils::StrToMd5(codec + channel),
                          textAt(*base, {"-DenpendId"})});
                }
            }
        });
}

std::string RecentUsedTable(SQLite::Database& database, const Text&)
{
    const Table table{"recent_used", "创建数据表 recent_used", "数据表 recent_used 创建完成"};
    return seedTable(database, table, dropCreate("recent_used", " cfg_id char(10) NULL"), {});
}

// Takes its rows from the compiled list in database::CompressionFormats and its DDL from
// JobTableDdl; the JSON text is not used. The columns named here must exist in that DDL, or
// preparing the INSERT fails.
std::string CompressionFormatTable(SQLite::Database& database, const Text&)
{
    const Table table{"compression_format", "创建数据表 compression_format", "数据表 compression_format 创建完成"};
    return seedTable(database, table, database::JobTableDdl(table.name),
                     {"format_type_id", "name", "categroy_type_id", "same_as_source_id"}, [](const RowSink& sink) {
                         for (const model::CompressionFormat& format : database::CompressionFormats()) {
                             sink({format.FormatTypeId, format.Name, format.CategroyTypeId, format.SameAsSourceId});
                         }
                     });
}

std::string CompressionCompletedTable(SQLite::Database& database, const Text&)
{
    return jobTable(database,
                    {"compression_completed", "创建数据表 compression_completed", "数据表 compression_completed 创建完成"});
}

std::string EditingListTable(SQLite::Database& database, const Text&)
{
    return jobTable(database, {"editing_list", "create editing_list table", "created editing_list table"});
}

std::string EditedListTable(SQLite::Database& database, const Text&)
{
    return jobTable(database, {"edited_list", "create edited_list table", "created edited_list table"});
}

std::string EditProjectTable(SQLite::Database& database, const Text&)
{
    return jobTable(database, {"edit_project", "create edit_project table", "created edit_project table"});
}

std::string EditingSortTable(SQLite::Database& database, const Text&)
{
    return jobTable(database, {"editing_sort", "create editing_sort table", "created editing_sort table"});
}

}  // namespace seeds
