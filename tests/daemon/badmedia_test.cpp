// The bad-media corpus through the daemon's four job routes (convert,
// compression, edit export, GIF), each route on a daemon of its own and
// each bad job followed by a good one on the same route: the daemon neither
// dies nor hangs, every job ends with exactly one final event, no job is
// "finished" without an output that decodes without an error, every queue
// still makes the good job, and the daemon shuts down cleanly at the end. CI
// runs a share of the corpus on each route; LUMET_BADMEDIA_EVERY=1 runs all
// of it on every route.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "compressiondaemon.h"
#include "support/badmediacorpus.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using nlohmann::json;
using Form = std::multimap<std::string, std::string>;
using namespace std::chrono_literals;

// A job that takes longer than this is taken for hung.
constexpr auto kJobBound = 120s;
// Each route tries every kEvery-th file of the corpus, each route another
// share of it. The corpus holds about 17 files a seed, so a step of 16 meets
// another kind of damage in each seed; the whole corpus found no fault that
// this share misses, and a good job costs a second or two under the
// sanitizers.
constexpr size_t kEvery = 16;
// Files every route tries: each showed a fault of its own through the whole
// corpus (a 65535-pixel width the encoder refuses at open, which left a leak
// behind it).
const char* const kEveryRouteTries[] = {"seed_16x16_4frames-10.gif", "seed_16x16-10.png"};

bool triedByEveryRoute(const std::string& path)
{
    for (const char* name : kEveryRouteTries) {
        if (std::filesystem::path(path).filename() == name) {
            return true;
        }
    }
    return false;
}

std::string routeOf(const json& event)
{
    return event.value("route_name", event.value("routeName", ""));
}

// The event's data object; an empty one when it holds another kind.
json dataOf(const json& event)
{
    return event.contains("data") && event["data"].is_object() ? event["data"] : json::object();
}

std::string extensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : path.substr(dot + 1);
}

// The one file a job left in its own folder; "" when there is none.
std::string outputIn(const std::string& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) {
            return entry.path().string();
        }
    }
    return "";
}

// Every stream holds packets and the whole file decodes without an error.
bool playable(const std::string& path)
{
    std::vector<long> packets = lumettest::packetCounts(path);
    if (packets.empty() || !std::all_of(packets.begin(), packets.end(), [](long count) { return count > 0; })) {
        return false;
    }
    return lumettest::run({"ffmpeg", "-v", "error", "-xerror", "-i", path, "-f", "null", "-"}).status == 0;
}

// How one file's job on one route ended.
struct JobEnd {
    bool hung = false;      // no end within the bound
    bool refused = false;   // the route did not take the file
    bool finished = false;  // status 4 (or a GIF made)
    std::string output;     // what the job left in its folder
    std::string id;         // the job's id, once the route named it
    std::string detail;
};

// One route as a client drives it: add (where the route adds), start, and
// wait for the job's end.
class RouteDriver {
public:
    RouteDriver(Daemon& daemon, std::string folder) : daemon_(daemon), folder_(std::move(folder)) {}
    virtual ~RouteDriver() = default;
    virtual const char* name() const = 0;
    virtual JobEnd run(const std::string& file, const std::string& outFolder) = 0;
    // Whether an event is a final one of the job with this id.
    virtual bool endsJob(const json& event, const std::string& id) const = 0;

    size_t endsOf(const std::string& id) const
    {
        std::vector<json> events = daemon_.events();
        return static_cast<size_t>(
            std::count_if(events.begin(), events.end(), [&](const json& e) { return endsJob(e, id); }));
    }

    // A fresh folder for one job's output.
    std::string jobFolder()
    {
        const std::string folder = folder_ + "/" + name() + "-" + std::to_string(jobs_++);
        std::filesystem::create_directories(folder);
        return folder;
    }

protected:
    // The first event after `from` that passes `test`; null after the bound.
    json next(size_t from, const std::function<bool(const json&)>& test)
    {
        return daemon_.waitForEventWhere(test, from, kJobBound);
    }

    // Adds the file on a route whose add ends with one accepted or one
    // rejected event; the accepted event, or null (and `end` says why).
    json add(const std::string& path, const Form& form, const std::string& route, JobEnd& end)
    {
        const size_t from = daemon_.eventCount();
        if (daemon_.post(path, form).json().value("code", -1) != 0) {
            end.refused = true;
            return nullptr;
        }
        json added = next(from, [&](const json& e) { return routeOf(e) == route; });
        if (added.is_null()) {
            end.hung = true;
            end.detail = "no add event";
        } else if (added.value("code", -1) != 0) {
            end.refused = true;
            added = nullptr;
        }
        return added;
    }

