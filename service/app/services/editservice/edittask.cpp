/*
 * Runs edit exports, one item at a time, and merges of several items on the SDK engine.
 * editTaskHandle and editMergeTaskHandle copy what they need under the global::EditJobs() lock,
 * build source and destination settings, start the engine and return. From then on the engine's
 * callbacks drive the job, turning state codes into progress events and end handling. An export's
 * end goes through releaseExport, which frees the running slot; a merge's end goes through
 * endMerge, which settles the items and wakes a waiting cancel. File checks and database writes
 * are done with the lock released.
 */
#include "service/app/services/editservice/edittask.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "service/app/code/code.h"
#include "service/app/common/failurereason.h"
#include "service/app/common/targetname.h"
#include "service/app/encode/encode.h"
#include "service/app/handlemodel/presetvalues.h"
#include "service/app/handlemodel/totalpercent.h"
#include "service/app/services/editservice/editedlist.h"
#include "service/app/services/editservice/editexportconfig.h"
#include "service/app/services/editservice/edititems.h"
#include "service/app/services/editservice/edittaskparts.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace editservice {

using global::Json;
using handlemodel::EditInfo;
using ItemPtr = std::shared_ptr<EditInfo>;

namespace {

// Rounds for display: 33.333 becomes "33.33" and 100 becomes "100.00". snprintf cuts a text too
// long for the buffer instead of writing past it.
std::string twoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The envelope says "Success" even for a failed job, because it only tells that the event itself
// is valid. The job's outcome is in the status field of data.
void printEvent(const std::string& route, const Json& data)
{
    console_response::v2::result({0, "Success", route, data});
}

// The output is made, but the edited list will not show it.
void printWriteFailure(const std::string& route, const std::string& uuid, const std::string& error)
{
    console_response::v2::result(
        {code::SystemError, code::message(code::SystemError), route, Json{{"uuid", uuid}, {"error", error}}});
}

void say(const std::string& line)
{
    utils::PlainLine(line);
}

void printBlock(const std::string& title, std::vector<std::string> lines)
{
    lines.insert(lines.begin(), "==================== " + title + " ====================");
    utils::PlainLines(lines);
}

// An encoding error is set aside because the text is used only for the printed configuration
// blocks; the job does not depend on it.
template <typename Record>
std::string documentOf(const Record& record)
{
    std::string error;
    return global::encodeRecord(record, error);
}

// The end of an export, under the edit lock: its own queue entry and the
// holder, when it still holds this export.
void releaseExport(global::EditJobState& state, const std::string& id)
{
    editservice::removeFirstKey(state.EditTaskList, id);
    // A stop may already have freed the slot and another export may hold it. Clearing it without
    // this comparison would take the slot from that other export.
    if (global::EditRunningTaskUuid().Get() == id) {
        global::EditRunningTaskUuid().Set("");
        // A pause request still waiting hears that there is nothing to pause.
        global::EditPauseChan().post(global::PauseReport::Ended);
    }
}

// A null uuid leaves the uuid part out of the line. A long msg is cut so that the whole line fits
// the buffer, at most 1023 characters.
std::string printLine(const char* name, int state, int index, int total, float single, float whole, float reserve,
                      const std::string& msg, const std::string* uuid, int sdkId)
{
    char text[1024];
    if (uuid != nullptr) {
        std::snprintf(text, sizeof text,
                      "%s:  state = %d,index = %d,total = %d,singleProgress = %f,totalProgress = %f,reserve = %f,"
                      "msg = %s,uuid = %s,sdkId = %d",
                      name, state, index, total, single, whole, reserve, msg.c_str(), uuid->c_str(), sdkId);
    } else {
        std::snprintf(text, sizeof text,
                      "%s:  state = %d,index = %d,total = %d,singleProgress = %f,totalProgress = %f,reserve = %f,"
                      "msg = %s,sdkId = %d",
                      name, state, index, total, single, whole, reserve, msg.c_str(), sdkId);
    }
    return text;
}

// Read with no lock held: a cut source is read to its end.
common::FailureCause exportFailureCause(const ItemPtr& item)
{
    std::string source;
    std::string output;
    {
        auto state = global::EditJobs().lock();
        source = item->SourceFile.FileAbsolutePath;
        output = item->SdkDstConfig.FileName;
        // No destination is stored until set-up has got that far, so an earlier failure is
        // diagnosed against the directory and name the item asked for.
        if (output.empty()) {
            output = utils::slashpath::Join({item->TargetFile.FileDir, item->TargetFile.FileName});
        }
    }
    return common::DiagnoseJobFailure({source}, output);
}

// Ends an export that never got going, so no engine callback will do it. The item is marked
// failed, the end event goes out with its cause, and the slot is given up last.
void failedSetup(const std::string& id, const ItemPtr& item)
{
    const common::FailureCause cause = exportFailureCause(item);
    std::optional<Json> data;
    {
        auto state = global::EditJobs().lock();
        item->Status = handlemodel::TaskFailed;
        // Built after the status change and under the same lock, because editProcessData counts
        // items by their status and this one must be counted as failed.
        data = editProcessData(*state, id, handlemodel::TaskFailed, 100);
    }
    if (data) {
        common::AddFailureCause(*data, cause);
    }
    printEvent("edit_export_process", data ? *data : Json::object());
    auto state = global::EditJobs().lock();
    releaseExport(*state, id);
}

// Ends a stopped export: removes the partial output and frees the slot without printing a progress
// event. The item's status is left as it is. The caller must not hold the job-state lock, which is
// taken here twice.
void editCancelHandle(const ItemPtr& item)
{
    std::string id;
    std::string output;
    {
        auto state = global::EditJobs().lock();
        id = item->Uuid;
        output = item->SdkDstConfig.FileName;
    }
    // The file is removed with no lock held. An empty name means that no destination was set, so
    // there is nothing to remove; a failed removal is only logged and the slot is still freed.
    if (!output.empty() && std::remove(output.c_str()) != 0) {
        say("cancel err:" + output);
    }
    {
        auto state = global::EditJobs().lock();
        releaseExport(*state, id);
    }
    say("edit task is cancel, uuid = " + id);
}

// Handles the engine's report of a finished or failed export. A finished one is first checked on
// disk and may turn into a failed one here, so everything below uses the local status and not the
// engine's word.
void completedHandle(const std::string& id, uint8_t status, const ItemPtr& item)
{
    if (status == handlemodel::TaskFinished) {
        std::string output;
        bool video = false;
        {
            auto state = global::EditJobs().lock();
            output = item->SdkDstConfig.FileName;
            video = item->MediaInfo.HasVideo == 1;
        }
        // The sound may have been taken out by the edit: only the picture is sure.
        if (!ortam_sdk::KeepOutputIfWhole(output, video, false)) {
            say("edit output missing or incomplete: " + output);
            status = handlemodel::TaskFailed;
        }
    }
    std::optional<FinishedEdit> finished;
    bool stopped = false;
    {
        // The stop check and the status write share one lock, so a stop cannot slip in between and
        // then be overwritten by the end status.
        auto state = global::EditJobs().lock();
        // A stop answered before the engine heard it: the export ends
        // stopped, as its client was told.
        stopped = !handlemodel::RunningOrPaused(item->Status);
        if (!stopped) {
            item->Status = status;
        }
        if (!stopped && status == handlemodel::TaskFinished) {
            // A snapshot for the database, so that the save below needs neither the lock nor the
            // shared item.
            finished = FinishedEditOf(*item);
        }
    }
    // Called after the block above has closed, since editCancelHandle takes the lock itself. It
    // also removes the output, even a complete one, and no end event is printed.
    if (stopped) {
        editCancelHandle(item);
        return;
    }
    common::FailureCause cause;
    if (status == handlemodel::TaskFailed) {
        cause = exportFailureCause(item);
    }
    if (finished) {
        // A failed save does not undo the export: the client gets the write failure first and then
        // the normal end event, still with the finished status.
        if (std::string error = SaveEditCompletedInfo(*finished); !error.empty()) {
            say("error = " + error);
            global::NuvexZap().error("{}", error);
            printWriteFailure("edit_export_process", id, error);
        }
    }
    std::optional<Json> data;
    {
        auto state = global::EditJobs().lock();
        // An ended export reports 100 percent whether it finished or failed; the status tells the
        // two apart.
        data = editProcessData(*state, id, status, 100);
    }
    if (data) {
        common::AddFailureCause(*data, cause);
    }
    printEvent("edit_export_process", data ? *data : Json::object());
    auto state = global::EditJobs().lock();
    releaseExport(*state, id);
}

void cbEditCallBack(int state, int index, int total, float single, float whole, float reserve, const std::string& msg,
                    const std::string& uuid, int sdkId, const std::any& userData)
{
    say(printLine("cbEditCallBack", state, index, total, single, whole, reserve, msg, &uuid, sdkId));
    // The type must be exactly the one editTaskHandle passes to Callback. The pointer form of
    // any_cast gives null for another type instead of throwing, and the report is then only
    // logged.
    const ItemPtr* held = std::any_cast<ItemPtr>(&userData);
    if (held == nullptr || !*held) {
        return;
    }
    const ItemPtr& item = *held;
    std::string id;
    {
        auto lock = global::EditJobs().lock();
        // The id comes from the item; the engine's own uuid argument is used only in the log line.
        id = item->Uuid;
    }
    // The codes, as handled here: 1 is progress, 2 paused, 3 finished, 4 cancelled and 10 failed.
    // Codes 3, 4 and 10 end the export and lead to releaseExport; the others leave the slot taken.
    switch (state) {
    case 1: {
        // Printed under the lock, so that no report passes a stop's answer.
        auto jobs = global::EditJobs().lock();
        if (!handlemodel::RunningOrPaused(item->Status)) {
            break;
        }
        if (std::optional<Json> data = editProcessData(*jobs, id, item->Status, single)) {
            printEvent("edit_export_process", *data);
        }
        break;
    }
    case 2:
        say("edit task is pause, uuid = " + id);
        // Answers the waiting pause request. If the export ends first, releaseExport posts Ended
        // instead, so the waiter hears something either way.
        global::EditPauseChan().post(global::PauseReport::Paused);
        break;
    case 3:
        completedHandle(id, handlemodel::TaskFinished, item);
        break;
    case 4:
        editCancelHandle(item);
        break;
    case 10:
        completedHandle(id, handlemodel::TaskFailed, item);
        break;
    default:
        say("this is default");
        say(printLine("cbEditCallBack", state, index, total, single, whole, reserve, msg, nullptr, sdkId));
    }
}

// --- merge ---

// The merge's own engine job: kept until the next merge, whose set-up
// destroys it (the earlier merge has ended by then).
std::shared_ptr<ortam_sdk::edit::SdkMng>& lastMergeWork()
{
    // Held in a static and returned by reference, so the engine outlives the function that starts
    // the merge and the next set-up can destroy and replace it in place.
    static std::shared_ptr<ortam_sdk::edit::SdkMng> work;
    return work;
}

// The data of both progress routes (keys in alphabetical order).
Json progressData(const std::string& uuid, int64_t index, int64_t total, int status, double percent, double totalPercent)
{
    Json data = Json::object();
    data["current_index"] = index;
    data["percent"] = twoDecimals(percent);
    data["status"] = status;
    data["total"] = total;
    data["total_percent"] = twoDecimals(totalPercent);
    data["uuid"] = uuid;
    return data;
}

// The merge is over: its items take its end status (0 when it was stopped,
// as a cancel leaves an item), so none stays queued or running, and the
// merge list empties.
void settleMerge(uint8_t itemStatus)
{
    auto state = global::EditJobs().lock();
    for (const std::string& id : state->EditMergeTaskList) {
        std::string error;
        // An id that is no longer registered is skipped, but it still leaves the list with the
        // others.
        if (ItemPtr item = global::EditInfoMap().Get(id, error)) {
            item->Status = itemStatus;
        }
    }
    state->EditMergeTaskList.clear();
}

// Every end of a merge settles its items, prints its end event, if any,
// and releases a waiting cancel.
void endMerge(uint8_t itemStatus, const std::optional<Json>& event = std::nullopt)
{
    settleMerge(itemStatus);
    if (event) {
        printEvent("edit_merge_process", *event);
    }
    global::EditMergeEndChan().post(global::Empty{});
}

// What the files of the merge tell of why it failed: its sources in merge
// order, then its output (the name it was to take when none was set yet).
// Taken before the merge settles and forgets its items.
common::FailureCause mergeFailureCause()
{
    std::vector<std::string> sources;
    std::string output;
    {
        auto state = global::EditJobs().lock();
        for (const std::string& id : state->EditMergeTaskList) {
            std::string error;
            if (ItemPtr item = global::EditInfoMap().Get(id, error)) {
                sources.push_back(item->SourceFile.FileAbsolutePath);
                // Only the first registered item fills output, since the merge takes its name from
                // its first item. Later items add just their source paths.
                if (output.empty() && state->EditMergeConfig) {
                    const handlemodel::EditMergeConfig& merge = *state->EditMergeConfig;
                    output = merge.SdkDstConfig.FileName;
                    if (output.empty()) {
                        output = utils::slashpath::Join(
                            {merge.SavePath, outputName(item->TargetFile.FileName, merge.VideoTargetFormat)});
                    }
                }
            }
        }
    }
    return common::DiagnoseJobFailure(sources, output);
}

// Takes data by value and returns it, so that an event can be built and given its cause within one
// call to endMerge.
Json withCause(Json data, const common::FailureCause& cause)
{
    common::AddFailureCause(data, cause);
    return data;
}

void failedMergeSetup(const std::string& firstId)
{
    // Must be worked out before endMerge, which empties the list that mergeFailureCause walks.
    const common::FailureCause cause = mergeFailureCause();
    endMerge(handlemodel::TaskFailed,
             withCause(progressData(firstId, 1, 0, handlemodel::TaskFailed, 100, 100), cause));
}

// Builds a separate record for the merged file and saves it as a finished edit. The record takes
// its uuid and project from the first item but is not put in the registry. EditMergeConfig must be
// set, as it is used here without a check.
void completedHandleForMerge(const ortam_sdk::edit::DstConfig& destination)
{
    ortam_sdk::MediaInfomation probe;
    // The finished file is probed before the lock is taken, so reading it does not hold up the job
    // state.
    ortam_sdk::MediaInfoGetInfo(destination.FileName, probe);
    EditInfo record;
    {
        auto state = global::EditJobs().lock();
        const handlemodel::EditMergeConfig& merge = *state->EditMergeConfig;
        record.Uuid = merge.FirstUuid;
        std::string error;
        // If the first item is gone by now, the record is still saved, with an empty project id.
        if (ItemPtr first = global::EditInfoMap().Get(merge.FirstUuid, error)) {
            record.ProjectId = first->ProjectId;
        }
        record.TargetFile.FileDir = merge.SavePath;
        record.TargetFile.Format = merge.VideoTargetFormat;
    }
    record.Status = handlemodel::TaskFinished;
    record.MediaInfo = probe;
    record.SdkDstConfig.FileName = destination.FileName;
    record.SdkDstConfig.BitrateMode = destination.BitrateMode;
    record.TargetFile.FileName = utils::slashpath::Base(destination.FileName);
    if (std::string error = SaveEditCompletedInfo(FinishedEditOf(record)); !error.empty()) {
        say("err = " + error);
        // The failure is reported to the client, but the caller still ends the merge as finished,
        // because the file exists.
        printWriteFailure("edit_merge_process", record.Uuid, error);
    }
}

void cbEditMergeCallBack(int state, int index, int total, float single, float whole, float reserve,
                         const std::string& msg, const std::string& uuid, int sdkId, const std::any& userData)
{
    say(printLine("cbEditMergeCallBack", state, index, total, single, whole, reserve, msg, &uuid, sdkId));
    // The user data is a copy of the destination, unlike an export's, which is the shared item.
    // The path is therefore at hand without the lock, even if the merge settings change meanwhile.
    const auto* destination = std::any_cast<ortam_sdk::edit::DstConfig>(&userData);
    if (destination == nullptr) {
        return;
    }
    auto removeOutput = [destination] {
        if (std::remove(destination->FileName.c_str()) != 0) {
            say("cancel err:" + destination->FileName);
        }
    };
    // The same codes as in cbEditCallBack, but a pause is only logged here. Codes 3, 4 and 10 go
    // through endMerge.
    switch (state) {
    case 1:
        printEvent("edit_merge_process", progressData(uuid, index, total, handlemodel::TaskRunning, single, whole));
        break;
    case 2:
        say("edit merge task is pause");
        break;
    case 3:
        completedHandleForMerge(*destination);
        endMerge(handlemodel::TaskFinished, progressData(uuid, index, total, handlemodel::TaskFinished, single, whole));
        break;
    case 4:
        removeOutput();
        say("edit merge task is cancel");
        // A cancelled merge passes no event, so the client gets no end message from here; endMerge
        // still resets the items and wakes the waiting cancel.
        endMerge(handlemodel::TaskAdded);
        break;
    case 10: {
        removeOutput();
        // A failure before any source has no source id: the merge's own.
        std::string id = uuid;
        if (id.empty()) {
            auto state = global::EditJobs().lock();
            id = state->EditMergeConfig ? state->EditMergeConfig->FirstUuid : "";
        }
        const common::FailureCause cause = mergeFailureCause();
        endMerge(handlemodel::TaskFailed,
                 withCause(progressData(id, index, total, handlemodel::TaskFailed, single, whole), cause));
        break;
    }
    default:
        say("this is default");
        say(printLine("cbEditMergeCallBack", state, index, total, single, whole, reserve, msg, nullptr, sdkId));
    }
}

}  // namespace

