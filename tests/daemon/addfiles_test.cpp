// Adding files through the daemon: every add ends with its accepted or
// rejected event, also when an input never delivers data, and an item is
// usable as soon as its event has been read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "compressiondaemon.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using namespace std::chrono_literals;

std::string routeOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

// The event's data object; an empty one when it holds another kind.
json dataOf(const json& event)
{
    const auto data = event.find("data");
    return data != event.end() && data->is_object() ? *data : json::object();
}

bool replied(const lumettest::HttpReply& reply)
{
    json body = reply.json();
    return reply.status == 200 && body.is_object() && body.value("code", -1) == 0;
}

}  // namespace

// A FIFO named like a clip or a picture would hold a probe (and with it the
// add, or the GIF queue) for good: it is refused at once, and the GIF queue
// still makes the next GIF.
TEST(AddFiles, InputsThatNeverDeliverDataAreRefusedAtOnce)
{
    const std::string folder = lumettest::makeTempDir("fifo");
    const std::string clip = folder + "/x.mp4";
    const std::string picture = folder + "/x.png";
    ASSERT_EQ(mkfifo(clip.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0);

    lumettest::CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();

    struct Add {
        const char* route;
        const char* path;
        Form form;
        int code;
        json data;
    };
    const Add adds[] = {
        {"convert_add_files", "/convert/add_files", {{"files", clip}, {"cfg_id", "0x00100001"}, {"task_type", "1"}},
         3002, {{"files", {clip}}, {"task_type", 1}}},
        {"add_files", "/compression/add_files", {{"files", clip}, {"global_setting", lumettest::mp4Setting()}}, 3002,
         json::array({clip})},
        {"edit_add_files", "/edit/add_files", {{"files", clip}}, 3002, json::array({clip})},
        {"gif_video", "/gif/video",
         {{"files", clip}, {"save_path", folder}, {"fps", "10"}, {"width", "80"}, {"height", "60"}, {"begin", "0"},
          {"end", "1000"}},
         3001, {{"reason", "source_unreadable"}, {"reason_file", clip}}},
        {"gif_picture", "/gif/picture",
         {{"files", picture}, {"save_path", folder}, {"duration", "0.5"}, {"width", "64"}, {"height", "48"}}, 3001,
         {{"reason", "source_unreadable"}, {"reason_file", picture}}},
    };
    for (const Add& add : adds) {
        SCOPED_TRACE(add.path);
        const size_t before = daemon.eventCount();
        ASSERT_TRUE(replied(daemon.post(add.path, add.form)));
        json event = daemon.waitForEventWhere([&](const json& e) { return routeOf(e) == add.route; }, before, 30s);
        ASSERT_TRUE(event.is_object()) << lumettest::describe(daemon);
        EXPECT_EQ(event.value("code", -1), add.code) << event.dump();
        EXPECT_EQ(event["data"], add.data) << event.dump();
    }

    // The GIF queue is free: a real picture becomes a GIF.
    const std::string good = folder + "/blue.png";
    std::filesystem::copy_file(lumettest::fixture("picture_blue_160x120.png"), good);
    const size_t before = daemon.eventCount();
    ASSERT_TRUE(replied(daemon.post("/gif/picture", {{"files", good},
                                                     {"save_path", folder},
                                                     {"duration", "0.5"},
                                                     {"width", "64"},
                                                     {"height", "48"}})));
    json made = daemon.waitForEventWhere(
        [](const json& e) { return routeOf(e) == "gif_picture" && dataOf(e).contains("filePath"); }, before, 60s);
    ASSERT_TRUE(made.is_object()) << lumettest::describe(daemon);
    EXPECT_TRUE(std::filesystem::is_regular_file(made["data"].value("filePath", "")));
}

// A client may start a compression as soon as it reads the item's event:
// the item is stored before it is announced.
TEST(AddFiles, ACompressionItemIsThereWhenItsEventIsRead)
{
    const std::string folder = lumettest::makeTempDir("race");
    const std::string source = folder + "/clip.mp4";
    lumettest::writeFile(source, "not read: the engine double probes it");
    lumettest::CompressionDaemon lumetd(json{
        {"compression", json::object()},
        {"probe", lumettest::probedClip()}});
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();

    // Listing the items takes the lock the add takes to store its item: with
    // listings going on, an add that announced its item first would often
    // still wait to store it when the start comes. Each listing waits until
    // its event is read: unpaced, the listings' events outran this reader on
    // a loaded machine, and the add's event queued behind them for minutes.
    std::atomic<bool> listing{true};
    std::thread lister([&] {
        while (listing) {
            const size_t before = daemon.eventCount();
            daemon.get("/compression/compression_files");
            daemon.waitForEventWhere([](const json& e) { return routeOf(e) == "compression_files"; }, before, 10s);
        }
    });
    struct Joiner {
        std::atomic<bool>& listing;
        std::thread& thread;
        ~Joiner()
        {
            listing = false;
            thread.join();
        }
    } joiner{listing, lister};

    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const size_t before = daemon.eventCount();
        ASSERT_TRUE(replied(daemon.post("/compression/add_files",
                                        {{"files", source}, {"global_setting", lumettest::mp4Setting()}})));
        json added = daemon.waitForEventWhere([](const json& e) { return routeOf(e) == "add_files"; }, before, 60s);
        ASSERT_TRUE(added.is_object()) << lumettest::describe(daemon);
        ASSERT_EQ(added.value("code", -1), 0) << added.dump();
        const std::string id = dataOf(added).value("compressionId", "");
        const size_t asked = daemon.eventCount();
        ASSERT_TRUE(replied(daemon.post("/compression/compression", {{"compression_id", id}, {"save_path", ""}})));
        // Its first event on the route: the start, or the refusal of the id.
        json started = daemon.waitForEventWhere(
            [&](const json& e) {
                return routeOf(e) == "compression" &&
                       (e.value("code", 0) != 0 || dataOf(e).value("compressionId", "") == id);
            },
            asked, 60s);
        ASSERT_TRUE(started.is_object()) << lumettest::describe(daemon);
        ASSERT_EQ(started.value("code", -1), 0) << started.dump();
    }
}