    Daemon& daemon_;

private:
    std::string folder_;
    int jobs_ = 0;
};

// Convert, compression and edit export: an added item started into a folder,
// then followed to its status 4 or 5.
class QueuedRoute : public RouteDriver {
public:
    struct Spec {
        const char* name;
        const char* addPath;
        const char* addedRoute;
        std::function<Form(const std::string& file)> addForm;
        const char* idKey;
        const char* startPath;
        std::function<Form(const std::string& id, const std::string& folder)> startForm;
        const char* progressRoute;
        const char* statusKey;
    };

    QueuedRoute(Daemon& daemon, std::string folder, Spec spec)
        : RouteDriver(daemon, std::move(folder)), spec_(std::move(spec))
    {
    }

    const char* name() const override { return spec_.name; }

    JobEnd run(const std::string& file, const std::string& outFolder) override
    {
        JobEnd end;
        json added = add(spec_.addPath, spec_.addForm(file), spec_.addedRoute, end);
        if (added.is_null()) {
            return end;
        }
        const std::string id = dataOf(added).value(spec_.idKey, "");
        const size_t from = daemon_.eventCount();
        if (daemon_.post(spec_.startPath, spec_.startForm(id, outFolder)).json().value("code", -1) != 0) {
            end.refused = true;
            return end;
        }
        end.id = id;
        json ended = next(from, [&](const json& e) { return endsJob(e, id); });
        if (ended.is_null()) {
            end.hung = true;
            end.detail = "no end of job " + id;
            return end;
        }
        end.finished = ended.value("code", -1) == 0 && dataOf(ended).value(spec_.statusKey, 0) == 4;
        end.refused = ended.value("code", -1) != 0;
        end.output = outputIn(outFolder);
        end.detail = ended.dump();
        return end;
    }

    bool endsJob(const json& event, const std::string& id) const override
    {
        const json data = dataOf(event);
        return routeOf(event) == spec_.progressRoute && data.value(spec_.idKey, "") == id &&
               (event.value("code", 0) != 0 || data.value(spec_.statusKey, 0) >= 4);
    }

private:
    Spec spec_;
};

// A GIF from a clip, or from a picture for a picture's name; one event ends
// the request.
class GifRoute : public RouteDriver {
public:
    using RouteDriver::RouteDriver;

    const char* name() const override { return "gif"; }

    JobEnd run(const std::string& file, const std::string& outFolder) override
    {
        const std::string extension = extensionOf(file);
        const bool picture = extension == "png" || extension == "jpg";
        const std::string route = picture ? "gif_picture" : "gif_video";
        Form form = {{"files", file}, {"save_path", outFolder}, {"width", "32"}, {"height", "24"}};
        if (picture) {
            form.emplace("duration", "0.5");
        } else {
            form.insert({{"fps", "5"}, {"begin", "0"}, {"end", "1000"}});
        }
        JobEnd end;
        const size_t from = daemon_.eventCount();
        if (daemon_.post(picture ? "/gif/picture" : "/gif/video", form).json().value("code", -1) != 0) {
            end.refused = true;
            return end;
        }
        // A made GIF is told with its path; a refusal with its code.
        json ended = next(from, [&](const json& e) {
            return routeOf(e) == route && (e.value("code", 0) != 0 || dataOf(e).contains("filePath"));
        });
        if (ended.is_null()) {
            end.hung = true;
            end.detail = "no GIF event";
            return end;
        }
        end.finished = ended.value("code", -1) == 0 && dataOf(ended).value("status", 0) == 4;
        end.refused = ended.value("code", -1) != 0;
        end.id = dataOf(ended).value("uuid", "");
        end.output = outputIn(outFolder);
        end.detail = ended.dump();
        return end;
    }

    // A refusal names no job: only the ends that carry the job's id count.
    bool endsJob(const json& event, const std::string& id) const override
    {
        const std::string route = routeOf(event);
        return (route == "gif_picture" || route == "gif_video") && dataOf(event).contains("filePath") &&
               dataOf(event).value("uuid", "") == id;
    }
};

