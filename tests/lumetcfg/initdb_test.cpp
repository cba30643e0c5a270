// The seeding command: what it creates, what it refuses, and that the
// seeded presets hang together.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "lumetcfgrun.h"
#include "service/app/encode/encode.h"
#include "service/utils/md5.h"
#include "support/testsupport.h"

using lumetcfgtest::rows;

namespace {

// Listed in creation order, which the seeding test compares entry by entry, so the list must not
// be sorted. The spelling has to match the database, "categroy_type" included.
const std::vector<std::string> kTables = {
    "categroy_type",          "format_type",        "format_type_item",    "format_type_item_custom",
    "encode_base",            "encode_base_video_param", "encode_base_audio_param", "recent_used",
    "compression_format",     "compression_completed", "editing_list",     "edited_list",
    "edit_project",           "editing_sort",
};

// Seeds a database in the folder with a signed command and returns its path. The checks record a
// failure without stopping, so the path comes back even when the command went wrong.
std::string seedIn(const std::string& folder)
{
    lumetcfgtest::Run run = lumetcfgtest::runSigned({"init_db", "--open", "true"}, folder);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.result(), nlohmann::json::parse(R"({"code":0,"message":"NUVEX 数据库初始化完成","data":{}})"))
        << run.out;
    return folder + "/nuvex.db";
}

// Gives the local date as the log file is named, for example 2024-01-31; ten characters and the
// terminator fit the buffer.
std::string today()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// The second argument is pasted straight after FROM, so callers may append a WHERE clause to the
// table name. The count comes back as text, which is why it is compared with "0" and not 0.
std::string count(const std::string& db, const std::string& table)
{
    return rows("SELECT count(*) FROM " + table, db)[0][0];
}

}  // namespace

// A missing option, another value or another letter case must all be refused. The refusal still
// exits with status 0 and shows only in the code field of the result. Each case gets its own
// folder, so a database created by one cannot be blamed on another.
TEST(InitDb, WithoutTheExactTrueTouchesNothing)
{
    const std::vector<std::vector<std::string>> cases = {
        {"init_db"}, {"init_db", "--open", "TRUE"}, {"init_db", "-o", "false"}, {"init_db", "--open=yes"}};
    for (const auto& args : cases) {
        std::string folder = lumettest::makeTempDir("noseed");
        lumetcfgtest::Run run = lumetcfgtest::runSigned(args, folder);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.result(), nlohmann::json::parse(R"({"code":-1,"message":"Parameter is missing","data":{}})"))
            << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder + "/nuvex.db")) << args.back();
    }
}

TEST(InitDb, SeedsTheFourteenTablesInOrderWithTheirRowsAndLogLines)
{
    std::string db = seedIn(lumettest::makeTempDir("seed"));
    std::vector<std::string> tables;
    // The sqlite_ filter leaves out SQLite's internal tables. In a freshly seeded database the
    // rowid order of sqlite_master follows the order of creation.
    for (const auto& row : rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                "ORDER BY rowid",
                                db)) {
        tables.push_back(row[0]);
    }
    EXPECT_EQ(tables, kTables);
    const std::map<std::string, std::string> counts = {
        {"categroy_type", "4"},    {"format_type", "59"},       {"format_type_item", "350"},
        {"encode_base", "196"},    {"encode_base_video_param", "1337"}, {"encode_base_audio_param", "437"},
        {"compression_format", "8"},
    };
    for (const std::string& table : kTables) {
        auto expected = counts.find(table);
        // A table without an entry in the map must be empty: seven of the fourteen have rows, the
        // other seven only exist.
        EXPECT_EQ(count(db, table), expected == counts.end() ? "0" : expected->second) << table;
    }

    std::ifstream log(std::string(std::getenv("XDG_DATA_HOME")) + "/Tarvio_Nuvex/logs/lumetcfg/" + today() + ".log");
    std::vector<std::string> tableLines;
    for (std::string line; std::getline(log, line);) {
        if (line.find("数据表") != std::string::npos || line.find(" table") != std::string::npos) {
            // Keeps the text after the last tab. On a line without a tab rfind gives npos, adding
            // one wraps to 0, and the whole line is kept.
            tableLines.push_back(line.substr(line.rfind('\t') + 1));
        }
    }
    // Fourteen tables with a start and an end line each make 28. Start lines sit at even indexes,
    // so index 6 belongs to the fourth table, format_type_item_custom. The exact count also needs
    // the log to hold the lines of one seeding only.
    ASSERT_EQ(tableLines.size(), 28u);
    EXPECT_EQ(tableLines.front(), "创建数据表categroy_type");
    EXPECT_EQ(tableLines[1], "数据表categroy_type 创建完成");
    EXPECT_EQ(tableLines[6], "创建数据表 format_type_item_custom");
    EXPECT_EQ(tableLines.back(), "created editing_sort table");
}

