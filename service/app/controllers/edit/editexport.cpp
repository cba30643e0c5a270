/*
 * Answers the export, merge and run-control requests of the editor. Export and Merge bind the same
 * form, refuse choices outside the export table, check the items and the save folder, and then
 * write the settings under the edit lock before handing the work on: Export sends one task per
 * item, Merge fills the shared merge list and signals a channel. Pause, Restore and CancelSignal
 * look the item up by uuid and call its Worker, copied under the lock, once the lock is released.
 * Statuses, the queue and the merge list live in global::EditJobs(), while the id of the running
 * export is held apart in EditRunningTaskUuid().
 */
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/edit/edit.h"
#include "service/app/controllers/edit/editsettingrules.h"
#include "service/app/controllers/edit/exportsize.h"
#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/services/editservice/editexportconfig.h"
#include "service/app/services/editservice/edititems.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/jobstate.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::edit {

using editservice::sortedObject;
using global::Json;
using handlemodel::EditInfo;
using ItemPtr = std::shared_ptr<EditInfo>;

namespace {

// How long a request waits for the engine's pause report or a merge's end,
// and for the set-up worker to take a merge.
constexpr auto kReportWait = std::chrono::seconds(15);
// How long a cancel sleeps after Stop() before it goes on; a fixed delay, not a wait for the job's
// end.
constexpr auto kCancelPause = std::chrono::milliseconds(300);

// The form shared by an export and a merge. Quality is 64 bits wide so that it holds the value
// whichever width bindExport parsed it at.
struct RequestExport {
    std::vector<std::string> Uuids;
    std::string SavePath;
    std::string Resolution;
    int64_t Quality = 0;
    std::string VideoCode;
    std::string VideoTargetFormat;
    std::string VideoFrameRate;
};

// Takes both shapes found in the table: plain strings, and objects whose "resolution" is compared.
// The match is exact unless anyCase is set, when both sides are lowered first, so "MP4" matches
// "mp4".
bool offered(const nlohmann::json& choices, const std::string& value, bool anyCase = false)
{
    return std::any_of(choices.begin(), choices.end(), [&](const nlohmann::json& choice) {
        const std::string text = choice.is_object() ? choice.value("resolution", "") : choice.get<std::string>();
        return anyCase ? editservice::lowerText(text) == editservice::lowerText(value) : text == value;
    });
}

// The choices must be ones the export dialog offers: another size made a
// picture of the engine's own choosing, and a codec, format or frame rate
// the job cannot read failed only once it ran. "" when all are offered.
std::string unofferedChoice(const RequestExport& request)
{
    // The checks stop at the first refused choice, so the text names one field even when several
    // are wrong.
    const nlohmann::json table = editservice::EditExportConfig();
    if (!offered(table["resolutions"], request.Resolution)) {
        return "resolution is not offered: " + request.Resolution;
    }
    // The qualities are numbers, not text, so they are compared as JSON values instead of going
    // through offered().
    const auto& qualities = table["quality"];
    if (std::find(qualities.begin(), qualities.end(), request.Quality) == qualities.end()) {
        return "quality is not offered: " + std::to_string(request.Quality);
    }
    if (!offered(table["video_code"], request.VideoCode)) {
        return "video_code is not offered: " + request.VideoCode;
    }
    // The format was always taken in any case: the output's extension is it
    // in lower case.
    if (!offered(table["format"], request.VideoTargetFormat, true)) {
        return "video_target_format is not offered: " + request.VideoTargetFormat;
    }
    if (!offered(table["video_frame_rate"], request.VideoFrameRate)) {
        return "video_frame_rate is not offered: " + request.VideoFrameRate;
    }
    return "";
}

// QualityType is the integer type the form's quality is parsed as: Export binds uint8_t, Merge
// int64_t. On false the reply has already been sent and the caller must just return. The table is
// consulted only when the form itself bound without error.
template <typename QualityType>
bool bindExport(routes::Context& context, RequestExport& request)
{
    QualityType quality = 0;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", request.Uuids)
        .text("save_path", request.SavePath)
        .text("resolution", request.Resolution)
        .integer("quality", quality)
        .text("video_code", request.VideoCode)
        .text("video_target_format", request.VideoTargetFormat)
        .text("video_frame_rate", request.VideoFrameRate);
    request.Quality = quality;
    const std::string error = binder.ok() ? unofferedChoice(request) : binder.error();
    if (!error.empty()) {
        utils::PlainLine(error);
        context.reply(code::ParamMissing);
        return false;
    }
    // Drops empty and repeated ids but keeps the order of first appearance, which for a merge
    // becomes the order of its list: "b", "", "a", "b" becomes "b", "a". A list that ends up empty
    // still passes, so Merge tests for that itself.
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& uuid : request.Uuids) {
        if (!uuid.empty() && seen.insert(uuid).second) {
            kept.push_back(uuid);
        }
    }
    request.Uuids = std::move(kept);
    return true;
}