// The driver of one route by its number: convert, compression, edit, GIF.
std::unique_ptr<RouteDriver> route(int number, Daemon& daemon, const std::string& folder)
{
    switch (number) {
    case 0:
        return std::make_unique<QueuedRoute>(
            daemon, folder,
            QueuedRoute::Spec{"convert", "/convert/add_files", "convert_add_files",
                              [](const std::string& file) {
                                  return Form{{"files", file}, {"cfg_id", "0x00100001"}, {"task_type", "1"}};
                              },
                              "uuid", "/convert/convert",
                              [](const std::string& id, const std::string& out) {
                                  return Form{{"uuids", id}, {"save_path", out}};
                              },
                              "convert_process", "status"});
    case 1:
        return std::make_unique<QueuedRoute>(
            daemon, folder,
            QueuedRoute::Spec{"compression", "/compression/add_files", "add_files",
                              [](const std::string& file) {
                                  return Form{{"files", file}, {"global_setting", lumettest::mp4Setting()}};
                              },
                              "compressionId", "/compression/compression",
                              [](const std::string& id, const std::string& out) {
                                  return Form{{"compression_id", id}, {"save_path", out}};
                              },
                              "compression", "compressionStatus"});
    case 2:
        return std::make_unique<QueuedRoute>(
            daemon, folder,
            QueuedRoute::Spec{"edit", "/edit/add_files", "edit_add_files",
                              [](const std::string& file) { return Form{{"files", file}}; }, "uuid", "/edit/export",
                              [](const std::string& id, const std::string& out) {
                                  return Form{{"uuids", id},          {"save_path", out},
                                              {"resolution", "AUTO"}, {"quality", "2"},
                                              {"video_code", "H264"}, {"video_target_format", "MP4"},
                                              {"video_frame_rate", "25 fps"}};
                              },
                              "edit_export_process", "status"});
    default:
        return std::make_unique<GifRoute>(daemon, folder);
    }
}

class BadMediaThroughTheDaemon : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(BadMediaThroughTheDaemon, NoDamagedFileKillsHangsOrFoolsTheRoute)
{
    const char* everyText = std::getenv("LUMET_BADMEDIA_EVERY");
    const size_t every = everyText ? static_cast<size_t>(std::max(1, std::atoi(everyText))) : kEvery;
    const std::string folder = lumettest::makeTempDir("badmedia");
    std::vector<lumettest::Damaged> corpus = lumettest::makeBadMediaCorpus(folder + "/corpus");
    const std::string good = folder + "/good.mp4";
    // The undamaged seed of the corpus's first files: small, so the good jobs
    // cost little.
    std::filesystem::copy_file(lumettest::fixture(lumettest::badMediaSeeds().front()), good);

    lumettest::CompressionDaemon lumetd;
    ASSERT_TRUE(lumetd.ready()) << lumettest::describe(lumetd.daemon());
    Daemon& daemon = lumetd.daemon();
    std::unique_ptr<RouteDriver> driver = route(GetParam(), daemon, folder + "/out");
    size_t files = 0;
    size_t taken = 0;  // bad files the route made a job of
    // The files each route tries are spread over the corpus, another share
    // for each route.
    for (size_t i = 0; i < corpus.size(); ++i) {
        const lumettest::Damaged& file = corpus[i];
        if (i % every != static_cast<size_t>(GetParam()) % every && !triedByEveryRoute(file.path)) {
            continue;
        }
        ++files;
        SCOPED_TRACE(file.path + " (" + file.what + ")");
        JobEnd bad = driver->run(file.path, driver->jobFolder());
        ASSERT_FALSE(bad.hung) << bad.detail << "\n" << lumettest::describe(daemon);
        taken += bad.id.empty() ? 0 : 1;
        if (bad.finished) {
            EXPECT_TRUE(!bad.output.empty() && playable(bad.output))
                << "finished without a playable output " << bad.output << " " << bad.detail;
        }
        JobEnd next = driver->run(good, driver->jobFolder());
        ASSERT_TRUE(next.finished && playable(next.output))
            << "the good job after it " << (next.hung ? "hung " : "failed ") << next.detail << "\n"
            << lumettest::describe(daemon);
        // The queue has moved on: a second end of the bad job would be here.
        if (!bad.id.empty()) {
            EXPECT_EQ(driver->endsOf(bad.id), 1u) << "ends of the bad job";
        }
    }
    // Most damaged files still open: a route that refuses them all tries
    // nothing.
    EXPECT_GT(taken, files / 4) << "of " << files << " files";
    ASSERT_EQ(daemon.waitExit(0ms), -2) << "the daemon died\n" << lumettest::describe(daemon);
    EXPECT_EQ(daemon.del("/shutdown").json().value("code", -1), 0);
    EXPECT_EQ(daemon.waitExit(30s), 0) << lumettest::describe(daemon);
    std::printf("bad media through the %s route: %zu files, %zu taken\n", driver->name(), files, taken);
}

std::string routeName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"Convert", "Compression", "EditExport", "Gif"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Routes, BadMediaThroughTheDaemon, ::testing::Values(0, 1, 2, 3), routeName);