TEST(InitDb, ReseedingGivesTheSameContentAndDropsUserRows)
{
    std::string folder = lumettest::makeTempDir("reseed");
    std::string db = seedIn(folder);
    std::string first = lumetcfgtest::dumpOf(db);
    {
        // Puts a row into three tables that are empty after seeding, so that the later comparison
        // shows whether reseeding removes them. The block closes the connection before the command
        // opens the database again.
        SQLite::Database writable(db, SQLite::OPEN_READWRITE);
        writable.setBusyTimeout(20000);
        writable.exec("INSERT INTO recent_used (cfg_id) VALUES ('0x00100002')");
        writable.exec("INSERT INTO format_type_item_custom (cfg_id) VALUES ('0x0010000a')");
        writable.exec("INSERT INTO edit_project (name) VALUES ('p')");
    }
    seedIn(folder);
    EXPECT_EQ(lumetcfgtest::dumpOf(db), first);
    // A second folder must give the same dump, so the content may depend neither on the path nor
    // on what was there before.
    EXPECT_EQ(lumetcfgtest::dumpOf(seedIn(lumettest::makeTempDir("other"))), first);
    // The build ships the same content.
    EXPECT_EQ(lumetcfgtest::dumpOf(lumettest::binDir() + "/nuvex.db"), first);
}

