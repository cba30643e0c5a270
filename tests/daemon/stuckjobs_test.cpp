// Jobs that run for hours or never end: a cancel ends any of them at once
// and the queue goes on, and a quit ends the daemon whatever its jobs do.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "compressiondaemon.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string routeOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

// The item id an event names, whichever route it is on.
std::string idOf(const json& event)
{
    const json data = event.value("data", json::object());
    return data.is_object() ? data.value("uuid", data.value("compressionId", "")) : "";
}

int statusOf(const json& event)
{
    const json data = event.value("data", json::object());
    return data.is_object() ? data.value("status", data.value("compressionStatus", -1)) : -1;
}

// One job route as a client drives it: add a file, start it, follow it,
// cancel everything.
struct Route {
    const char* name;
    const char* addPath;
    const char* addedRoute;
    std::function<Form(const std::string& file)> addForm;
    std::function<Form(const std::string& id, const std::string& folder)> startForm;
    const char* startPath;
    const char* progressRoute;
    const char* cancelPath;
};

const Route kRoutes[] = {
    {"convert", "/convert/add_files", "convert_add_files",
     [](const std::string& file) { return Form{{"files", file}, {"cfg_id", "0x00100001"}, {"task_type", "1"}}; },
     [](const std::string& id, const std::string& folder) { return Form{{"uuids", id}, {"save_path", folder}}; },
     "/convert/convert", "convert_process", "/convert/cancel_all"},
    {"edit", "/edit/add_files", "edit_add_files", [](const std::string& file) { return Form{{"files", file}}; },
     [](const std::string& id, const std::string& folder) {
         return Form{{"uuids", id},           {"save_path", folder},        {"resolution", "AUTO"},
                     {"quality", "2"},        {"video_code", "H264"},      {"video_target_format", "MP4"},
                     {"video_frame_rate", "25 fps"}};
     },
     "/edit/export", "edit_export_process", "/edit/cancel_all"},
};

// Adds the file and starts its job; the item's id, "" on failure.
std::string startJob(Daemon& daemon, const Route& route, const std::string& file, const std::string& folder)
{
    const size_t before = daemon.eventCount();
    EXPECT_EQ(daemon.post(route.addPath, route.addForm(file)).json().value("code", -1), 0);
    json added = daemon.waitForEventWhere([&](const json& e) { return routeOf(e) == route.addedRoute; }, before, 60s);
    const std::string id = idOf(added);
    EXPECT_FALSE(id.empty()) << added.dump();
    EXPECT_EQ(daemon.post(route.startPath, route.startForm(id, folder)).json().value("code", -1), 0);
    return id;
}

json waitForStatus(Daemon& daemon, const Route& route, const std::string& id, const std::function<bool(int)>& wanted,
                   std::chrono::milliseconds bound)
{
    return daemon.waitForEventWhere(
        [&](const json& e) { return routeOf(e) == route.progressRoute && idOf(e) == id && wanted(statusOf(e)); }, 0,
        bound);
}

}  // namespace

// A 1-s clip whose 13th picture is stamped 4 hours later runs for hours
// (its length by its stamps) through a conversion or an edit export. It
// keeps reporting progress, a cancel ends it within 2 s, and the next job of
// its queue runs to its end. (A compression of it asks for a bit rate of a
// few bits a second, which the encoder refuses at once.)
TEST(StuckJobs, ACancelEndsAnHoursLongJobAndTheQueueGoesOn)
{
    lumettest::CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();
    const std::string folder = lumettest::makeTempDir("stuck");
    const std::string saved = lumettest::makeTempDir("saved");
    const std::string hours = folder + "/gap.mp4";
    const std::string good = folder + "/good.mp4";
    std::filesystem::copy_file(lumettest::fixture("h264_aac_1s_13th_picture_4h_later.mp4"), hours);
    std::filesystem::copy_file(lumettest::fixture("h264_aac_2s.mp4"), good);

    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.name);
        const std::string id = startJob(daemon, route, hours, saved);
        // Running, and inside the gap: past the clip's one second, which is
        // under 0.01 % of the hours its stamps claim.
        json running = daemon.waitForEventWhere(
            [&](const json& e) {
                const json data = e.value("data", json::object());
                return routeOf(e) == route.progressRoute && idOf(e) == id && statusOf(e) == 2 &&
                       data.is_object() && data.value("percent", "0.00") != "0.00";
            },
            0, 120s);
        ASSERT_TRUE(running.is_object()) << lumettest::describe(daemon);
        const auto asked = Clock::now();
        ASSERT_EQ(daemon.get(route.cancelPath).json().value("code", -1), 0);
        EXPECT_LT(Clock::now() - asked, 2s);

        const std::string next = startJob(daemon, route, good, saved);
        json finished = waitForStatus(daemon, route, next, [](int status) { return status >= 4; }, 120s);
        EXPECT_EQ(statusOf(finished), 4) << lumettest::describe(daemon);
    }
}

