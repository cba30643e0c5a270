/*
 * Takes a convert merge from its waiting list to its end. convertMergeTaskHandle copies the list
 * and the merge record, sets up the engine job and starts it; after that cbConvertMergeCallBack
 * turns the engine's reports into console events. A merge that finishes, fails or is cancelled
 * gives its items an end status, empties the list and posts to the merge-end channel. The convert
 * job state is locked only in short blocks, with printing, diagnosis and database work outside
 * them. The helpers that settle or diagnose take that lock themselves, so they are called without
 * it.
 */
#include "service/app/services/convertservice/convertmerge.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "service/app/applog/debugout.h"
#include "service/app/code/code.h"
#include "service/app/common/failurereason.h"
#include "service/app/services/convertservice/convertcompleted.h"
#include "service/app/services/convertservice/converttask.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace convertservice {

namespace {

using handlemodel::ConvertInfo;
using handlemodel::ConvertMergeConfig;

// Names both the progress events and the error sent when a finished merge cannot be stored, so a
// listener gets them under one name.
const char* const convertMergeProcess = "convert_merge_process";

void say(const std::string& line) { utils::PlainLine(line); }

// The outer code is 0 and "Success" even for a failed merge; the failure is told by the status and
// cause inside the data.
void printMergeProcess(const nlohmann::json& data)
{
    console_response::v2::result({0, "Success", convertMergeProcess, global::Json(data)});
}

// The merge is over: its items take its end status (0 when it was stopped,
// as a cancel leaves an item), so none stays queued or running, and the
// merge list empties.
void settleMerge(uint8_t itemStatus)
{
    auto state = global::ConvertJobs().lock();
    for (const std::string& id : state->ConvertMergeTaskList) {
        std::string error;
        // An id that is no longer in the map is passed over, and the remaining items still get
        // their status.
        if (std::shared_ptr<ConvertInfo> item = global::ConvertInfoMap().Get(id, error)) {
            item->Status = itemStatus;
        }
    }
    // With the list empty, a second call changes no item. That is why a caller can settle, print
    // its event and then call endMerge, which settles again.
    state->ConvertMergeTaskList.clear();
}

// A waiting merge cancel is released whichever way the merge ended.
void endMerge(uint8_t itemStatus)
{
    // Settled before the post, so whoever wakes on the channel finds the statuses set and the list
    // empty.
    settleMerge(itemStatus);
    global::ConvertMergeEndChan().post(global::Empty{});
}

// What the files of the merge tell of why it failed: its sources in merge
// order, then its output. Taken before the merge settles and forgets them.
common::FailureCause diagnoseMerge(const std::string& output)
{
    std::vector<std::string> sources;
    {
        // The block ends the lock before the diagnosis, so other users of the job state do not
        // wait for it.
        auto state = global::ConvertJobs().lock();
        for (const std::string& id : state->ConvertMergeTaskList) {
            std::string error;
            if (std::shared_ptr<ConvertInfo> item = global::ConvertInfoMap().Get(id, error)) {
                sources.push_back(utils::slashpath::Join({item->SourceFile.FileDir, item->SourceFile.FileName}));
            }
        }
    }
    return common::DiagnoseJobFailure(sources, output);
}

// Takes the data by value and returns it, so an event can be built, extended and printed in one
// expression.
nlohmann::json withCause(nlohmann::json data, const common::FailureCause& cause)
{
    common::AddFailureCause(data, cause);
    return data;
}

// Ends a merge that fails before its job is running, where the callback cannot be relied on to do
// it. The cause is taken first because settling empties the list it reads, and the post comes last
// so the event is out before a waiting cancel goes on. The event has fixed figures: index 1, total
// 0, status 99, finish 2 and both percentages 100.
void failMergeSetup(int taskType, const std::string& firstId, const std::string& output)
{
    const common::FailureCause cause = diagnoseMerge(output);
    settleMerge(handlemodel::TaskFailed);
    printMergeProcess(withCause(convertMergeProcessData(taskType, firstId, 1, 0, 99, 2, 100, 100), cause));
    global::ConvertMergeEndChan().post(global::Empty{});
}

void deleteOutput(const std::string& path)
{
    std::error_code error;
    // remove gives false both for a missing file and for a failure; only a failure sets the error
    // code, so a file that was never made causes no message. This form reports through the code
    // instead of throwing.
    if (!path.empty() && !std::filesystem::remove(path, error) && error) {
        say("cancel err:" + error.message());
    }
}

}  // namespace

