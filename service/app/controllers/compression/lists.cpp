/*
 * Shows, renames, deletes and probes the entries of two stores: the working items in the shared
 * list and map, and the finished compressions kept as rows by compressionservice. The public
 * functions copy their request values and hand them to a background thread, whose handler checks
 * them and reports through an event. In handlers that take a type, 0 selects the working items and
 * 1 the finished ones. The working list and the fields of its records are read and changed under
 * the job lock, which is released before slow work such as probing or removing files.
 */
#include "service/app/controllers/compression/lists.h"

#include <algorithm>
#include <filesystem>

#include "service/app/code/code.h"
#include "service/app/common/mediamath.h"
#include "service/app/common/paths.h"
#include "service/app/common/targetname.h"
#include "service/app/controllers/compression/addfiles.h"
#include "service/app/controllers/compression/request.h"
#include "service/app/encode/encode.h"
#include "service/app/services/compressionservice/compressioncompleted.h"
#include "service/app/services/compressionservice/compressionservice.h"
#include "service/app/services/compressionservice/eventdata.h"
#include "service/global/consoleresult.h"
#include "service/global/global.h"
#include "service/global/jobstate.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace controllers::compression {

namespace {

using compressionservice::printEvent;
using handlemodel::CompressionInfo;

// Taking the state by reference leaves the locking to the caller, who must hold the job lock for
// the whole search.
bool listed(const global::CompressionJobState& state, const std::string& id)
{
    return std::find(state.CompressionList.begin(), state.CompressionList.end(), id) != state.CompressionList.end();
}

std::string outputPath(const model::CompressionCompleted& row)
{
    return utils::slashpath::Join({row.FileDir, row.FileName});
}

void handleCompressionFiles()
{
    // The ids are copied so that the lock is not held for the whole listing. It is taken again for
    // each item, because a rename may change a record's target name meanwhile.
    std::vector<std::string> ids;
    {
        auto state = global::CompressionJobs().lock();
        ids.assign(state->CompressionList.begin(), state->CompressionList.end());
    }
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& id : ids) {
        std::string error;
        std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
        // An item deleted after the ids were copied has no record any more; it is logged and left
        // out, and the listing goes on.
        if (!record) {
            global::NuvexZap().error("{}", error);
            continue;
        }
        auto state = global::CompressionJobs().lock();
        items.push_back(itemData(*record, true));
    }
    printEvent("compression_files", code::Success, sorted(items));
}

void handleCompletedFiles()
{
    nlohmann::json items = nlohmann::json::array();
    for (const model::CompressionCompleted& row : compressionservice::GetCompressionCompletedList()) {
        // Rows with no duration are not shown to the client.
        if (row.Duration == 0) {
            continue;
        }
        items.push_back({{"id", row.Id},
                         {"thumbnail", row.Thumbnail},
                         {"fileDir", row.FileDir},
                         {"fileName", row.FileName},
                         {"outFormat", row.Format},
                         {"duration", row.Duration},
                         {"size", row.Size},
                         {"resolution", row.Resolution},
                         {"bitrateType", row.BitrateType}});
    }
    printEvent("completed_files", code::Success, sorted(items));
}

int renameCompleted(const std::string& id, const std::string& newName)
{
    std::optional<model::CompressionCompleted> row = compressionservice::GetCompressionCompletedById(readInt(id));
    if (!row) {
        return code::InvalidId;
    }
    const std::string oldPath = outputPath(*row);
    if (!utils::PathExists(oldPath).exists) {
        return code::FileNotFound;
    }
    const std::string newPath = utils::slashpath::Join({row->FileDir, newName});
    // On POSIX a rename replaces an existing file without asking, so a taken name is refused
    // first. This also refuses the name the file already has.
    if (utils::PathExists(newPath).exists) {
        return code::FileAlreadyExists;
    }
    std::error_code error;
    std::filesystem::rename(oldPath, newPath, error);
    if (error) {
        global::NuvexZap().error("rename failed err:{}", error.message());
        return code::Error;
    }
    // The row is changed only after the file was renamed, so a failed rename leaves the row
    // matching the disk. An empty text from the update means it was stored.
    std::string stored = compressionservice::UpdatesCompressionCompletedById(row->Id, {{"file_name", newName}});
    if (!stored.empty()) {
        global::NuvexZap().error("rename failed err:{}", stored);
        return code::Error;
    }
    return code::Success;
}

