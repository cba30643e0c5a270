/*
 * Serves the routes that fill, show and change the convert list. An add request is checked and
 * answered first; a detached thread then probes each path, builds an item, derives its target from
 * the preset and announces it as a console result. Items sit in a shared map by uuid, while their
 * order and queue membership sit in the convert job state, whose lock also guards the fields of
 * listed items. Deriving a target takes that lock itself, so it runs with the lock free: on an
 * item not yet shared when adding, and on a copy when the preset changes.
 */
#include "service/app/controllers/convert/convertlisting.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/mediamath.h"
#include "service/app/common/paths.h"
#include "service/app/common/targetname.h"
#include "service/app/common/thumbnail.h"
#include "service/app/common/uuid.h"
#include "service/app/controllers/convert/convertrequest.h"
#include "service/app/handlemodel/taskstatus.h"
#include "service/app/services/convertservice/convertpreset.h"
#include "service/app/services/taskservice/taskservice.h"
#include "service/global/consoleresult.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/mediainfo.h"
#include "service/utils/datetime.h"
#include "service/utils/decimal.h"
#include "service/utils/fileutil.h"
#include "service/utils/plainline.h"
#include "service/utils/slashpath.h"

namespace controllers::convert {

namespace {

using handlemodel::ConvertInfo;

// The form fields of an add request. The worker thread gets its own copy, so nothing here refers
// back to the request context.
struct RequestAddFiles {
    std::vector<std::string> Files;
    std::string CfgId;
    uint8_t TaskType = 0;
};

void say(const std::string& line) { utils::PlainLine(line); }

// Used for comparing names without regard to case. The unsigned char parameter matters: tolower is
// undefined for negative values, which the bytes of UTF-8 text can be where char is signed.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Joins the two sizes with an asterisk: 1920 and 1080 give "1920*1080". The casts match the %d
// conversions.
std::string resolution(int64_t width, int64_t height)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d*%d", static_cast<int>(width), static_cast<int>(height));
    return text;
}

bool validTaskType(int64_t type) { return type >= 1 && type <= 4; }

// Decides from the probe whether a file suits the task type. Type 2 takes only Format 1 and type 3
// only Format 2, both with an audio stream; the other types take any non-zero Format with at least
// one stream. A probe with Format 0 is thus refused for every type.
bool acceptedBy(int taskType, const ortam_sdk::MediaInfomation& probe)
{
    switch (taskType) {
    case 2:
        return probe.Format == 1 && probe.HasAudio != 0;
    case 3:
        return probe.Format == 2 && probe.HasAudio != 0;
    default:
        return probe.Format != 0 && (probe.HasAudio != 0 || probe.HasVideo != 0);
    }
}

// Builds the source half of an item; the target half follows in
// setConvertTargetFileAndTargetConfig, which needs the uuid, source name, duration and size set
// here. No lock is needed, because nobody else can reach the item yet.
std::shared_ptr<ConvertInfo> freshItem(const std::string& path, const ortam_sdk::MediaInfomation& probe,
                                       const RequestAddFiles& request)
{
    auto info = std::make_shared<ConvertInfo>();
    info->Uuid = common::GenerateUuid();
    info->CfgId = request.CfgId;
    info->TaskType = request.TaskType;
    info->Status = handlemodel::TaskAdded;
    info->MediaInfo = probe;
    info->FileType = static_cast<uint8_t>(probe.Format);
    // One clock reading fills both fields, so a new item shows equal times.
    info->Updated = info->Created = utils::LocalDateTime();
    handlemodel::ConvertSourceFile& source = info->SourceFile;
    source.Thumbnail =
        common::GetThumbnail(path, probe.VideoInfo.Width, probe.VideoInfo.Height, probe.Duration);
    source.FileDir = utils::slashpath::Dir(path);
    source.FileName = utils::slashpath::Base(path);
    source.Format = common::GetFileExt(path);
    source.Duration = probe.Duration;
    source.Size = probe.FileSize;
    source.ResolutionWidth = probe.VideoInfo.Width;
    source.ResolutionHeight = probe.VideoInfo.Height;
    return info;
}

// The message for one added file. The file itself is done by then, hence the fixed "100.00"; the
// total follows from its 1-based position, so file 3 of 8 reports "37.50". The position also
// counts rejected files, which send no progress of their own, so the total may jump.
nlohmann::json addedData(const ConvertInfo& info, int64_t position, int64_t count)
{
    nlohmann::json data = itemData(info);
    data["progress"] = {{"current_index", position},
                        {"current_percent", "100.00"},
                        {"total", count},
                        {"total_percent", computerTotalPercent(position, count)}};
    return data;
}

// Runs on its own thread after the request was answered, so results leave only as console
// messages: one for each accepted file and, if needed, one at the end with the rejected paths.
void handleAddFiles(const RequestAddFiles& request)
{
    // Clears a cancel left over from an earlier run, which would otherwise end this one after its
    // first accepted file.
    global::ConvertCancelAddFile() = false;
    std::vector<std::string> rejected;
    const auto count = static_cast<int64_t>(request.Files.size());
    for (int64_t i = 0; i < count; ++i) {
        const std::string& path = request.Files[static_cast<size_t>(i)];
        // Paths that are not regular files are turned away before the media probe is asked about
        // them.
        if (!utils::IsRegularFile(path)) {
            rejected.push_back(path);
            continue;
        }
        ortam_sdk::MediaInfomation probe;
        ortam_sdk::MediaInfoGetInfo(path, probe);
        if (!acceptedBy(request.TaskType, probe)) {
            rejected.push_back(path);
            continue;
        }
        std::shared_ptr<ConvertInfo> info = freshItem(path, probe, request);
        // The target is settled before the item is published, so a preset failure leaves nothing
        // behind in the map or the list.
        const std::string error = setConvertTargetFileAndTargetConfig(*info, request.CfgId);
        if (!error.empty()) {
            say("set convert target file error:" + error);
            rejected.push_back(path);
            continue;
        }
        convertservice::AutoHandle(*info);
        // The map entry comes before the list entry: whoever finds the id in ConvertList can then
        // also find its item.
        global::ConvertInfoMap().Set(info->Uuid, info);
        {
            auto state = global::ConvertJobs().lock();
            state->ConvertList.push_back(info->Uuid);
            // Sent while the lock is still held, because itemData reads fields that other requests
            // may change once the item is listed.
            console_response::v2::result(
                {0, "Success", "convert_add_files", global::Json(addedData(*info, i + 1, count))});
        }
        // Looked at only after an item is listed, so a cancel keeps what was added. Leaving the
        // loop by break still lets the rejected paths be reported below.
        if (global::ConvertCancelAddFile()) {
            say("cancel add file ...");
            break;
        }
    }
    // One message covers all three causes: not a regular file, unsuitable streams, or a target
    // that could not be derived.
    if (!rejected.empty()) {
        console_response::v2::result({code::FileAddError, code::message(code::FileAddError), "convert_add_files",
                                      global::Json{{"files", rejected}, {"task_type", request.TaskType}}});
    }
}

// Drops the map's error text, as the callers here only test for null. The shared pointer keeps the
// item alive even if it is deleted from the map meanwhile.
std::shared_ptr<ConvertInfo> findItem(const std::string& id)
{
    std::string error;
    return global::ConvertInfoMap().Get(id, error);
}

// The first id without an item, or "".
std::string firstMissing(const std::vector<std::string>& ids)
{
    for (const std::string& id : ids) {
        if (!findItem(id)) {
            return id;
        }
    }
    return "";
}

// Lower-cased target names of the other items; with a format, only of items
// of that target format. Caller holds the convert lock.
std::set<std::string> otherTargetNames(const global::ConvertJobState& state, const std::string& id,
                                       const std::string* format)
{
    std::set<std::string> names;
    for (const std::string& listed : state.ConvertList) {
        // An item never collides with itself, so it may keep its name or change only the case of
        // it.
        if (listed == id) {
            continue;
        }
        std::shared_ptr<ConvertInfo> item = findItem(listed);
        // A null format compares against every item, which ListingRename wants; getTargetFileName
        // passes one and ignores items of other formats.
        if (item && (format == nullptr || item->TargetFile.Format == *format)) {
            names.insert(lower(item->TargetFile.FileName));
        }
    }
    return names;
}

// The "source_file" or "target_file" object of an item.
template <typename File>
nlohmann::json fileData(const File& file, const std::string& size, int64_t videoBitrate, int64_t audioBitrate)
{
    // A template because source and target are separate types with the same field names. Picture
    // size and bit rates are parameters, since the two keep them in different places.
    return nlohmann::json{{"thumbnail", file.Thumbnail}, {"file_dir", file.FileDir},  {"file_name", file.FileName},
                          {"format", file.Format},       {"duration", file.Duration}, {"size", file.Size},
                          {"resolution", size},          {"video_bitrate", videoBitrate},
                          {"audio_bitrate", audioBitrate}};
}

ConvertInfo copyOf(const ConvertInfo& item)
{
    auto state = global::ConvertJobs().lock();
    // The returned copy is made before the lock is released, so it can't mix old and new fields of
    // an item being changed under the lock.
    return item;
}

}  // namespace

