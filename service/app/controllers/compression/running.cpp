/*
 * Handles the requests that start, pause, resume, cancel and preview compressions. A handler reads
 * its form values, if it takes any, copies them into a closure and passes that to answerAndRun;
 * the outcome goes out as a printEvent under the route's name. The job list and the records are
 * shared state, looked up and changed here while the CompressionJobs lock is held. That lock is
 * released before a task is sent or a preview is run, so values needed later are copied out first.
 */
#include "service/app/controllers/compression/running.h"

#include <algorithm>

#include "service/app/code/code.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/compression/request.h"
#include "service/app/controllers/compression/targetsettings.h"
#include "service/app/services/compressionservice/compressionservice.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/app/services/compressionservice/preview.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/utils/datetime.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"
#include "service/utils/slice.h"

namespace controllers::compression {

namespace {

using compressionservice::printEvent;
using handlemodel::CompressionInfo;

nlohmann::ordered_json idData(const std::string& id)
{
    return {{"compressionId", id}};
}

// Runs in two passes: the first checks every id and the folder, the second queues the tasks. One
// bad id therefore stops the whole request: with ids a and b where b is unknown, a keeps its old
// folder and status and nothing is sent.
void handleCompression(const std::vector<std::string>& requested, const std::string& savePath)
{
    const char* route = "compression";
    if (requested.empty()) {
        printEvent(route, code::ParamMissing);
        return;
    }
    // Each id left in this list is given a task id and sent once, so repeats have to go before the
    // loops below.
    const std::vector<std::string> ids = utils::UniqueStringValue(requested);
    // An empty path passes because it selects each source's own folder. The result is only
    // reported after the id check, so an unknown id takes precedence over a missing folder.
    const bool folderExists =
        savePath.empty() || (utils::slashpath::IsAbs(savePath) && utils::PathExists(savePath).exists);
    std::vector<std::shared_ptr<CompressionInfo>> records;
    {
        auto state = global::CompressionJobs().lock();
        for (const std::string& id : ids) {
            std::string error;
            std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
            const auto& list = state->CompressionList;
            // A record must be in the map and its id in the list; one without the other is
            // refused.
            if (!record || std::find(list.begin(), list.end(), id) == list.end()) {
                printEvent(route, code::InvalidCompressionId, idData(id));
                return;
            }
            records.push_back(record);
        }
        if (!folderExists) {
            printEvent(route, code::FileDirNotFound);
            return;
        }
        // Reached only when every check has passed. With "/out" all records get that folder; with
        // an empty path a source in "/in/a" is written to "/in/a".
        for (const std::shared_ptr<CompressionInfo>& record : records) {
            record->TargetFile.FileDir = savePath.empty() ? record->SourceFile.FileDir : savePath;
        }
    }
    for (const std::shared_ptr<CompressionInfo>& record : records) {
        std::string id;
        {
            // The lock is taken anew for each record and dropped before the send, which is why the
            // id is copied out. Status and task id are set before the task is handed over.
            auto state = global::CompressionJobs().lock();
            record->CompressionStatus = handlemodel::TaskQueued;
            // Every start makes a new task id, so a compression that is started again does not
            // keep the one from its earlier run.
            record->TaskId = common::GenerateUuid();
            id = record->CompressionId;
        }
        compressionservice::SendCompressionTask(id);
        // Reports the queued status as a constant instead of reading the record again, whose
        // status may have moved on since the send.
        printEvent(route, code::Success, {{"compressionId", id}, {"compressionStatus", handlemodel::TaskQueued}});
    }
}

// The service's result code becomes the event's code unchanged. The id is attached on success
// only; otherwise the data is an empty object.
void handlePause(const std::string& id)
{
    int result = compressionservice::PauseTask(id);
    printEvent("pause", result, result == code::Success ? idData(id) : nlohmann::ordered_json::object());
}

void handleRestore(const std::string& id)
{
    int result = compressionservice::RestoreTask(id);
    printEvent("restore", result, result == code::Success ? idData(id) : nlohmann::ordered_json::object());
}

// CancelTask tells only yes or no, so every refusal is reported as an invalid id.
void handleCancelSignal(const std::string& id)
{
    if (!compressionservice::CancelTask(id)) {
        printEvent("cancel_signal", code::InvalidCompressionId);
        return;
    }
    printEvent("cancel_signal", code::Success, idData(id));
}

// A preview record: the task's target and settings, then the requested ones.
std::shared_ptr<CompressionInfo> previewRecord(const CompressionInfo& task, const TargetSetting& setting,
                                               const ortam_sdk::MediaInfomation& probe)
{
    auto preview = std::make_shared<CompressionInfo>();
    preview->CompressionId = task.CompressionId;
    preview->CompressionStatus = task.CompressionStatus;
    preview->CompressionQuality = task.CompressionQuality;
    preview->SourceFile = task.SourceFile;
    preview->TargetFile = task.TargetFile;
    preview->Configure = task.Configure;
    preview->Created = utils::LocalDateTime();
    // The name comes from the source and replaces the copied target name. "Clip.One.MOV" with
    // format "MKV" becomes "Clip.One.mkv", as only the last dot counts, and the call below then
    // lowers it to "clip.one.mkv".
    std::string name = utils::slashpath::Base(task.SourceFile.FileAbsolutePath);
    const size_t dot = name.rfind('.');
    preview->TargetFile.FileName = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + utils::AsciiLower(setting.Format);
    // Must follow the copies above, because it overwrites parts of the copied target and
    // configuration.
    changeTargetFileAndConfigure(*preview, setting, probe);
    return preview;
}

void handlePreview(const std::string& id, const TargetSetting& setting)
{
    const char* route = "preview";
    CompressionInfo task;
    {
        auto state = global::CompressionJobs().lock();
        std::string error;
        std::shared_ptr<CompressionInfo> record = id.empty() ? nullptr : global::CompressionMap().Get(id, error);
        const auto& list = state->CompressionList;
        if (!record || std::find(list.begin(), list.end(), id) == list.end()) {
            printEvent(route, code::InvalidCompressionId);
            return;
        }
        // Copies the whole record, so the probe and the preview work without the lock and leave
        // the task's own settings alone.
        task = *record;
    }
    if (int failure = checkTargetSetting(setting); failure != code::Success) {
        printEvent(route, failure);
        return;
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(task.SourceFile.FileAbsolutePath, probe);
    std::shared_ptr<CompressionInfo> preview = previewRecord(task, setting, probe);

    std::shared_ptr<CompressionInfo> ended;
    switch (compressionservice::RunPreview(preview, ended)) {
    case compressionservice::PreviewEnd::Cancelled:
        // A cancelled preview sends no event from here.
        return;
    case compressionservice::PreviewEnd::Finished: {
        std::string dst;
        int status = 0;
        {
            // The ended record is read under the lock, and the event is built from the copies.
            auto state = global::CompressionJobs().lock();
            dst = ended->SdkInfo.Dst;
            status = ended->CompressionStatus;
        }
        // A run that came to its end has not necessarily succeeded; any other status goes on to
        // the error event below.
        if (status == handlemodel::TaskFinished) {
            printEvent(route, code::Success,
                       {{"compressionId", id},
                        {"previewFileName", utils::slashpath::Base(dst)},
                        {"previewFilePath", dst}});
            return;
        }
        break;
    }
    default:
        break;
    }
    // Carries the same keys as the success event, with name and path left empty.
    printEvent(route, code::Error, {{"compressionId", id}, {"previewFileName", ""}, {"previewFilePath", ""}});
}

}  // namespace

void StartCompression(routes::Context& context)
{
    std::vector<std::string> ids = allValues(context.form(), "compression_id");
    std::string savePath = context.postForm("save_path");
    answerAndRun(context, [ids, savePath] { handleCompression(ids, savePath); });
}

void Pause(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    answerAndRun(context, [id] { handlePause(id); });
}

void Restore(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    answerAndRun(context, [id] { handleRestore(id); });
}

void CancelSignal(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    answerAndRun(context, [id] { handleCancelSignal(id); });
}

void CancelAll(routes::Context& context)
{
    answerAndRun(context, [] {
        // One event answers for the whole list, with the id text returned by the service as its
        // compressionId.
        std::string running = compressionservice::CancelAll();
        printEvent("cancel_all", code::Success, idData(running));
    });
}

void CancelAddFile(routes::Context& context)
{
    answerAndRun(context, [] {
        // Only raises the shared flag. The event confirms that, and does not wait for the adding
        // to stop.
        global::CompressionCancelAddFile() = true;
        printEvent("cancel_add_file", code::Success);
    });
}

void Preview(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    TargetSetting setting = readTargetSetting(context);
    answerAndRun(context, [id, setting] { handlePreview(id, setting); });
}

void PreviewCancel(routes::Context& context)
{
    std::string id = context.postForm("compression_id");
    answerAndRun(context, [id] {
        if (!compressionservice::CancelPreview(id)) {
            printEvent("preview_cancel", code::InvalidCompressionId);
            return;
        }
        printEvent("preview_cancel", code::Success);
    });
}

}  // namespace controllers::compression
