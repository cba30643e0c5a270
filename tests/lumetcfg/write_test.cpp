// The preset writes, the file removal and the signature check, on the
// seeded database.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>

#include "lumetcfgrun.h"
#include "service/utils/md5.h"
#include "support/testsupport.h"

using lumetcfgtest::resultOf;
using lumetcfgtest::rows;
using nlohmann::json;

namespace {

using PresetWrite = lumetcfgtest::SeededDatabase;
using lumetcfgtest::failure;

// The answer of delete and delete_file: code is 0 even when the removal failed, and the real
// result is the status inside data. Refusals built with failure() have another shape.
json outcome(int status, const std::string& message)
{
    return {{"code", 0}, {"message", "Success"}, {"data", {{"status", status}, {"message", message}}}};
}

// A complete video save request. Whether it adds or changes a preset depends on the origin: a
// built-in id adds one, a custom id changes that preset.
json videoSave(const std::string& origin, const std::string& resolution = "AUTO")
{
    return {{"origin_cfg_id", origin}, {"name", "My preset"},     {"video_code", "B264"},
            {"resolution", resolution}, {"def_frame_rate", "25 fps"}, {"def_video_bitrate", "2000 kbps"},
            {"audio_used", "1"},       {"audio_code", "MAAC"},       {"channel", "2"},
            {"def_sample_rate", "48000 Hz"}, {"def_audio_bitrate", "AUTO"}};
}

// Returns all columns in table order, so the tests read them by index: 2 is the name, 8 the
// resolution with its AUTO flag in 9, 20 the audio bitrate with its flag in 21, and 22 the
// audio_used value.
std::vector<std::vector<std::string>> custom(const std::string& cfgId)
{
    return rows("SELECT * FROM format_type_item_custom WHERE cfg_id = '" + cfgId + "'");
}

// The count comes back as text, so it is compared with "2" and not with 2. The table name becomes
// part of the SQL and must be one of the test's own.
std::string countOf(const std::string& table)
{
    return rows("SELECT count(*) FROM " + table)[0][0];
}

}  // namespace

TEST_F(PresetWrite, VideoSaveFromABuiltInAddsAPresetThenChangesItInPlace)
{
    // The built-in MP4 ids end at 0x00100009, so the first custom one is 0x0010000a.
    json added = resultOf("save_video_setting", videoSave("0x00100005"));
    EXPECT_EQ(added, json::parse(R"({"code":0,"message":"Success","data":{"cfgId":"0x0010000a",
        "formatTypeId":"0x00100000","formatTypeName":"MP4"}})"));
    // The whole row is compared. Each "AUTO" is followed by the flag "1" and each fixed value by
    // "0"; the row also keeps the id of the preset it came from.
    EXPECT_EQ(custom("0x0010000a"),
              (std::vector<std::vector<std::string>>{{"0x0010000a", "0x00100005", "My preset", "0x00000001", "true",
                                                      "0x00100000", "B264", "0", "AUTO", "1", "2000 kbps", "0",
                                                      "25 fps", "0", "MAAC", "0", "2", "0", "48000 Hz", "0", "AUTO",
                                                      "1", "1"}}));
    // The same origin again makes a second preset, since saving from a built-in one never
    // overwrites an earlier save.
    EXPECT_EQ(resultOf("save_video_setting", videoSave("0x00100005"))["data"]["cfgId"], "0x0010000b");

    // The origin is now the custom preset itself, so the same id must come back and the count must
    // stay at 2.
    json changed = videoSave("0x0010000a", "1280*720");
    changed["name"] = "Renamed";
    changed["audio_used"] = "0";
    EXPECT_EQ(resultOf("save_video_setting", changed)["data"]["cfgId"], "0x0010000a");
    auto row = custom("0x0010000a");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][2], "Renamed");
    EXPECT_EQ(row[0][8], "1280*720");
    // The resolution changed from "AUTO" to a fixed size, and its flag has to follow.
    EXPECT_EQ(row[0][9], "0");
    EXPECT_EQ(row[0][22], "0");
    EXPECT_EQ(countOf("format_type_item_custom"), "2");

    // The newest id freed is the next one given out again.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x0010000b"}, {"global_cfg_id", json::array()}}), outcome(0, "删除成功"));
    // The new id is one more than the largest in use. With 0x0010000b deleted that is 0x0010000a
    // again, so the same id returns.
    EXPECT_EQ(resultOf("save_video_setting", videoSave("0x00100005"))["data"]["cfgId"], "0x0010000b");
    // Upper-case built-in ids sort below the lower-case custom ones.
    EXPECT_EQ(resultOf("save_video_setting", videoSave("0x23200001"))["data"]["cfgId"], "0x2320002b");
}