// Translates an item into the engine's source settings. It takes no lock, so callers pass a
// private copy and not the shared item.
ortam_sdk::edit::SrcConfig getEditSrcConfig(const EditInfo& item)
{
    ortam_sdk::edit::SrcConfig source;
    source.FileName = item.SourceFile.FileAbsolutePath;
    source.Uuid = item.Uuid;
    ortam_sdk::edit::Config& config = source.Config;
    const handlemodel::EditConfigure& own = item.Configure;
    config.Cut = own.Cut;
    const handlemodel::CropSrc& src = own.CutOut.CropSrc;
    // Filled by position, here and for CropDst below: the order must follow the engine's struct
    // fields, and two swapped numbers would still compile.
    config.CutOut.CropSrc = {src.Rotate, src.Reversal, src.Width, src.Height, src.X, src.Y};
    const handlemodel::CropDst& dst = own.CutOut.CropDst;
    config.CutOut.CropDst = {dst.ScalingMode, dst.BgW, dst.BgH, dst.BgType, dst.BgColor, dst.BgImgPath,
                             dst.BgBlur,      dst.X,   dst.Y,   dst.Width,  dst.Height};
    config.Audio = own.Audio;
    // Without a used subtitle the engine's default stays in place, even if other subtitle fields
    // are filled in.
    if (!own.Subtitles.SubtitleUsed.empty()) {
        config.Subtitles = own.Subtitles;
    }
    config.SpecialEffect = own.SpecialEffect;
    // Only the list that belongs to the chosen type is passed on. A type other than 1 or 2 goes
    // out as 0, with neither pictures nor texts.
    config.AddWatermark.WatermarkType = 0;
    if (own.AddWatermark.WatermarkType == 1) {
        config.AddWatermark.WatermarkType = 1;
        config.AddWatermark.Pictures = own.AddWatermark.Pictures;
    } else if (own.AddWatermark.WatermarkType == 2) {
        config.AddWatermark.WatermarkType = 2;
        config.AddWatermark.Texts = own.AddWatermark.Texts;
    }
    config.Speed = own.Speed;
    return source;
}

