// A stopped job says nothing more once its stop was confirmed, on the
// convert, compression, edit export and GIF queues. The engine double hears the
// stop only when its step under way ends, as the real engine's worker does:
// that step's progress (or, when it was the last step, the job's finish)
// comes after the route has answered the stop.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "daemon/compressiondaemon.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::CompressionDaemon;
using lumettest::Daemon;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;

std::string routeOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

// One queued job route as a client drives it.
struct Route {
    const char* name;
    const char* family;  // of the engine double's script
    const char* addPath;  // null: the start names the file, and the job's id comes with its progress
    const char* addedRoute;
    const char* idKey;
    // The start of the added item of this id, or of the file.
    std::function<Form(const std::string& idOrFile, const std::string& folder)> start;
    const char* startPath;
    const char* progressRoute;
    const char* statusKey;
    const char* stopPath;
    const char* stopIdKey;
    const char* stopEvent;  // the route confirms the stop by this event; null: by its reply
    const char* finishedListPath;
};

const Route kRoutes[] = {
    {"convert", "convert", "/convert/add_files", "convert_add_files", "uuid",
     [](const std::string& id, const std::string& folder) { return Form{{"uuids", id}, {"save_path", folder}}; },
     "/convert/convert", "convert_process", "status", "/convert/cancel_signal", "uuid", nullptr, "/convert/listed"},
    {"compression", "compression", "/compression/add_files", "add_files", "compressionId",
     [](const std::string& id, const std::string& folder) {
         return Form{{"compression_id", id}, {"save_path", folder}};
     },
     "/compression/compression", "compression", "compressionStatus", "/compression/cancel_signal",
     "compression_id", "cancel_signal", nullptr},
    {"edit export", "edit", "/edit/add_files", "edit_add_files", "uuid",
     [](const std::string& id, const std::string& folder) {
         return Form{{"uuids", id},          {"save_path", folder},  {"resolution", "AUTO"},
                     {"quality", "2"},       {"video_code", "H264"}, {"video_target_format", "MP4"},
                     {"video_frame_rate", "25 fps"}};
     },
     "/edit/export", "edit_export_process", "status", "/edit/cancel_signal", "uuid", nullptr, nullptr},
    {"GIF", "gif", nullptr, nullptr, "uuid",
     [](const std::string& file, const std::string& folder) {
         return Form{{"files", file}, {"save_path", folder}, {"width", "32"}, {"height", "24"},
                     {"fps", "5"},    {"begin", "0"},         {"end", "1000"}};
     },
     "/gif/video", "gif_video", "status", "/gif/video_cancel", "uuid", "video_cancel", nullptr},
};

Form addForm(const Route& route, const std::string& file)
{
    if (std::string(route.family) == "convert") {
        return {{"files", file}, {"cfg_id", "0x00100006"}, {"task_type", "1"}};
    }
    if (std::string(route.family) == "compression") {
        return {{"files", file}, {"global_setting", lumettest::mp4Setting()}};
    }
    return {{"files", file}};
}

json dataOf(const json& event)
{
    return event.contains("data") && event["data"].is_object() ? event["data"] : json::object();
}

class StoppedJob : public ::testing::TestWithParam<std::tuple<int, bool>> {};

}  // namespace