TEST_F(PresetWrite, AudioSaveWritesNoVideo)
{
    json save = {{"origin_cfg_id", "0x12200002"}, {"name", "Mine"},          {"audio_code", "MP3"},
                 {"audio_used", "1"},             {"channel", "1"},          {"def_sample_rate", "22050 Hz"},
                 {"def_audio_bitrate", "96 kbps"}};
    json added = resultOf("save_audio_setting", save);
    EXPECT_EQ(added["data"], json::parse(R"({"cfgId":"0x12200005","formatTypeId":"0x12200000","formatTypeName":"MP3"})"));
    // All video columns stay empty, but their AUTO flags are stored as "0". The id follows the
    // last built-in MP3 preset, and the denpend_id is copied from the origin.
    EXPECT_EQ(custom("0x12200005")[0],
              (std::vector<std::string>{"0x12200005", "0x12200002", "Mine", rows("SELECT denpend_id FROM format_type_item "
                                                                                  "WHERE cfg_id = '0x12200002'")[0][0],
                                        "true", "0x12200000", "", "0", "", "0", "", "0", "", "0", "MP3", "0", "1", "0",
                                        "22050 Hz", "0", "96 kbps", "0", "1"}));
    // The second save names the new custom preset as origin and so changes it in place.
    save["origin_cfg_id"] = "0x12200005";
    save["def_audio_bitrate"] = "AUTO";
    EXPECT_EQ(resultOf("save_audio_setting", save)["data"]["cfgId"], "0x12200005");
    auto row = custom("0x12200005")[0];
    // Changing an audio preset writes the resolution flag as empty text, where adding it wrote
    // "0".
    EXPECT_EQ(row[9], "");
    EXPECT_EQ(row[20], "AUTO");
    EXPECT_EQ(row[21], "1");
}