nlohmann::json itemData(const ConvertInfo& info)
{
    const handlemodel::ConvertSourceFile& source = info.SourceFile;
    const handlemodel::ConvertTargetFile& target = info.TargetFile;
    // The source bit rates come from the probe, the target ones from the settings held in the
    // target itself.
    return nlohmann::json{
        {"uuid", info.Uuid},
        {"cfg_id", info.CfgId},
        {"status", info.Status},
        {"file_type", info.FileType},
        {"task_type", info.TaskType},
        {"source_file",
         fileData(source, resolution(source.ResolutionWidth, source.ResolutionHeight),
                  info.MediaInfo.VideoInfo.Bitrate, info.MediaInfo.AudioInfo.Bitrate)},
        {"target_file",
         fileData(target, resolution(target.Video.ResolutionWidth, target.Video.ResolutionHeight),
                  target.Video.Bitrate, target.Audio.Bitrate)},
        {"updated", info.Updated}};
}

std::string computerTotalPercent(int64_t position, int64_t count)
{
    // The count must not be 0; handleAddFiles calls this only inside its loop, where the position
    // runs from 1 to count. For 2 of 3 the quotient 0.6666666666666667 becomes "66.67".
    const double value = (utils::Decimal(position) / utils::Decimal(count) * utils::Decimal(100)).toDouble();
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Swaps the extension of the source name and numbers the result until it is free. "clip.mov" with
// "mp4" first tries "clip.mp4"; if another mp4 item is called "Clip.mp4", the next try is
// "clip(1).mp4".
std::string getTargetFileName(const std::string& id, const std::string& sourceName, const std::string& format)
{
    std::set<std::string> taken;
    {
        auto state = global::ConvertJobs().lock();
        taken = otherTargetNames(*state, id, &format);
    }
    const std::string extension = utils::slashpath::Ext(sourceName);
    const std::string base = sourceName.substr(0, sourceName.size() - extension.size());
    // The second argument is the room taken by the dot and the format, 4 for "mp4".
    std::string candidate = utils::FitStem(base, format.size() + 1) + "." + format;
    for (int k = 1; taken.count(lower(candidate)) != 0; ++k) {
        candidate = utils::NumberedName(base, k, "." + format);
    }
    return candidate;
}

std::string setConvertTargetFileAndTargetConfig(ConvertInfo& info, const std::string& cfgId)
{
    std::string format = convertservice::GetFormatFromEncodeBaseByCfgId(cfgId);
    if (format.empty()) {
        return "get target format error";
    }
    // The format is kept without leading dots, ".mp4" as "mp4", because getTargetFileName adds its
    // own dot and compares formats as plain text.
    format.erase(0, format.find_first_not_of('.'));
    const std::string name = getTargetFileName(info.Uuid, info.SourceFile.FileName, format);
    if (name.empty()) {
        return "get target filename error";
    }
    handlemodel::ConvertTargetFile target;
    target.AudioUsed = true;
    target.Thumbnail = info.SourceFile.Thumbnail;
    target.FileDir = info.SourceFile.FileDir;
    target.FileName = name;
    target.Format = format;
    target.Duration = info.SourceFile.Duration;
    // Only a starting value: it is replaced by an estimate below, once the bit rates are known.
    target.Size = info.SourceFile.Size;
    // Stored before the settings are read, since both preset calls work on the item. From here on
    // a failure leaves a rebuilt target, while the two early returns above leave the former target
    // untouched.
    info.TargetFile = target;
    const std::string error = convertservice::CheckSameAsSourceByCfgId(cfgId)
                                  ? convertservice::SetConfigForSameAsSource(info, cfgId)
                                  : convertservice::GetConfigInfoByCfgId(info, cfgId);
    // Must follow the preset call, which supplies the bit rates for the estimate. It also runs
    // when that call reported an error.
    info.TargetFile.Size = static_cast<int64_t>(common::GetTargetSize(
        info.FileType, info.TargetFile.Duration, info.TargetFile.Audio.Bitrate, info.TargetFile.Video.Bitrate));
    return error;
}

// Checks what can be checked quickly, meaning the form, the task type and the preset, and leaves
// the files to handleAddFiles. A bad path therefore shows up as a console message, not in this
// reply.
void AddFiles(routes::Context& context)
{
    RequestAddFiles request;
    appmiddleware::FormBinder binder(context);
    binder.texts("files", request.Files).text("cfg_id", request.CfgId).integer("task_type", request.TaskType);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"error", binder.error()}});
        return;
    }
    if (request.Files.empty() || request.CfgId.empty() || !validTaskType(request.TaskType)) {
        context.reply(code::ParamMissing);
        return;
    }
    if (!convertservice::IsExistCfgIdInDB(request.CfgId)) {
        context.reply(code::InvalidCfgId);
        return;
    }
    context.reply(code::Success);
    // The thread copies the request and is never joined, so it must not use the context, which
    // belongs to the answered call.
    std::thread(handleAddFiles, request).detach();
}