// An engine job that never hears its stop (the engine double stands in for
// a read that never returns): the shutdown route, SIGTERM and SIGINT still
// end the process within 5 s, with its closing event.
TEST(StuckJobs, AQuitEndsTheDaemonWhateverItsJobsDo)
{
    enum class Quit { Route, Term, Int };
    for (Quit quit : {Quit::Route, Quit::Term, Quit::Int}) {
        SCOPED_TRACE(static_cast<int>(quit));
        lumettest::CompressionDaemon lumetd(json{
            {"convert", {{"deaf", true}}},
            {"probe", lumettest::probedClip()}});
        ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
        Daemon& daemon = lumetd.daemon();
        const std::string folder = lumettest::makeTempDir("deaf");
        const std::string source = folder + "/clip.mp4";
        lumettest::writeFile(source, "not read: the engine double probes it");
        const std::string id = startJob(daemon, kRoutes[0], source, folder);
        ASSERT_TRUE(waitForStatus(daemon, kRoutes[0], id, [](int status) { return status == 2; }, 60s).is_object())
            << lumettest::describe(daemon);

        const auto asked = Clock::now();
        switch (quit) {
        case Quit::Route:
            EXPECT_EQ(daemon.del("/shutdown").json().value("code", -1), 0);
            break;
        case Quit::Term:
            daemon.signal(SIGTERM);
            break;
        case Quit::Int:
            daemon.signal(SIGINT);
            break;
        }
        EXPECT_EQ(daemon.waitExit(5s), 0) << lumettest::describe(daemon);
        EXPECT_LT(Clock::now() - asked, 5s);
        EXPECT_TRUE(daemon.waitForEventWhere([](const json& e) { return routeOf(e) == "service_quit"; }, 0, 1s)
                        .is_object());
    }
}

// A quit while every queue holds jobs: no queued job starts any more, and
// the process ends cleanly, without a destructor of its shared state racing
// a job it started meanwhile (a use after free under the sanitizer, "double
// free or corruption" without it).
TEST(StuckJobs, AQuitWithJobsQueuedEndsCleanly)
{
    lumettest::CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();
    const std::string folder = lumettest::makeTempDir("queued");
    const std::string saved = lumettest::makeTempDir("saved");
    const std::string clip = folder + "/clip.mp4";
    std::filesystem::copy_file(lumettest::fixture("seed_h264_aac_64x48.mp4"), clip);
    constexpr int kQueued = 24;

    const Route& convert = kRoutes[0];
    const Route& edit = kRoutes[1];
    for (const Route* route : {&convert, &edit}) {
        Form add = route->addForm(clip);
        for (int i = 1; i < kQueued; ++i) {
            add.emplace("files", clip);
        }
        const size_t before = daemon.eventCount();
        ASSERT_EQ(daemon.post(route->addPath, add).json().value("code", -1), 0);
        std::vector<std::string> ids;
        json last = daemon.waitForEventWhere(
            [&](const json& e) {
                if (routeOf(e) == route->addedRoute && e.value("code", -1) == 0) {
                    ids.push_back(idOf(e));
                }
                return ids.size() == static_cast<size_t>(kQueued);
            },
            before, 120s);
        ASSERT_TRUE(last.is_object()) << lumettest::describe(daemon);
        Form start = route->startForm(ids.front(), saved);
        for (size_t i = 1; i < ids.size(); ++i) {
            start.emplace("uuids", ids[i]);
        }
        ASSERT_EQ(daemon.post(route->startPath, start).json().value("code", -1), 0);
    }
    ASSERT_TRUE(daemon
                    .waitForEventWhere([&](const json& e) { return routeOf(e) == convert.progressRoute; }, 0, 60s)
                    .is_object());

    EXPECT_EQ(daemon.del("/shutdown").json().value("code", -1), 0);
    EXPECT_EQ(daemon.waitExit(10s), 0) << lumettest::describe(daemon);
    EXPECT_EQ(daemon.errorOutput().find("AddressSanitizer"), std::string::npos) << daemon.errorOutput();
}