TEST_F(PresetWrite, SaveRefusalsChangeNothing)
{
    // The dump covers the schema and rows of every table, so one comparison at the end shows that
    // none of the refused saves wrote anything.
    std::string before = lumetcfgtest::dumpOf(db_);
    auto with = [](json params, const char* key, json value) {
        params[key] = value;
        return params;
    };
    json audio = {{"origin_cfg_id", "0x12200002"}, {"name", "Mine"}, {"audio_code", "MP3"}, {"audio_used", "1"},
                  {"channel", "2"}, {"def_sample_rate", "44100 Hz"}, {"def_audio_bitrate", "128 kbps"}};
    struct Case {
        const char* command;
        json params;
        const char* message;
    };
    // The id with the DROP TABLE text has '0' after "0x" and passes the category check, so it
    // reaches the lookup, where it must count as an unknown id. The recent setting repeats its id
    // in the message, quotes included.
    const Case cases[] = {
        {"save_video_setting", with(videoSave("0x00100005"), "channel", 2), "Parameter is missing"},
        {"save_video_setting", with(videoSave("0x00100005"), "name", ""), "Parameter is missing"},
        {"save_video_setting", with(videoSave("0x00100005"), "name", json::array()), "Parameter is missing"},
        {"save_video_setting", videoSave("0x12200002"), "video类型错误"},
        {"save_video_setting", videoSave("0x00100099"), "origin_cfg_id 未找到信息"},
        {"save_video_setting", videoSave("0x001'; DROP TABLE format_type_item; --"), "origin_cfg_id 未找到信息"},
        {"save_audio_setting", with(audio, "origin_cfg_id", "0x00100005"), "audio类型错误"},
        {"save_audio_setting", with(audio, "def_sample_rate", nullptr), "Parameter is missing"},
        {"save_recent_setting", {{"cfg_id", "0x00100099"}}, "当前cfg_id: 0x00100099 不存在"},
        {"save_recent_setting", {{"cfg_id", "\" OR 1=1"}}, "当前cfg_id: \" OR 1=1 不存在"},
        {"save_recent_setting", json::object(), "Parameter is missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resultOf(c.command, c.params), failure(c.message)) << c.command << " " << c.params;
    }
    // This is checked once after all cases; a failure here does not say which command wrote.
    EXPECT_EQ(lumetcfgtest::dumpOf(db_), before);
}

TEST_F(PresetWrite, AFormatTypeWithNoIdLeftRefusesTheSave)
{
    // With 0x00100fff as the largest id the next is 0x00101000: a carry that stays within the five
    // digits.
    exec("INSERT INTO format_type_item_custom (cfg_id, format_type_id) VALUES ('0x00100fff', '0x00100000')");
    json result = resultOf("save_video_setting", videoSave("0x00100005"));
    EXPECT_EQ(result["data"]["cfgId"], "0x00101000") << "five digits still fit";
    // The saved row is moved to the last id that fits. One more would be the six digits 100000, so
    // the save has to be refused.
    exec("UPDATE format_type_item_custom SET cfg_id = '0x001fffff' WHERE cfg_id = '0x00101000'");
    EXPECT_EQ(resultOf("save_video_setting", videoSave("0x00100005")), failure("保存失败"));
    // The two rows are the inserted one and the first save; the refused save added none.
    EXPECT_EQ(countOf("format_type_item_custom"), "2");
}

TEST_F(PresetWrite, RecentSettingIsKeptOnce)
{
    const json success = json::parse(R"({"code":0,"message":"Success","data":{}})");
    EXPECT_EQ(resultOf("save_recent_setting", {{"cfg_id", "0x00100002"}}), success);
    // Saving the same id again succeeds as well, and the single row checked below shows that it
    // was not added twice.
    EXPECT_EQ(resultOf("save_recent_setting", {{"cfg_id", "0x00100002"}}), success);
    EXPECT_EQ(rows("SELECT cfg_id FROM recent_used"), (std::vector<std::vector<std::string>>{{"0x00100002"}}));
}

TEST_F(PresetWrite, DeleteOutcomes)
{
    // Sets up one custom preset that is also in the recent list, and one built-in preset that is
    // only in the recent list.
    ASSERT_EQ(resultOf("save_video_setting", videoSave("0x00100005"))["code"], 0);
    ASSERT_EQ(resultOf("save_recent_setting", {{"cfg_id", "0x0010000a"}})["code"], 0);
    ASSERT_EQ(resultOf("save_recent_setting", {{"cfg_id", "0x00100002"}})["code"], 0);

    // global_cfg_id lists the presets in use. The id to delete is among them, so the deletion is
    // refused with its own status, -5000.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x0010000a"}, {"global_cfg_id", {"0x00100002", "0x0010000a"}}}),
              outcome(-5000, "正在使用中，无法删除"));
    // A missing list, a null one and an id that is not text are all answered as a missing
    // parameter. An empty list is different: it is valid and means that nothing is in use.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x0010000a"}}), outcome(-1, "Parameter is missing"));
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x0010000a"}, {"global_cfg_id", nullptr}}),
              outcome(-1, "Parameter is missing"));
    EXPECT_EQ(resultOf("delete", {{"cfg_id", 10}, {"global_cfg_id", json::array()}}),
              outcome(-1, "Parameter is missing"));
    // The preset is still there after the four refusals above.
    EXPECT_EQ(countOf("format_type_item_custom"), "1");

    // A global_cfg_id that is not a list holds no id.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x0010000a"}, {"global_cfg_id", "0x0010000a"}}), outcome(0, "删除成功"));
    EXPECT_EQ(countOf("format_type_item_custom"), "0");
    // Deleting the custom preset also removed its recent entry, while that of the other preset
    // stayed.
    EXPECT_EQ(rows("SELECT cfg_id FROM recent_used"), (std::vector<std::vector<std::string>>{{"0x00100002"}}));

    // A built-in preset is not deleted, but leaves the recent list.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "0x00100002"}, {"global_cfg_id", json::array()}}),
              outcome(-1, "删除失败"));
    EXPECT_EQ(countOf("recent_used"), "0");
    // All 350 built-in presets remain, although the id was named for deletion.
    EXPECT_EQ(countOf("format_type_item"), "350");
    // The quotes belong to the id, which matches no row. Read as SQL, the condition would be true
    // for every row, so the count below must still be 350.
    EXPECT_EQ(resultOf("delete", {{"cfg_id", "x' OR '1'='1"}, {"global_cfg_id", json::array()}}),
              outcome(-1, "删除失败"));
    EXPECT_EQ(countOf("format_type_item"), "350");
}

