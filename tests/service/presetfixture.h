/*
 * Builds a SQLite file of linked preset rows and reads it back as text. makePresetDatabase() makes
 * a temporary folder and calls seedPresets(), which creates the tables first and then fills them
 * through insert() and its two parameter-set wrappers. Rows refer to one another by text ids and
 * by MD5 sums over a codec plus a resolution or channel. No foreign keys back these links, so
 * SQLite does not notice a mistyped id. schemaOf() and rowsOf() open their own read-only
 * connection to the file.
 */
#pragma once

// A small preset database as the settings tool lays it out, for the tests of
// the daemon's schema step and preset queries.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "service/utils/md5.h"
#include "support/testsupport.h"

namespace presetfixture {

// Several statements in one string, which Database::exec() runs in turn. The tables must not exist
// yet, as CREATE TABLE fails on a name already taken. No column is unique, which lets
// seedPresets() store two encode bases under one id. The column order matters, because insert()
// fills the columns by position.
inline const char* presetTablesDdl()
{
    return R"(
CREATE TABLE categroy_type (categroy_type_id char(10) NULL, name VARCHAR(32) NULL);
CREATE TABLE format_type (format_type_id char(10) NULL, name VARCHAR(32) NULL,
  support_loss_less varchar(12) NULL, categroy_type_id char(10) NULL);
CREATE TABLE format_type_item (cfg_id char(10) NULL, name VARCHAR(32) NULL, denpend_id char(10) NULL,
  support_loss_less varchar(12) NULL, format_type_id char(10) NULL, video_code varchar(32) NULL,
  resolution varchar(32) NULL, def_video_bitrate varchar(32) NULL, def_frame_rate varchar(32) NULL,
  audio_code varchar(32) NULL, channel varchar(4) NULL, def_sample_rate varchar(32) NULL,
  def_audio_bitrate varchar(32) NULL);
CREATE TABLE format_type_item_custom (cfg_id char(10) NULL, origin_cfg_id char(10) NULL, name VARCHAR(32) NULL,
  denpend_id char(10) NULL, support_loss_less varchar(12) NULL, format_type_id char(10) NULL,
  video_code varchar(32) NULL, video_code_auto varchar(4) NULL, resolution varchar(32) NULL,
  resolution_auto varchar(4) NULL, def_video_bitrate varchar(32) NULL, def_video_bitrate_auto varchar(4) NULL,
  def_frame_rate varchar(32) NULL, def_frame_rate_auto varchar(4) NULL, audio_code varchar(32) NULL,
  audio_code_auto varchar(4) NULL, channel varchar(4) NULL, channel_auto varchar(4) NULL,
  def_sample_rate varchar(32) NULL, def_sample_rate_auto varchar(4) NULL, def_audio_bitrate varchar(32) NULL,
  def_audio_bitrate_auto varchar(4) NULL, audio_used varchar(4) NULL);
CREATE TABLE encode_base (denpend_id char(10) NULL, name VARCHAR(32) NULL, description VARCHAR(128) NULL,
  format VARCHAR(32) NULL, default_video_md5 char (32) NULL, default_audio_md5 char (32) NULL);
CREATE TABLE encode_base_video_param (def_video_encode varchar (32) NULL, resolution VARCHAR(32) NULL,
  def_video_bitrate VARCHAR(32) NULL, def_frame_rate VARCHAR(32) NULL, video_bitrate_lw varchar (32) NULL,
  video_bitrate_mi varchar (32) NULL, video_bitrate_hi varchar (32) NULL, video_bitrate_value varchar (512) NULL,
  frame_rate_value varchar (512) NULL, md5_str char (32) NULL, denpend_id char (10) NULL);
CREATE TABLE encode_base_audio_param (def_audio_encode varchar (32) NULL, channel VARCHAR(4) NULL,
  def_sample_rate VARCHAR(32) NULL, def_audio_bitrate VARCHAR(32) NULL, audio_bitrate_value VARCHAR(512) NULL,
  audio_bitrate_lw varchar (32) NULL, audio_bitrate_mi varchar (32) NULL, audio_bitrate_hi varchar (32) NULL,
  sample_rate_value VARCHAR(512) NULL, md5_str char (32) NULL, denpend_id char (10) NULL);
CREATE TABLE recent_used (cfg_id char(10) NULL);
)";
}