// The items of the ids, checked as an export needs them; false once it has
// replied.
bool checkItems(routes::Context& context, const std::vector<std::string>& uuids, std::vector<ItemPtr>& items)
{
    // The items are appended in the order of the ids. An id must be in the edit list and also
    // resolve to an item; the first one that fails ends the whole request.
    for (const std::string& uuid : uuids) {
        ItemPtr item = editservice::FindEditItem(uuid);
        handlemodel::EditConfigure configure;
        {
            auto state = global::EditJobs().lock();
            bool listed = std::find(state->EditList.begin(), state->EditList.end(), uuid) != state->EditList.end();
            if (!listed || !item) {
                context.reply(code::InvalidUuid, sortedObject({{"uuid", uuid}}));
                return false;
            }
            // Copied so that the file checks below, which touch the disk, run without the lock.
            configure = item->Configure;
        }
        std::vector<std::string> files;
        // Picture paths count only for watermark type 1; with another type a missing picture does
        // not block the job.
        if (configure.AddWatermark.WatermarkType == 1) {
            for (const auto& picture : configure.AddWatermark.Pictures) {
                files.push_back(picture.FilePath);
            }
        }
        // With a subtitle in use, it and the other listed subtitles must all exist; with none in
        // use the list is not looked at.
        if (!configure.Subtitles.SubtitleUsed.empty()) {
            files.push_back(configure.Subtitles.SubtitleUsed);
            for (const auto& subtitle : configure.Subtitles.Subtitles) {
                files.push_back(subtitle.FilePath);
            }
        }
        for (const std::string& path : files) {
            if (!isFile(path)) {
                context.reply(code::FileNotFound, sortedObject({{"uuid", uuid}, {"file_path", path}}));
                return false;
            }
        }
        items.push_back(item);
    }
    return true;
}

// Refuses a relative path even when it exists, and a path whose status check reported an error.
// Like the other checks it replies itself before returning false.
bool saveFolderThere(routes::Context& context, const std::string& savePath)
{
    utils::PathStatus status = utils::PathExists(savePath);
    if (!utils::slashpath::IsAbs(savePath) || !status.exists || !status.error.empty()) {
        context.reply(code::FileDirNotFound);
        return false;
    }
    return true;
}

// The checks the one-item run-control routes share: the item, or none once
// replied.
ItemPtr runControlItem(routes::Context& context, std::string& uuid)
{
    // The uuid is handed back to the caller even when no item is found. The item must be in the
    // edit list and in the export queue, so the running export has to stay in that queue for as
    // long as it is to be paused, resumed or cancelled.
    uuid = context.postForm("uuid");
    bool known = false;
    {
        auto state = global::EditJobs().lock();
        known = !uuid.empty() &&
                std::find(state->EditList.begin(), state->EditList.end(), uuid) != state->EditList.end() &&
                std::find(state->EditTaskList.begin(), state->EditTaskList.end(), uuid) != state->EditTaskList.end();
    }
    // The lookup comes after the lock is released, so the test below also covers an item deleted
    // in between.
    ItemPtr item = known ? editservice::FindEditItem(uuid) : nullptr;
    if (!item) {
        context.reply(code::InvalidUuid, sortedObject({{"uuid", uuid}}));
    }
    return item;
}