TEST_F(PresetWrite, DeleteFileRemovesFilesAndEmptyFolders)
{
    std::string folder = lumettest::makeTempDir("del");
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(folder + "/a.mp4") << "x";
    EXPECT_EQ(resultOf("delete_file", {{"file_path", folder + "/a.mp4"}}), outcome(0, "Success"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/a.mp4"));
    // The message is made of the path and the system's error text, so a second removal names the
    // missing file.
    EXPECT_EQ(resultOf("delete_file", {{"file_path", folder + "/a.mp4"}}),
              outcome(-1, "remove " + folder + "/a.mp4: No such file or directory"));
    // The folder with something in it stays, as the removal is not recursive; the empty folder
    // inside it can be removed.
    std::filesystem::create_directories(folder + "/full/inner");
    EXPECT_EQ(resultOf("delete_file", {{"file_path", folder + "/full"}}),
              outcome(-1, "remove " + folder + "/full: Directory not empty"));
    EXPECT_EQ(resultOf("delete_file", {{"file_path", folder + "/full/inner"}}), outcome(0, "Success"));
    // A missing file_path is not caught as a missing parameter. It is read as empty text, and the
    // removal itself fails.
    EXPECT_EQ(resultOf("delete_file", json::object()), outcome(-1, "remove : No such file or directory"));
}

TEST_F(PresetWrite, AMissingOrWrongSignatureActsOnNothing)
{
    std::string folder = lumettest::makeTempDir("sign");
    std::string victim = folder + "/keep.txt";
    std::ofstream(victim) << "x";
    std::string params = json{{"file_path", victim}}.dump();
    const json refused = json::parse(R"({"code":-1,"message":"Sign failed","data":{}})");
    // The signature is the MD5 of all arguments joined together and followed by the signing text.
    // The last case is computed correctly but for "list", "--params" and "{}", so it must not be
    // accepted for delete_file.
    const std::vector<std::vector<std::string>> cases = {
        {"delete_file", "--params", params},
        {"-timestamp", "1700000000", "delete_file", "--params", params},
        {"-sign", "00000000000000000000000000000000", "delete_file", "--params", params},
        // Signed for other arguments.
        {"-sign", utils::StrToMd5("list--params{}" + lumetcfgtest::signText()), "delete_file", "--params", params},
    };
    for (const auto& args : cases) {
        lumetcfgtest::Run run = lumetcfgtest::runRaw(args);
        // The exit status is 0 for a refused command too. A caller has to read the JSON line to
        // see the refusal.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.results.size(), 1u) << run.out;
        EXPECT_EQ(run.result(), refused) << run.out;
    }
    // The parameters would delete this file if the command ran, so its presence shows that the
    // check comes before the action.
    EXPECT_TRUE(std::filesystem::exists(victim));
    // The command runs in the test's temporary folder, so a database made there despite the
    // refusal would be found by the check below.
    lumetcfgtest::Run seeding = lumetcfgtest::runRaw({"init_db", "--open", "true"}, folder);
    EXPECT_EQ(seeding.result(), refused);
    EXPECT_FALSE(std::filesystem::exists(folder + "/nuvex.db"));
}

// Saves that run at once never share a cfg id.
TEST_F(PresetWrite, ConcurrentSavesGetDistinctIds)
{
    constexpr int kSaves = 50;
    std::vector<std::future<json>> runs;
    for (int i = 0; i < kSaves; ++i) {
        // std::launch::async starts each save on its own thread. With the default policy a save
        // could wait until get() and the saves would run one after another.
        runs.push_back(std::async(std::launch::async, [] { return resultOf("save_video_setting", videoSave("0x00100005")); }));
    }
    std::set<std::string> ids;
    for (auto& run : runs) {
        json result = run.get();
        EXPECT_EQ(result["code"], 0) << result;
        // The set drops duplicates, so two saves with the same id would make it smaller than 50.
        ids.insert(result["data"]["cfgId"].get<std::string>());
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(kSaves));
    EXPECT_EQ(countOf("format_type_item_custom"), std::to_string(kSaves));
    EXPECT_EQ(rows("SELECT count(DISTINCT cfg_id) FROM format_type_item_custom")[0][0], std::to_string(kSaves));
    // The ids start at hex 0a, which is 10. The fiftieth is 10 + 49 = 59, or hex 3b, so the
    // largest id also shows that no number was skipped. All ids have the same length, so the last
    // in text order is the largest.
    EXPECT_EQ(*ids.rbegin(), "0x0010003b");
}

namespace {

// A command with its parameters and the complete result line expected for it.
struct Answer {
    const char* command;
    json params;
    json result;
};

// What each change answers when the shared database cannot be opened for
// writing: the failure lines of a database that is not there.
std::vector<Answer> changesWithoutADatabase()
{
    json audio = {{"origin_cfg_id", "0x12200002"}, {"name", "Mine"}, {"audio_code", "MP3"}, {"audio_used", "1"},
                  {"channel", "2"}, {"def_sample_rate", "44100 Hz"}, {"def_audio_bitrate", "128 kbps"}};
    // The answers are those for an id that was not found, so a caller cannot tell a missing preset
    // from a database that cannot be written.
    return {
        {"save_video_setting", videoSave("0x00100005"), failure("origin_cfg_id 未找到信息")},
        {"save_audio_setting", audio, failure("origin_cfg_id 未找到信息")},
        {"save_recent_setting", {{"cfg_id", "0x00100002"}}, failure("当前cfg_id: 0x00100002 不存在")},
        {"delete", {{"cfg_id", "0x0010000a"}, {"global_cfg_id", json::array()}}, outcome(-1, "删除失败")},
    };
}

}  // namespace

// Without a usable shared database (none, an empty file, a damaged one, one
// without the preset tables) every command answers its own failure line and
// makes or changes no database, leaving nothing beside it: the GUI copies
// its seeded one only where there is none, so an empty file made into a
// database here would hide the built-in presets for good.
TEST(NoDatabase, CommandsAnswerTheirFailuresAndMakeNone)
{
    // This test does not use the SeededDatabase fixture, whose set-up would install a database, so
    // it prepares the home itself.
    lumetcfgtest::prepareHome();
    const std::string dataFolder = std::filesystem::path(lumetcfgtest::sharedDatabasePath()).parent_path();
    // The requests are complete and well formed, so each gets past the parameter check and fails
    // only at the database.
    std::vector<Answer> answers = {
        {"list", {{"cfg_id", "0x00100002"}}, failure("获取defalutCategroyTypeId、defaultFormatTypeId信息错误")},
        {"details_default", {{"cfg_id", "0x00100002"}}, failure("cfg_id错误")},
        {"details_custom", {{"cfg_id", "0x0010000a"}}, failure("获取自定义模板参数详情失败啦")},
        {"details_video_list",
         {{"cfg_id", "0x00100005"}, {"denpend_id", "0x00000001"}, {"video_code", "B264"},
          {"resolution", "1920*1080"}, {"audio_code", "MAAC"}, {"channel", "2"}},
         failure("cfg_id 未找到信息")},
        {"details_audio_list",
         {{"cfg_id", "0x12200002"}, {"denpend_id", "0x00000011"}, {"audio_code", "MP3"}, {"channel", "2"}},
         failure("cfg_id 未找到信息")},
    };
    for (Answer& change : changesWithoutADatabase()) {
        answers.push_back(std::move(change));
    }
    // The first pass has no data folder at all and the second an empty one; in both the commands
    // must leave things as they were.
    for (bool folderExists : {false, true}) {
        std::filesystem::remove_all(dataFolder);
        if (folderExists) {
            std::filesystem::create_directories(dataFolder);
        }
        for (const Answer& answer : answers) {
            EXPECT_EQ(resultOf(answer.command, answer.params), answer.result)
                << answer.command << (folderExists ? " in" : " without") << " the data folder";
        }
        // In the first pass this shows that no command created the folder, not even as a step
        // towards opening the database.
        EXPECT_EQ(std::filesystem::exists(dataFolder), folderExists);
        if (folderExists) {
            EXPECT_TRUE(std::filesystem::is_empty(dataFolder)) << "a command made a database";
        }
    }
    // Each entry takes a fresh copy of the seeded database and makes it unusable in its own way;
    // the name appears in the failure messages.
    const std::pair<const char*, std::function<void(const std::string&)>> unusable[] = {
        {"an empty file", [](const std::string& path) { lumettest::writeFile(path, ""); }},
        {"no database", [](const std::string& path) { lumettest::writeFile(path, std::string(8192, 'x')); }},
        {"pages overwritten",
         [](const std::string& path) {
             std::string data = lumettest::readFile(path);
             // Overwrites the bytes from 16384 up to 32768 with a fixed pattern. The start of the
             // file with SQLite's header stays whole, so the damage shows only when those pages
             // are read.
             for (size_t i = 4 * 4096; i < 8 * 4096 && i < data.size(); ++i) {
                 data[i] = static_cast<char>(i * 7);
             }
             lumettest::writeFile(path, data);
         }},
        {"no preset tables",
         [](const std::string& path) {
             // The connection closes at the end of this function, before the file is read for
             // comparison, so the dropped table is part of the expected bytes.
             SQLite::Database database(path, SQLite::OPEN_READWRITE);
             database.exec("DROP TABLE format_type_item");
         }},
    };
    for (const auto& [what, spoil] : unusable) {
        const std::string path = lumetcfgtest::installSeededDatabase();
        spoil(path);
        // Read after the spoiling, as it is the spoiled file that the commands have to leave
        // alone.
        const std::string bytes = lumettest::readFile(path);
        for (const Answer& answer : answers) {
            EXPECT_EQ(resultOf(answer.command, answer.params), answer.result) << answer.command << " on " << what;
        }
        // The contents are compared outside EXPECT_EQ, which would print both binary files on a
        // failure.
        EXPECT_TRUE(lumettest::readFile(path) == bytes) << what;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            names.insert(entry.path().filename().string());
        }
        // SQLite's side files, such as "-wal", "-shm" or "-journal", would appear here as extra
        // names.
        EXPECT_EQ(names, std::set<std::string>{"nuvex.db"}) << what;
    }
}

namespace {

// The data folder made read-only as for a user who may not write it: a
// read-only bind mount in a mount namespace of this thread's own (root
// writes through file modes), or the modes alone for another user. Undone
// when it goes.
class ReadOnlyFolder {
public:
    // The constructor does not throw when a mount step fails; it keeps the reason, and the caller
    // has to check made() before relying on the folder being read-only.
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder))
    {
        if (geteuid() != 0) {
            // The execute right stays, because without it the files in the folder could not be
            // opened even for reading.
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            made_ = true;
            return;
        }
        // The steps depend on their order. The thread first gets its own mount namespace, then all
        // mounts are made private so that changes do not spread to others, and then the folder is
        // bound onto itself, which makes it a mount that can be changed alone.
        bound_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                 mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        // Linux ignores the read-only flag when a bind mount is first made, so a second call has
        // to remount it.
        made_ = bound_ && mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        if (!made_) {
            // errno still belongs to the step that failed, because the chain of && ends there and
            // no call comes between.
            error_ = std::strerror(errno);
        }
    }
    ~ReadOnlyFolder()
    {
        // bound_ is kept apart from made_: if the bind worked and the remount failed, the mount
        // still has to be taken away. The thread stays in its own namespace afterwards.
        if (bound_) {
            umount2(folder_.c_str(), 0);
        } else if (made_) {
            // The modes are replaced, not restored: the owner has all rights again, and group and
            // others have none.
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
        }
    }
    // A copy would undo the mount or the modes a second time.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool made() const { return made_; }
    const std::string& error() const { return error_; }

private:
    std::string folder_;
    bool bound_ = false;
    bool made_ = false;
    std::string error_;
};

}  // namespace

