/*
 * Serves the list of finished conversions, with deleting and renaming of their files, and the
 * media details of finished and of still registered conversions. Finished ones are rows reached
 * through convertservice; the others are shared records in ConvertInfoMap, read under the
 * ConvertJobs lock. Replies are sent directly through the context. Requests for one finished file
 * pass through finishedFile first, which replies itself on failure, so its callers just return.
 */
#include "service/app/controllers/convert/converted.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/controllers/convert/convertrequest.h"
#include "service/app/common/mediamath.h"
#include "service/app/common/targetname.h"
#include "service/app/encode/encode.h"
#include "service/app/services/convertservice/convertcompleted.h"
#include "service/global/jobstate.h"
#include "service/global/jsonfield.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace controllers::convert {

namespace {

nlohmann::json rowData(const model::ConvertCompleted& row)
{
    return nlohmann::json{{"id", row.Id},
                          {"uuid", row.Uuid},
                          {"task_id", row.TaskId},
                          {"file_dir", row.FileDir},
                          {"file_name", row.FileName},
                          {"thumbnail", row.Thumbnail},
                          {"file_type", row.FileType},
                          {"task_type", row.TaskType},
                          {"format", row.Format},
                          {"duration", row.Duration},
                          {"resolution", row.Resolution},
                          {"size", row.Size},
                          {"video_bitrate", row.VideoBitrate},
                          {"audio_bitrate", row.AudioBitrate},
                          {"created", row.Created}};
}

// A codec code without a known name gives an empty text, so the field is still present in the
// reply.
std::string codecName(const encode::CodeName& name) { return name.ok() ? name.name : ""; }

// The row of the id text whose file exists, else the reply is sent (2004 or
// 3001) and none returned.
std::optional<model::ConvertCompleted> finishedFile(routes::Context& context, const std::string& idText)
{
    std::optional<model::ConvertCompleted> row = convertservice::GetConvertedInfoById(decimalOrZero(idText));
    if (!row) {
        // The id is echoed as the text that was sent, not as the number used for the lookup.
        context.reply(code::InvalidId, {{"id", idText}});
        return std::nullopt;
    }
    // The row alone is not enough: its file may have been moved or deleted since the conversion.
    if (!utils::IsFile(utils::slashpath::Join({row->FileDir, row->FileName}))) {
        context.reply(code::FileNotFound, {{"id", idText}});
        return std::nullopt;
    }
    return row;
}

}  // namespace

// Codecs, bitrates, sizes and rates come from the probe, while name, format and resolution come
// from the caller. That lets a finished file show the values stored in its row and a waiting one
// those of its source. The caller adds its own id field afterwards.
nlohmann::json MediaInfoData(const ortam_sdk::MediaInfomation& probe, const std::string& fileName,
                             const std::string& format, const std::string& resolution)
{
    const ortam_sdk::SdkVideoMediaConfig& video = probe.VideoInfo;
    const ortam_sdk::SdkAudioMediaConfig& audio = probe.AudioInfo;
    return nlohmann::json{
        {"base_info",
         {{"duration", probe.Duration}, {"file_name", fileName}, {"format", format}, {"size", probe.FileSize}}},
        {"video_info",
         {{"bitrate", video.Bitrate},
          {"encode", codecName(encode::VideoRealCode2Str(video.CodeType))},
          {"frame_rate", video.FrameRate},
          {"ratio", common::CaculAsepectRate(video.Width, video.Height)},
          {"resolution", resolution}}},
        {"audio_info",
         {{"bitrate", audio.Bitrate},
          {"channel", audio.Channels},
          {"encode", codecName(encode::AudioRealCode2Str(audio.CodeType))},
          {"rate", audio.SampleRate}}}};
}

void Listed(routes::Context& context)
{
    const int64_t taskType = decimalOrZero(context.postForm("task_type"));
    // Only the types 1 to 4 can be listed. ListedDelete calls the same query with 0, which is
    // refused here.
    if (taskType < 1 || taskType > 4) {
        context.reply(code::ParamMissing);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const model::ConvertCompleted& row : convertservice::GetConvertCompletedList(taskType)) {
        list.push_back(rowData(row));
    }
    context.reply(code::Success, global::Json{{"list", global::Json(list)}});
}

