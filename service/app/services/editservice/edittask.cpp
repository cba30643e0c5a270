#include "service/app/services/editservice/edittask.h"

#include "service/global/global.h"
#include "service/global/jobstate.h"

namespace editservice {

// Edit exports cannot be set up yet: each ends as a failed set-up, so that
// the edit queue moves on.
void editTaskHandle(const std::string& id)
{
    global::NuvexZap().error("edit export set-up is not available: {}", id);
    std::string error;
    std::shared_ptr<handlemodel::EditInfo> info = global::EditInfoMap().Get(id, error);
    auto state = global::EditJobs().lock();
    if (info) {
        info->Status = handlemodel::TaskFailed;
    }
    global::removeKey(state->EditTaskList, id);
    if (global::EditRunningTaskUuid().Get() == id) {
        global::EditRunningTaskUuid().Set("");
    }
}

void editMergeTaskHandle()
{
    global::NuvexZap().error("edit merge set-up is not available");
    global::EditJobs().lock()->EditMergeTaskList.clear();
}

}  // namespace editservice