// The size a merge asks of the engine: "AUTO" is the first item's export
// size, since the engine reads no size as 400*400 at 25 fps, whatever frame
// rate was asked. Caller holds the edit lock.
std::string mergeResolution(const std::string& resolution, const EditInfo& first)
{
    if (resolution != "AUTO") {
        return resolution;
    }
    // The size is worked out on a copy, so the first item's own target keeps its values.
    EditInfo sized = first;
    setTargetWidthAndTargetHeight(sized, resolution);
    const int64_t width = sized.TargetFile.Video.ResolutionWidth;
    const int64_t height = sized.TargetFile.Video.ResolutionHeight;
    // When no usable size comes out, "AUTO" is passed on unchanged; otherwise 1920 by 1080 becomes
    // "1920*1080".
    if (width <= 0 || height <= 0) {
        return resolution;
    }
    return std::to_string(width) + "*" + std::to_string(height);
}

// As runControlItem, and the item must be the running export (else 4001).
ItemPtr runningItem(routes::Context& context, std::string& uuid)
{
    // An item that is queued but not yet started gets TaskNotRunning, while an unknown or unqueued
    // one has already been answered with InvalidUuid.
    ItemPtr item = runControlItem(context, uuid);
    if (item && global::EditRunningTaskUuid().Get() != uuid) {
        context.reply(code::TaskNotRunning, sortedObject({{"uuid", uuid}}));
        return nullptr;
    }
    return item;
}

}  // namespace

// Sends the same table that unofferedChoice checks against, so choices taken from this reply are
// accepted by Export and Merge.
void GetExportConfig(routes::Context& context)
{
    nlohmann::json table = editservice::EditExportConfig();
    std::vector<std::pair<std::string, Json>> rows;
    for (const char* key : {"resolutions", "quality", "format", "video_code", "video_frame_rate"}) {
        rows.emplace_back(key, Json(table[key]));
    }
    context.reply(code::Success, sortedObject(std::move(rows)));
}

// All items and the folder are checked before the first one is changed, so a bad id in the list
// leaves nothing queued.
void Export(routes::Context& context)
{
    RequestExport request;
    if (!bindExport<uint8_t>(context, request)) {
        return;
    }
    std::vector<ItemPtr> items;
    if (!checkItems(context, request.Uuids, items) || !saveFolderThere(context, request.SavePath)) {
        return;
    }
    // at() throws for an unknown name, so each video_code offered by the export table needs an
    // entry in videoTable().
    const int64_t codeType = encode::videoTable().at(request.VideoCode);
    std::string format = editservice::lowerText(request.VideoTargetFormat);
    float frameRate = handlemodel::GetFrameRateFloat32(request.VideoFrameRate);
    for (const ItemPtr& item : items) {
        std::string uuid;
        {
            // The lock is taken anew for each item and released before the task and the event are
            // sent.
            auto state = global::EditJobs().lock();
            uuid = item->Uuid;
            item->TargetFile.FileDir = request.SavePath;
            item->Status = handlemodel::TaskQueued;
            // A new id per export, so exporting the same item twice gives two different task ids.
            item->TaskId = ::common::GenerateUuid();
            setTargetWidthAndTargetHeight(*item, request.Resolution);
            // The cast loses nothing, because this route bound the quality as uint8_t.
            item->TargetFile.Quality = static_cast<uint8_t>(request.Quality);
            item->TargetFile.Video.CodeType = codeType;
            item->TargetFile.Format = format;
            item->TargetFile.Video.FrameRate = frameRate;
        }
        // Stored before the task is sent, so the queued id resolves to this item from the start.
        global::EditInfoMap().Set(uuid, item);
        global::SendEditExportTask(uuid);
        console_response::v2::result(
            {code::Success, code::message(code::Success), "edit_export", sortedObject({{"status", 1}, {"uuid", uuid}})});
    }
    context.reply(code::Success);
}