// Checks all ids before it touches anything: if 3 exists and 9 does not, the request is refused
// and 3 keeps both its row and its file.
void ListedDelete(routes::Context& context)
{
    std::vector<int64_t> ids;
    int64_t removeLocal = 0;
    appmiddleware::FormBinder binder(context);
    binder.integers("ids", ids).integer("remove_local", removeLocal);
    // Nothing named: refused like the other list routes, not answered as a deletion.
    if (!boundWithIds(context, binder, ids)) {
        // No reply is sent here, because boundWithIds has the context and deals with the refusal.
        return;
    }
    // Fetched once, for the id check and for the paths. It has to happen before the rows are
    // deleted, as the paths come from them.
    const std::vector<model::ConvertCompleted> rows = convertservice::GetConvertCompletedList(0);
    auto requested = [&](int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    for (int64_t id : ids) {
        bool found = std::any_of(rows.begin(), rows.end(), [&](const model::ConvertCompleted& row) { return row.Id == id; });
        if (!found) {
            context.reply(code::InvalidId, {{"id", id}});
            return;
        }
    }
    // Files are removed only for exactly 1; with other values just the rows go and the files stay
    // on disk.
    if (removeLocal == 1) {
        for (const model::ConvertCompleted& row : rows) {
            if (requested(row.Id)) {
                // The error is dropped on purpose of the overload: a file that is already gone or
                // cannot be removed does not keep its row from being deleted.
                std::error_code ignored;
                std::filesystem::remove(utils::slashpath::Join({row.FileDir, row.FileName}), ignored);
            }
        }
    }
    convertservice::DeleteConvertCompleted(ids);
    context.reply(code::Success, {{"ids", ids}});
}

// Renames the file first and the row second, so a failed rename leaves the row pointing at the
// file that still exists.
void ListedRename(routes::Context& context)
{
    const std::string idText = context.postForm("id");
    const std::string name = context.postForm("new_file_name");
    std::optional<model::ConvertCompleted> row = finishedFile(context, idText);
    if (!row) {
        return;
    }
    const std::string current = utils::slashpath::Join({row->FileDir, row->FileName});
    // The new name must stay in the row's folder.
    if (const std::string fault = common::FileNameFault(name); !fault.empty()) {
        context.reply(code::ParamMissing, fault, {{"id", idText}, {"new_file_name", name}});
        return;
    }
    const std::string renamed = utils::slashpath::Join({row->FileDir, name});
    // Needed because std::filesystem::rename can replace an existing file. Sending the current
    // name again also ends here, since that file exists.
    if (utils::IsFile(renamed)) {
        context.reply(code::FileAlreadyExists, {{"id", idText}, {"new_file_name", name}});
        return;
    }
    // With an error code the call does not throw, and the system's message can go into the reply.
    std::error_code error;
    std::filesystem::rename(current, renamed, error);
    if (error) {
        context.reply(-1, "Error", {{"err", error.message()}});
        return;
    }
    // Returns the error text, with an empty text meaning success. The name alone changes; the
    // folder stays as it was.
    const std::string failure = convertservice::UpdatesConvertCompletedById(row->Id, {{"file_name", name}});
    if (!failure.empty()) {
        context.reply(-1, "Error", {{"err", failure}});
        return;
    }
    context.reply(code::Success);
}

void ConvertedMediainfo(routes::Context& context)
{
    const std::string idText = context.param("id");
    std::optional<model::ConvertCompleted> row = finishedFile(context, idText);
    if (!row) {
        return;
    }
    const std::string path = utils::slashpath::Join({row->FileDir, row->FileName});
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(path, probe);
    // Format and resolution are those stored in the row, not values derived from the probe.
    nlohmann::json data = MediaInfoData(probe, row->FileName, row->Format, row->Resolution);
    data["id"] = row->Id;
    context.reply(code::Success, global::Json(data));
}

// Describes the source file of a conversion, found by its uuid, as opposed to the finished file
// that ConvertedMediainfo describes.
void ConvertingMediainfo(routes::Context& context)
{
    const std::string id = context.param("uuid");
    if (id.empty()) {
        context.reply(code::ParamMissing);
        return;
    }
    std::string error;
    std::shared_ptr<handlemodel::ConvertInfo> item = global::ConvertInfoMap().Get(id, error);
    if (!item) {
        context.reply(code::InvalidUuid);
        return;
    }
    // Copied out under the lock, so that the file test and the slower probe run without it.
    std::string fileName;
    std::string format;
    std::string path;
    {
        auto state = global::ConvertJobs().lock();
        fileName = item->SourceFile.FileName;
        format = item->SourceFile.Format;
        path = utils::slashpath::Join({item->SourceFile.FileDir, item->SourceFile.FileName});
    }
    if (!utils::IsFile(path)) {
        context.reply(code::FileNotFound);
        return;
    }
    ortam_sdk::MediaInfomation probe;
    ortam_sdk::MediaInfoGetInfo(path, probe);
    // Two ints of at most 11 characters each, the star and the closing zero need 24 bytes, so 64
    // is enough.
    char resolution[64];
    // The record's stored values are not used for the size; a probe of 1280 by 720 gives
    // "1280*720".
    std::snprintf(resolution, sizeof resolution, "%d*%d", probe.VideoInfo.Width, probe.VideoInfo.Height);
    nlohmann::json data = MediaInfoData(probe, fileName, format, resolution);
    data["uuid"] = id;
    context.reply(code::Success, global::Json(data));
}

}  // namespace controllers::convert
