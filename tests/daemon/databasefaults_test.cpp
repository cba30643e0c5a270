// A database that cannot hold the daemon's work: refused at start with a
// clear message, and a write that fails later told as an event, never lost
// in silence.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "compressiondaemon.h"
#include "service/database/jobtables.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using namespace std::chrono_literals;

std::string routeOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

// A daemon started on the home ends on its own with status 1, announces
// nothing and says what is wrong with its database (`message` follows "the
// database <path>"). A start whose token aged out on a loaded machine
// (refused before anything else) is made again.
void expectRefused(const DaemonHome& home, const std::string& what, const std::string& message = "")
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        Daemon daemon(home);
        EXPECT_TRUE(daemon.waitForUrl(60s).empty()) << what;
        const int status = daemon.waitExit();
        const std::vector<std::string> lines = daemon.lines();
        if (status == 0 && std::find(lines.begin(), lines.end(), "Verify lumetd") != lines.end()) {
            continue;
        }
        EXPECT_EQ(status, 1) << what << "\n" << lumettest::describe(daemon);
        EXPECT_TRUE(daemon.events().empty()) << what;
        EXPECT_NE(daemon.errorOutput().find("the database " + home.databasePath() + message), std::string::npos)
            << what << "\n" << daemon.errorOutput();
        return;
    }
    ADD_FAILURE() << what << ": no start got past the token check";
}

// The names in the data folder.
std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A mount namespace of this process's own, made before any thread exists
// (the kernel refuses one to a process of several threads): the disks the
// tests below mount are seen by this process and the daemons it starts, and
// by nothing else. "" when made, else why not.
std::string ownMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0) {
        return std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("making / private: ") + std::strerror(errno);
    }
    return "";
}

const std::string kNamespaceFault = ownMountNamespace();

// A mount made for one test, undone when it ends.
class Mounted {
public:
    explicit Mounted(std::string target) : target_(std::move(target)) {}
    ~Mounted() { umount2(target_.c_str(), MNT_DETACH); }
    Mounted(const Mounted&) = delete;
    Mounted& operator=(const Mounted&) = delete;

private:
    std::string target_;
};

// The data folder, read-only for everyone: a read-only bind mount (root
// writes through file modes), or the modes alone for another user. "" when
// made, else why not.
std::string makeReadOnly(const std::string& folder)
{
    if (geteuid() != 0) {
        std::filesystem::permissions(folder + "/nuvex.db", std::filesystem::perms::owner_read);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        return "";
    }
    if (!kNamespaceFault.empty()) {
        return kNamespaceFault;
    }
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        return "read-only bind mount of " + folder + ": " + std::strerror(errno);
    }
    return "";
}

// The folder on a small disk of its own (a tmpfs), with what it held. ""
// when made, else why not.
std::string onSmallDisk(const std::string& folder)
{
    if (!kNamespaceFault.empty()) {
        return kNamespaceFault;
    }
    const std::string aside = lumettest::makeTempDir("aside");
    std::filesystem::copy(folder, aside, std::filesystem::copy_options::recursive);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") != 0) {
        return "tmpfs on " + folder + ": " + std::strerror(errno);
    }
    std::filesystem::copy(aside, folder, std::filesystem::copy_options::recursive);
    return "";
}

// Fills the disk of the folder to its last byte.
void fill(const std::string& folder)
{
    std::FILE* file = std::fopen((folder + "/filler").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string block(65536, '\0');
    while (std::fwrite(block.data(), 1, block.size(), file) == block.size()) {
    }
    std::fclose(file);
}

}  // namespace

// Refused untouched: the application may still replace or repair it, and
// an empty file made into a database would hide the seeded presets for good.
TEST(DatabaseFaults, ADatabaseThatCannotHoldWorkIsRefusedAtStartUntouched)
{
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
        std::string message;
    };
    const Case cases[] = {
        {"an empty file", [](const std::string& path) { lumettest::writeFile(path, ""); }, " is empty"},
        {"no file", [](const std::string& path) { std::filesystem::remove(path); }, " does not exist"},
        {"no database", [](const std::string& path) { lumettest::writeFile(path, std::string(8192, 'x')); },
         " is damaged: file is not a database"},
        {"pages overwritten",
         [](const std::string& path) {
             std::string data = lumettest::readFile(path);
             for (size_t i = 4 * 4096; i < 8 * 4096 && i < data.size(); ++i) {
                 data[i] = static_cast<char>(i * 7);
             }
             lumettest::writeFile(path, data);
         },
         " is damaged: "},
        {"the preset tables dropped",
         [](const std::string& path) {
             SQLite::Database database(path, SQLite::OPEN_READWRITE);
             database.exec("DROP TABLE format_type_item");
         },
         " holds no presets: the table format_type_item is missing"},
        {"a database of no tables",
         [](const std::string& path) {
             std::filesystem::remove(path);
             SQLite::Database database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             database.exec("PRAGMA user_version = 1");
         },
         " holds no presets: the table categroy_type is missing"},
    };
    for (const Case& c : cases) {
        DaemonHome home;
        c.spoil(home.databasePath());
        const std::string folder = std::filesystem::path(home.databasePath()).parent_path();
        const std::set<std::string> names = namesIn(folder);
        const bool exists = std::filesystem::exists(home.databasePath());
        const std::string bytes = exists ? lumettest::readFile(home.databasePath()) : "";
        expectRefused(home, c.what, c.message);
        EXPECT_EQ(namesIn(folder), names) << c.what;
        EXPECT_EQ(std::filesystem::exists(home.databasePath()), exists) << c.what;
        if (exists) {
            EXPECT_TRUE(lumettest::readFile(home.databasePath()) == bytes) << c.what;
        }
    }
}