// Only raises a flag shared by all add runs; handleAddFiles sees it after the next file it lists.
// Files already added stay.
void CancelAddFiles(routes::Context& context)
{
    global::ConvertCancelAddFile() = true;
    context.reply(code::Success);
}

void Listing(routes::Context& context)
{
    // Missing or non-numeric text becomes 0, which validTaskType refuses, so one check covers both
    // cases.
    const int64_t taskType = decimalOrZero(context.postForm("task_type"));
    if (!validTaskType(taskType)) {
        context.reply(code::ParamMissing);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    {
        auto state = global::ConvertJobs().lock();
        // Walked backwards because new ids are appended: the latest file comes first.
        for (auto id = state->ConvertList.rbegin(); id != state->ConvertList.rend(); ++id) {
            std::string error;
            std::shared_ptr<ConvertInfo> item = global::ConvertInfoMap().Get(*id, error);
            if (!item) {
                say("err: " + error);
                continue;
            }
            if (item->TaskType == taskType) {
                list.push_back(itemData(*item));
            }
        }
    }
    context.reply(code::Success, global::Json{{"list", global::Json(list)}});
}

// Works in three steps: check every id, stop the jobs concerned, then remove the items. One
// unknown id refuses the whole request before anything is stopped or removed.
void ListingDelete(routes::Context& context)
{
    std::vector<std::string> ids;
    appmiddleware::FormBinder(context).texts("uuids", ids);
    if (ids.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    // Both answers are collected under the lock, but the stops are made after it is released.
    bool running = false;
    bool merging = false;
    {
        auto state = global::ConvertJobs().lock();
        const std::string missing = firstMissing(ids);
        if (!missing.empty()) {
            context.reply(code::InvalidUuid, {{"uuid", missing}});
            return;
        }
        const std::string current = global::ConvertRunningTaskUuid().GetIsRunningTaskUuid();
        for (const std::string& id : ids) {
            running = running || id == current;
            // A merge joins several items, so a single one of them among the ids is enough to stop
            // the whole merge.
            merging = merging || std::find(state->ConvertMergeTaskList.begin(), state->ConvertMergeTaskList.end(),
                                           id) != state->ConvertMergeTaskList.end();
        }
    }
    // A deleted item's job must not run on unseen: its stop removes the
    // partial output and frees the queue for the next item.
    if (running) {
        taskservice::StopConvertTask();
    }
    if (merging) {
        taskservice::StopConvertMerge();
    }
    auto state = global::ConvertJobs().lock();
    for (const std::string& id : ids) {
        // All traces of an item go within one hold of the lock, so another lock holder finds it
        // either whole or gone.
        global::removeKey(state->ConvertList, id);
        global::removeKey(state->ConvertTaskList, id);
        global::removeKey(state->ConvertPercentTotal, id);
        global::ConvertInfoMap().Delete(id);
    }
    context.reply(code::Success);
}

void ListingRename(routes::Context& context)
{
    const std::string id = context.postForm("uuid");
    const std::string name = context.postForm("new_file_name");
    if (id.empty() || name.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    // The name becomes a file name inside the save folder, refused here
    // rather than by the conversion it would fail.
    if (const std::string fault = common::FileNameFault(name); !fault.empty()) {
        context.reply(code::ParamMissing, fault, nlohmann::ordered_json::object());
        return;
    }
    std::shared_ptr<ConvertInfo> item = findItem(id);
    if (!item) {
        context.reply(code::InvalidUuid, {{"uuid", id}});
        return;
    }
    // Held to the end: the status check, the name check and the write must be one step, or another
    // rename could take the same name in between.
    auto state = global::ConvertJobs().lock();
    // The running job writes the name it was started with: a new one would
    // show a name no file has.
    if (handlemodel::RunningOrPaused(item->Status)) {
        context.reply(code::TaskIsRunning, {{"uuid", id}});
        return;
    }
    const std::string target = common::KeepTargetExtension(name, item->TargetFile.FileName);
    // Checked a second time because the text to be stored is no longer the one the client sent.
    if (const std::string fault = common::FileNameFault(target); !fault.empty()) {
        context.reply(code::ParamMissing, fault, nlohmann::ordered_json::object());
        return;
    }
    // Compares with the items of all formats, ignoring case. The item itself is left out, so
    // "Clip.mp4" can become "clip.mp4".
    if (otherTargetNames(*state, id, nullptr).count(lower(target)) != 0) {
        context.reply(code::FileAlreadyExists);
        return;
    }
    item->TargetFile.FileName = target;
    context.reply(code::Success);
}

// Moves items to another preset. All ids and the preset are checked before the first change; after
// that each item succeeds or fails by itself, and earlier changes are not undone.
void ChangeConvertSetting(routes::Context& context)
{
    std::vector<std::string> ids;
    std::string cfgId;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", ids).text("cfg_id", cfgId);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, {{"error", binder.error()}});
        return;
    }
    if (ids.empty() || cfgId.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    const std::string missing = firstMissing(ids);
    if (!missing.empty()) {
        context.reply(code::InvalidUuid, {{"uuid", missing}});
        return;
    }
    if (!convertservice::IsExistCfgIdInDB(cfgId)) {
        context.reply(code::InvalidCfgId);
        return;
    }
    std::vector<std::string> failed;
    for (const std::string& id : ids) {
        // Looked up again, since the item may have been deleted after the check above.
        std::shared_ptr<ConvertInfo> item = findItem(id);
        if (!item) {
            failed.push_back(id);
            continue;
        }
        // Rebuilding a target reads the database and takes the lock, so it can't run on the shared
        // item under the lock. The copy also hides the half-built target from other requests.
        ConvertInfo copy = copyOf(*item);
        const std::string error = setConvertTargetFileAndTargetConfig(copy, cfgId);
        // Taken only now, because the call above needs the lock itself. It is released at the end
        // of each round.
        auto state = global::ConvertJobs().lock();
        if (!error.empty()) {
            say("set convert target file error:" + error);
            failed.push_back(id);
            // A target rebuilt before the failure stays, with the settings read so far.
            item->TargetFile = copy.TargetFile;
            continue;
        }
        convertservice::AutoHandle(copy);
        copy.CfgId = cfgId;
        // Only the target and the preset id go back. Writing the whole copy would undo a status or
        // worker that changed while the preset was being read.
        item->TargetFile = copy.TargetFile;
        item->CfgId = cfgId;
    }
    if (failed.empty()) {
        context.reply(code::Success);
    } else {
        // A partial failure still carries the success code: the client has to look for "uuids" to
        // learn which items were not fully changed.
        context.reply(code::Success, {{"uuids", failed}});
    }
}

void SetSpeedAndGpu(routes::Context& context)
{
    std::vector<std::string> ids;
    bool speed = false;
    bool gpu = false;
    appmiddleware::FormBinder binder(context);
    binder.texts("uuids", ids).flag("speed", speed).flag("gpu", gpu);
    if (!boundWithIds(context, binder, ids)) {
        return;
    }
    const std::string missing = firstMissing(ids);
    if (!missing.empty()) {
        context.reply(code::InvalidUuid, {{"uuid", missing}});
        return;
    }
    auto state = global::ConvertJobs().lock();
    for (const std::string& id : ids) {
        std::shared_ptr<ConvertInfo> item = findItem(id);
        // Only items of task type 1 get a mode; other ids are accepted and left as they are. The
        // null test covers an item deleted since the check above.
        if (item && item->TaskType == 1) {
            item->Mode = convertservice::GetSpeedMode(*item, speed, gpu);
        }
    }
    context.reply(code::Success);
}

}  // namespace controllers::convert
