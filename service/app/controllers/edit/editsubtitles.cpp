/*
 * Two request handlers take subtitles out of an edit item's source file and hand them to the user.
 * The first has the media SDK extract them into a temp folder and replies with a count and file
 * names. The second copies files named by the client from that folder into a directory the client
 * chose. The folder is the only link between the two, so a name can be exported only once its file
 * exists there.
 */
#include <sys/stat.h>

#include <filesystem>

#include "service/app/appmiddleware/formbinding.h"
#include "service/app/code/code.h"
#include "service/app/common/paths.h"
#include "service/app/common/targetname.h"
#include "service/app/controllers/edit/edit.h"
#include "service/app/controllers/edit/editsettingrules.h"
#include "service/app/services/editservice/edititems.h"
#include "service/global/jobstate.h"
#include "service/ortam_sdk/multimedia/subtitles.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace controllers::edit {

using editservice::sortedObject;
using global::Json;

void GetSubtitlesInfo(routes::Context& context)
{
    std::string uuid;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, sortedObject({{"err", binder.error()}}));
        return;
    }
    auto item = editservice::FindEditItem(uuid);
    if (!item) {
        context.reply(code::InvalidUuid, sortedObject({{"uuid", uuid}}));
        return;
    }
    std::string source;
    {
        // The path is copied out under the jobs lock. The block ends before the disk check and the
        // SDK call, so a long extraction does not hold the lock.
        auto state = global::EditJobs().lock();
        source = item->SourceFile.FileAbsolutePath;
    }
    if (!isFile(source)) {
        context.reply(code::FileNotFound, sortedObject({{"uuid", uuid}}));
        return;
    }
    std::string name = utils::slashpath::Base(source);
    // Only the last extension is dropped: "talk.en.mkv" gives "talk.en", and a name without a dot
    // stays whole.
    if (size_t dot = name.rfind('.'); dot != std::string::npos) {
        name = name.substr(0, dot);
    }
    std::string folder = ::common::GetVoice2TextLocalTempDirectorPath();
    if (!utils::PathExists(folder).exists) {
        // With an error_code, create_directories does not throw on a filesystem error, so a
        // failure here does not end the request.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        ::chmod(folder.c_str(), 0755);
    }
    ortam_sdk::ExportSubtitlesRequest request{source, folder, name, "srt"};
    ortam_sdk::ExportSubtitlesReply reply;
    reply.DstDirMax = static_cast<int>(folder.size());
    reply.DstNameMax = static_cast<int>(name.size());
    int result = ortam_sdk::MediaExportSubtitles(request, reply);
    // Only negative results count as failure; zero and positive ones go on to the reply.
    if (result < 0) {
        context.reply(code::Error, sortedObject({{"sdk_res", result}}));
        return;
    }
    Json names = Json::array();
    if (reply.Count > 0) {
        // With exceptions off, bad JSON gives a discarded value that is not an array. Then, or if
        // one element is not a string, names stays empty while count still carries the SDK's
        // number.
        Json parsed = Json::parse(reply.DstName, nullptr, false);
        if (parsed.is_array() &&
            std::all_of(parsed.begin(), parsed.end(), [](const Json& each) { return each.is_string(); })) {
            names = parsed;
        }
    }
    context.reply(code::Success, sortedObject({{"uuid", uuid}, {"count", reply.Count}, {"subtitle_name", names}}));
}

void ExportSubtitles(routes::Context& context)
{
    std::string uuid;
    std::string savePath;
    std::vector<std::string> names;
    appmiddleware::FormBinder binder(context);
    binder.text("uuid", uuid).texts("subtitle_name", names).text("save_path", savePath);
    if (!binder.ok()) {
        context.reply(code::ParamMissing, sortedObject({{"err", binder.error()}}));
        return;
    }
    if (!utils::slashpath::IsAbs(savePath) || !utils::IsDir(savePath)) {
        context.reply(code::FileDirNotFound, sortedObject({{"save_path", savePath}}));
        return;
    }
    // The uuid only has to exist; the item does not influence which files are copied.
    if (!editservice::FindEditItem(uuid)) {
        context.reply(code::InvalidUuid, sortedObject({{"uuid", uuid}}));
        return;
    }
    std::string folder = ::common::GetVoice2TextLocalTempDirectorPath();
    // Every name is checked before the first copy, so one bad name rejects the request with
    // nothing written.
    for (const std::string& name : names) {
        // Only files of the extraction folder can be read out.
        if (!utils::IsOnePathComponent(name) || !isFile(utils::slashpath::Join({folder, name}))) {
            context.reply(code::FileNotFound, sortedObject({{"name", name}}));
            return;
        }
    }
    Json written = Json::array();
    // Holds only the latest failure. If the second of three copies fails, the third is still
    // tried, and the reply is an error listing two written paths.
    std::string failure;
    for (const std::string& name : names) {
        std::string target = common::GetRealTargetName(savePath, name);
        if (target.empty()) {
            failure = "no free name for " + name + " in " + savePath;
            continue;
        }
        std::string destination = utils::slashpath::Join({savePath, target});
        // The destination comes first, the source second; an empty result means success.
        std::string error = common::CopyFile(destination, utils::slashpath::Join({folder, name}));
        if (error.empty()) {
            written.push_back(destination);
        } else {
            failure = error;
        }
    }
    // A copy that was not made is a failure the user must see; the copies
    // that were made are still named.
    if (!failure.empty()) {
        context.reply(code::Error,
                      sortedObject({{"err", failure}, {"save_path", savePath}, {"srt_files", written}}));
        return;
    }
    context.reply(code::Success, sortedObject({{"save_path", savePath}, {"srt_files", written}}));
}

}  // namespace controllers::edit