// Adds one row without naming columns, so a call must pass a value for each column in the order of
// presetTablesDdl(); with a different count SQLite refuses to prepare the statement and the
// constructor throws. Two values build "INSERT INTO t VALUES (?, ?)". The values are bound, so
// quotes in them are harmless, but the table name becomes part of the SQL.
inline void insert(SQLite::Database& db, const std::string& table, std::initializer_list<std::string> values)
{
    std::string sql = "INSERT INTO " + table + " VALUES (";
    for (size_t i = 0; i < values.size(); ++i) {
        sql += i == 0 ? "?" : ", ?";
    }
    SQLite::Statement statement(db, sql + ")");
    // SQLite numbers its placeholders from 1.
    int index = 1;
    for (const std::string& value : values) {
        statement.bind(index++, value);
    }
    statement.exec();
}

// Adds one video parameter set for an encode base. Its key is the MD5 of codec and resolution
// joined without a separator: B264 and 640*480 hash as "B264640*480", the text seedPresets()
// hashes to name a default. The default bitrate and the value lists are the same in each set, so
// the sets differ by codec, resolution and the three bitrate levels.
inline void videoParam(SQLite::Database& db, const std::string& denpend, const std::string& codec,
                       const std::string& resolution, const std::string& lw, const std::string& mi,
                       const std::string& hi)
{
    insert(db, "encode_base_video_param",
           {codec, resolution, "3000 kbps", "30 fps", lw, mi, hi, "128 kbps;256 kbps;", "24 fps;30 fps",
            utils::StrToMd5(codec + resolution), denpend});
}

// The audio counterpart of videoParam(), keyed by codec and channel. The sample rate is not part
// of the key, so two sets that differ in nothing else would share one md5_str. The three bitrate
// levels stay empty.
inline void audioParam(SQLite::Database& db, const std::string& denpend, const std::string& codec,
                       const std::string& channel, const std::string& sampleRate)
{
    insert(db, "encode_base_audio_param",
           {codec, channel, sampleRate, "128 kbps", "96 kbps;128 kbps;", "", "", "", "44100 Hz;48000 Hz",
            utils::StrToMd5(codec + channel), denpend});
}