// Swaps the last extension for the lower-case format: "clip.mov" with "MP4" gives "clip.mp4", and
// "clip.tar.gz" gives "clip.tar.mp4". A name without an extension simply gains one.
std::string outputName(const std::string& fileName, const std::string& format)
{
    std::string stem = fileName;
    size_t slash = stem.rfind('/');
    size_t dot = stem.rfind('.');
    // A dot before the last slash belongs to a directory, so "a.b/clip" keeps its whole text and
    // becomes "a.b/clip.mp4".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        stem = stem.substr(0, dot);
    }
    std::string lower = format;
    for (char& c : lower) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return stem + "." + lower;
}

std::optional<ortam_sdk::edit::DstConfig> getEditDstConfig(const EditInfo& item)
{
    std::string name = common::GetRealTargetName(
        item.TargetFile.FileDir, outputName(item.TargetFile.FileName, item.TargetFile.Format));
    // An empty name means that no usable target exists. The caller must then fail the export and
    // not start the engine.
    if (name.empty()) {
        return std::nullopt;
    }
    ortam_sdk::edit::DstConfig destination;
    // Uses the name GetRealTargetName returned, which need not be the one asked for. Later steps
    // should therefore read the path from here and not rebuild it from the item.
    destination.FileName = utils::slashpath::Join({item.TargetFile.FileDir, name});
    destination.BitrateMode = 3;
    destination.CompressProfile = item.TargetFile.Quality;
    destination.VideoConfig.CodecType = item.TargetFile.Video.CodeType;
    destination.VideoConfig.Width = item.TargetFile.Video.ResolutionWidth;
    destination.VideoConfig.Height = item.TargetFile.Video.ResolutionHeight;
    destination.VideoConfig.Framerate = item.TargetFile.Video.FrameRate;
    destination.VideoConfig.Bitrate = 0;
    destination.AudioConfig = EditExportAudioConfig();
    return destination;
}

