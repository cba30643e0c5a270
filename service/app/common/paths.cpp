/*
 * Builds and inspects paths for the rest of the daemon. Two functions work on names as plain text,
 * one checks the folder of a database file, and the others put together folder names for
 * thumbnails and AI jobs. Nothing here creates a folder or a file. The AI folders come from one
 * helper, so they sit side by side under the configured temporary folder.
 */
#include "service/app/common/paths.h"

#include <algorithm>
#include <cctype>

#include "multimedia/base/platform.h"
#include "service/global/global.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace common {

namespace {

std::string aiTempDir(const std::string& tool)
{
    return utils::slashpath::Join({global::NuvexConfig().UserData.LocalTempDirector, "TarvioVeloment", tool});
}

}  // namespace

std::string GetFileExt(const std::string& path)
{
    std::string ext = utils::slashpath::Ext(path);
    size_t first = ext.find_first_not_of('.');
    // A name such as "clip." has an extension of nothing but a dot; the npos case must be caught
    // here because substr would throw on it.
    ext = first == std::string::npos ? "" : ext.substr(first);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string KeepTargetExtension(const std::string& name, const std::string& current)
{
    const std::string extension = utils::slashpath::Ext(name);
    // "clip." has no extension either.
    if (extension.size() > 1) {
        return name;
    }
    // The bare dot is cut first so that it is not doubled: "clip." with a current name of
    // "old.mp4" becomes "clip.mp4".
    return name.substr(0, name.size() - extension.size()) + utils::slashpath::Ext(current);
}

DbDirStatus GetSqliteDbDir(const std::string& dbPath)
{
    DbDirStatus status;
    if (dbPath.empty()) {
        status.error = "database path is empty";
        return status;
    }
    status.folder = utils::slashpath::Dir(dbPath);
    utils::PathStatus exists = utils::PathExists(status.folder);
    // The folder stays filled in on each error path below, so the caller can still name it.
    if (!exists.error.empty()) {
        status.error = exists.error;
    } else if (!exists.exists) {
        status.error = "stat " + status.folder + ": no such file or directory";
    } else if (!utils::IsDir(status.folder)) {
        status.error = status.folder + " is not a directory";
    }
    return status;
}

std::string ThumbnailDir()
{
    return utils::slashpath::Join({multimedia::applicationSupportDir(), "tmp"}) + "/";
}

std::string GetSpleeterLocalTempDirectorPath()
{
    return aiTempDir("Spleeter");
}

std::string GetVoiceDenoiseLocalTempDirectorPath()
{
    return aiTempDir("VoiceDenoise");
}

std::string GetVoice2TextLocalTempDirectorPath()
{
    return aiTempDir("Voice2Text");
}

}  // namespace common
