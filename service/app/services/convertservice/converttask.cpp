/*
 * Runs one queued conversion from its turn in the queue to its final event. convertTaskHandle
 * claims the task, builds the destination, and starts the engine job with cbConvertCallBack, which
 * turns the engine's reports into progress, pause, completion or cancel handling. The task's
 * status, its output config and the queue are shared with other threads and are guarded by the
 * convert job-state lock; file work is done between two holds of it. A task's end goes through
 * releaseQueueLocked, or its id would stay in the queue and keep the running slot.
 */
#include "service/app/services/convertservice/converttask.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "service/app/applog/debugout.h"
#include "service/app/code/code.h"
#include "service/app/common/failurereason.h"
#include "service/app/handlemodel/totalpercent.h"
#include "service/app/services/convertservice/convertcompleted.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace convertservice {

namespace {

using handlemodel::ConvertInfo;

const char* const kConvertProcess = "convert_process";

void say(const std::string& line) { utils::PlainLine(line); }

// With no data an empty object is still sent, so the final event of a task goes out even when its
// progress cannot be computed.
void printProcess(const std::optional<nlohmann::json>& data)
{
    console_response::v2::result(
        {0, "Success", kConvertProcess, data ? global::Json(*data) : global::Json::object()});
}

// The end of a task's turn in the queue: its own id leaves the queue and the
// holder is freed only when it still names this task, so a late report never
// drops another task or frees the holder of a newer one. Caller holds the
// convert job-state lock.
void releaseQueueLocked(global::ConvertJobState& state, const std::string& id)
{
    auto found = std::find(state.ConvertTaskList.begin(), state.ConvertTaskList.end(), id);
    if (found != state.ConvertTaskList.end()) {
        state.ConvertTaskList.erase(found);
    }
    if (global::ConvertRunningTaskUuid().Get() == id) {
        global::ConvertRunningTaskUuid().Set("");
        // A pause request still waiting hears that there is nothing to pause.
        global::ConvertPauseChan().post(global::PauseReport::Ended);
    }
}

// Compares the object, not just the id: when the map holds a different ConvertInfo under the same
// id, a late report for the old one is not taken as the new one's.
bool isRegistered(const std::string& id, const std::shared_ptr<ConvertInfo>& info)
{
    std::string error;
    return global::ConvertInfoMap().Get(id, error) == info;
}

// The failure event's data, with what the files tell of why it failed.
std::optional<nlohmann::json> failureData(const global::ConvertJobState& state, const ConvertInfo& info,
                                          const common::FailureCause& cause)
{
    std::optional<nlohmann::json> data =
        convertProcessData(state, info.TaskType, info.Uuid, handlemodel::TaskFailed, 100);
    if (data) {
        common::AddFailureCause(*data, cause);
    }
    return data;
}

// The event of a running or finished job names the file it writes: the name
// asked for may have been taken, and the job writes "name(1)" then. Caller
// holds the convert job-state lock.
std::optional<nlohmann::json> withOutputName(std::optional<nlohmann::json> data, const ConvertInfo& info)
{
    // Before setup has stored an output config the name is empty, and the event goes out without
    // file_name.
    if (data && !info.SdkDstConfig.FileName.empty()) {
        (*data)["file_name"] = utils::slashpath::Base(info.SdkDstConfig.FileName);
    }
    return data;
}

std::string sourcePath(const ConvertInfo& info)
{
    return utils::slashpath::Join({info.SourceFile.FileDir, info.SourceFile.FileName});
}

// Ends a task that never got going in the engine. It reads the paths under the lock, diagnoses the
// files without it, then takes it again to set the status, send the event and free the queue, so
// callers must not hold the lock.
void failSetup(const std::shared_ptr<ConvertInfo>& info)
{
    std::string source;
    std::string output;
    {
        auto state = global::ConvertJobs().lock();
        source = sourcePath(*info);
        // Uses the name asked for, since setup may have failed before a real output name was
        // chosen.
        output = utils::slashpath::Join({info->TargetFile.FileDir, info->TargetFile.FileName});
    }
    const common::FailureCause cause = common::DiagnoseJobFailure({source}, output);
    auto state = global::ConvertJobs().lock();
    info->Status = handlemodel::TaskFailed;
    printProcess(failureData(*state, *info, cause));
    releaseQueueLocked(*state, info->Uuid);
}

// Removes the partial output, then frees the queue. It sends no event, only log lines, and takes
// the lock itself, so the caller must have let go of it.
void convertTaskCancelHandle(const std::shared_ptr<ConvertInfo>& info)
{
    std::string output;
    std::string id;
    {
        auto state = global::ConvertJobs().lock();
        output = info->SdkDstConfig.FileName;
        id = info->Uuid;
    }
    std::error_code error;
    // A file that does not exist makes remove return false with no error set, so only a real
    // failure to delete is logged. An empty name means setup never stored an output.
    if (!output.empty() && !std::filesystem::remove(output, error) && error) {
        say("cancel err:" + error.message());
    }
    {
        auto state = global::ConvertJobs().lock();
        releaseQueueLocked(*state, id);
    }
    say("convert task is cancel, uuid = " + id);
}

// Settles how a run ended: checks the output, gives way to a stop that came first, then saves the
// finished record, sends the event and frees the queue. The status passed in may be changed from
// finished to failed on the way.
void convertTaskCompletedHandle(const std::shared_ptr<ConvertInfo>& info, int status)
{
    const std::string id = info->Uuid;
    const bool registered = isRegistered(id, info);
    if (status == handlemodel::TaskFinished) {
        ortam_sdk::convert::DstConfig output;
        {
            auto state = global::ConvertJobs().lock();
            output = info->SdkDstConfig;
        }
        // The engine's word alone is not enough: the file is checked against the streams the
        // config asked for, and a failed check turns the run into a failure with its own diagnosis
        // below.
        if (!ortam_sdk::KeepOutputIfWhole(output.FileName, output.HasVideo != 0, output.HasAudio != 0)) {
            say("convert output missing or incomplete: " + output.FileName);
            status = handlemodel::TaskFailed;
        }
    }
    std::optional<FinishedConversion> finished;
    bool stopped = false;
    {
        auto state = global::ConvertJobs().lock();
        // A stop answered before the engine heard it: the job ends stopped,
        // as its client was told, whatever the engine made of its last step.
        stopped = !handlemodel::RunningOrPaused(info->Status);
        if (!stopped) {
            info->Status = static_cast<uint8_t>(status);
        }
        if (!stopped && registered && status == handlemodel::TaskFinished) {
            // The record is copied out under the lock so that saving it below can run without
            // holding up other users of the job state.
            finished = FinishedConversionOf(*info);
        }
    }
    if (stopped) {
        convertTaskCancelHandle(info);
        return;
    }
    // Stays empty for a finished run; failureData is the only reader.
    common::FailureCause cause;
    if (status == handlemodel::TaskFailed) {
        std::string source;
        std::string output;
        {
            auto state = global::ConvertJobs().lock();
            source = sourcePath(*info);
            output = info->SdkDstConfig.FileName;
        }
        cause = common::DiagnoseJobFailure({source}, output);
    }
    // Set only for a registered run that finished and was not stopped. The save comes before the
    // final event, and a failed save sends an extra error event but leaves the task finished.
    if (finished) {
        const std::string error = SaveConvertCompletedInfo(*finished);
        if (!error.empty()) {
            say("error = " + error);
            global::NuvexZap().error("{}", error);
            // The file is made, but the finished list will not show it.
            console_response::v2::result({code::SystemError, code::message(code::SystemError), "convert_process",
                                          global::Json{{"uuid", id}, {"error", error}}});
        }
    }
    auto state = global::ConvertJobs().lock();
    // A task no longer registered gets no event, yet its id is still released below so the queue
    // can move on.
    if (registered) {
        printProcess(status == handlemodel::TaskFailed
                         ? failureData(*state, *info, cause)
                         : withOutputName(convertProcessData(*state, info->TaskType, id, status, 100), *info));
    }
    releaseQueueLocked(*state, id);
}

// Parses the bracketed number at the end of a stem: "clip(3)" → 3.
bool bracketNumber(const std::string& base, size_t& open, long long& number)
{
    const size_t openAt = base.rfind('(');
    const size_t closeAt = base.rfind(')');
    // A bracket at position 0 is refused because cutting there would leave an empty stem: "(3)" is
    // treated as a plain name.
    if (openAt == std::string::npos || closeAt == std::string::npos || openAt == 0 || openAt > closeAt) {
        return false;
    }
    const std::string digits = base.substr(openAt + 1, closeAt - openAt - 1);
    size_t start = (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) ? 1 : 0;
    // At most 18 digits keeps std::stoll within range. The outputs are written only on success, so
    // the caller's starting values hold otherwise.
    if (digits.size() <= start || digits.size() - start > 18 ||
        !std::all_of(digits.begin() + start, digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    open = openAt;
    number = std::stoll(digits);
    return true;
}

}  // namespace

// Percentages are sent as text with two decimals: 33.333 becomes "33.33".
std::string percentText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void printUnknownReport(const char* callback, int state, int index, int total, float singleProgress,
                        float totalProgress, float reserve, const std::string& msg, int sdkId)
{
    say("this is default");
    // snprintf cuts the line at the buffer's size, so a long msg is shortened rather than written
    // past the end.
    char line[1024];
    std::snprintf(line, sizeof line,
                  "%s:  state = %d,index = %d,total = %d,singleProgress = %f,totalProgress = %f,reserve = %f,msg = "
                  "%s,sdkId = %d",
                  callback, state, index, total, singleProgress, totalProgress, reserve, msg.c_str(), sdkId);
    say(line);
}

// Gives a name not yet used by a file in the folder, creating the folder when it is absent. The
// file itself is not created, so the answer holds only for the moment of the check.
std::string getConvertRealTargetName(const std::string& folder, const std::string& name)
{
    if (!utils::IsDir(folder)) {
        // The mode given to mkdir is reduced by the umask, so chmod sets it exactly. Only the last
        // folder level is made; mkdir fails when the parent is absent.
        if (::mkdir(folder.c_str(), 0755) == 0) {
            ::chmod(folder.c_str(), 0755);
        }
    }
    const std::string extension = utils::slashpath::Ext(name);
    const std::string base = name.substr(0, name.size() - extension.size());
    const std::string fitted = utils::FitStem(base, extension.size()) + extension;
    if (!utils::IsFile(utils::slashpath::Join({folder, fitted}))) {
        return fitted;
    }
    size_t open = 0;
    long long first = 1;
    std::string stem = base;
    // Counting goes on from a number already in the name. With "clip(3).mp4" taken, the stem is
    // "clip" and the tries are "clip(3).mp4", then "clip(4).mp4"; with "clip.mp4" taken the first
    // try is "clip(1).mp4".
    if (bracketNumber(base, open, first)) {
        stem = base.substr(0, open);
    }
    // The stem is shortened again with kNumberRoom added, so that the bracketed number does not
    // push the name over the length limit.
    stem = utils::FitStem(stem, extension.size() + utils::kNumberRoom);
    for (long long k = first;; ++k) {
        const std::string candidate = stem + "(" + std::to_string(k) + ")" + extension;
        if (!utils::IsFile(utils::slashpath::Join({folder, candidate}))) {
            return candidate;
        }
    }
}

// Works out which streams the output gets and where it goes. The checks come before the name is
// chosen, because choosing it can create the target folder, and a refused item should leave none
// behind.
DstResult getConvertDstConfig(const ConvertInfo& info)
{
    DstResult result;
    const handlemodel::ConvertTargetFile& target = info.TargetFile;
    // The name must be a single path component, so that joining it to FileDir adds one level and
    // no more.
    if (!utils::IsOnePathComponent(target.FileName)) {
        result.error = "target file name error";
        return result;
    }
    // A stream is kept only when the target has a codec for it and the source has the stream.
    // Audio also needs AudioUsed, which a custom preset can turn off.
    int64_t hasAudio = (target.Audio.CodeType != 0 && target.AudioUsed) ? info.MediaInfo.HasAudio : 0;
    int64_t hasVideo = 0;
    // Task types 2 and 3 never carry video. With type 2, a source holding both streams gives
    // HasVideo 0 and keeps the audio; a source without audio then ends in the error below.
    if (info.TaskType != 2 && info.TaskType != 3 && target.Video.CodeType != 0) {
        hasVideo = info.MediaInfo.HasVideo;
    }
    if (hasVideo == 0 && hasAudio == 0) {
        result.error = "not has video and audio";
        return result;
    }
    if (info.MediaInfo.Format == 1 && hasAudio == 0) {
        result.error = "audio file target not has audio stream";
        return result;
    }
    ortam_sdk::convert::DstConfig& config = result.config;
    config.FileName =
        utils::slashpath::Join({target.FileDir, getConvertRealTargetName(target.FileDir, target.FileName)});
    config.HasVideo = hasVideo;
    config.HasAudio = hasAudio;
    config.Mode = info.Mode;
    config.VideoConfig.CodecType = target.Video.CodeType;
    config.VideoConfig.Width = target.Video.ResolutionWidth;
    config.VideoConfig.Height = target.Video.ResolutionHeight;
    config.VideoConfig.Framerate = target.Video.FrameRate;
    config.VideoConfig.Bitrate = target.Video.Bitrate;
    config.AudioConfig.CodecType = target.Audio.CodeType;
    config.AudioConfig.SampleRate = target.Audio.SampleRate;
    config.AudioConfig.Channels = target.Audio.Channel;
    config.AudioConfig.Bitrate = target.Audio.Bitrate;
    return result;
}

// Builds the data of a progress event, or none when there is nothing to count. The caller must
// hold the convert job-state lock, as the lists and each item's Status are read here.
std::optional<nlohmann::json> convertProcessData(const global::ConvertJobState& state, int taskType,
                                                 const std::string& id, int status, float percent)
{
    const auto total = static_cast<int64_t>(state.ConvertPercentTotal.size());
    if (total == 0) {
        return std::nullopt;
    }
    int64_t currentIndex = 0;
    for (const std::string& listed : state.ConvertList) {
        std::string error;
        std::shared_ptr<ConvertInfo> item = global::ConvertInfoMap().Get(listed, error);
        // Only items whose status lies from running to failed count as begun. With four ids in
        // ConvertPercentTotal and three of them begun, current_index is 3 and total is 4.
        if (!item || item->Status < handlemodel::TaskRunning || item->Status > handlemodel::TaskFailed) {
            continue;
        }
        if (std::find(state.ConvertPercentTotal.begin(), state.ConvertPercentTotal.end(), listed) !=
            state.ConvertPercentTotal.end()) {
            ++currentIndex;
        }
    }
    const double totalPercent = handlemodel::ComputerTotalPercent(total, currentIndex, percent);
    // A negative result marks a total that could not be computed, and no data is given rather than
    // a wrong percentage.
    if (totalPercent < 0) {
        return std::nullopt;
    }
    return nlohmann::json{{"current_index", currentIndex}, {"percent", percentText(percent)},
                          {"status", status},          {"task_type", taskType},
                          {"total", total},            {"total_percent", percentText(totalPercent)},
                          {"uuid", id}};
}

// Entry point for the engine's reports. userData holds the shared_ptr given to Callback, which
// keeps the task's object alive even after it leaves the map.
void cbConvertCallBack(int state, int index, int total, float singleProgress, float totalProgress, float reserve,
                       const std::string& msg, const std::string& uuid, int sdkId, const std::any& userData)
{
    // The pointer form of any_cast gives null on another type instead of throwing, so a report
    // without a usable task is dropped.
    const auto* held = std::any_cast<std::shared_ptr<ConvertInfo>>(&userData);
    if (held == nullptr || !*held) {
        return;
    }
    const std::shared_ptr<ConvertInfo>& info = *held;
    switch (state) {
    case 1: {
        // The status check and the print share one hold of the lock, so no progress event can
        // follow once a stop or an end has changed the status.
        auto family = global::ConvertJobs().lock();
        // A cancelled task (status 0) may still report until the engine stops.
        if (!handlemodel::RunningOrPaused(info->Status)) {
            return;
        }
        std::optional<nlohmann::json> data = withOutputName(
            convertProcessData(*family, info->TaskType, info->Uuid, info->Status, singleProgress), *info);
        // Unlike a final event, a progress event without data is skipped altogether.
        if (data) {
            printProcess(data);
        }
        return;
    }
    case 2:
        say("convert task is pause, uuid = " + info->Uuid);
        // Wakes whoever waits for the pause to take effect; the status is not changed here.
        global::ConvertPauseChan().post(global::PauseReport::Paused);
        return;
    case 3:
        convertTaskCompletedHandle(info, handlemodel::TaskFinished);
        return;
    case 4:
        convertTaskCancelHandle(info);
        return;
    case 10:
        convertTaskCompletedHandle(info, handlemodel::TaskFailed);
        return;
    case 99:
        say("err: SDK convert error code = 99");
        convertTaskCompletedHandle(info, handlemodel::TaskFailed);
        return;
    default:
        printUnknownReport("cbConvertCallBack", state, index, total, singleProgress, totalProgress, reserve, msg,
                           sdkId);
        return;
    }
}

// Starts the task whose turn it is. The caller must already have put the id in the queue and in
// the running slot, for otherwise the task is only released.
void convertTaskHandle(const std::string& id)
{
    std::string error;
    std::shared_ptr<ConvertInfo> info = global::ConvertInfoMap().Get(id, error);
    if (!info) {
        global::NuvexZap().error("Not Found info err: {}", error);
        auto state = global::ConvertJobs().lock();
        releaseQueueLocked(*state, id);
        return;
    }
    ConvertInfo copy;
    {
        auto state = global::ConvertJobs().lock();
        const bool queued = std::find(state->ConvertTaskList.begin(), state->ConvertTaskList.end(), id) !=
                            state->ConvertTaskList.end();
        // Cancelled between the hand-over and now: never started.
        if (!queued || info->Status == handlemodel::TaskAdded || global::ConvertRunningTaskUuid().Get() != id) {
            releaseQueueLocked(*state, id);
            return;
        }
        info->Status = handlemodel::TaskRunning;
        // The setup below works on this copy, so path and folder work needs no lock and sees one
        // consistent set of settings.
        copy = *info;
    }
    say("handle convert task uuid = " + id);

    std::shared_ptr<ortam_sdk::convert::SdkMng> job = taskservice::GetGlobalConvertWork();
    if (!job) {
        say("error: CONVERT SDK CREATE ERROR ");
        failSetup(info);
        return;
    }
    DstResult destination = getConvertDstConfig(copy);
    if (!destination.error.empty()) {
        say(destination.error);
        failSetup(info);
        return;
    }
    {
        auto state = global::ConvertJobs().lock();
        info->Worker = job;
        // Before the start: a stop report must find this run's output.
        info->SdkDstConfig = destination.config;
    }
    ortam_sdk::convert::SrcConfig source;
    source.FileName = utils::slashpath::Join({copy.SourceFile.FileDir, copy.SourceFile.FileName});
    source.Uuid = id;
    // The job comes from a global getter, so it is cleared before this task's source and
    // destination are put in.
    job->Clear();
    // The destination is set only if the source was accepted, and error then holds the text of
    // whichever call failed.
    if (!job->AddSrcConfig({source}, error) || !job->SetDstConfig(destination.config, error)) {
        say(error);
        failSetup(info);
        return;
    }
    std::string sourceText = global::encodeRecord(source, error);
    std::string destinationText = global::encodeRecord(destination.config, error);
    applog::DebugOut("Convert Config", sourceText, destinationText);
    // The callback is set before Start, so that even the first report finds its handler and its
    // task.
    job->Callback(cbConvertCallBack, info);
    const int started = job->Start();
    // A negative return means the run did not start, so it is ended here. Otherwise the queue
    // stays held until a finish, cancel or failure report releases it.
    if (started < 0) {
        say("err: SDK error sdk ret = " + std::to_string(started));
        failSetup(info);
    }
}

}  // namespace convertservice