TEST(SeededPresets, TellingRowsAreExact)
{
    // Reads the database lying beside the built programs, not one seeded by this test, so a change
    // of the presets needs a new build before it shows here.
    std::string db = lumettest::binDir() + "/nuvex.db";
    EXPECT_EQ(rows("SELECT * FROM categroy_type ORDER BY rowid", db),
              (std::vector<std::vector<std::string>>{
                  {"0x00000000", "Video"}, {"0x10000000", "Audio"}, {"0x20000000", "Devices"}, {"0x30000000", "Web"}}));
    // The rows are compared as text and in stored order, units included. "Same as source" comes
    // first and leaves its codec, size and rate columns empty.
    EXPECT_EQ(rows("SELECT cfg_id, name, denpend_id, video_code, resolution, def_video_bitrate, def_frame_rate, "
                   "audio_code, channel, def_sample_rate, def_audio_bitrate FROM format_type_item "
                   "WHERE format_type_id = '0x00100000' ORDER BY rowid",
                   db),
              (std::vector<std::vector<std::string>>{
                  {"0x00100001", "Same as source", "0x00000001", "", "", "", "", "", "", "", ""},
                  {"0x00100002", "4K Video", "0x00000001", "H264", "3840*2160", "15000 kbps", "30 fps", "AAC", "2",
                   "44100 Hz", "256 kbps"},
                  {"0x00100005", "HD 1080P", "0x00000001", "B264", "1920*1080", "3000 kbps", "30 fps", "MAAC", "2",
                   "44100 Hz", "128 kbps"},
                  {"0x00100006", "HD 720P", "0x00000001", "B264", "1280*720", "2500 kbps", "30 fps", "MAAC", "2",
                   "44100 Hz", "128 kbps"},
                  {"0x00100007", "640P", "0x00000001", "B264", "960*640", "1500 kbps", "30 fps", "MAAC", "2",
                   "44100 Hz", "128 kbps"},
                  {"0x00100008", "SD 576P", "0x00000001", "B264", "720*576", "1200 kbps", "30 fps", "MAAC", "2",
                   "44100 Hz", "128 kbps"},
                  {"0x00100009", "SD 480P", "0x00000001", "B264", "720*480", "1200 kbps", "30 fps", "MAAC", "2",
                   "44100 Hz", "128 kbps"},
              }));
    EXPECT_EQ(rows("SELECT name, audio_code, channel, def_sample_rate, def_audio_bitrate FROM format_type_item "
                   "WHERE format_type_id = '0x12200000' ORDER BY rowid",
                   db),
              (std::vector<std::vector<std::string>>{{"Same as source", "", "", "", ""},
                                                     {"High Quality", "MP3", "2", "44100 Hz", "320 kbps"},
                                                     {"Medium Quality", "MP3", "2", "44100 Hz", "256 kbps"},
                                                     {"Low Quality", "MP3", "2", "44100 Hz", "128 kbps"}}));
    // The default keys are MD5 digests of two columns joined without a separator: encoder and
    // resolution for video, "B264640*480", and encoder and channel for audio, "MAAC2".
    EXPECT_EQ(rows("SELECT name, format, default_video_md5, default_audio_md5 FROM encode_base "
                   "WHERE denpend_id = '0x00000001'",
                   db),
              (std::vector<std::vector<std::string>>{
                  {"MP4 Video", ".mp4", utils::StrToMd5("B264640*480"), utils::StrToMd5("MAAC2")}}));
    EXPECT_EQ(count(db, "encode_base_video_param WHERE denpend_id = '0x00000001'"), "53");
    // Follows the default video key from the encode base to its parameters. It must pick out
    // exactly one row, and that row must carry the encoder and resolution the key was made from.
    EXPECT_EQ(rows("SELECT def_video_encode, resolution FROM encode_base_video_param v WHERE denpend_id = '0x00000001' "
                   "AND md5_str = (SELECT default_video_md5 FROM encode_base WHERE denpend_id = '0x00000001')",
                   db),
              (std::vector<std::vector<std::string>>{{"B264", "640*480"}}));
    // The low, middle and high bitrates are the first three of the value list, and the default
    // equals the middle one, 256 kbps. The bitrate list ends with a semicolon and the frame rate
    // list does not; the comparison is exact, so both forms must be kept.
    EXPECT_EQ(rows("SELECT def_video_bitrate, def_frame_rate, video_bitrate_lw, video_bitrate_mi, video_bitrate_hi, "
                   "video_bitrate_value, frame_rate_value FROM encode_base_video_param "
                   "WHERE denpend_id = '0x00000001' AND def_video_encode = 'MP4V' AND resolution = '240*160'",
                   db),
              (std::vector<std::vector<std::string>>{
                  {"256 kbps", "24 fps", "128 kbps", "256 kbps", "384 kbps",
                   "128 kbps;256 kbps;384 kbps;512 kbps;768 kbps;900 kbps;",
                   "12 fps;15 fps;20 fps;23.97 fps;24 fps;25 fps;29.97 fps;30 fps;50 fps;59.94 fps;60 fps"}}));
    EXPECT_EQ(rows("SELECT def_sample_rate, def_audio_bitrate, audio_bitrate_value, sample_rate_value "
                   "FROM encode_base_audio_param WHERE denpend_id = '0x00000001' AND def_audio_encode = 'MAAC' "
                   "AND channel = '2'",
                   db),
              (std::vector<std::vector<std::string>>{
                  {"44100 Hz", "128 kbps", "96 kbps;128 kbps;192 kbps;256 kbps;320 kbps;", "44100 Hz;48000 Hz"}}));
    // The id is not unique in encode_base: two rows share this one, so a lookup by it can return
    // more than one base.
    EXPECT_EQ(count(db, "encode_base WHERE denpend_id = '0x0000009C'"), "2");
    EXPECT_EQ(count(db, "encode_base WHERE default_video_md5 = '" + utils::StrToMd5("") + "'"), "16");
    // The text's "AC3 " is stored trimmed and keyed by "AC3".
    EXPECT_EQ(count(db, "format_type_item WHERE audio_code LIKE '% ' OR video_code LIKE '% '"), "0");
    EXPECT_EQ(count(db, "encode_base_audio_param WHERE def_audio_encode LIKE '% '"), "0");
    // The key is "AC3" and channel "2" joined to "AC32". A blank left after the encoder name would
    // give a different digest, and the row could not be found by its key.
    EXPECT_EQ(rows("SELECT DISTINCT md5_str FROM encode_base_audio_param WHERE def_audio_encode = 'AC3' "
                   "AND channel = '2'",
                   db)[0][0],
              utils::StrToMd5("AC32"));
    EXPECT_EQ(rows("SELECT * FROM compression_format ORDER BY rowid", db).size(), 8u);
    EXPECT_EQ(rows("SELECT same_as_source_id FROM compression_format ORDER BY rowid", db)[7][0], "0x01600001");
}