// The caller must hold the job-state lock, as the lists and the items' statuses are read here. No
// value means there is nothing to measure against, and the end handlers then print an empty
// object.
std::optional<Json> editProcessData(const global::EditJobState& state, const std::string& id, int status,
                                    float percent)
{
    const int64_t total = static_cast<int64_t>(state.EditPercentTotal.size());
    if (total == 0) {
        return std::nullopt;
    }
    int64_t index = 0;
    for (const std::string& listed : state.EditList) {
        std::string error;
        ItemPtr item = global::EditInfoMap().Get(listed, error);
        // An item counts when its status lies from running to failed and it belongs to the
        // measured batch. With three uuids in EditPercentTotal and two of them in that range, the
        // event says index 2 of total 3.
        if (item && item->Status >= handlemodel::TaskRunning && item->Status <= handlemodel::TaskFailed &&
            std::count(state.EditPercentTotal.begin(), state.EditPercentTotal.end(), listed) > 0) {
            ++index;
        }
    }
    double whole = handlemodel::ComputerTotalPercent(total, index, percent);
    // A negative result is taken as "no percentage", so no event data is made from it.
    if (whole < 0) {
        return std::nullopt;
    }
    return progressData(id, index, total, status, percent, whole);
}

// Takes the job-state lock itself, twice and briefly, so the caller must not hold it. On failure
// error tells why; on success it is empty. EditMergeConfig must be set whenever the merge list has
// entries.
std::optional<ortam_sdk::edit::DstConfig> getEditMergeDstConfig(std::string& error)
{
    handlemodel::EditMergeConfig merge;
    std::string firstId;
    {
        auto state = global::EditJobs().lock();
        if (state->EditMergeTaskList.empty()) {
            error = "not found task in merge list";
            return std::nullopt;
        }
        firstId = state->EditMergeTaskList.front();
        merge = *state->EditMergeConfig;
    }
    ItemPtr first = global::EditInfoMap().Get(firstId, error);
    if (!first) {
        return std::nullopt;
    }
    std::string targetName;
    {
        auto state = global::EditJobs().lock();
        targetName = first->TargetFile.FileName;
    }
    std::string name = common::GetRealTargetName(merge.SavePath, outputName(targetName, merge.VideoTargetFormat));
    if (name.empty()) {
        error = "the target name is not one file name";
        return std::nullopt;
    }
    ortam_sdk::edit::DstConfig destination;
    destination.FileName = utils::slashpath::Join({merge.SavePath, name});
    destination.BitrateMode = 3;
    destination.CompressProfile = merge.Quality;
    auto code = encode::videoTable().find(merge.VideoCode);
    // A codec name that the table does not know becomes 0 and does not fail the merge.
    destination.VideoConfig.CodecType = code == encode::videoTable().end() ? 0 : code->second;
    auto [width, height] = handlemodel::GetResolutionArr(merge.Resolution);
    destination.VideoConfig.Width = width;
    destination.VideoConfig.Height = height;
    destination.VideoConfig.Framerate = handlemodel::GetFrameRateFloat32(merge.VideoFrameRate);
    destination.VideoConfig.Bitrate = 0;
    destination.AudioConfig = EditExportAudioConfig();
    // The caller reuses one error string, which may still hold the text of a source that was not
    // found, so success has to wipe it.
    error.clear();
    return destination;
}