// Turns the items into one job. The request's order is kept in the merge list, and the first item
// gives FirstUuid and the size used for "AUTO".
void Merge(routes::Context& context)
{
    RequestExport request;
    if (!bindExport<int64_t>(context, request)) {
        return;
    }
    // Has to come before the calls of front() below, which are undefined on an empty vector.
    if (request.Uuids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    std::vector<ItemPtr> items;
    if (!checkItems(context, request.Uuids, items) || !saveFolderThere(context, request.SavePath)) {
        return;
    }
    {
        // The test for a running merge and the filling of the list share one hold of the lock, so
        // two requests cannot both find the list empty.
        auto state = global::EditJobs().lock();
        // One merge at a time: a second would share the first one's list.
        if (!state->EditMergeTaskList.empty()) {
            context.reply(code::TaskIsRunning);
            return;
        }
        auto merge = std::make_shared<handlemodel::EditMergeConfig>();
        merge->FirstUuid = request.Uuids.front();
        merge->SavePath = request.SavePath;
        merge->Resolution = mergeResolution(request.Resolution, *items.front());
        merge->Quality = request.Quality;
        // Codec, format and frame rate stay as text in the merge config; unlike in Export, the
        // items' own targets get no more than the folder and the queued status.
        merge->VideoCode = request.VideoCode;
        merge->VideoTargetFormat = request.VideoTargetFormat;
        merge->VideoFrameRate = request.VideoFrameRate;
        state->EditMergeConfig = merge;
        for (const ItemPtr& item : items) {
            item->TargetFile.FileDir = request.SavePath;
            item->Status = handlemodel::TaskQueued;
            state->EditMergeTaskList.push_back(item->Uuid);
        }
    }
    // Waits up to 15 seconds for the worker, so the edit lock has been released first. If nobody
    // takes the signal, the list is emptied again; otherwise later merges would be refused as
    // already running.
    if (!global::EditMergeChan().send(global::Empty{}, std::chrono::duration_cast<std::chrono::milliseconds>(kReportWait))) {
        global::EditJobs().lock()->EditMergeTaskList.clear();
        context.reply(code::Error);
        return;
    }
    context.reply(code::Success);
}

// A merge counts as running exactly while its list is not empty.
void MergeCancel(routes::Context& context)
{
    if (global::EditJobs().lock()->EditMergeTaskList.empty()) {
        context.reply(code::TaskNotRunning);
        return;
    }
    // Released by the stop report, or by an end that came first (bounded).
    taskservice::StopEditMerge();
    // Emptied whichever way the stop ended, since a leftover entry would make Merge answer
    // TaskIsRunning.
    global::EditJobs().lock()->EditMergeTaskList.clear();
    context.reply(code::Success);
}

// The order matters: answer an already paused job, take the ticket, look again whether the export
// still runs, pause, then wait for the report.
void Pause(routes::Context& context)
{
    std::string uuid;
    ItemPtr item = runningItem(context, uuid);
    if (!item) {
        return;
    }
    std::shared_ptr<ortam_sdk::edit::SdkMng> work;
    {
        auto state = global::EditJobs().lock();
        // The engine reports no second pause: the paused job is the answer.
        if (item->Status == handlemodel::TaskPaused) {
            context.reply(code::Success, sortedObject({{"uuid", uuid}}));
            return;
        }
        // Holding a shared pointer keeps the engine object alive after the lock is released, even
        // if the item drops its own.
        work = item->Worker;
    }
    // Taken before Pause() is called, so a report that comes back at once is not missed.
    auto reported = global::EditPauseChan().expect();
    // An export that ended before the ticket was taken tells nobody.
    if (global::EditRunningTaskUuid().Get() != uuid) {
        context.reply(code::TaskNotRunning, sortedObject({{"uuid", uuid}}));
        return;
    }
    if (work) {
        work->Pause();
    }
    // The wait can last 15 seconds and is made without the edit lock, so other requests can go on
    // using the state.
    const int answer =
        taskservice::PauseAnswer(reported.wait(std::chrono::duration_cast<std::chrono::milliseconds>(kReportWait)));
    if (answer == code::Success) {
        auto state = global::EditJobs().lock();
        // Changed only from running: an export that ended or was cancelled during the wait keeps
        // the status it got then.
        if (item->Status == handlemodel::TaskRunning) {
            item->Status = handlemodel::TaskPaused;
        }
    }
    context.reply(answer, sortedObject({{"uuid", uuid}}));
}

void Restore(routes::Context& context)
{
    std::string uuid;
    ItemPtr item = runningItem(context, uuid);
    if (!item) {
        return;
    }
    std::shared_ptr<ortam_sdk::edit::SdkMng> work;
    {
        auto state = global::EditJobs().lock();
        // Resuming is allowed from the paused state only, so a second Restore is answered with
        // TaskNotPaused.
        if (item->Status != handlemodel::TaskPaused) {
            context.reply(code::TaskNotPaused, sortedObject({{"uuid", uuid}}));
            return;
        }
        work = item->Worker;
        // Set under the same lock as the test above and before Resume(), so two requests cannot
        // both resume the job. Unlike Pause, this waits for no report.
        item->Status = handlemodel::TaskRunning;
    }
    if (work) {
        work->Resume();
    }
    context.reply(code::Success, sortedObject({{"uuid", uuid}}));
}

// Cancels one export, whether it is still waiting or already running.
void CancelSignal(routes::Context& context)
{
    std::string uuid;
    ItemPtr item = runControlItem(context, uuid);
    if (!item) {
        return;
    }
    // Read once, so the queue handling and the stop below act on the same answer even if the
    // export ends in between.
    bool running = global::EditRunningTaskUuid().Get() == uuid;
    std::shared_ptr<ortam_sdk::edit::SdkMng> work;
    {
        auto state = global::EditJobs().lock();
        handlemodel::MarkStopped(item->Status);
        work = item->Worker;
        // A waiting export is taken out of the queue here; for a running one the engine is stopped
        // instead and the queue is left as it is.
        if (!running) {
            editservice::removeFirstKey(state->EditTaskList, uuid);
        }
    }
    if (running) {
        if (work) {
            work->Stop();
        }
        std::this_thread::sleep_for(kCancelPause);
    }
    // Done after the stop and the sleep, so a progress entry written while the job winds down is
    // removed too.
    editservice::removeFirstKey(global::EditJobs().lock()->EditPercentTotal, uuid);
    context.reply(code::Success, sortedObject({{"uuid", uuid}}));
}

void CancelAll(routes::Context& context)
{
    std::string running = global::EditRunningTaskUuid().Get();
    std::shared_ptr<ortam_sdk::edit::SdkMng> work;
    {
        auto state = global::EditJobs().lock();
        // The queue is moved to a local and then cleared, because a moved-from container is not
        // guaranteed to be empty. Items deleted meanwhile are skipped below.
        global::TaskQueue queued = std::move(state->EditTaskList);
        state->EditTaskList.clear();
        for (const std::string& uuid : queued) {
            if (ItemPtr item = editservice::FindEditItem(uuid)) {
                handlemodel::MarkStopped(item->Status);
            }
        }
        state->EditPercentTotal.clear();
        // The running export is looked up by its own id, not through the queue; an empty id means
        // that nothing runs and no worker needs stopping.
        if (ItemPtr item = running.empty() ? nullptr : editservice::FindEditItem(running)) {
            work = item->Worker;
        }
    }
    if (work) {
        work->Stop();
        std::this_thread::sleep_for(kCancelPause);
    }
    // Cleared after the stop, so a later CancelAll finds no running id and does not stop the same
    // worker again.
    global::EditRunningTaskUuid().Set("");
    context.reply(code::Success);
}

}  // namespace controllers::edit