// For a working item only the planned target name changes and no file is touched; for a finished
// one the file on disk is renamed as well as its row.
void handleRename(const std::string& id, const std::string& newName, const std::string& typeText)
{
    const int64_t type = readInt(typeText);
    const nlohmann::ordered_json data = {{"id", id}, {"type", type}};
    // readInt gives 0 for a text that is no number, so such a type selects the working items and
    // then needs an id.
    if (newName.empty() || (type != 0 && type != 1) || (type == 0 && id.empty())) {
        printEvent("rename", code::ParamMissing, data);
        return;
    }
    // Refused now rather than by the compression or the rename it would fail.
    std::string fault = ::common::FileNameFault(newName);
    int result = code::Success;
    if (fault.empty() && type == 0) {
        std::string error;
        std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
        if (!record) {
            result = code::InvalidCompressionId;
        } else {
            auto state = global::CompressionJobs().lock();
            // The name can change here to keep the target's extension, so the result is checked
            // again and stored only if it passes. Reading the old name and writing the new one
            // happen under one lock.
            const std::string target = ::common::KeepTargetExtension(newName, record->TargetFile.FileName);
            fault = ::common::FileNameFault(target);
            if (fault.empty()) {
                record->TargetFile.FileName = target;
            }
        }
    } else if (fault.empty()) {
        result = renameCompleted(id, newName);
    }
    // A fault in the name has its own text, so it goes out in place of the general message of a
    // result code.
    if (!fault.empty()) {
        console_response::result({code::ParamMissing, fault, "rename", data});
        return;
    }
    printEvent("rename", result, data);
}

int deleteListed(const std::vector<std::string>& ids, bool removeLocal)
{
    {
        // Every id is checked before anything is deleted, so one unknown id refuses the whole
        // request.
        auto state = global::CompressionJobs().lock();
        for (const std::string& id : ids) {
            if (!listed(*state, id)) {
                return code::InvalidCompressionId;
            }
        }
    }
    // The lock is taken anew for each item and is not held during the wait for its job.
    for (const std::string& id : ids) {
        // A deleted task's job must not run on unseen.
        compressionservice::CancelTaskAndWait(id);
        std::string error;
        std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
        // The record may have gone during the wait, through another delete. The run stops here,
        // and the items before this one stay deleted.
        if (!record) {
            return code::InvalidCompressionId;
        }
        std::string source;
        {
            // The id leaves the list and the map under one lock, the counterpart of how adding
            // files fills them. The shared pointer keeps the record alive after the map drops it,
            // so its path can still be read.
            auto state = global::CompressionJobs().lock();
            global::removeKey(state->CompressionList, id);
            global::CompressionMap().Delete(id);
            source = record->SourceFile.FileAbsolutePath;
        }
        if (removeLocal) {
            std::error_code ignored;
            // For a working item the local file is the source itself, whereas deleteCompleted
            // removes the output. An error is ignored, so a file that is already gone does not
            // fail the delete.
            std::filesystem::remove(source, ignored);
        }
    }
    return code::Success;
}

void deleteCompleted(const std::vector<std::string>& idTexts, bool removeLocal)
{
    std::vector<int64_t> ids;
    for (const std::string& text : idTexts) {
        ids.push_back(readInt(text));
    }
    // The files go first, because their paths are built from the rows that the last call deletes.
    if (removeLocal) {
        for (const model::CompressionCompleted& row : compressionservice::GetCompressionCompletedList()) {
            if (std::find(ids.begin(), ids.end(), row.Id) != ids.end()) {
                std::error_code ignored;
                std::filesystem::remove(outputPath(row), ignored);
            }
        }
    }
    compressionservice::DeleteCompressionCompletedInfo(ids);
}

void handleDelete(const std::vector<std::string>& ids, const std::string& removeLocalText, const std::string& typeText)
{
    const int64_t removeLocal = readInt(removeLocalText);
    const int64_t type = readInt(typeText);
    // A remove_local that is no number reads as 0, which keeps the files; they are removed only
    // for 1.
    if (ids.empty() || (removeLocal != 0 && removeLocal != 1) || (type != 0 && type != 1)) {
        printEvent("delete", code::ParamMissing);
        return;
    }
    if (type == 0) {
        if (int result = deleteListed(ids, removeLocal == 1); result != code::Success) {
            printEvent("delete", result);
            return;
        }
    } else {
        deleteCompleted(ids, removeLocal == 1);
    }
    printEvent("delete", code::Success, {{"id", ids}, {"type", type}});
}