TEST_P(StoppedJob, SaysNothingAfterItsStopWasConfirmed)
{
    const Route& route = kRoutes[std::get<0>(GetParam())];
    const bool lastStep = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(route.name) + (lastStep ? ", stop met the last step" : ""));
    // The stop comes during the second step, which is the last one or not.
    json plan = {{"steps", lastStep ? json{10, 90} : json{10, 20, 30, 40, 50, 60, 70, 80, 90}},
                 {"step_ms", lastStep ? 1000 : 150},
                 {"stop_lag_ms", 600},
                 {"finish_on_stop", lastStep},
                 {"final", 3},
                 {"output_bytes", 100}};
    CompressionDaemon lumetd(json{{route.family, plan}, {"probe", lumettest::probedClip()}});
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();
    const std::string sources = lumettest::makeTempDir("sources");
    const std::string out = lumettest::makeTempDir("out");

    // The item of an adding route, or the file itself.
    auto add = [&](const std::string& name) {
        lumettest::writeFile(sources + "/" + name, "x");
        if (route.addPath == nullptr) {
            return sources + "/" + name;
        }
        const size_t from = daemon.eventCount();
        EXPECT_EQ(daemon.post(route.addPath, addForm(route, sources + "/" + name)).json().value("code", -1), 0);
        json added = daemon.waitForEventWhere([&](const json& e) { return routeOf(e) == route.addedRoute; }, from);
        return dataOf(added).value(route.idKey, "");
    };
    const std::string first = add("a.mp4");
    const std::string second = add("b.mp4");
    ASSERT_FALSE(first.empty() || second.empty()) << lumettest::describe(daemon);
    auto progressOf = [&](const json& e, int status) {
        return routeOf(e) == route.progressRoute && dataOf(e).value(route.statusKey, 0) == status;
    };

    size_t from = daemon.eventCount();
    ASSERT_EQ(daemon.post(route.startPath, route.start(first, out)).json().value("code", -1), 0);
    const json running = daemon.waitForEventWhere([&](const json& e) { return progressOf(e, 2); }, from);
    ASSERT_FALSE(running.is_null()) << lumettest::describe(daemon);
    const std::string stopped = dataOf(running).value(route.idKey, "");
    auto ofStopped = [&](const json& e) {
        return routeOf(e) == route.progressRoute && dataOf(e).value(route.idKey, "") == stopped;
    };
    from = daemon.eventCount();
    ASSERT_EQ(daemon.post(route.stopPath, {{route.stopIdKey, stopped}}).json().value("code", -1), 0);
    if (route.stopEvent != nullptr) {
        json confirmed = daemon.waitForEventWhere([&](const json& e) { return routeOf(e) == route.stopEvent; }, from);
        ASSERT_EQ(confirmed.value("code", -1), 0) << lumettest::describe(daemon);
    }
    // The signature check of a request sent now prints its line after the
    // confirmation: whatever the job prints later comes after that line.
    from = daemon.eventCount();
    ASSERT_EQ(daemon.post(route.startPath, route.start(second, out)).json().value("code", -1), 0);
    json mark = daemon.waitForEventWhere([](const json& e) { return routeOf(e) == "sign"; }, from);
    ASSERT_FALSE(mark.is_null());
    // The next job runs once the stopped one has left the engine.
    ASSERT_FALSE(
        daemon.waitForEventWhere([&](const json& e) { return progressOf(e, 4) && !ofStopped(e); }, from).is_null())
        << lumettest::describe(daemon);

    std::vector<json> events = daemon.events();
    const auto marked = std::find(events.begin() + static_cast<long>(from), events.end(), mark);
    for (auto event = marked; event != events.end(); ++event) {
        EXPECT_FALSE(ofStopped(*event)) << "after the stop: " << event->dump();
    }
    // The stopped job left no output and no finished record.
    size_t outputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        outputs += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(entry.path().filename().string().rfind("a", 0), std::string::npos) << entry.path();
    }
    EXPECT_EQ(outputs, 1u);
    if (route.finishedListPath != nullptr) {
        EXPECT_EQ(daemon.post(route.finishedListPath, {{"task_type", "1"}}).json()["data"]["list"].size(), 1u);
    }
}

std::string stoppedJobName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info)
{
    static const char* const names[] = {"Convert", "Compression", "EditExport", "Gif"};
    return std::string(names[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "AtItsLastStep" : "MidWay");
}

INSTANTIATE_TEST_SUITE_P(Queues, StoppedJob,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Values(false, true)),
                         stoppedJobName);