// Merged outputs follow the same naming rule as single conversions.
std::string getConvertMergeRealTargetName(const std::string& folder, const std::string& name)
{
    return getConvertRealTargetName(folder, name);
}

// In the events built here, finish is 1 when one source has been read and 2 when the whole merge
// is over. The percentages are sent as text.
nlohmann::json convertMergeProcessData(int taskType, const std::string& uuid, int currentIndex, int total, int status,
                                       int finish, float percent, float totalPercent)
{
    return nlohmann::json{{"current_index", currentIndex}, {"finish", finish},
                          {"percent", percentText(percent)}, {"status", status},
                          {"task_type", taskType},         {"total", total},
                          {"total_percent", percentText(totalPercent)}, {"uuid", uuid}};
}

// Chooses the tracks from the first item and the merge settings alone. With neither track it
// returns an error and leaves the config at its defaults, so a caller must check the error before
// using the config.
MergeDstResult getConvertMergeDstConfig(const ConvertMergeConfig& merge, const ConvertInfo& first)
{
    MergeDstResult result;
    const std::string name = utils::slashpath::Base(merge.SdkDstConfig.FileName);
    int64_t hasVideo = 0;
    // Task types 2 and 3 never get video here. A first item of task type 2 with both tracks, a
    // sound codec set and its audio in use gives video 0 and audio 1.
    if (first.TaskType != 2 && first.TaskType != 3 && merge.Video.CodecType != 0) {
        hasVideo = first.MediaInfo.HasVideo;
    }
    int64_t hasAudio = (merge.Audio.CodecType != 0 && first.TargetFile.AudioUsed) ? first.MediaInfo.HasAudio : 0;
    if (hasVideo == 0 && hasAudio == 0) {
        result.error = "not has video and audio";
        return result;
    }
    ortam_sdk::convert::DstConfig& config = result.config;
    // Only the last part of the planned name is used: a plan of "/tmp/joined.mp4" with the save
    // path "/out" leads to a file in "/out" named from "joined.mp4".
    config.FileName = utils::slashpath::Join({merge.SavePath, getConvertMergeRealTargetName(merge.SavePath, name)});
    config.HasVideo = hasVideo;
    config.HasAudio = hasAudio;
    config.Mode = merge.Gpu ? 2 : 0;
    config.VideoConfig = merge.Video;
    config.AudioConfig = merge.Audio;
    return result;
}

