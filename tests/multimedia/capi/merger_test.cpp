// Merge jobs driven through the C header only: sources added one call at a
// time, the destination with the start, reports through four callbacks.
#include "multimedia/capi/cmediainterface.h"

#include "support/mergereports.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lumettest::durationOf;

using Report = lumettest::MergeReport;

// The reports of one job; its user data is 500 plus the recorder's slot.
class Reports : public lumettest::MergeReportsOf<500> {
public:
    // Attaching another recorder to the same job moves its later reports there, told apart by
    // their user data.
    int attach(int id) const { return Merger_setCallback(id, &onState, &onNotify, &onError, &onProgress, userData()); }
};

// A new merge job reporting to `reports` with `sources` added; -1 when the
// callbacks were refused.
int createMerge(const Reports& reports, const std::vector<std::string>& sources)
{
    // A job whose callbacks were refused is destroyed here, since the caller gets only -1 and
    // could not do it.
    const int id = Merger_create();
    if (reports.attach(id) != 0) {
        Merger_destroy(id);
        return -1;
    }
    for (const std::string& source : sources) {
        Merger_sourceAdd(id, source.c_str());
    }
    return id;
}

// Merger_start reads dst[0] only.
int startInto(int id, const std::string& destination)
{
    // The second entry names a folder that should not exist, so using it instead of the first
    // would make the merge fail.
    std::string ignored = "/nonexistent/ignored.mp4";
    std::vector<char*> dst = {const_cast<char*>(destination.c_str()), ignored.data(), nullptr};
    return Merger_start(id, dst.data());
}

TEST(MergerExports, MergesTheAddedSourcesIntoTheFirstDestinationWithEveryCallback)
{
    const std::string dir = lumettest::makeTempDir("merger");
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    Reports reports;
    const int id = createMerge(reports, {source, source});
    ASSERT_GE(id, 0);

    ASSERT_EQ(startInto(id, dir + "/first.mp4"), 0);
    ASSERT_TRUE(reports.waitForEnd());
    // Two sources of 2 seconds each give 4 seconds.
    EXPECT_NEAR(durationOf(dir + "/first.mp4"), 4.0, 0.1);
    const std::vector<Report> all = reports.all();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all.front().kind, Report::kState);
    EXPECT_EQ(all.front().value, 1);
    // The order at the end is fixed: the final state comes next to last and the notify with value
    // 1 closes the run.
    EXPECT_TRUE(all[all.size() - 2].isFinal());
    EXPECT_EQ(all.back().kind, Report::kNotify);
    EXPECT_EQ(all.back().value, 1);
    const std::vector<Report> progress = reports.of(Report::kProgress);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().value, 2);
    EXPECT_EQ(progress.back().percent, 100.0f);
    for (const Report& report : all) {
        EXPECT_EQ(report.userData, reports.userData());
    }

    // The list outlives a start; a reset empties it.
    Reports again;
    ASSERT_EQ(again.attach(id), 0);
    ASSERT_EQ(startInto(id, dir + "/second.mkv"), 0);
    ASSERT_TRUE(again.waitForEnd());
    EXPECT_NEAR(durationOf(dir + "/second.mkv"), 4.0, 0.1);
    Merger_sourceReset(id);
    EXPECT_EQ(startInto(id, dir + "/third.mp4"), -1);
    EXPECT_EQ(Merger_destroy(id), 0);
}

TEST(MergerExports, FailureReachesTheErrorCallbackWithTheEngineText)
{
    const std::string dir = lumettest::makeTempDir("merger");
    Reports reports;
    const int id = createMerge(reports, {dir + "/missing.mp4"});
    ASSERT_GE(id, 0);
    // The missing source is not noticed by the start, which returns 0; it surfaces later through
    // the error callback.
    ASSERT_EQ(startInto(id, dir + "/out.mp4"), 0);
    ASSERT_TRUE(reports.waitForEnd());
    const std::vector<Report> errors = reports.of(Report::kError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].value, 0);
    EXPECT_EQ(errors[0].name, "errFileOpen_");
    // After a failure the final state is the last report, while a completed merge sends a notify
    // after it.
    EXPECT_TRUE(reports.all().back().isFinal());
    Merger_destroy(id);
}