// MP4 (encode base 0x00000001: default B264 640*480 and MAAC 2) with its
// "Same as source", "4K Video" and "HD 1080P" presets; MP3 (0x00000070:
// default MP3 2) with "Same as source", "High Quality" and a preset whose
// codec has no parameter set; one custom MP4 preset; and a dependency id held
// by two encode bases.
inline void seedPresets(SQLite::Database& db)
{
    db.exec(presetTablesDdl());
    insert(db, "categroy_type", {"0x00000000", "Video"});
    insert(db, "categroy_type", {"0x10000000", "Audio"});
    insert(db, "format_type", {"0x00100000", "MP4", "true", "0x00000000"});
    insert(db, "format_type", {"0x12200000", "MP3", "true", "0x10000000"});

    // The two sums pick the default sets among the rows below. Because no constraint ties them
    // together, the base can be stored before its sets.
    insert(db, "encode_base", {"0x00000001", "MP4 Video", "", ".mp4", utils::StrToMd5("B264640*480"),
                               utils::StrToMd5("MAAC2")});
    // The default, B264 640*480, is the second set stored, so a query that simply took the first
    // row would wrongly give 240*160.
    videoParam(db, "0x00000001", "MP4V", "240*160", "128 kbps", "256 kbps", "384 kbps");
    videoParam(db, "0x00000001", "B264", "640*480", "600 kbps", "800 kbps", "1000 kbps");
    videoParam(db, "0x00000001", "B264", "1920*1080", "2000 kbps", "3000 kbps", "4000 kbps");
    audioParam(db, "0x00000001", "AAC", "2", "48000 Hz");
    audioParam(db, "0x00000001", "MAAC", "2", "44100 Hz");

    // "MP32" is codec MP3 followed by channel 2, the second audio row below. This base gets no
    // video set, so its video sum matches nothing.
    insert(db, "encode_base", {"0x00000070", "MP3", "", ".mp3", utils::StrToMd5(""), utils::StrToMd5("MP32")});
    audioParam(db, "0x00000070", "MP3", "1", "22050 Hz");
    audioParam(db, "0x00000070", "MP3", "2", "44100 Hz");

    // Two bases under one id: joined by that id, the single video set below yields two rows.
    insert(db, "encode_base", {"0x0000009C", "First", "", ".m2ts", "", ""});
    insert(db, "encode_base", {"0x0000009C", "Second", "", ".mts", "", ""});
    videoParam(db, "0x0000009C", "H264", "1920*1080", "", "", "");

    // The codec, size and rate columns are empty, so a query has to fall back on the defaults of
    // the encode base.
    insert(db, "format_type_item",
           {"0x00100001", "Same as source", "0x00000001", "true", "0x00100000", "", "", "", "", "", "", "", ""});
    // This base has no video set for H264 3840*2160. Its audio pair AAC 2 does have one, at 48000
    // Hz where the preset says 44100 Hz, which shows whose sample rate a query returns.
    insert(db, "format_type_item", {"0x00100002", "4K Video", "0x00000001", "true", "0x00100000", "H264",
                                    "3840*2160", "15000 kbps", "30 fps", "AAC", "2", "44100 Hz", "256 kbps"});
    insert(db, "format_type_item", {"0x00100005", "HD 1080P", "0x00000001", "true", "0x00100000", "B264",
                                    "1920*1080", "3000 kbps", "30 fps", "MAAC", "2", "44100 Hz", "128 kbps"});
    insert(db, "format_type_item",
           {"0x12200001", "Same as source", "0x00000070", "true", "0x12200000", "", "", "", "", "", "", "", ""});
    insert(db, "format_type_item", {"0x12200002", "High Quality", "0x00000070", "true", "0x12200000", "", "", "",
                                    "", "MP3", "2", "44100 Hz", "320 kbps"});
    insert(db, "format_type_item", {"0x12200009", "Odd Quality", "0x00000070", "true", "0x12200000", "", "", "", "",
                                    "OPUS", "6", "8000 Hz", "64 kbps"});

    // From the video codec on, each value is followed by its _auto flag, here "0", and the last
    // "0" is audio_used. The 25 fps differs from the 30 fps of the origin preset 0x00100005, so a
    // test can tell which row was read.
    insert(db, "format_type_item_custom",
           {"0x00100010", "0x00100005", "My 1080", "0x00000001", "true", "0x00100000", "B264", "0", "1920*1080", "0",
            "3000 kbps", "0", "25 fps", "0", "MAAC", "0", "2", "0", "44100 Hz", "0", "128 kbps", "0", "0"});
}

// A fresh data folder with a database file that holds the preset tables only.
inline std::string makePresetDatabase()
{
    std::string path = lumettest::makeTempDir("data") + "/nuvex.db";
    // The connection closes on return, so callers open their own on the path.
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    seedPresets(db);
    return path;
}

// Every schema text of the file, in name order.
inline std::vector<std::string> schemaOf(const std::string& path)
{
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    // SQLite stores no sql text for the indexes it makes itself. Without ifnull the NULL would
    // turn the whole joined text into NULL and lose the type and name.
    SQLite::Statement query(db, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY name");
    std::vector<std::string> schema;
    while (query.executeStep()) {
        schema.push_back(query.getColumn(0).getString());
    }
    return schema;
}

// Runs the given SQL and returns the values as text, so a count of 6 comes back as {{"6"}} and a
// query without results as an empty list. The connection is read-only, so a statement that writes
// throws.
inline std::vector<std::vector<std::string>> rowsOf(const std::string& path, const std::string& sql)
{
    SQLite::Database db(path, SQLite::OPEN_READONLY);
    SQLite::Statement query(db, sql);
    std::vector<std::vector<std::string>> rows;
    while (query.executeStep()) {
        std::vector<std::string> row;
        for (int i = 0; i < query.getColumnCount(); ++i) {
            row.push_back(query.getColumn(i).getString());
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace presetfixture