// Every preset draws on an encode base that exists, names only codecs of
// the daemon's tables, and finds its own parameter set there.
TEST(SeededPresets, EveryPresetHangsTogether)
{
    std::string db = lumettest::binDir() + "/nuvex.db";
    auto presets = rows("SELECT cfg_id, name, denpend_id, video_code, resolution, audio_code, channel, format_type_id "
                        "FROM format_type_item",
                        db);
    ASSERT_EQ(presets.size(), 350u);
    std::set<std::string> ids;
    for (const auto& p : presets) {
        SCOPED_TRACE(p[0]);
        // insert reports false in second when the id is already in the set, so this fails on a
        // duplicate.
        EXPECT_TRUE(ids.insert(p[0]).second);
        EXPECT_EQ(p[0].size(), 10u);
        // A preset shares "0x" and the first three hex digits with its format: 0x00100002 belongs
        // to 0x00100000, both starting with 0x001.
        EXPECT_EQ(p[0].substr(0, 5), p[7].substr(0, 5));
        EXPECT_EQ(count(db, "encode_base WHERE denpend_id = '" + p[2] + "'") != "0", true);
        // These presets name no codecs, so there is nothing to look up in the parameter tables.
        // The id and encode base checks above still apply to them.
        if (p[1] == "Same as source") {
            EXPECT_EQ(p[3] + p[5], "");
            continue;
        }
        // The third character is the category digit, and 1 is Audio, as in 0x12200000. Comparing
        // the two conditions checks both directions: an audio preset must have no video code, and
        // a preset of another category must have one.
        EXPECT_EQ(p[0][2] == '1', p[3].empty()) << "audio presets alone have no video";
        if (!p[3].empty()) {
            EXPECT_TRUE(encode::videoTable().count(p[3])) << p[3];
            // Encoder and resolution must occur together in one row of the preset's own base;
            // finding each of them in separate rows would not be enough.
            EXPECT_NE(count(db, "encode_base_video_param WHERE denpend_id = '" + p[2] + "' AND def_video_encode = '" +
                                    p[3] + "' AND resolution = '" + p[4] + "'"),
                      "0");
        }
        EXPECT_TRUE(encode::audioTable().count(p[5])) << p[5];
        // The audio lookup runs for video presets too, with channel in the place of resolution.
        EXPECT_NE(count(db, "encode_base_audio_param WHERE denpend_id = '" + p[2] + "' AND def_audio_encode = '" + p[5] +
                                "' AND channel = '" + p[6] + "'"),
                  "0");
    }
    EXPECT_EQ(rows("SELECT name FROM format_type_item WHERE cfg_id IN ('0x23200010', '0x23200022', '0x23200025', "
                   "'0x23200026', '0x23200027') ORDER BY cfg_id",
                   db),
              (std::vector<std::vector<std::string>>{
                  {"iPhone 7 Plus"}, {"iPhone 1-3GS"}, {"iPod touch 1-3"}, {"iPod nano"}, {"iPod classic"}}));
    // max compares text here. That matches numeric order because the ids have equal length and
    // capital hex letters sort after digits, so 0x2320002A comes after 0x23200029.
    EXPECT_EQ(rows("SELECT max(cfg_id) FROM format_type_item WHERE format_type_id = '0x23200000'", db)[0][0],
              "0x2320002A");
}
