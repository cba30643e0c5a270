// A source cut short fails a GIF, an edit export, an edit merge and the AI
// audio jobs as it fails a conversion: the failure event says so and where
// the source's data ends.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "daemon/cutclip.h"
#include "support/lumetdharness.h"
#include "support/testsupport.h"

namespace {

using lumettest::Daemon;
using lumettest::DaemonHome;
using nlohmann::json;
using namespace std::chrono_literals;

// The limit of one wait, not of a whole test: eventData and editItemsOf each start it anew, so a
// test that runs several jobs in turn can take several times as long before it gives up.
constexpr auto kJobBound = 300s;

// The GIF routes name themselves under "routeName", the others under
// "route_name".
std::vector<json> eventsOf(Daemon& daemon, const std::string& route)
{
    // The result holds copies in the order daemon.events() lists them. Callers rely on that order:
    // they take the size of this list before a request and later use it as the index of the first
    // new event of the route.
    std::vector<json> found;
    for (const json& event : daemon.events()) {
        // "route_name" wins when both keys are present. An event with neither key compares as the
        // empty string, so it matches none of the routes asked for here and raises no error.
        if (event.value("route_name", event.value("routeName", "")) == route) {
            found.push_back(event);
        }
    }
    return found;
}

// The data of the first event of the route, from the `skip`th on, that
// matches; null at the bound.
json eventData(Daemon& daemon, const std::string& route, size_t skip, const std::function<bool(const json&)>& match)
{
    // Stays null unless a match is found, which is how callers learn that the wait ran out.
    json found;
    lumettest::pollUntil(
        [&] {
            // Every poll reads the events afresh and scans again from `skip`, which counts events
            // of this route alone, not of the whole daemon. With two earlier events of the route,
            // `skip` is 2 and the scan starts at the third.
            const std::vector<json> events = eventsOf(daemon, route);
            for (size_t i = skip; i < events.size(); ++i) {
                if (match(events[i]["data"])) {
                    found = events[i]["data"];
                    return true;
                }
            }
            return false;
        },
        kJobBound);
    return found;
}

// The end event of a GIF made of the clip's first 7 s.
json gifOf(Daemon& daemon, const std::string& source, const std::string& save)
{
    // Counted before the request, because the test makes two GIFs on one daemon. Without it the
    // second call would return the end event of the first GIF.
    const size_t before = eventsOf(daemon, "gif_video").size();
    EXPECT_EQ(daemon
                  .post("/gif/video", {{"files", source},
                                       {"save_path", save},
                                       {"fps", "10"},
                                       {"width", "160"},
                                       {"height", "120"},
                                       {"begin", "0"},
                                       {"end", "7000"}})
                  .status,
              200);
    // Events without "filePath" are passed over as not yet the end. Whether the GIF succeeded is
    // left to the caller, who reads "status".
    return eventData(daemon, "gif_video", before, [](const json& data) { return data.contains("filePath"); });
}

// The end event of an export of the clip as it is, from a fresh project.
json editExportOf(Daemon& daemon, const std::string& source, const std::string& save)
{
    // Taken before the add for the same reason as in gifOf: an earlier clip's uuid would otherwise
    // be picked up and the wrong clip exported.
    const size_t before = eventsOf(daemon, "edit_add_files").size();
    EXPECT_EQ(daemon.post("/edit/add_files", {{"files", source}}).json()["code"], 0);
    const json added = eventData(daemon, "edit_add_files", before, [](const json& data) { return data.contains("uuid"); });
    if (added.is_null()) {
        // Becomes a null json, the same value eventData gives at the bound, so the caller's single
        // null check covers a failed add as well as an export that never ended.
        return nullptr;
    }
    const std::string uuid = added["uuid"];
    EXPECT_EQ(daemon
                  .post("/edit/export", {{"uuids", uuid},
                                         {"save_path", save},
                                         {"resolution", "AUTO"},
                                         {"quality", "2"},
                                         {"video_code", "H264"},
                                         {"video_target_format", "MP4"},
                                         {"video_frame_rate", "25 fps"}})
                  .json()["code"],
              0);
    // Starting from event 0 is fine here because the uuid of the item just added already tells its
    // events from those of earlier exports. A status of 4 or more ends the wait, so both success
    // (4) and failure (5) are returned, while a missing status counts as 0 and keeps it waiting.
    return eventData(daemon, "edit_export_process", 0, [&](const json& data) {
        return data.value("uuid", "") == uuid && data.value("status", 0) >= 4;
    });
}

// The added items' ids, in the order of `files`.
std::vector<std::string> editItemsOf(Daemon& daemon, const std::vector<std::string>& files)
{
    const size_t before = eventsOf(daemon, "edit_add_files").size();
    // A multimap, since the key "files" is repeated once per file; a plain map would keep a single
    // file.
    std::multimap<std::string, std::string> form;
    for (const std::string& file : files) {
        form.emplace("files", file);
    }
    EXPECT_EQ(daemon.post("/edit/add_files", form).json()["code"], 0);
    std::vector<std::string> uuids;
    lumettest::pollUntil(
        [&] {
            const std::vector<json> events = eventsOf(daemon, "edit_add_files");
            // Nothing is collected until all the events are there, so the ids are pushed in one
            // pass and a repeated poll cannot add duplicates. With 3 earlier events and 2 files it
            // waits for 5, then reads indexes 3 and 4. At the bound the result is empty, so
            // callers check its size.
            if (events.size() < before + files.size()) {
                return false;
            }
            for (size_t i = before; i < before + files.size(); ++i) {
                uuids.push_back(events[i]["data"].value("uuid", ""));
            }
            return true;
        },
        kJobBound);
    return uuids;
}

// Half of the bytes of the 8 s clip hold about half of it.
void expectCutAtHalf(const json& failed, const std::string& file)
{
    // The defaults here and below are values that fail their checks, so an absent field shows up
    // as a failed expectation with the event printed, not as an exception.
    EXPECT_EQ(failed.value("status", -1), 5) << failed.dump();
    EXPECT_EQ(failed.value("reason", ""), "source_truncated") << failed.dump();
    EXPECT_EQ(failed.value("reason_file", ""), file) << failed.dump();
    const int64_t dataEnd = failed.value("reason_data_end_ms", int64_t{-1});
    // An even spread would put the end at 4000 ms. The window leaves 2 s on either side because
    // bytes are not spread evenly over time, yet it still rejects 0 and the full 8000.
    EXPECT_GT(dataEnd, 2000) << failed.dump();
    EXPECT_LT(dataEnd, 6000) << failed.dump();
}

}  // namespace