// Starts the export of the item that holds the running slot. A return after a good start does not
// mean the end: the slot stays taken until cbEditCallBack gets an end report. The exits after a
// failure give the slot back here, since no callback would.
void editTaskHandle(const std::string& id)
{
    std::string error;
    ItemPtr item = global::EditInfoMap().Get(id, error);
    if (!item) {
        global::NuvexZap().error("Not Found info err: {}", error);
        auto state = global::EditJobs().lock();
        releaseExport(*state, id);
        return;
    }
    EditInfo copy;
    {
        auto state = global::EditJobs().lock();
        // Cancelled between the dispatcher's look and now.
        if (global::EditRunningTaskUuid().Get() != id) {
            return;
        }
        // The slot is still this export's, but the item no longer waits for its turn, so the slot
        // is handed back without starting.
        if (item->Status != handlemodel::TaskQueued) {
            releaseExport(*state, id);
            return;
        }
        // The status change and the copy are made under one lock. From here the settings are built
        // from the copy, so a later change to the shared item does not reach this export half-way.
        item->Status = handlemodel::TaskRunning;
        copy = *item;
    }
    say("handle edit task uuid = " + id);
    std::shared_ptr<ortam_sdk::edit::SdkMng> work = taskservice::getGlobalEditWork();
    if (!work) {
        failedSetup(id, item);
        return;
    }
    ortam_sdk::edit::SrcConfig source = getEditSrcConfig(copy);
    std::optional<ortam_sdk::edit::DstConfig> destination = getEditDstConfig(copy);
    if (!destination) {
        say("SDK error sdk ret = target name");
        failedSetup(id, item);
        return;
    }
    {
        auto state = global::EditJobs().lock();
        item->Worker = work;
        // Set before the start: a stop or an end may report at once.
        item->SdkDstConfig = *destination;
    }
    // The engine comes from taskservice and is not made for this export, so settings from earlier
    // use are cleared before the new source is added.
    work->Clear();
    std::string sendError;
    if (!work->AddSrcConfig({source}, sendError) || !work->SetDstConfig(*destination, sendError)) {
        say("SDK error sdk ret = " + sendError);
        failedSetup(id, item);
        return;
    }
    printBlock("Edit Config", {documentOf(source), documentOf(*destination)});
    // Set before Start, because the engine may report at once. The user data holds a shared
    // pointer, so the item stays alive for the callbacks even if it leaves the registry.
    work->Callback(cbEditCallBack, item);
    int started = work->Start();
    // A negative result means the job did not start, so the export is ended here and not in the
    // callback.
    if (started < 0) {
        say("SDK error sdk ret = " + std::to_string(started));
        failedSetup(id, item);
    }
}

