#include "service/app/controllers/edit/editjobs.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "service/global/jobstate.h"

namespace controllers::edit {

namespace {

constexpr auto kStopWait = std::chrono::seconds(10);

bool anyOf(const std::vector<std::string>& uuids, const std::vector<std::string>& among)
{
    return std::any_of(uuids.begin(), uuids.end(),
                       [&among](const std::string& uuid) { return std::count(among.begin(), among.end(), uuid) > 0; });
}

}  // namespace

void StopEditJobsOf(const std::vector<std::string>& uuids)
{
    std::string running = global::EditRunningTaskUuid().Get();
    bool exportRuns = !running.empty() && std::count(uuids.begin(), uuids.end(), running) > 0;
    std::shared_ptr<ortam_sdk::edit::SdkMng> mergeWork;
    {
        auto state = global::EditJobs().lock();
        if (anyOf(uuids, state->EditMergeTaskList) && state->EditMergeConfig) {
            mergeWork = state->EditMergeConfig->Worker;
        }
    }
    bool mergeRuns = mergeWork != nullptr;
    if (!exportRuns && !mergeRuns) {
        return;
    }
    if (auto work = global::EditWork().Get(); work && exportRuns) {
        work->Stop();
    }
    if (mergeWork) {
        mergeWork->Stop();
    }
    // The end handlers empty the holder and the merge list.
    auto deadline = std::chrono::steady_clock::now() + kStopWait;
    while (std::chrono::steady_clock::now() < deadline) {
        bool exportDone = !exportRuns || global::EditRunningTaskUuid().Get() != running;
        bool mergeDone = !mergeRuns || global::EditJobs().lock()->EditMergeTaskList.empty();
        if (exportDone && mergeDone) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace controllers::edit