// Each job runs first on the whole clip, then on the half one, with the same daemon, settings and
// save folder. The first run shows that the job works as set up, so the failure of the second can
// be put down to the cut.
TEST(CutSource, AGifAndAnEditExportFailSayingWhereItsDataEnds)
{
    DaemonHome home;
    // The thumbnail folder the installed application provides.
    std::filesystem::create_directories(home.supportDir() + "/tmp");
    const std::string sources = lumettest::makeTempDir("cutsource");
    lumettest::makeFaststartClip(sources + "/whole.mp4", 8);
    lumettest::cutTo(sources + "/whole.mp4", sources + "/half.mp4", 0.5);
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);

    const struct {
        const char* job;
        std::function<json(Daemon&, const std::string&, const std::string&)> run;
    } cases[] = {{"gif", gifOf}, {"edit export", editExportOf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        const std::string save = lumettest::makeTempDir("cutsourcesave");
        const json whole = c.run(daemon, sources + "/whole.mp4", save);
        // Must be an ASSERT: calling value() on a null json throws. It leaves the whole test, so a
        // GIF that never ends also keeps the edit export case from running.
        ASSERT_FALSE(whole.is_null()) << lumettest::describe(daemon);
        EXPECT_EQ(whole.value("status", -1), 4) << whole.dump();
        EXPECT_FALSE(whole.contains("reason")) << whole.dump();

        const json half = c.run(daemon, sources + "/half.mp4", save);
        ASSERT_FALSE(half.is_null()) << lumettest::describe(daemon);
        EXPECT_EQ(half.value("status", -1), 5) << half.dump();
        EXPECT_EQ(half.value("reason", ""), "source_truncated") << half.dump();
        EXPECT_EQ(half.value("reason_file", ""), sources + "/half.mp4") << half.dump();
        // Half of the bytes hold about half of the 8 s.
        const int64_t dataEnd = half.value("reason_data_end_ms", int64_t{-1});
        EXPECT_GT(dataEnd, 2000) << half.dump();
        EXPECT_LT(dataEnd, 6000) << half.dump();
    }
}