TEST(DatabaseFaults, ADatabaseThatCannotBeWrittenIsRefusedAtStart)
{
    DaemonHome home;
    const std::string data = home.supportDir() + "/data";
    const std::string fault = makeReadOnly(data);
    ASSERT_EQ(fault, "") << "no read-only data folder can be made here, and this test needs one";
    Mounted mounted(data);
    expectRefused(home, "a read-only database", " cannot be written");
}

// A record of finished work that the database refuses (a trigger stands in
// for a full or failing disk) is told on the job's route with code 999; the
// job itself still ends as it did.
TEST(DatabaseFaults, ARecordThatCannotBeStoredIsToldAsAnEvent)
{
    DaemonHome home;
    {
        SQLite::Database database(home.databasePath(), SQLite::OPEN_READWRITE);
        for (const char* table : {"convert_completed", "compression_completed", "edited_list"}) {
            database.exec(database::JobTableCreateSql(table));
            database.exec(std::string("CREATE TRIGGER refuse_") + table + " BEFORE INSERT ON " + table +
                          " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
        }
    }
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string folder = lumettest::makeTempDir("records");
    const std::string source = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), source);
    const std::string saved = lumettest::makeTempDir("saved");

    auto added = [&](const std::string& path, const std::multimap<std::string, std::string>& form,
                     const std::string& route) {
        const size_t before = daemon.eventCount();
        EXPECT_EQ(daemon.post(path, form).json().value("code", -1), 0);
        return daemon.waitForEventWhere([&](const json& e) { return routeOf(e) == route; }, before, 60s);
    };
    auto failedRecord = [&](const std::string& route, const std::string& key, const std::string& id) {
        return daemon.waitForEventWhere(
            [&](const json& e) {
                return routeOf(e) == route && e.value("code", 0) == 999 && e.value("data", json::object()).value(key, "") == id;
            },
            0, 120s);
    };

    // A conversion.
    json convert = added("/convert/add_files", {{"files", source}, {"cfg_id", "0x00100001"}, {"task_type", "1"}},
                         "convert_add_files");
    const std::string convertId = convert["data"].value("uuid", "");
    ASSERT_EQ(daemon.post("/convert/convert", {{"uuids", convertId}, {"save_path", saved}}).json().value("code", -1), 0);
    EXPECT_TRUE(failedRecord("convert_process", "uuid", convertId).is_object()) << lumettest::describe(daemon);

    // A compression.
    json compress = added("/compression/add_files",
                          {{"files", source},
                           {"global_setting", lumettest::mp4Setting()}},
                          "add_files");
    const std::string compressionId = compress["data"].value("compressionId", "");
    ASSERT_EQ(daemon.post("/compression/compression", {{"compression_id", compressionId}, {"save_path", saved}})
                  .json()
                  .value("code", -1),
              0);
    EXPECT_TRUE(failedRecord("compression", "compressionId", compressionId).is_object())
        << lumettest::describe(daemon);

    // An edit export.
    json edit = added("/edit/add_files", {{"files", source}}, "edit_add_files");
    const std::string editId = edit["data"].value("uuid", "");
    ASSERT_EQ(daemon.post("/edit/export", {{"uuids", editId},
                                           {"save_path", saved},
                                           {"resolution", "AUTO"},
                                           {"quality", "2"},
                                           {"video_code", "H264"},
                                           {"video_target_format", "MP4"},
                                           {"video_frame_rate", "25 fps"}})
                  .json()
                  .value("code", -1),
              0);
    EXPECT_TRUE(failedRecord("edit_export_process", "uuid", editId).is_object()) << lumettest::describe(daemon);
}

// The application-support folder on a disk that fills up while the daemon
// runs: adding a file still ends with its event, and the finished conversion
// whose record no longer fits is told as an event.
TEST(DatabaseFaults, AFullDiskLosesNothingInSilence)
{
    DaemonHome home;
    const std::string fault = onSmallDisk(home.supportDir());
    ASSERT_EQ(fault, "") << "no small disk can be mounted here, and this test needs one";
    Mounted mounted(home.supportDir());
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    fill(home.supportDir());
    const std::string folder = lumettest::makeTempDir("full");
    const std::string source = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), source);

    const size_t before = daemon.eventCount();
    ASSERT_EQ(daemon.post("/convert/add_files", {{"files", source}, {"cfg_id", "0x00100001"}, {"task_type", "1"}})
                  .json()
                  .value("code", -1),
              0);
    json added = daemon.waitForEventWhere([](const json& e) { return routeOf(e) == "convert_add_files"; }, before, 60s);
    ASSERT_EQ(added.value("code", -1), 0) << lumettest::describe(daemon);
    const std::string id = added["data"].value("uuid", "");
    ASSERT_EQ(daemon.post("/convert/convert", {{"uuids", id}, {"save_path", folder}}).json().value("code", -1), 0);
    json told = daemon.waitForEventWhere(
        [&](const json& e) {
            return routeOf(e) == "convert_process" && e.value("code", 0) == 999 && e.value("data", json::object()).value("uuid", "") == id;
        },
        0, 120s);
    EXPECT_TRUE(told.is_object()) << lumettest::describe(daemon);
}
