/*
 * Starts, pauses, resumes and cancels conversions and merges. Convert prepares items under the
 * convert lock and sends their ids on one by one; Merge builds a single configuration from the
 * first item's preset and hands over through a channel. The control requests look up the worker
 * under the lock but call it after releasing it. Where an engine's answer matters, a ticket is
 * taken before the call, so a quick answer isn't missed, and the wait for it is limited. Queue,
 * merge list and item statuses are shared through the job state, while the running id has its own
 * holder.
 */
#include "service/app/controllers/convert/convertrun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/convert/convertrequest.h"
#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/services/convertservice/convertpreset.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/jobstate.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::convert {

namespace {

using namespace std::chrono_literals;
using handlemodel::ConvertInfo;

// The engine answers a pause at its next frame; a job that ends first never
// does, so the request gives up after this.
constexpr auto kPauseWait = 10s;
// How long Merge waits for its hand-over to be accepted before it withdraws the merge.
constexpr auto kMergeHandOverWait = 60s;
// How long MergeCancel waits for the end of a merge before it clears the merge list regardless.
constexpr auto kMergeEndWait = 30s;
// How long a conversion request waits for a task whose end is being recorded.
constexpr auto kEndingWait = 30s;
// The gap between two looks at the queue, so a full wait of 30 s makes at most about 3000 of them.
constexpr auto kEndingPoll = 10ms;

void say(const std::string& line) { utils::PlainLine(line); }

std::shared_ptr<ConvertInfo> findItem(const std::string& id, std::string& error)
{
    return global::ConvertInfoMap().Get(id, error);
}

bool contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool listed(const global::DisplayList& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Non-empty ids, each once, in their first order.
std::vector<std::string> distinct(const std::vector<std::string>& ids)
{
    std::vector<std::string> kept;
    for (const std::string& id : ids) {
        // "a", "", "b", "a" becomes "a", "b". Without this a repeated id would be queued twice by
        // Convert, or merged twice.
        if (!id.empty() && !contains(kept, id)) {
            kept.push_back(id);
        }
    }
    return kept;
}

// The shared first steps of pause, resume and cancel: the item when its id
// is listed and queued, else the reply is sent and null returned.
std::shared_ptr<ConvertInfo> queuedItem(routes::Context& context, const std::string& id, bool withError)
{
    bool known = false;
    {
        auto state = global::ConvertJobs().lock();
        // Being on the list is not enough: an item that was added but not sent for conversion has
        // nothing to pause, resume or cancel.
        known = !id.empty() && listed(state->ConvertList, id) && contains(state->ConvertTaskList, id);
    }
    if (!known) {
        context.reply(code::InvalidUuid, {{"uuid", id}});
        return nullptr;
    }
    std::string error;
    std::shared_ptr<ConvertInfo> item = findItem(id, error);
    if (!item) {
        global::Json data{{"uuid", id}};
        // Only CancelSignal asks for the error text in the reply.
        if (withError) {
            data["err"] = error;
        }
        context.reply(code::InvalidUuid, data);
    }
    return item;
}

// The running id is kept apart from the job state, so this is called both with and without the
// convert lock held.
bool isRunning(const std::string& id) { return global::ConvertRunningTaskUuid().GetIsRunningTaskUuid() == id; }

// The running item named by the request, else the reply is sent (2006 or
// 4001) and null returned.
std::shared_ptr<ConvertInfo> runningItem(routes::Context& context, const std::string& id)
{
    std::shared_ptr<ConvertInfo> item = queuedItem(context, id, false);
    if (item && !isRunning(id)) {
        context.reply(code::TaskNotRunning, {{"uuid", id}});
        return nullptr;
    }
    return item;
}

// Copies the shared pointer under the lock, so the worker stays alive while the caller uses it
// unlocked. It can be null, which callers must test.
std::shared_ptr<ortam_sdk::convert::SdkMng> workerOf(const ConvertInfo& item)
{
    auto state = global::ConvertJobs().lock();
    return item.Worker;
}

// The width of -1 means that no picture was seen yet, so that even a first item of 0 x 0 replaces
// it.
struct MergeSize {
    int64_t area = 0;
    int64_t width = -1;
    int64_t height = -1;
};

// The largest source picture: by area, then width, then height.
MergeSize largestPicture(const std::vector<std::shared_ptr<ConvertInfo>>& items)
{
    MergeSize best;
    for (const std::shared_ptr<ConvertInfo>& item : items) {
        // An item without video counts as 0 x 0. If no item has video the result is 0 x 0, not -1.
        const int64_t width = item->MediaInfo.HasVideo ? item->MediaInfo.VideoInfo.Width : 0;
        const int64_t height = item->MediaInfo.HasVideo ? item->MediaInfo.VideoInfo.Height : 0;
        const int64_t area = width * height;
        // 1920 x 1080 and 1080 x 1920 both cover 2073600, so the width decides and the first wins.
        // Height matters only between pictures of width 0, since otherwise equal area and width
        // mean equal height.
        if (best.width < 0 || area > best.area || (area == best.area && width > best.width) ||
            (area == best.area && width == best.width && height > best.height)) {
            best = {area, width, height};
        }
    }
    return best;
}

// A queued task of the request, or "" when none is. `ending` says that every
// queued one has its final status already and only waits for its turn in the
// queue to be over. Caller holds the convert job-state lock.
std::string queuedAmong(const global::ConvertJobState& state, const std::vector<std::string>& ids, bool& ending)
{
    std::string queued;
    ending = false;
    for (const std::string& id : ids) {
        if (!contains(state.ConvertTaskList, id)) {
            continue;
        }
        std::string error;
        std::shared_ptr<ConvertInfo> item = findItem(id, error);
        queued = id;
        // An id that is queued but has no item counts as not ending, so Convert refuses it at once
        // instead of waiting.
        ending = item && (item->Status == handlemodel::TaskFinished || item->Status == handlemodel::TaskFailed);
        // The first task that is really waiting or running settles the answer and is the one named
        // in the reply. If all are ending, the last one is returned.
        if (!ending) {
            break;
        }
    }
    return queued;
}

}  // namespace

// Checks everything before changing anything: ids, queue, then folder. Only after that are the
// items marked and sent in the order of the request, so a refusal leaves every item as it was.
void Convert(routes::Context& context)
{
    std::vector<std::string> ids;
    std::string savePath;
    bool speed = false;
    bool gpu = false;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", ids).text("save_path", savePath).flag("speed", speed).flag("gpu", gpu);
    if (!boundWithIds(context, binder, ids)) {
        return;
    }
    ids = distinct(ids);
    for (const std::string& id : ids) {
        std::string error;
        if (!findItem(id, error)) {
            context.reply(code::InvalidUuid, {{"uuid", id}});
            return;
        }
    }
    // A task shows its finished status a moment before its turn in the queue
    // ends: a client that queues it again on that status is served once the
    // turn is over, not refused.
    const auto endingDeadline = std::chrono::steady_clock::now() + kEndingWait;
    for (;;) {
        bool ending = false;
        // The lock lives only for this statement. Holding it through the sleep would keep the
        // ending task from leaving the queue.
        const std::string queued = queuedAmong(*global::ConvertJobs().lock(), ids, ending);
        if (queued.empty()) {
            break;
        }
        // A task that is not ending refuses the request immediately; one that is ending does so
        // only after the 30 s are used up.
        if (!ending || std::chrono::steady_clock::now() >= endingDeadline) {
            context.reply(code::TaskIsRunning, {{"uuid", queued}});
            return;
        }
        std::this_thread::sleep_for(kEndingPoll);
    }
    if (!utils::slashpath::IsAbs(savePath) || !utils::IsDir(savePath)) {
        context.reply(code::FileDirNotFound);
        return;
    }
    for (const std::string& id : ids) {
        std::string error;
        // The wait above may have been long enough for an item to be deleted. Such an item is
        // skipped and the others still go ahead.
        std::shared_ptr<ConvertInfo> item = findItem(id, error);
        if (!item) {
            say("err:" + error);
            continue;
        }
        {
            auto state = global::ConvertJobs().lock();
            // Status, task id and folder are set before the id is sent, so whoever receives it
            // finds the item ready. Each run gets a fresh task id, even for an item converted
            // before.
            item->Status = handlemodel::TaskQueued;
            item->TaskId = common::GenerateUuid();
            item->TargetFile.FileDir = savePath;
            // The same rule as in SetSpeedAndGpu: only task type 1 has a speed mode.
            if (item->TaskType == 1) {
                item->Mode = convertservice::GetSpeedMode(*item, speed, gpu);
            }
        }
        // Sent after the block above has released the lock.
        global::SendConvertTask(id);
        console_response::v2::result(
            {0, "Success", "convert_convert", global::Json(nlohmann::json{{"status", 1}, {"uuid", id}})});
    }
    context.reply(code::Success);
}

// Asks the engine to pause and shows the item as paused only once the engine has confirmed it. The
// request blocks for up to 10 s meanwhile.
void Pause(routes::Context& context)
{
    const std::string id = context.postForm("uuid");
    std::shared_ptr<ConvertInfo> item = runningItem(context, id);
    if (!item) {
        return;
    }
    {
        // The engine reports no second pause: the paused job is the answer.
        auto state = global::ConvertJobs().lock();
        if (item->Status == handlemodel::TaskPaused) {
            context.reply(code::Success, {{"uuid", id}});
            return;
        }
    }
    // Taken before Pause is called; an answer arriving between the call and a later ticket would
    // be lost.
    auto reported = global::ConvertPauseChan().expect();
    // A job that ended before the ticket was taken tells nobody.
    if (!isRunning(id)) {
        context.reply(code::TaskNotRunning, {{"uuid", id}});
        return;
    }
    if (std::shared_ptr<ortam_sdk::convert::SdkMng> job = workerOf(*item)) {
        job->Pause();
    }
    const int answer = taskservice::PauseAnswer(reported.wait(kPauseWait));
    // Only a confirmed pause changes the status. Other codes go to the client as they are, and a
    // plain error is also logged.
    if (answer == code::Success) {
        auto state = global::ConvertJobs().lock();
        // The job may have ended or been cancelled during the wait, and its final status must not
        // be overwritten by paused.
        if (item->Status == handlemodel::TaskRunning) {
            item->Status = handlemodel::TaskPaused;
        }
    } else if (answer == code::Error) {
        say("convert pause was not confirmed, uuid = " + id);
    }
    context.reply(answer, {{"uuid", id}});
}

// The counterpart of Pause, but without a ticket: the item is marked as running right after the
// call, with no confirmation awaited.
void Restore(routes::Context& context)
{
    const std::string id = context.postForm("uuid");
    std::shared_ptr<ConvertInfo> item = runningItem(context, id);
    if (!item) {
        return;
    }
    {
        auto state = global::ConvertJobs().lock();
        // A job that is running but not paused is refused, so Resume is not called without a
        // preceding pause.
        if (item->Status != handlemodel::TaskPaused) {
            context.reply(code::TaskNotPaused, {{"uuid", id}});
            return;
        }
    }
    if (std::shared_ptr<ortam_sdk::convert::SdkMng> job = workerOf(*item)) {
        job->Resume();
    }
    {
        auto state = global::ConvertJobs().lock();
        item->Status = handlemodel::TaskRunning;
    }
    context.reply(code::Success, {{"uuid", id}});
}

// Cancels one task. A waiting one is taken out of the queue here; a running one is only told to
// stop, and its queue entry is left in place.
void CancelSignal(routes::Context& context)
{
    const std::string id = context.postForm("uuid");
    std::shared_ptr<ConvertInfo> item = queuedItem(context, id, true);
    if (!item) {
        return;
    }
    std::shared_ptr<ortam_sdk::convert::SdkMng> job;
    {
        auto state = global::ConvertJobs().lock();
        handlemodel::MarkStopped(item->Status);
        // Asked under the lock, together with the change of the queue. The worker is only
        // remembered here and stopped after the lock is released.
        if (isRunning(id)) {
            job = item->Worker;
        } else {
            auto found = std::find(state->ConvertTaskList.begin(), state->ConvertTaskList.end(), id);
            // The queue may have changed since queuedItem released its lock, so the entry can be
            // gone by now.
            if (found != state->ConvertTaskList.end()) {
                state->ConvertTaskList.erase(found);
            }
        }
        // Done for waiting and running tasks alike, so a cancelled one no longer counts in the
        // overall percentage.
        auto counted = std::find(state->ConvertPercentTotal.begin(), state->ConvertPercentTotal.end(), id);
        if (counted != state->ConvertPercentTotal.end()) {
            state->ConvertPercentTotal.erase(counted);
        }
    }
    if (job) {
        job->Stop();
    }
    context.reply(code::Success, {{"uuid", id}});
}

// Empties the queue and stops the running job, if there is one. With nothing queued or running it
// still answers with success.
void CancelAll(routes::Context& context)
{
    std::shared_ptr<ortam_sdk::convert::SdkMng> job;
    {
        auto state = global::ConvertJobs().lock();
        std::vector<std::string> queued;
        // The swap empties the shared queue in one go and leaves a private list to walk for
        // marking the items.
        queued.swap(state->ConvertTaskList);
        for (const std::string& id : queued) {
            std::string error;
            if (std::shared_ptr<ConvertInfo> item = findItem(id, error)) {
                handlemodel::MarkStopped(item->Status);
            }
        }
        state->ConvertPercentTotal.clear();
        // Read before the id is cleared below, because the worker can be found only through it.
        const std::string running = global::ConvertRunningTaskUuid().Get();
        std::string error;
        std::shared_ptr<ConvertInfo> item = running.empty() ? nullptr : findItem(running, error);
        if (item) {
            job = item->Worker;
        }
        // From here on isRunning no longer matches the job that is about to be stopped.
        global::ConvertRunningTaskUuid().Set("");
    }
    if (job) {
        job->Stop();
    }
    context.reply(code::Success);
}

// Joins several items into one output file. The first item supplies the preset, the output name
// and most values the preset leaves at "AUTO"; the order of the ids is kept for the merge list.
void Merge(routes::Context& context)
{
    std::vector<std::string> ids;
    std::string savePath;
    bool gpu = false;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", ids).text("save_path", savePath).flag("gpu", gpu);
    if (!binder.ok()) {
        say(binder.error());
        context.reply(code::ParamMissing);
        return;
    }
    ids = distinct(ids);
    if (ids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    std::vector<std::shared_ptr<ConvertInfo>> items;
    {
        auto state = global::ConvertJobs().lock();
        for (const std::string& id : ids) {
            std::string error;
            std::shared_ptr<ConvertInfo> item = findItem(id, error);
            // Every id must be on the list and have an item; one that fails refuses the whole
            // merge before any state is changed.
            if (!listed(state->ConvertList, id) || !item) {
                context.reply(code::InvalidUuid, {{"uuid", id}});
                return;
            }
            items.push_back(item);
        }
    }
    utils::PathStatus saved = utils::PathExists(savePath);
    if (!utils::slashpath::IsAbs(savePath) || !saved.exists || !saved.error.empty()) {
        context.reply(code::FileDirNotFound);
        return;
    }
    // There is at least one item here: the ids are not empty and each of them added one.
    const std::shared_ptr<ConvertInfo>& first = items.front();
    std::string cfgId;
    std::string sourceName;
    std::string targetFormat;
    float firstFrameRate = 0;
    int64_t firstVideoBitrate = 0;
    int64_t firstAudioBitrate = 0;
    {
        // Copies what is needed from the first item, so that the preset can be read without
        // holding the lock.
        auto state = global::ConvertJobs().lock();
        cfgId = first->CfgId;
        sourceName = first->SourceFile.FileName;
        targetFormat = first->TargetFile.Format;
        firstFrameRate = first->TargetFile.Video.FrameRate;
        firstVideoBitrate = first->TargetFile.Video.Bitrate;
        firstAudioBitrate = first->TargetFile.Audio.Bitrate;
    }
    std::optional<responsedata::Details> preset = convertservice::GetCfgIdPageSetting(cfgId);
    if (!preset) {
        context.reply(code::InvalidCfgId);
        return;
    }
    const std::string extension = utils::slashpath::Ext(sourceName);
    const std::string stem = sourceName.substr(0, sourceName.size() - extension.size());

    auto merge = std::make_shared<handlemodel::ConvertMergeConfig>();
    // A first source "clip.mov" with target format "mp4" gives "clip_Merged.mp4" in the save
    // folder.
    merge->SdkDstConfig.FileName = utils::slashpath::Join({savePath, stem + "_Merged." + targetFormat});
    merge->SavePath = savePath;
    merge->Gpu = gpu;
    merge->FirstConvertInfo = first;
    // A name that is not in the table gives 0; find leaves the table unchanged.
    auto sceneId = [](const std::map<std::string, int>& table, const std::string& name) -> int64_t {
        auto found = table.find(name);
        return found == table.end() ? 0 : found->second;
    };
    merge->Video.CodecType = sceneId(encode::videoTable(), preset->VideoCode);
    merge->Audio.CodecType = sceneId(encode::audioTable(), preset->AudioCode);
    merge->Audio.Channels = decimalOrZero(preset->Channel);
    merge->Audio.SampleRate = handlemodel::GetSampleRateInt(preset->DefSampleRate);
    // For "AUTO" the picture size comes from the largest source of all items, whereas frame rate
    // and bit rates below come from the first item's target.
    if (preset->Resolution == "AUTO") {
        MergeSize largest;
        {
            auto state = global::ConvertJobs().lock();
            largest = largestPicture(items);
        }
        merge->Video.Width = largest.width;
        merge->Video.Height = largest.height;
    } else {
        auto [width, height] = handlemodel::GetResolutionArr(preset->Resolution);
        merge->Video.Width = width;
        merge->Video.Height = height;
    }
    merge->Video.Framerate =
        preset->DefFrameRate == "AUTO" ? firstFrameRate : handlemodel::GetFrameRateFloat32(preset->DefFrameRate);
    merge->Video.Bitrate =
        preset->DefVideoBitrate == "AUTO" ? firstVideoBitrate : handlemodel::GetBiterateInt(preset->DefVideoBitrate);
    merge->Audio.Bitrate =
        preset->DefAudioBitrate == "AUTO" ? firstAudioBitrate : handlemodel::GetBiterateInt(preset->DefAudioBitrate);

    {
        auto state = global::ConvertJobs().lock();
        // One merge at a time: a second would join the running one's list.
        if (!state->ConvertMergeTaskList.empty()) {
            context.reply(code::TaskIsRunning);
            return;
        }
        // Stored under the same lock as the check above, so two requests can't both find the list
        // empty. MergeCancel relies on this too: a filled list means that a configuration exists.
        state->ConvertMergeConfig = merge;
        for (const std::shared_ptr<ConvertInfo>& item : items) {
            item->TargetFile.FileDir = savePath;
            item->Status = handlemodel::TaskQueued;
            state->ConvertMergeTaskList.push_back(item->Uuid);
        }
    }
    // The lock is free during this wait of up to 60 s. If nobody accepts, the list is emptied
    // again, or every later merge would be refused as already running.
    if (!global::ConvertMergeChan().send(global::Empty{}, kMergeHandOverWait)) {
        auto state = global::ConvertJobs().lock();
        state->ConvertMergeTaskList.clear();
        context.reply(code::TaskIsRunning);
        return;
    }
    context.reply(code::Success);
}

// Stops the merge and waits for its end before answering, so that the client can start another one
// afterwards.
void MergeCancel(routes::Context& context)
{
    std::shared_ptr<ortam_sdk::convert::SdkMng> job;
    {
        auto state = global::ConvertJobs().lock();
        if (state->ConvertMergeTaskList.empty()) {
            context.reply(code::TaskNotRunning);
            return;
        }
        // No test of the configuration is needed, since Merge sets it before it fills the list.
        // Its worker can still be null if the merge has not been set up.
        job = state->ConvertMergeConfig->Worker;
        // Not set up yet: the set-up sees this and never starts it.
        state->ConvertMergeConfig->CancelMerge = true;
    }
    // Taken before the stop: a merge that ends by itself meanwhile releases it too.
    global::Notice<global::Empty>::Ticket ended = global::ConvertMergeEndChan().expect();
    if (job) {
        job->Stop();
    }
    // A missing report is only logged: the list is cleared and success is answered either way, so
    // a silent engine can't block later merges.
    if (!ended.wait(kMergeEndWait)) {
        say("convert merge end was not reported");
    }
    global::ConvertJobs().lock()->ConvertMergeTaskList.clear();
    context.reply(code::Success);
}

}  // namespace controllers::convert
