/*
 * Runs the database upgrade on a preset database and reads the outcome back with separate queries.
 * The upgrade drops certain old tables, creates missing job tables, fills a newly created format
 * table, and moves rows of the table converted into convert_completed after probing the files they
 * name. Database path and probe are process-wide settings, so the fixture sets both before each
 * test. Tables that already exist are left as they are, which makes a second run harmless.
 */
#include "multimedia/base/frame.h"
#include "service/app/services/compatible.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>

#include "ffmpegengine.h"
#include "presetfixture.h"
#include "service/app/services/sqlitedb.h"
#include "service/database/jobtables.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "support/testsupport.h"

namespace {

using presetfixture::rowsOf;
using presetfixture::schemaOf;
using Rows = std::vector<std::vector<std::string>>;

using ffmpegengine::probeWithFfprobe;

class CompatibleTest : public testing::Test {
protected:
    void SetUp() override
    {
        path_ = presetfixture::makePresetDatabase();
        services::SetSqliteDbPath(path_);
        // Moving old rows depends on this probe; without one they stay where they are.
        ortam_sdk::SetMediaInfoEngine(probeWithFfprobe);
    }

    // Takes the probe out again so that it does not leak into other tests of the same program. The
    // database path is not reset.
    void TearDown() override { ortam_sdk::SetMediaInfoEngine(nullptr); }

    // The connection closes on return, so the upgrade meets no open handle from here. One call may
    // hold several statements separated by semicolons.
    void exec(const std::string& sql)
    {
        SQLite::Database db(path_, SQLite::OPEN_READWRITE);
        db.exec(sql);
    }

