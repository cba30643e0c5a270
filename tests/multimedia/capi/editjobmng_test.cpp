/*
 * Checks the edit job registry without running a real engine: a fake engine and a thin subclass
 * expose its callback storage and report delivery. A report passes from the subclass through the
 * registry, which adds the source uuid, the source count and the caller's number, to a plain
 * function that copies it into one list shared by the tests. Because that list outlives each test,
 * a test clears it before it sends reports. The mapping from engine states to record states is
 * checked separately as a table.
 */
#include "multimedia/capi/editjobmng.h"

#include "multimedia/engines/editjobdocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using multimedia::EditJobMng;
using multimedia::editReportState;

// Stands in for an engine: only what the registry touches.
struct FakeEngine {
    struct EditConfig {
        std::vector<multimedia::EditSourceConfig> src_configs;
    };
    int stop()
    {
        ++stops;
        return 0;
    }
    int stops = 0;
    // Stays -1 until storeCallback runs the hook passed by FakeMng::updateCallback, which writes
    // the job id here.
    int registeredJob = -1;
};

// A report copied out of the callback. hasUuid keeps a null uuid apart from an empty one, since
// both leave `uuid` empty.
struct Delivered {
    CallbackEditInfo info{};
    std::string uuid;
    bool hasUuid = false;
};

// The callback is a bare function pointer and cannot capture a test's local list, hence this
// static one.
std::vector<Delivered>& delivered()
{
    static std::vector<Delivered> reports;
    return reports;
}

void recordReport(CallbackEditInfo* info)
{
    Delivered report;
    report.info = *info;
    // The text is copied while the call lasts; later checks use the copy and never the pointer
    // inside `info`.
    report.hasUuid = info->uuid != nullptr;
    report.uuid = info->uuid ? info->uuid : "";
    delivered().push_back(report);
}

class FakeMng : public EditJobMng<FakeEngine> {
public:
    int updateCallback(int id, CallbackEditProto callback, int userData)
    {
        return storeCallback(id, callback, userData,
                             [](FakeEngine& engine, int jobId) { engine.registeredJob = jobId; });
    }

    void report(int jobId, std::optional<int32_t> index)
    {
        // The lambda sets only the state. Index, uuid, total and sdk_id are filled in by deliver,
        // and they are what the tests look at.
        deliver(jobId, index, [](CallbackEditInfo& info) { info.state = 1; });
    }

    void setLastProgressIndex(int jobId, int32_t index)
    {
        jobs_.update(jobId, [index](Channel& job) { job.lastProgressIndex = index; });
    }
};

int jobWithSources(FakeMng& registry, const std::vector<std::string>& uuids)
{
    const int id = registry.create();
    // Sources are added straight to the stored config, past the JSON parsing, so the tests control
    // the uuids exactly.
    FakeMng::ChannelPtr job = registry.find(id);
    for (const std::string& uuid : uuids) {
        multimedia::EditSourceConfig source;
        source.uuid = uuid;
        job->config.src_configs.push_back(source);
    }
    return id;
}

TEST(EditJobMng, EngineStatesBecomeRecordStates)
{
    struct Case {
        int state;
        int subState;
        std::optional<int> record;
    } cases[] = {
        {1, 0, std::nullopt}, {2, 0, 2}, {0, 100, 3}, {0, 101, 4}, {0, 102, 10}, {0, 0, 0}, {0, 7, 0}, {5, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << "/" << c.subState);
        EXPECT_EQ(editReportState(c.state, c.subState), c.record);
    }
}

TEST(EditJobMng, ReportsCarryTheSourceUuidAndTheJobsOwnLastIndex)
{
    FakeMng registry;
    const int id = jobWithSources(registry, {"a", "b", "c"});
    const int other = jobWithSources(registry, {"x", "y"});
    ASSERT_EQ(registry.updateCallback(id, &recordReport, 42), 0);
    ASSERT_EQ(registry.updateCallback(other, &recordReport, 43), 0);
    EXPECT_EQ(registry.find(id)->engine->registeredJob, id);

    delivered().clear();
    registry.report(id, 2);
    registry.report(id, 0);
    registry.report(id, 4);
    // The other job's last index is set while this job's is still 0. The next report without an
    // index must show 0, which proves the value is kept per job.
    registry.setLastProgressIndex(other, 2);
    registry.report(id, std::nullopt);
    registry.setLastProgressIndex(id, 3);
    registry.report(id, std::nullopt);
    registry.report(other, std::nullopt);

    const std::vector<Delivered> reports = delivered();
    ASSERT_EQ(reports.size(), 6u);
    struct Expected {
        int index;
        const char* uuid;
        int total;
        // Indexes count from 1: of "a", "b", "c", index 2 is "b". Indexes 0 and 4 lie outside 1 to
        // 3, so they pass through with a null uuid. The last row takes its total of 2 and its 43
        // from the other job.
        int sdkId;
    } expected[] = {{2, "b", 3, 42}, {0, nullptr, 3, 42}, {4, nullptr, 3, 42},
                    {0, nullptr, 3, 42}, {3, "c", 3, 42}, {2, "y", 2, 43}};
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i].info.state, 1);
        EXPECT_EQ(reports[i].info.index, expected[i].index);
        EXPECT_EQ(reports[i].info.total, expected[i].total);
        EXPECT_EQ(reports[i].info.sdk_id, expected[i].sdkId);
        EXPECT_EQ(reports[i].hasUuid, expected[i].uuid != nullptr);
        if (expected[i].uuid != nullptr) {
            EXPECT_EQ(reports[i].uuid, expected[i].uuid);
        }
    }
}

TEST(EditJobMng, ReportsWithoutCallbackOrJobAreDropped)
{
    FakeMng registry;
    const int id = jobWithSources(registry, {"a"});
    EXPECT_EQ(registry.updateCallback(id + 1, &recordReport, 1), -1);

    delivered().clear();
    // The job exists here but has no callback; after the destroy below it is the job that is
    // missing. Both reports must vanish.
    registry.report(id, 1);
    ASSERT_EQ(registry.updateCallback(id, &recordReport, 1), 0);
    EXPECT_EQ(registry.destroy(id), 0);
    registry.report(id, 1);
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(registry.destroy(id), 0);
}

}  // namespace