TEST(MergerExports, StopEndsTheMergeAsStopped)
{
    const std::string dir = lumettest::makeTempDir("merger");
    const std::string source = lumettest::fixture("h264_aac_640x360_10s.mp4");
    Reports reports;
    // Three sources of 10 seconds make the merge long enough for the stop to reach it before it
    // completes.
    const int id = createMerge(reports, {source, source, source});
    ASSERT_GE(id, 0);
    // Set before the start so that the first state report is not missed. The stop is called from
    // inside that report, so it must not wait for the report to return.
    reports.onReport([id](const Report& report) {
        if (report.kind == Report::kState && report.value == 1) {
            Merger_stop(id);
        }
    });
    ASSERT_EQ(startInto(id, dir + "/stopped.flac"), 0);
    ASSERT_TRUE(reports.waitForEnd());
    const std::vector<Report> notifies = reports.of(Report::kNotify);
    ASSERT_EQ(notifies.size(), 1u);
    // A stopped merge notifies with 0, a completed one with 1.
    EXPECT_EQ(notifies[0].value, 0);
    EXPECT_EQ(reports.of(Report::kState).back().value, 0);
    Merger_destroy(id);
}

TEST(MergerExports, IdsAreNewAndUnknownIdsAreRefusedOrIgnored)
{
    const int first = Merger_create();
    const int second = Merger_create();
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);

    // Far above the newest id, so it cannot belong to a job created so far.
    const int unknown = second + 1000;
    Reports reports;
    EXPECT_EQ(reports.attach(unknown), -1);
    EXPECT_EQ(startInto(unknown, "/tmp/never.mp4"), -1);
    EXPECT_EQ(Merger_stop(unknown), -1);
    Merger_sourceAdd(unknown, "/tmp/none.mp4");
    Merger_sourceReset(unknown);
    EXPECT_EQ(Merger_destroy(unknown), 0);

    // Null texts are refused.
    EXPECT_EQ(Merger_start(first, nullptr), -1);
    // An array whose first entry is null is refused just like a null array.
    char* noDestination[] = {nullptr};
    EXPECT_EQ(Merger_start(first, noDestination), -1);
    Merger_sourceAdd(first, nullptr);
    // The null source above added nothing, so the list is still empty and the start is refused.
    EXPECT_EQ(startInto(first, "/tmp/empty_list.mp4"), -1);

    // Destroying the first leaves the second with its id and sources.
    const std::string dir = lumettest::makeTempDir("merger");
    const std::string source = lumettest::fixture("h264_aac_2s.mp4");
    ASSERT_EQ(reports.attach(second), 0);
    Merger_sourceAdd(second, source.c_str());
    EXPECT_EQ(Merger_destroy(first), 0);
    EXPECT_EQ(Merger_stop(first), -1);
    ASSERT_EQ(startInto(second, dir + "/kept.mp4"), 0);
    ASSERT_TRUE(reports.waitForEnd());
    EXPECT_NEAR(durationOf(dir + "/kept.mp4"), 2.0, 0.1);
    // A stop after the merge has ended still returns 0, because the id is known; -1 is for ids
    // that are not registered.
    EXPECT_EQ(Merger_stop(second), 0);
    EXPECT_EQ(Merger_destroy(second), 0);
    // Both earlier jobs are gone by now, yet the next id is still higher, so freed ids do not come
    // back.
    EXPECT_GT(Merger_create(), second);
}

TEST(MergerExports, ReportsAfterDestroyAreDropped)
{
    const std::string dir = lumettest::makeTempDir("merger");
    const std::string source = lumettest::fixture("h264_aac_640x360_10s.mp4");
    Reports reports;
    const int id = createMerge(reports, {source, source, source});
    ASSERT_GE(id, 0);
    ASSERT_EQ(startInto(id, dir + "/destroyed.mp4"), 0);
    // Waits for the running state, so the destroy meets a merge that has started instead of one
    // still being set up.
    ASSERT_TRUE(reports.waitFor([](const Report& r) { return r.kind == Report::kState && r.value == 1; }));
    // Returns once the merge has ended; its last reports find no job.
    EXPECT_EQ(Merger_destroy(id), 0);
    // Counted after destroy has returned; an equal count further down shows that no report arrived
    // in between.
    const size_t after = reports.all().size();
    EXPECT_EQ(Merger_stop(id), -1);
    EXPECT_EQ(reports.all().size(), after);
}

}  // namespace