void convertMergeTaskHandle()
{
    std::vector<std::string> ids;
    std::shared_ptr<ConvertMergeConfig> merge;
    std::string plannedOutput;
    {
        // Everything the early failure paths need is copied in one locked step, including the
        // planned output, which they pass to the diagnosis.
        auto state = global::ConvertJobs().lock();
        ids = state->ConvertMergeTaskList;
        merge = state->ConvertMergeConfig;
        if (merge) {
            plannedOutput = merge->SdkDstConfig.FileName;
        }
    }
    // With nothing waiting there is no merge to end, so no event is printed and nothing is posted.
    if (ids.empty()) {
        return;
    }
    std::string error;
    // The first item supplies the task type, the id for events and the choice of tracks, so the
    // merge cannot go on without it. The event then carries task type 0 and the id from the list.
    std::shared_ptr<ConvertInfo> first = global::ConvertInfoMap().Get(ids.front(), error);
    if (!first) {
        say("Not Found info err: " + error);
        failMergeSetup(0, ids.front(), plannedOutput);
        return;
    }
    std::shared_ptr<ortam_sdk::convert::SdkMng> job = taskservice::GetGlobalConvertMergeWork();
    if (!job) {
        failMergeSetup(first->TaskType, first->Uuid, plannedOutput);
        return;
    }

    std::vector<ortam_sdk::convert::SrcConfig> sources;
    bool anyVideo = false;
    bool anyAudio = false;
    // Copies let the destination be worked out after the lock is released, from values that no
    // longer change.
    ConvertInfo firstCopy;
    ConvertMergeConfig mergeCopy;
    bool cancelled = false;
    {
        auto state = global::ConvertJobs().lock();
        for (size_t i = 0; i < ids.size(); ++i) {
            std::shared_ptr<ConvertInfo> info = global::ConvertInfoMap().Get(ids[i], error);
            if (!info) {
                applog::DebugOut("Not Found info err: ", error);
                // A later item that has gone is left out, and the merge goes on with the others in
                // their order.
                continue;
            }
            // Only the first item is marked as running; the others keep their status until the
            // merge settles.
            if (i == 0) {
                info->Status = handlemodel::TaskRunning;
            }
            anyVideo = anyVideo || info->MediaInfo.HasVideo == 1;
            anyAudio = anyAudio || info->MediaInfo.HasAudio == 1;
            ortam_sdk::convert::SrcConfig source;
            source.FileName = utils::slashpath::Join({info->SourceFile.FileDir, info->SourceFile.FileName});
            source.Uuid = info->Uuid;
            sources.push_back(source);
        }
        // The cancel flag is read and the worker stored under one lock. A cancel that sets the
        // flag under the same lock is therefore either seen here or finds the worker already in
        // place.
        if (merge->CancelMerge) {
            cancelled = true;
        }
        merge->Worker = job;
        firstCopy = *first;
        mergeCopy = *merge;
    }
    if (cancelled) {
        say("convert merge task is cancel");
        // The job has not been started, so this path itself has to settle the items and release a
        // waiting cancel.
        endMerge(handlemodel::TaskAdded);
        return;
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        char title[64];
        std::snprintf(title, sizeof title, "Convert Merge Src Config %zu", i);
        applog::DebugOut(title, global::encodeRecord(sources[i], error));
    }
    MergeDstResult destination = getConvertMergeDstConfig(mergeCopy, firstCopy);
    if (!destination.error.empty()) {
        say("SDK merge error sdk ret = " + destination.error);
        failMergeSetup(firstCopy.TaskType, firstCopy.Uuid, plannedOutput);
        return;
    }
    // The first item alone set the tracks so far, but a later source may have video that it lacks.
    // With task type 1, a sound-only first item and a second one with video, HasVideo goes from 0
    // to 1; task types 2 and 3 keep 0.
    if (anyVideo && (firstCopy.TaskType == 1 || firstCopy.TaskType == 4)) {
        destination.config.HasVideo = 1;
    }
    // Sound in one source is enough to turn the audio track on, whatever the task type.
    if (anyAudio) {
        destination.config.HasAudio = 1;
    }
    applog::DebugOut("Convert Merge Dst Config", global::encodeRecord(destination.config, error));
    // Must come before the new sources and destination are given, as the job is a shared one and
    // not made for this merge.
    job->Clear();
    // The destination is set only when the sources were accepted, so the error text belongs to the
    // step that failed.
    if (!job->AddSrcConfig(sources, error) || !job->SetDstConfig(destination.config, error)) {
        say("SDK merge error sdk ret = " + error);
        failMergeSetup(firstCopy.TaskType, firstCopy.Uuid, destination.config.FileName);
        return;
    }
    {
        // Before the start, so the finished row and a stop see this output.
        auto state = global::ConvertJobs().lock();
        merge->SdkDstConfig = destination.config;
    }
    // The pair must keep exactly the type the callback casts to, or each report would be ignored.
    // It also keeps the merge record alive for as long as the job holds it. Set before the start
    // so that early reports have a receiver.
    job->Callback(cbConvertMergeCallBack, std::make_pair(merge, destination.config));
    const int started = job->Start();
    // Only a negative result counts as a failed start, and the merge is then ended here.
    if (started < 0) {
        say("SDK merge error sdk ret = " + std::to_string(started));
        failMergeSetup(firstCopy.TaskType, firstCopy.Uuid, destination.config.FileName);
    }
}