// One daemon serves all the jobs in turn: three audio jobs on the half clip, a subtitle render,
// then a merge. Events of earlier jobs therefore stay in the list, and the waits on a route used
// before have to skip them.
TEST(CutSource, TheAiJobsAndAnEditMergeFailSayingWhereItsDataEnds)
{
    DaemonHome home;
    std::filesystem::create_directories(home.supportDir() + "/tmp");
    // The stand-in tools' models: a separation folder and a speech file.
    const std::string models = home.supportDir() + "/model";
    std::filesystem::create_directories(models + "/2stems");
    lumettest::writeFile(models + "/ggml-base.bin", "model");
    const std::string sources = lumettest::makeTempDir("cutsource");
    lumettest::makeFaststartClip(sources + "/whole.mp4", 8);
    lumettest::cutTo(sources + "/whole.mp4", sources + "/half.mp4", 0.5);
    const std::string half = sources + "/half.mp4";
    Daemon daemon(home);
    ASSERT_FALSE(daemon.waitForUrl().empty()) << lumettest::describe(daemon);

    // Each job's outputs are named in its failure event; none may exist.
    const struct {
        const char* route;
        const char* event;
    } aiJobs[] = {
        {"/spleeter/add_file", "spleeter_process"},
        {"/voice_denoise/add_file", "voice_denoise_process"},
        {"/voicetotext/add_file", "voice2text_process"},
    };
    for (const auto& job : aiJobs) {
        SCOPED_TRACE(job.route);
        // The voicetotext route is used again further down, so its events are counted per job and
        // not assumed to start at zero.
        const size_t before = eventsOf(daemon, job.event).size();
        const json added = daemon.post(job.route, {{"file", half}}).json();
        ASSERT_EQ(added.value("code", -1), 0) << added.dump();
        const json failed =
            eventData(daemon, job.event, before, [](const json& data) { return data.value("status", 0) >= 4; });
        ASSERT_FALSE(failed.is_null()) << lumettest::describe(daemon);
        expectCutAtHalf(failed, half);
        // Checked before the loop because a null here would give no items, and the loop would pass
        // without having looked at a single output.
        ASSERT_TRUE(failed["target_file"].is_object()) << failed.dump();
        for (const auto& output : failed["target_file"].items()) {
            const std::string path = output.value().get<std::string>();
            // An empty path does not exist either, so without this check an unnamed output would
            // pass the next line.
            ASSERT_FALSE(path.empty()) << output.key();
            EXPECT_FALSE(std::filesystem::exists(path)) << output.key() << " " << path;
        }
    }

    // The subtitle render of a transcription whose source was cut after it.
    const std::string talk = sources + "/talk.mp4";
    // A copy of its own, so that cutting it later leaves whole.mp4 intact for the merge below.
    std::filesystem::copy_file(sources + "/whole.mp4", talk);
    size_t before = eventsOf(daemon, "voice2text_process").size();
    ASSERT_EQ(daemon.post("/voicetotext/add_file", {{"file", talk}}).json().value("code", -1), 0);
    const json heard =
        eventData(daemon, "voice2text_process", before, [](const json& data) { return data.value("status", 0) >= 4; });
    ASSERT_EQ(heard.value("status", -1), 4) << lumettest::describe(daemon);
    // Has to come after the transcription ended with status 4: that job needs the full 8 s, and
    // the render then finds half of them under the same path.
    lumettest::cutTo(sources + "/whole.mp4", talk, 0.5);
    const std::string rendered = lumettest::makeTempDir("cutsourcerender");
    const json subtitle = {{"name", "talk.srt"}, {"file_path", heard["target_file"]["dst"]}};
    before = eventsOf(daemon, "voice2text_export_process").size();
    const json started = daemon
                             .post("/voicetotext/export", {{"uuid", heard["uuid"].get<std::string>()},
                                                           {"save_path", rendered},
                                                           {"srt_type", "0"},
                                                           {"subtitle", subtitle.dump()}})
                             .json();
    ASSERT_EQ(started.value("code", -1), 0) << started.dump();
    const json render = eventData(daemon, "voice2text_export_process", before,
                                  [](const json& data) { return data.value("status", 0) >= 4; });
    ASSERT_FALSE(render.is_null()) << lumettest::describe(daemon);
    expectCutAtHalf(render, talk);
    // The folder was made for this render alone, so anything in it, even a partial file, would
    // come from the failed job.
    EXPECT_TRUE(std::filesystem::is_empty(rendered)) << render.dump();

    // A merge of a whole clip and a cut one names the cut one, and leaves
    // nothing in its folder.
    const std::vector<std::string> uuids = editItemsOf(daemon, {sources + "/whole.mp4", half});
    ASSERT_EQ(uuids.size(), 2u) << lumettest::describe(daemon);
    const std::string save = lumettest::makeTempDir("cutsourcemerge");
    std::multimap<std::string, std::string> form{{"save_path", save},
                                                 {"resolution", "AUTO"},
                                                 {"quality", "2"},
                                                 {"video_code", "H264"},
                                                 {"video_target_format", "MP4"},
                                                 {"video_frame_rate", "25 fps"}};
    // The whole clip goes first and the cut one second, so the merge has to name the clip at fault
    // and not simply its first.
    for (const std::string& uuid : uuids) {
        form.emplace("uuids", uuid);
    }
    ASSERT_EQ(daemon.post("/edit/merge", form).json()["code"], 0);
    // No other merge runs on this daemon, so there are no earlier events to skip and no uuid to
    // compare.
    const json merged =
        eventData(daemon, "edit_merge_process", 0, [](const json& data) { return data.value("status", 0) >= 4; });
    ASSERT_FALSE(merged.is_null()) << lumettest::describe(daemon);
    expectCutAtHalf(merged, half);
    EXPECT_TRUE(std::filesystem::is_empty(save)) << lumettest::describe(daemon);
}