// Sets up and starts the merge of the items listed at this moment, on an engine of its own. Every
// failure goes through failedMergeSetup, which settles the items and wakes a waiting cancel; after
// a good start cbEditMergeCallBack does that. EditMergeConfig must be set beforehand.
void editMergeTaskHandle()
{
    std::vector<std::string> ids;
    std::shared_ptr<handlemodel::EditMergeConfig> merge;
    {
        auto state = global::EditJobs().lock();
        ids = state->EditMergeTaskList;
        merge = state->EditMergeConfig;
    }
    // An empty list is not refused here: with no id the failure event carries an empty uuid, and
    // getEditMergeDstConfig rejects the empty list if set-up gets that far.
    std::string firstId = ids.empty() ? "" : ids.front();
    if (std::shared_ptr<ortam_sdk::edit::SdkMng>& previous = lastMergeWork()) {
        // Destroyed before the new engine is created, so the two do not exist side by side.
        previous->Destroy();
        previous.reset();
    }
    std::string error;
    std::shared_ptr<ortam_sdk::edit::SdkMng> work = ortam_sdk::edit::SdkMng::Create(error);
    if (!work) {
        global::NuvexZap().error("edit merge work create err: {}", error);
        failedMergeSetup(firstId);
        return;
    }
    // Stored at once: the local pointer ends with this function, while the engine has to live on
    // through the merge.
    lastMergeWork() = work;
    work->Clear();
    std::vector<ortam_sdk::edit::SrcConfig> sources;
    for (size_t i = 0; i < ids.size(); ++i) {
        ItemPtr item = global::EditInfoMap().Get(ids[i], error);
        if (!item) {
            // Quoted: an id is the client's text and must never stand as a line of its own.
            printBlock("Not Found info err: " + error, {Json(ids[i]).dump()});
            if (i == 0) {
                // Without its first item the merge has no name or project.
                failedMergeSetup(firstId);
                return;
            }
            // A missing later item is left out and the merge goes on with the rest, in the same
            // order.
            continue;
        }
        EditInfo copy;
        {
            auto state = global::EditJobs().lock();
            // Only the first item is marked as running; the others keep their status until
            // settleMerge gives all of them the end status.
            if (i == 0) {
                item->Status = handlemodel::TaskRunning;
            }
            copy = *item;
        }
        sources.push_back(getEditSrcConfig(copy));
        printBlock("Edit Merge Src Config " + std::to_string(i), {documentOf(sources.back())});
    }
    std::string sendError;
    if (!work->AddSrcConfig(sources, sendError)) {
        say("SDK merge error sdk ret = " + sendError);
        failedMergeSetup(firstId);
        return;
    }
    {
        auto state = global::EditJobs().lock();
        merge->Worker = work;
    }
    // Called after the lock above has been released, because the function takes it itself.
    std::optional<ortam_sdk::edit::DstConfig> destination = getEditMergeDstConfig(error);
    if (!destination) {
        say("SDK merge error sdk ret = " + error);
        failedMergeSetup(firstId);
        return;
    }
    printBlock("Edit Merge Dst Config", {documentOf(*destination)});
    if (!work->SetDstConfig(*destination, sendError)) {
        say("SDK merge error sdk ret = " + sendError);
        failedMergeSetup(firstId);
        return;
    }
    {
        auto state = global::EditJobs().lock();
        // Stored before the start, so that mergeFailureCause examines the real output path and not
        // the name it would otherwise put together.
        merge->SdkDstConfig = *destination;
    }
    work->Callback(cbEditMergeCallBack, *destination);
    int started = work->Start();
    // No callback will follow a failed start, so the merge is settled here.
    if (started < 0) {
        say("SDK merge error sdk ret = " + std::to_string(started));
        failedMergeSetup(firstId);
    }
}

}  // namespace editservice