// A database in a folder the user cannot write is still read, also in WAL
// mode, which needs a file beside it that cannot be made there; a change to
// it is refused as if there were no database, and leaves it as it was.
TEST_F(PresetWrite, AReadOnlyDatabaseIsReadAndRefusesChanges)
{
    const std::string folder = std::filesystem::path(db_).parent_path();
    // The shipped copy is in WAL mode; a copy in rollback mode is read the
    // same way.
    for (const char* journal : {"WAL", "DELETE"}) {
        // Every pass starts from a new copy, since the one before left a preset, a recent entry
        // and a file with read-only modes.
        lumetcfgtest::installSeededDatabase();
        // The custom preset gives details_custom something to read, and its id shows that the copy
        // is fresh.
        ASSERT_EQ(resultOf("save_video_setting", videoSave("0x00100005"))["data"]["cfgId"], "0x0010000a");
        ASSERT_EQ(resultOf("save_recent_setting", {{"cfg_id", "0x0010000a"}})["code"], 0);
        // WAL mode is recorded in the database file, so it still holds when the commands open it
        // later.
        exec(std::string("PRAGMA journal_mode = ") + journal);
        std::vector<Answer> reads = {
            {"list", {{"cfg_id", "0x00100002"}}, {}},
            {"details_default", {{"cfg_id", "0x00100005"}}, {}},
            {"details_custom", {{"cfg_id", "0x0010000a"}}, {}},
        };
        // The answers are taken while the folder is still writable and become the expected ones,
        // so the reads below must give exactly the same.
        for (Answer& read : reads) {
            read.result = resultOf(read.command, read.params);
            ASSERT_EQ(read.result["code"], 0) << read.result;
        }
        // The file loses its write modes as well as the folder. The bytes are read afterwards, as
        // the state to compare with.
        std::filesystem::permissions(db_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
        const std::string before = lumettest::readFile(db_);
        {
            // The block ends the read-only state before the folder is listed and before the next
            // pass installs its copy.
            ReadOnlyFolder readOnly(folder);
            ASSERT_TRUE(readOnly.made()) << "the data folder cannot be made read-only here: " << readOnly.error();
            // The reads must answer as before, while the changes must give the failures of a
            // database that is not there.
            for (const std::vector<Answer>& answers : {reads, changesWithoutADatabase()}) {
                for (const Answer& answer : answers) {
                    EXPECT_EQ(resultOf(answer.command, answer.params), answer.result) << answer.command << " " << journal;
                }
            }
        }
        EXPECT_TRUE(lumettest::readFile(db_) == before) << journal;
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        // The name of the database alone shows that reading in WAL mode left no "-wal" or "-shm"
        // file behind.
        EXPECT_EQ(names, std::set<std::string>{"nuvex.db"}) << journal;
    }
}
