/*
 * Works out from the shared edit state whether any of the given items is being exported or merged,
 * and has the task service stop the jobs concerned.
 */
#include "service/app/controllers/edit/editjobs.h"

#include <algorithm>

#include "service/app/services/taskservice/taskservice.h"
#include "service/global/jobstate.h"

namespace controllers::edit {

void StopEditJobsOf(const std::vector<std::string>& uuids)
{
    auto listed = [&uuids](const std::string& uuid) {
        return std::find(uuids.begin(), uuids.end(), uuid) != uuids.end();
    };
    // Noted under the lock, which is released before the stop calls wait.
    bool inMerge = false;
    {
        auto state = global::EditJobs().lock();
        inMerge = std::any_of(state->EditMergeTaskList.begin(), state->EditMergeTaskList.end(), listed);
    }
    if (listed(global::EditRunningTaskUuid().Get())) {
        taskservice::StopEditTask();
    }
    if (inMerge) {
        taskservice::StopEditMerge();
    }
}

}  // namespace controllers::edit