// Name, format and resolution text are the stored ones from the caller; size, duration and stream
// values come from the fresh probe.
nlohmann::json mediaInfoData(const std::string& fileName, const std::string& format, const std::string& resolution,
                             const ortam_sdk::MediaInfomation& probe)
{
    return {
        {"baseInfo", {{"filename", fileName}, {"format", format}, {"size", probe.FileSize}, {"duration", probe.Duration}}},
        {"videoInfo",
         {{"encode", encode::VideoRealCode2Str(probe.VideoInfo.CodeType).name},
          {"resolution", resolution},
          {"ratio", ::common::CaculAsepectRate(probe.VideoInfo.Width, probe.VideoInfo.Height)},
          {"bitrate", probe.VideoInfo.Bitrate},
          {"frameRate", probe.VideoInfo.FrameRate}}},
        {"audioInfo",
         {{"encode", encode::AudioRealCode2Str(probe.AudioInfo.CodeType).name},
          {"rate", probe.AudioInfo.SampleRate},
          {"channel", probe.AudioInfo.Channels},
          {"bitrate", probe.AudioInfo.Bitrate}}},
    };
}

void handleMediaInfo(const std::string& id, const std::string& typeText)
{
    const char* route = "media_info";
    const int64_t type = readInt(typeText);
    if (id.empty() || (type != 0 && type != 1)) {
        printEvent(route, code::ParamMissing);
        return;
    }
    ortam_sdk::MediaInfomation probe;
    if (type == 0) {
        // The record is copied under the lock so that the probe, which has to read the file, can
        // run without it.
        CompressionInfo copy;
        {
            auto state = global::CompressionJobs().lock();
            std::string error;
            std::shared_ptr<CompressionInfo> record = global::CompressionMap().Get(id, error);
            // The id must be in the map and in the list; one alone does not count as a working
            // item.
            if (!record || !listed(*state, id)) {
                printEvent(route, code::InvalidCompressionId);
                return;
            }
            copy = *record;
        }
        ortam_sdk::MediaInfoGetInfo(copy.SourceFile.FileAbsolutePath, probe);
        printEvent(route, code::Success,
                   sorted(mediaInfoData(copy.SourceFile.FileName, copy.SourceFile.InFormat,
                                        copy.SourceFile.Resolution, probe)));
        return;
    }
    std::optional<model::CompressionCompleted> row = compressionservice::GetCompressionCompletedById(readInt(id));
    if (!row) {
        printEvent(route, code::InvalidId);
        return;
    }
    // A row can outlast its file, so the output is looked for before it is probed.
    if (!utils::PathExists(outputPath(*row)).exists) {
        printEvent(route, code::FileNotFound);
        return;
    }
    ortam_sdk::MediaInfoGetInfo(outputPath(*row), probe);
    printEvent(route, code::Success, sorted(mediaInfoData(row->FileName, row->Format, row->Resolution, probe)));
}

}  // namespace

void CompressionFiles(routes::Context& context)
{
    answerAndRun(context, [] { handleCompressionFiles(); });
}

void CompletedFiles(routes::Context& context)
{
    answerAndRun(context, [] { handleCompletedFiles(); });
}

void Rename(routes::Context& context)
{
    std::string id = context.postForm("id");
    std::string newName = context.postForm("new_file_name");
    std::string type = context.postForm("type");
    // Captured by value, as the thread may outlive the request and this function's locals.
    answerAndRun(context, [=] { handleRename(id, newName, type); });
}

void Delete(routes::Context& context)
{
    std::vector<std::string> ids = allValues(context.form(), "id");
    std::string removeLocal = context.postForm("remove_local");
    std::string type = context.postForm("type");
    answerAndRun(context, [=] { handleDelete(ids, removeLocal, type); });
}

void MediaInfo(routes::Context& context)
{
    // Read from the query string, while renaming and deleting take theirs from the form.
    std::string id = context.queryValue("id");
    std::string type = context.queryValue("type");
    answerAndRun(context, [=] { handleMediaInfo(id, type); });
}

}  // namespace controllers::compression