    // The expectation prints the error text, and the returned value lets the caller stop with
    // ASSERT_TRUE.
    bool compatible()
    {
        std::string error;
        bool ok = services::Compatible(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    // The name is pasted into the query as it is, so it must not contain a quote.
    bool hasTable(const std::string& name)
    {
        return !rowsOf(path_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + name + "'").empty();
    }

    // The file the queries here read, and the one the upgrade works on unless a test redirects the
    // service.
    std::string path_;
};

TEST_F(CompatibleTest, PresetOnlyDatabaseGainsTheJobTablesAndFormats)
{
    ASSERT_TRUE(compatible());

    // Columns as name, declared type, not-null flag, key flag (compared in
    // lower case: the database reports some type names in upper case).
    const std::map<std::string, std::vector<std::string>> columns = {
        {"convert_completed",
         {"id integer 1 1", "uuid char(36) 0 0", "file_dir varchar(1024) 0 0", "file_name varchar(1024) 0 0",
          "file_type integer 0 0", "task_type integer 0 0", "mode integer 0 0", "format varchar(10) 0 0",
          "duration integer 0 0", "resolution varchar(32) 0 0", "size integer 0 0", "video_bitrate integer 0 0",
          "audio_bitrate integer 0 0", "thumbnail varchar(1024) 0 0", "task_id char(36) 0 0",
          "convert_info varchar(16384) 0 0", "updated varchar(32) 0 0", "created varchar(32) 0 0"}},
        {"compression_format",
         {"format_type_id char(10) 0 0", "name VARCHAR(32) 0 0", "categroy_type_id char(10) 0 0",
          "same_as_source_id char(10) 0 0"}},
        {"compression_completed",
         {"id integer 1 1", "compression_id char(36) 0 0", "task_id char(36) 0 0", "format VARCHAR(10) 0 0",
          "duration integer 0 0", "bitrate_type integer 0 0", "resolution varchar(32) 0 0", "size integer 0 0",
          "thumbnail varchar(1024) 0 0", "file_dir varchar(1024) 0 0", "file_name varchar(1024) 0 0",
          "compression_setting varchar(4096) 0 0", "is_del integer 0 0", "updated varchar(32) 0 0",
          "created varchar(32) 0 0"}},
        {"editing_list",
         {"id integer 1 1", "uuid char(36) 0 0", "project_id char(36) 0 0", "configure varchar(16384) 0 0",
          "updated varchar(32) 0 0", "created varchar(32) 0 0"}},
        {"edited_list",
         {"id integer 1 1", "uuid char(36) 0 0", "file_dir varchar(1024) 0 0", "file_name varchar(1024) 0 0",
          "format VARCHAR(10) 0 0", "duration integer 0 0", "resolution varchar(32) 0 0", "size integer 0 0",
          "thumbnail varchar(1024) 0 0", "task_id char(36) 0 0", "project_id char(36) 0 0",
          "editing_setting varchar(16384) 0 0", "updated varchar(32) 0 0", "created varchar(32) 0 0"}},
        {"edit_project", {"id integer 1 1", "name char(128) 0 0", "project_id char(36) 0 0", "created varchar(32) 0 0"}},
        {"editing_sort",
         {"id integer 1 1", "project_id char(36) 0 0", "uuids varchar(1024000) 0 0", "updated varchar(32) 0 0"}},
    };
    // The loop below walks the expected names only, so an extra job table would go unnoticed
    // without this count.
    ASSERT_EQ(database::JobTableNames().size(), columns.size());
    for (const auto& [table, expected] : columns) {
        std::vector<std::string> actual;
        // Joins name, type, not-null flag and key position into one text, so "id integer 1 1" is a
        // key column that may not be null. The word notnull is quoted because SQLite also knows it
        // as an operator.
        for (const auto& row : rowsOf(path_, "SELECT lower(name || ' ' || type || ' ' || \"notnull\" || ' ' || pk) "
                                             "FROM pragma_table_info('" + table + "')")) {
            actual.push_back(row[0]);
        }
        std::vector<std::string> lowered = expected;
        for (std::string& column : lowered) {
            std::transform(column.begin(), column.end(), column.begin(), [](unsigned char c) { return std::tolower(c); });
        }
        EXPECT_EQ(actual, lowered) << table;
    }

    // In a freshly filled table the rowid follows the order of insertion, so the sequence of the
    // formats is checked along with their values.
    Rows formats = rowsOf(path_, "SELECT * FROM compression_format ORDER BY rowid");
    Rows expected = {{"0x00100000", "MP4", "0x00000000", "0x00100001"},  {"0x00600000", "AVI", "0x00000000", "0x00600001"},
                     {"0x00400000", "MKV", "0x00000000", "0x00400001"},  {"0x00700000", "WMV", "0x00000000", "0x00700001"},
                     {"0x00300000", "MOV", "0x00000000", "0x00300001"},  {"0x00800000", "M4V", "0x00000000", "0x00800001"},
                     {"0x00E00000", "WEBM", "0x00000000", "0x00E00001"}, {"0x01600000", "FLV", "0x00000000", "0x01600001"}};
    EXPECT_EQ(formats, expected);

    // The key still counts up by itself.
    exec("INSERT INTO edit_project (name) VALUES ('a'); INSERT INTO edit_project (name) VALUES ('b');");
    // Neither insert names an id, so 1 and 2 were assigned by the database from the integer
    // primary key.
    EXPECT_EQ(rowsOf(path_, "SELECT id FROM edit_project ORDER BY id"), (Rows{{"1"}, {"2"}}));
}

TEST_F(CompatibleTest, SecondRunChangesNothing)
{
    ASSERT_TRUE(compatible());
    // The row shows what the schema cannot: dropping and recreating the table would give the same
    // columns but lose c1.
    exec("INSERT INTO compression_completed (compression_id, size) VALUES ('c1', 42)");
    std::vector<std::string> schema = schemaOf(path_);
    Rows formats = rowsOf(path_, "SELECT * FROM compression_format ORDER BY rowid");

    ASSERT_TRUE(compatible());
    EXPECT_EQ(schemaOf(path_), schema);
    EXPECT_EQ(rowsOf(path_, "SELECT * FROM compression_format ORDER BY rowid"), formats);
    EXPECT_EQ(rowsOf(path_, "SELECT compression_id, size FROM compression_completed"), (Rows{{"c1", "42"}}));
}

TEST_F(CompatibleTest, TablesOfEarlierVersionsAreDroppedAndOthersKeepTheirRows)
{
    // The table converting gets a row, so the drop is shown to work on tables with content too.
    // The format table is prepared with one row of its own, to see whether the upgrade adds to it.
    exec("CREATE TABLE converting (a); INSERT INTO converting VALUES (1);"
         "CREATE TABLE process_table (a); CREATE TABLE misc_table (a); CREATE TABLE process_state (a);"
         "CREATE TABLE compression_format (format_type_id, name, categroy_type_id, same_as_source_id);"
         "INSERT INTO compression_format VALUES ('x', 'OWN', 'y', 'z');");
    ASSERT_TRUE(compatible());

    for (const char* old : {"converting", "process_table", "misc_table", "process_state"}) {
        EXPECT_FALSE(hasTable(old)) << old;
    }
    // A preset table that is not on the list of old names keeps its six rows.
    EXPECT_EQ(rowsOf(path_, "SELECT count(*) FROM format_type_item"), (Rows{{"6"}}));
    // An existing format table is neither altered nor seeded again.
    EXPECT_EQ(rowsOf(path_, "SELECT name FROM compression_format"), (Rows{{"OWN"}}));
}

TEST_F(CompatibleTest, LegacyConvertedRowsMoveAndTheOldTableGoes)
{
    const std::string fixtures = std::filesystem::path(lumettest::fixture("h264_aac_2s.mp4")).parent_path().string();
    exec("CREATE TABLE converted (id integer PRIMARY KEY, task_type integer, target_file_location varchar(1024), "
         "target_info_name varchar(1024), thumbnail varchar(1024));");
    // This connection stays open while the upgrade runs, so the inserts made through it must be
    // committed by then.
    SQLite::Database db(path_, SQLite::OPEN_READWRITE);
    // Uses the task type as the row id too, so task_type in the result tells which of the four
    // rows were moved.
    auto addConverted = [&](int taskType, const std::string& folder, const std::string& name) {
        presetfixture::insert(db, "converted",
                              {std::to_string(taskType), std::to_string(taskType), folder, name, "/thumb/" + name});
    };
    addConverted(1, fixtures, "h264_aac_2s.mp4");
    addConverted(2, fixtures, "gone.mp4");
    addConverted(3, fixtures, "video_only_1s.mp4");
    // Splits the fixture folder into its parent and its own name, so this row points at a folder
    // where a file is expected.
    addConverted(4, std::filesystem::path(fixtures).parent_path().string(), std::filesystem::path(fixtures).filename());

    ASSERT_TRUE(compatible());
    // The rows for the missing file and the folder are given up, not kept: only 1 and 3 arrive,
    // and the old table still goes.
    EXPECT_FALSE(hasTable("converted"));

    Rows moved = rowsOf(path_, "SELECT file_dir, file_name, file_type, task_type, mode, format, resolution, size, "
                               "thumbnail, ifnull(convert_info, '') FROM convert_completed ORDER BY id");
    const std::string size1 = std::to_string(std::filesystem::file_size(fixtures + "/h264_aac_2s.mp4"));
    const std::string size3 = std::to_string(std::filesystem::file_size(fixtures + "/video_only_1s.mp4"));
    // Format, resolution and size come from the file and not from the old row, which has no such
    // columns. Task type and thumbnail are carried over.
    Rows expected = {
        {fixtures, "h264_aac_2s.mp4", "2", "1", "0", "mp4", "320*240", size1, "/thumb/h264_aac_2s.mp4", ""},
        {fixtures, "video_only_1s.mp4", "2", "3", "0", "mp4", "160*120", size3, "/thumb/video_only_1s.mp4", ""},
    };
    EXPECT_EQ(moved, expected);

    // The fixed 4 and the choice of 8, 9, a or b are the version and variant marks of a random
    // UUID.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const std::regex dateTime("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}");
    for (const auto& row : rowsOf(path_, "SELECT uuid, task_id, created, updated, duration FROM convert_completed")) {
        EXPECT_TRUE(std::regex_match(row[0], uuid)) << row[0];
        EXPECT_TRUE(std::regex_match(row[1], uuid)) << row[1];
        // The row and its task get separate identifiers.
        EXPECT_NE(row[0], row[1]);
        EXPECT_TRUE(std::regex_match(row[2], dateTime)) << row[2];
        EXPECT_EQ(row[2], row[3]);
        // The shorter clip lasts about one second, so this bound holds for milliseconds with some
        // slack and would fail for a value in seconds.
        EXPECT_GE(std::stoi(row[4]), 900);
    }
}

TEST_F(CompatibleTest, LegacyRowsStayWhenAnyOfThemCannotMove)
{
    // A convert_completed of another column set is never altered, so no row
    // can be inserted into it.
    exec("CREATE TABLE convert_completed (id integer PRIMARY KEY, uuid char(36), extra text NOT NULL);"
         "CREATE TABLE converted (id integer PRIMARY KEY, task_type integer, target_file_location varchar(1024), "
         "target_info_name varchar(1024), thumbnail varchar(1024));");
    SQLite::Database db(path_, SQLite::OPEN_READWRITE);
    const std::string fixtures = std::filesystem::path(lumettest::fixture("h264_aac_2s.mp4")).parent_path().string();
    // Both files exist and can be probed, so the insert is what fails: the target lacks most
    // columns and demands a value for extra.
    presetfixture::insert(db, "converted", {"1", "1", fixtures, "h264_aac_2s.mp4", ""});
    presetfixture::insert(db, "converted", {"2", "1", fixtures, "video_only_1s.mp4", ""});

    // A failed move does not fail the upgrade. The rows stay in the old table, and the last two
    // checks show that the other tables were still created.
    ASSERT_TRUE(compatible());
    EXPECT_EQ(rowsOf(path_, "SELECT count(*) FROM converted"), (Rows{{"2"}}));
    EXPECT_EQ(rowsOf(path_, "SELECT count(*) FROM convert_completed"), (Rows{{"0"}}));
    EXPECT_TRUE(hasTable("compression_format"));
    EXPECT_TRUE(hasTable("editing_sort"));
}

TEST_F(CompatibleTest, LegacyRowsWaitWhileNoProbeIsInstalled)
{
    // Takes away the probe set by the fixture. With one, the row for a missing file would be
    // dropped like gone.mp4 above; without one the upgrade cannot judge the file and must keep the
    // row.
    ortam_sdk::SetMediaInfoEngine(nullptr);
    exec("CREATE TABLE converted (id integer PRIMARY KEY, task_type integer, target_file_location varchar(1024), "
         "target_info_name varchar(1024), thumbnail varchar(1024));"
         "INSERT INTO converted VALUES (1, 1, '/x', 'y.mp4', '');");
    ASSERT_TRUE(compatible());
    EXPECT_EQ(rowsOf(path_, "SELECT count(*) FROM converted"), (Rows{{"1"}}));
}

TEST_F(CompatibleTest, MissingDataFolderFailsAndCreatesNothing)
{
    // The temporary folder exists but its subfolder data does not. The upgrade must report that
    // folder and not create it.
    const std::string folder = lumettest::makeTempDir("absent") + "/data";
    services::SetSqliteDbPath(folder + "/nuvex.db");
    std::string error;
    EXPECT_FALSE(services::Compatible(error));
    EXPECT_NE(error.find(folder), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(CompatibleTest, DeleteTableTakesOnlyTheTablesOfEarlierVersions)
{
    exec("CREATE TABLE misc_table (a);");
    ASSERT_TRUE(compatible());
    // The table exists, so the refusal rests on its name alone: deleteTable accepts names from a
    // fixed set.
    EXPECT_FALSE(services::deleteTable("format_type_item"));
    // The text must be compared as a whole. Run as SQL, its second statement would remove
    // encode_base, which is checked below.
    EXPECT_FALSE(services::deleteTable("format_type_item; DROP TABLE encode_base"));
    EXPECT_TRUE(hasTable("format_type_item"));
    EXPECT_TRUE(hasTable("encode_base"));

    // Created after the upgrade has run, since the upgrade itself would have dropped it.
    exec("CREATE TABLE process_state (a);");
    EXPECT_TRUE(services::IsExistTable("process_state"));
    EXPECT_TRUE(services::deleteTable("process_state"));
    EXPECT_FALSE(services::IsExistTable("process_state"));
    // Pasted into a query, this text would make the condition true for every row. The answer false
    // shows that it is treated as a plain name.
    EXPECT_FALSE(services::IsExistTable("x' OR '1'='1"));
}

TEST_F(CompatibleTest, SeedingStatementsRecreateTheSameEmptyTables)
{
    ASSERT_TRUE(compatible());
    exec("INSERT INTO editing_sort (project_id) VALUES ('p')");
    std::vector<std::string> schema = schemaOf(path_);
    for (const std::string& name : database::JobTableNames()) {
        // The tables exist already, so a bare CREATE TABLE would throw here. The statements must
        // drop the old table first, which means that running them discards its rows.
        exec(database::JobTableDdl(name));
    }
    EXPECT_EQ(schemaOf(path_), schema);
    EXPECT_EQ(rowsOf(path_, "SELECT count(*) FROM editing_sort"), (Rows{{"0"}}));
    // A name that is not a job table gives an empty text and no error, so callers have to check
    // for it.
    EXPECT_EQ(database::JobTableDdl("format_type_item"), "");
}

}  // namespace