void cbConvertMergeCallBack(int state, int index, int total, float singleProgress, float totalProgress, float reserve,
                            const std::string& msg, const std::string& uuid, int sdkId, const std::any& userData)
{
    using Held = std::pair<std::shared_ptr<ConvertMergeConfig>, ortam_sdk::convert::DstConfig>;
    // The pointer form of any_cast gives null for another type instead of throwing, so user data
    // of a different kind ends the call quietly.
    const auto* held = std::any_cast<Held>(&userData);
    if (held == nullptr || !held->first) {
        return;
    }
    const std::shared_ptr<ConvertMergeConfig>& merge = held->first;
    const std::string& output = held->second.FileName;
    int taskType = 0;
    std::string firstId;
    {
        // The first item's details are copied in a block of their own, because the helpers called
        // below take the same lock.
        auto family = global::ConvertJobs().lock();
        if (merge->FirstConvertInfo) {
            taskType = merge->FirstConvertInfo->TaskType;
            firstId = merge->FirstConvertInfo->Uuid;
        }
    }
    switch (state) {
    case 1:
        // A source read to its end is not a finished task: the merge may
        // still fail on a later source, and then nothing was made.
        printMergeProcess(convertMergeProcessData(taskType, uuid, index, total, handlemodel::TaskRunning, 1,
                                                  singleProgress, totalProgress));
        return;
    // A pause is only logged: the items keep their status, the list stays and no event is sent.
    case 2:
        say("convert merge task is pause");
        return;
    case 3: {
        FinishedMerge finished;
        {
            auto family = global::ConvertJobs().lock();
            // The lock is held just for the copy; probing the output, making its thumbnail and
            // writing the row follow without it.
            finished = FinishedMergeOf(*merge);
        }
        const std::string error = SaveMergeCompletedInfo(finished);
        // A row that cannot be stored does not fail the merge: the error is sent, then the items
        // still become finished and the normal end event follows.
        if (!error.empty()) {
            say("error = " + error);
            // The file is made, but the finished list will not show it.
            console_response::v2::result({code::SystemError, code::message(code::SystemError), convertMergeProcess,
                                          global::Json{{"uuid", uuid}, {"error", error}}});
        }
        // Settled before the event is printed, so a listener that reacts at once finds the list
        // empty. endMerge then has nothing left to settle and mainly posts to the channel.
        settleMerge(handlemodel::TaskFinished);
        printMergeProcess(convertMergeProcessData(taskType, uuid, index, total, 4, 2, singleProgress, totalProgress));
        endMerge(handlemodel::TaskFinished);
        return;
    }
    // A cancelled merge loses its output and its items go back to the added status, ready to be
    // queued again; no progress event is sent.
    case 4:
        deleteOutput(output);
        say("convert merge task is cancel");
        endMerge(handlemodel::TaskAdded);
        return;
    case 10: {
        deleteOutput(output);
        const common::FailureCause cause = diagnoseMerge(output);
        settleMerge(handlemodel::TaskFailed);
        // A failure before any source has no source id: the merge's own.
        // The merge has ended with it ("finish" 2): no other event follows.
        printMergeProcess(withCause(convertMergeProcessData(taskType, uuid.empty() ? firstId : uuid, index, total, 5,
                                                            2, singleProgress, totalProgress),
                                    cause));
        endMerge(handlemodel::TaskFailed);
        return;
    }
    case 99: {
        say("SDK merge error code = 99");
        // Taken before endMerge, which empties the list that the diagnosis reads. The event uses
        // the first item's id and fixed figures, index 1 of 1 at 100 percent, in place of the
        // engine's.
        const common::FailureCause cause = diagnoseMerge(output);
        endMerge(handlemodel::TaskFailed);
        printMergeProcess(withCause(convertMergeProcessData(taskType, firstId, 1, 1, 99, 2, 100, 100), cause));
        return;
    }
    // Other states are only printed and leave the merge as it is.
    default:
        printUnknownReport("cbConvertMergeCallBack", state, index, total, singleProgress, totalProgress, reserve, msg,
                           sdkId);
        return;
    }
}

}  // namespace convertservice
