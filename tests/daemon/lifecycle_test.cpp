/*
 * Runs lumetd as a process and checks how it starts, refuses to start, and ends. A test prepares a
 * DaemonHome first, planting files or seeding the database where needed, because the Daemon built
 * on it is a live process that may read them at once. waitForUrl is the gate to the rest: a URL
 * means the daemon serves and can take requests or signals, an empty string means it will not
 * serve. Results are then read from the printed lines and events, the exit status, /proc and the
 * SQLite file. Daemons built on one home share its lock file, database and logs.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/boundedwait.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using lumettest::DaemonStart;

// Parsing with exceptions off turns a line that is not JSON into a discarded value, so is_object()
// is false and the line is kept. A line holding a bare number is valid JSON but no object, so it
// is kept too.
std::vector<std::string> plainLines(const Daemon& daemon)
{
    std::vector<std::string> plain;
    for (const std::string& line : daemon.lines()) {
        if (!nlohmann::json::parse(line, nullptr, false).is_object() && line.rfind("[HTTP]", 0) != 0) {
            plain.push_back(line);
        }
    }
    return plain;
}

// The logger announces the log folder it makes on a first run.
std::vector<std::string> withoutLogFolderLine(std::vector<std::string> lines)
{
    // The list was taken by value, so dropping lines here leaves the caller's own list alone.
    // remove_if only moves the kept lines forward; erase then cuts the tail.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   // Both tests must hold: a line that starts with "create " but
                                   // names no /logs/ path stays in the list and fails an exact
                                   // comparison.
                                   return line.rfind("create ", 0) == 0 && line.find("/logs/") != std::string::npos;
                               }),
                lines.end());
    return lines;
}

// Checks the order and the exact text of what a good start prints, then that the announced URL
// answers.
TEST(DaemonStartup, ReleaseModeThenTheServiceUrlThatServes)
{
    DaemonHome home;
    Daemon daemon(home);
    std::string url = daemon.waitForUrl();
    // regex_match must cover the whole string, so an empty URL or one with a path behind the port
    // fails. It is an assertion because the rest of the test needs the URL.
    ASSERT_TRUE(std::regex_match(url, std::regex(R"(http://127\.0\.0\.1:[0-9]+)"))) << url << daemon.errorOutput();

    std::vector<std::string> lines = daemon.lines();
    // Both searches run on the same local copy, so the two iterators can be compared as positions
    // further down.
    auto release = std::find(lines.begin(), lines.end(), "release mode");
    auto firstEvent = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return nlohmann::json::parse(line, nullptr, false).is_object();
    });
    // Neither iterator may be the end here, since firstEvent is dereferenced below.
    ASSERT_NE(release, lines.end());
    ASSERT_NE(firstEvent, lines.end());
    EXPECT_LT(release - lines.begin(), firstEvent - lines.begin());
    // The raw text is compared, not parsed JSON, so the order of the keys and the missing spaces
    // are part of what is checked.
    EXPECT_EQ(*firstEvent, "{\"code\":0,\"message\":\"Success\",\"route_name\":\"service\",\"data\":{\"url\":\"" +
                               url + "\"}}");

    lumettest::HttpReply reply = daemon.get("/");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "lumetd");
    // The schema step made the job tables in the data folder.
    SQLite::Database database(home.databasePath());
    EXPECT_TRUE(database.tableExists("convert_completed"));
}

// The complete output of a daemon that finds its home already served; tests compare it as the only
// line printed.
const std::string kRunningLine = "{\"code\":999,\"message\":\"service is running\",\"route_name\":\"service\",\"data\":{}}";

// A second daemon of the same home, under another program name: only the
// 999 event. Its data folder is away meanwhile: had the second one run the
// schema step, it would have failed with status 1.
TEST(DaemonStartup, SecondDaemonOfAHomePrintsOnlyTheRunningEventAndLeavesTheFirstServing)
{
    DaemonHome home;
    Daemon first(home);
    ASSERT_FALSE(first.waitForUrl().empty()) << lumettest::describe(first);

    const std::string data = home.supportDir() + "/data";
    // The first daemon goes on running while its folder is renamed; on Linux a rename does not
    // disturb files that are already open.
    std::filesystem::rename(data, data + ".away");
    Daemon second(home);
    EXPECT_EQ(second.waitForUrl(), "");
    EXPECT_EQ(second.waitExit(), 0) << lumettest::describe(second);
    // The first daemon has already run in this home, so no log folder line is expected and the
    // list is compared unfiltered.
    EXPECT_EQ(second.lines(), std::vector<std::string>{kRunningLine});
    // This has to come before the folder is moved back, or it could not show that the second
    // daemon made no new one.
    EXPECT_FALSE(std::filesystem::exists(data));
    std::filesystem::rename(data + ".away", data);

    EXPECT_EQ(first.get("/").body, "lumetd");
}

// Daemons of two homes (two users) under the very same program name both
// serve, each its own.
TEST(DaemonStartup, EveryHomeGetsADaemonOfItsOwn)
{
    // One name for both daemons leaves the home as the only difference, so a lock tied to the
    // program name would make the second start fail.
    const std::string name = Daemon::uniqueName();
    DaemonHome mine;
    DaemonHome theirs;
    Daemon first(mine, {std::nullopt, std::nullopt, name});
    ASSERT_FALSE(first.waitForUrl().empty()) << lumettest::describe(first);
    Daemon second(theirs, {std::nullopt, std::nullopt, name});
    ASSERT_FALSE(second.waitForUrl().empty()) << lumettest::describe(second);
    // Both run at once on the same loopback address, so different URLs mean different ports.
    EXPECT_NE(first.url(), second.url());
    EXPECT_EQ(first.get("/").body, "lumetd");
    EXPECT_EQ(second.get("/").body, "lumetd");
    EXPECT_TRUE(std::filesystem::exists(theirs.databasePath()));
}

// Daemons started together on one home: exactly one serves, every other one
// answers 999 and ends with 0.
TEST(DaemonStartup, DaemonsStartedTogetherOnOneHomeLeaveExactlyOneServing)
{
    constexpr int kDaemons = 3;
    DaemonHome home;
    const std::string name = Daemon::uniqueName();
    // Declared before the daemons, the gate is destroyed after them, so the pointer each start
    // holds stays valid for as long as they live.
    lumettest::StartGate gate;
    std::vector<std::unique_ptr<Daemon>> daemons;
    std::vector<pid_t> pids;
    for (int i = 0; i < kDaemons; ++i) {
        daemons.push_back(std::make_unique<Daemon>(home, DaemonStart{std::nullopt, std::nullopt, name, &gate}));
        pids.push_back(daemons.back()->pid());
    }
    // All processes must be held before the release; one that got ahead would already serve, and
    // the race between them would not be tested.
    ASSERT_TRUE(gate.holds(pids));
    gate.release();
    Daemon* serving = nullptr;
    int refused = 0;
    // Any of the three may win, so each is sorted by its own outcome. With one winner, serving is
    // set once and refused reaches 2, which is kDaemons - 1.
    for (auto& daemon : daemons) {
        if (!daemon->waitForUrl().empty()) {
            EXPECT_EQ(serving, nullptr) << "a second daemon serves";
            serving = daemon.get();
            continue;
        }
        EXPECT_EQ(daemon->waitExit(), 0) << lumettest::describe(*daemon);
        // Whichever daemon comes first makes the log folder, and that may be one that is then
        // refused, so its line is filtered out.
        EXPECT_EQ(withoutLogFolderLine(daemon->lines()), std::vector<std::string>{kRunningLine})
            << lumettest::describe(*daemon);
        ++refused;
    }
    ASSERT_NE(serving, nullptr) << "no daemon serves";
    EXPECT_EQ(refused, kDaemons - 1);
    EXPECT_EQ(serving->get("/").body, "lumetd");
}

// Gives the one-letter state of a process from /proc, 'Z' for a zombie, or '?' when the text has
// no state to read.
char processState(pid_t pid)
{
    std::string stat = lumettest::readFile("/proc/" + std::to_string(pid) + "/stat");
    // The program name stands in parentheses and may itself hold spaces or a ')', so the last one
    // is sought. In "12 (a) b) Z 1" that is index 8, and the state is at index 10.
    size_t end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? '?' : stat[end + 2];
}

// A daemon killed and not yet reaped by its parent (a zombie of the same
// name) does not keep the next one from serving.
TEST(DaemonStartup, DeadDaemonNotYetReapedDoesNotBlockTheNextStart)
{
    DaemonHome home;
    const std::string name = Daemon::uniqueName();
    Daemon dead(home, {std::nullopt, std::nullopt, name});
    ASSERT_FALSE(dead.waitForUrl().empty()) << lumettest::describe(dead);
    dead.signal(SIGKILL);
    // SIGKILL leaves the daemon no chance to clean up. The wait ensures the process has really
    // ended but is not yet reaped; waitExit is not called on it here.
    ASSERT_TRUE(lumettest::waitUntil([&] { return processState(dead.pid()) == 'Z'; }));

    Daemon next(home, {std::nullopt, std::nullopt, name});
    ASSERT_FALSE(next.waitForUrl().empty()) << lumettest::describe(next);
    EXPECT_EQ(next.get("/").body, "lumetd");
    // Still a zombie after the next daemon serves, so it was there during the whole of that start.
    EXPECT_EQ(processState(dead.pid()), 'Z');
}

// The lock file is never reached through a link planted in its place: the
// daemon refuses to start and leaves the link's target alone.
TEST(DaemonStartup, LinkInPlaceOfTheLockFileStopsTheStart)
{
    DaemonHome home;
    const std::string target = home.home() + "/elsewhere";
    lumettest::writeFile(target, "keep");
    // The link must be in place before the Daemon is built.
    std::filesystem::create_symlink(target, home.supportDir() + "/lumetd.lock");
    Daemon daemon(home);
    EXPECT_EQ(daemon.waitForUrl(), "");
    // Above 0 and not merely nonzero: the daemon must end by its own error status, not by a
    // signal.
    EXPECT_GT(daemon.waitExit(), 0) << lumettest::describe(daemon);
    EXPECT_TRUE(daemon.events().empty()) << lumettest::describe(daemon);
    EXPECT_NE(daemon.errorOutput().find("lumetd.lock"), std::string::npos) << daemon.errorOutput();
    // The unchanged text shows that the target was neither truncated nor written through the link.
    EXPECT_EQ(lumettest::readFile(target), "keep");
}

// Each refused start must end with status 0 after one line, and the database must stay the same
// byte for byte.
TEST(DaemonStartup, RefusedTokenPrintsVerifyAndTouchesNothing)
{
    DaemonHome home;
    const std::string database = lumettest::readFile(home.databasePath());
    std::string now = std::to_string(static_cast<long long>(std::time(nullptr)));
    // The token is made for this same old time, so it matches its timestamp and only its age can
    // be the reason for the refusal.
    std::string old = std::to_string(static_cast<long long>(std::time(nullptr)) - 6);
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"six seconds old", {"-daemonsecret", lumettest::startToken(old, home.keys().appSecret), "-daemontimestamp", old}},
        {"another secret", {"-daemonsecret", lumettest::startToken(now, "another-secret-000000"), "-daemontimestamp", now}},
        {"upper-case token",
         {"-daemonsecret", [&] {
              // The token is otherwise valid, so only the case of its letters is wrong. The cast
              // to unsigned char is needed because toupper is undefined for negative values.
              std::string token = lumettest::startToken(now, home.keys().appSecret);
              for (char& c : token) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
              return token;
          }(),
          "-daemontimestamp", now}},
        {"no token", {}},
        {"timestamp not a number", {"-daemonsecret", lumettest::startToken("12x", home.keys().appSecret), "-daemontimestamp", "12x"}},
    };
    for (const Case& c : cases) {
        Daemon daemon(home, {c.args, std::nullopt, ""});
        EXPECT_EQ(daemon.waitExit(), 0) << c.what << "\n" << lumettest::describe(daemon);
        // The cases share one home, so the log folder line can come from one of them and be
        // missing from the others; the filter makes them alike.
        EXPECT_EQ(withoutLogFolderLine(daemon.lines()), std::vector<std::string>{"Verify lumetd"})
            << c.what << daemon.errorOutput();
    }
    EXPECT_EQ(lumettest::readFile(home.databasePath()), database);
    // SQLite puts a -wal file beside a database it uses in write-ahead mode, so this catches an
    // opening that left the main file unchanged.
    EXPECT_FALSE(std::filesystem::exists(home.databasePath() + "-wal"));
}

// Without its data folder the daemon must stop with an error of its own and print no event, so
// that nobody takes it for serving.
TEST(DaemonStartup, MissingDataFolderStopsWithoutAnnouncing)
{
    DaemonHome home(false);
    Daemon daemon(home);
    int status = daemon.waitExit();
    EXPECT_NE(status, 0);
    // Repeats the check above more strictly, so that a failure tells an end by a signal from a
    // wrong status 0.
    EXPECT_GT(status, 0) << "ended by a signal";
    EXPECT_TRUE(daemon.events().empty()) << daemon.lines().size();
    EXPECT_NE(daemon.errorOutput().find("no such file or directory"), std::string::npos) << daemon.errorOutput();
}

// The three quit paths end the same way: the shutdown line, then the
// "service_quit" event, status 0, at least 200 ms after the quit, and the AI
// temporary folders gone.
TEST(DaemonShutdown, RouteSigtermAndSigintEndAlike)
{
    enum class Quit { Route, Term, Int };
    // Every path gets a new home and a new daemon, since each round ends the daemon and empties
    // its folders.
    for (Quit quit : {Quit::Route, Quit::Term, Quit::Int}) {
        DaemonHome home;
        Daemon daemon(home);
        ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
        const std::string temp = home.supportDir() + "/lumetd/Temp/TarvioVeloment";
        for (const char* tool : {"Spleeter", "VoiceDenoise", "Voice2Text"}) {
            std::filesystem::create_directories(temp + "/" + tool + "/job");
            lumettest::writeFile(temp + "/" + tool + "/job/part.wav", "data");
        }

        // Taken before the quit is sent, and the second time after the event is seen, so the 200
        // ms are measured up to the event and not to the end of the process.
        auto before = std::chrono::steady_clock::now();
        if (quit == Quit::Route) {
            lumettest::HttpReply reply = daemon.del("/shutdown");
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, "{\"code\":0,\"data\":{},\"message\":\"Success\"}");
        } else {
            daemon.signal(quit == Quit::Term ? SIGTERM : SIGINT);
        }
        nlohmann::json event = daemon.waitForEvent("service_quit");
        auto after = std::chrono::steady_clock::now();
        EXPECT_EQ(daemon.waitExit(), 0);
        EXPECT_GE(after - before, std::chrono::milliseconds(200));
        // This compares the parsed content; the check of the last line below compares the exact
        // text and its place in the output.
        EXPECT_EQ(event, nlohmann::json::parse(R"({"code":0,"message":"Success","route_name":"service_quit","data":{}})"));

        std::vector<std::string> lines = daemon.lines();
        // Guards the index lines.size() - 2 below, which would wrap round with fewer than two
        // lines.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), "{\"code\":0,\"message\":\"Success\",\"route_name\":\"service_quit\",\"data\":{}}");
        EXPECT_TRUE(std::regex_match(lines[lines.size() - 2],
                                     std::regex(R"(Shutdown server at \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
            << lines[lines.size() - 2];
        for (const char* tool : {"Spleeter", "VoiceDenoise", "Voice2Text"}) {
            // The tool folder itself must be gone, not only the job folder and the file inside it.
            EXPECT_FALSE(std::filesystem::exists(temp + "/" + tool)) << tool;
        }
        std::vector<std::string> plain = plainLines(daemon);
        EXPECT_EQ(std::count_if(plain.begin(), plain.end(),
                                [](const std::string& line) { return line.rfind("Server shutdown err", 0) == 0; }),
                  0);
    }
}

// Connections the GUI keeps open (one idle after a request, one that never
// sent anything) do not hold the daemon past its grace period.
TEST(DaemonShutdown, OpenConnectionsDoNotHoldTheShutdown)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    httplib::Client keepAlive(daemon.url());
    keepAlive.set_keep_alive(true);
    httplib::Headers headers;
    for (const auto& [name, value] : daemon.signHeaders({})) {
        headers.emplace(name, value);
    }
    // A completed request leaves this connection open and idle. The client lives until the test
    // ends, so the daemon cannot count on it to close first.
    ASSERT_TRUE(keepAlive.Get("/", headers));
    int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(daemon.url().substr(daemon.url().rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Connected but never written to, this socket leaves the daemon waiting for a request that
    // does not come.
    ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    auto before = std::chrono::steady_clock::now();
    daemon.signal(SIGTERM);
    EXPECT_FALSE(daemon.waitForEvent("service_quit").is_null());
    EXPECT_EQ(daemon.waitExit(), 0);
    // Read after waitExit, so the five seconds cover the whole way from the signal to the end of
    // the process.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    ::close(silent);
}

// Two requests to shut down: the second finds the daemon already on its way
// out and still gets its answer; the daemon ends once.
TEST(DaemonShutdown, SecondShutdownRequestIsAnsweredToo)
{
    DaemonHome home;
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    lumettest::HttpReply first = daemon.del("/shutdown");
    lumettest::HttpReply second = daemon.del("/shutdown");
    // The default of -9 keeps a reply without a code from passing as success.
    EXPECT_EQ(first.json().value("code", -9), 0);
    // The listener may already be closed when the second one comes.
    if (second.status != 0) {
        EXPECT_EQ(second.json().value("code", -9), 0);
    }
    EXPECT_EQ(daemon.waitExit(), 0);
    std::vector<nlohmann::json> events = daemon.events();
    // Counted after the daemon has ended, when no further event can follow, so a second quit event
    // would show up here.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const nlohmann::json& e) { return e.value("route_name", "") == "service_quit"; }),
              1);
}

// A database of the oldest layout holding one finished conversion.
void seedOldConversion(const DaemonHome& home, const std::string& clip)
{
    // Has to run before the daemon of this home is started. The connection closes on return, so
    // the daemon finds the rows written and the file free.
    SQLite::Database database(home.databasePath(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(
        "CREATE TABLE converted (id INTEGER PRIMARY KEY, task_type INTEGER, target_file_location TEXT, "
        "target_info_name TEXT, thumbnail TEXT)");
    SQLite::Statement insert(database, "INSERT INTO converted (task_type, target_file_location, target_info_name, "
                                       "thumbnail) VALUES (1, ?, ?, '')");
    // The old layout keeps folder and file name in separate columns, so the clip's path is split
    // over the two placeholders. Bind positions count from 1, while getColumn in the tests counts
    // from 0.
    insert.bind(1, std::filesystem::path(clip).parent_path().string());
    insert.bind(2, std::filesystem::path(clip).filename().string());
    insert.exec();
}

// An old "converted" row is moved at start with the file probed by the
// engine: its duration and size come from the probe of the real file.
TEST(DaemonStartup, StartUpMovesOldConversionsWithTheEngineProbe)
{
    DaemonHome home;
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    ASSERT_TRUE(std::filesystem::exists(clip)) << clip;
    seedOldConversion(home, clip);
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    SQLite::Database database(home.databasePath());
    SQLite::Statement row(database, "SELECT duration, resolution, size, format FROM convert_completed");
    ASSERT_TRUE(row.executeStep());
    // The duration is in milliseconds and may be up to 100 off, since the streams of a two-second
    // clip need not end at exactly 2000.
    EXPECT_NEAR(row.getColumn(0).getInt64(), 2000, 100);
    EXPECT_EQ(row.getColumn(1).getString(), "320*240");
    EXPECT_EQ(row.getColumn(2).getInt64(), static_cast<int64_t>(std::filesystem::file_size(clip)));
    EXPECT_EQ(row.getColumn(3).getString(), "mp4");
    // The old table must be gone once its row has moved, so that a later start has nothing to move
    // again.
    EXPECT_FALSE(database.tableExists("converted"));
}

// The same start on the engine double: the row carries the double's
// scripted probe, so the double, not the engine, served the daemon.
TEST(DaemonStartup, EngineDoubleIsSelectedAtStart)
{
    DaemonHome home;
    const std::string clip = lumettest::fixture("h264_aac_2s.mp4");
    seedOldConversion(home, clip);
    // These values differ from the real clip's, which is 320*240 and about 2000 ms long, so the
    // row shows which engine was asked.
    nlohmann::json script = {{"probe", {{"has_video", 1}, {"format", 2}, {"duration", 4321}, {"width", 64},
                                        {"height", 48}, {"file_size", 99}}}};
    Daemon daemon(home, {std::nullopt, script, ""});
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    EXPECT_NE(daemon.errorOutput().find("[engine double] loaded"), std::string::npos);
    SQLite::Database database(home.databasePath());
    SQLite::Statement row(database, "SELECT duration, resolution, size FROM convert_completed");
    ASSERT_TRUE(row.executeStep());
    EXPECT_EQ(row.getColumn(0).getInt64(), 4321);
    EXPECT_EQ(row.getColumn(1).getString(), "64*48");
    EXPECT_EQ(row.getColumn(2).getInt64(), 99);

    daemon.signal(SIGTERM);
    EXPECT_EQ(daemon.waitExit(), 0);
    // The event is looked for after the process has ended, so it must be found in output already
    // printed.
    EXPECT_FALSE(daemon.waitForEvent("service_quit").is_null());
}

// lumetd started as the application starts it ends with the application,
// however that ends: killed mid-job, the application leaves no daemon that
// runs on unseen. lumetd stops as at a shutdown, and the next start tells of
// the job it stopped and of the one still queued.
TEST(DaemonShutdown, ADaemonEndsWithTheApplicationThatStartedIt)
{
    DaemonHome home;
    // The first job must still be running when the application is killed, hence nine steps with a
    // step_ms of 1000. The scripted probe describes streams that the one-byte source files do not
    // have.
    const nlohmann::json script = {
        {"convert", {{"steps", {10, 20, 30, 40, 50, 60, 70, 80, 90}}, {"step_ms", 1000}, {"final", 3},
                     {"output_bytes", 100}}},
        {"probe", {{"has_video", 1}, {"has_audio", 1}, {"format", 2}, {"file_size", 1000}, {"duration", 1000},
                   {"width", 64}, {"height", 48}, {"video_bitrate", 100000}, {"frame_rate", 25},
                   {"video_codec", 303}, {"audio_codec", 401}, {"channels", 2}, {"sample_rate", 48000},
                   {"audio_bitrate", 64000}}}};
    DaemonStart start{std::nullopt, script, ""};
    // Set for this daemon only; the restarted one further down is started without it.
    start.applicationParent = true;
    Daemon daemon(home, start);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string save = lumettest::makeTempDir("save");
    // A multimap, because the key "files" is sent once for each of the two files.
    std::multimap<std::string, std::string> add = {{"cfg_id", "0x00100006"}, {"task_type", "1"}};
    for (const char* name : {"a.mp4", "b.mp4"}) {
        lumettest::writeFile(sources + "/" + name, "x");
        add.emplace("files", sources + "/" + name);
    }
    ASSERT_EQ(daemon.post("/convert/add_files", add).json().value("code", -1), 0);
    std::multimap<std::string, std::string> convert = {{"save_path", save}};
    ASSERT_FALSE(daemon
                     .waitForEventWhere([&](const nlohmann::json& e) {
                         if (e.value("route_name", "") == "convert_add_files" && e.value("code", -1) == 0) {
                             // convert starts with one entry, save_path, and each file added puts
                             // in its uuid, so size 3 means both are ready. This relies on being
                             // shown each event once; a repeat would add the same uuid again.
                             convert.emplace("uuids", e["data"].value("uuid", ""));
                         }
                         return convert.size() == 3;
                     })
                     .is_null())
        << lumettest::describe(daemon);
    ASSERT_EQ(daemon.post("/convert/convert", convert).json().value("code", -1), 0);
    // Killing the application before a job has reported status 2 could leave no running job to
    // stop.
    ASSERT_FALSE(daemon
                     .waitForEventWhere([](const nlohmann::json& e) {
                         return e.value("route_name", "") == "convert_process" && e["data"].value("status", 0) == 2;
                     })
                     .is_null())
        << lumettest::describe(daemon);

    daemon.killParent();
    // Nothing has signalled lumetd itself, so status 0 shows that it noticed the loss of its
    // parent and shut down in order.
    EXPECT_EQ(daemon.waitExit(), 0) << lumettest::describe(daemon);
    EXPECT_FALSE(daemon.waitForEvent("service_quit").is_null()) << lumettest::describe(daemon);

    Daemon restarted(home, {std::nullopt, script, ""});
    ASSERT_FALSE(restarted.waitForUrl().empty()) << lumettest::describe(restarted);
    std::set<std::string> lost;
    // The events are read once, without waiting, so the lost jobs must have been told by the time
    // the URL was seen.
    for (const nlohmann::json& event : restarted.events()) {
        if (event.value("route_name", "") == "job_lost") {
            lost.insert(event["data"].value("output", ""));
        }
    }
    // One output belongs to the stopped job and one to the queued job. A set makes their order
    // irrelevant.
    EXPECT_EQ(lost, (std::set<std::string>{save + "/a.mp4", save + "/b.mp4"})) << lumettest::describe(restarted);
}

}  // namespace
