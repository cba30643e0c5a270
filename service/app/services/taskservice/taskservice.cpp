#include "service/app/services/taskservice/taskservice.h"

#include <cstdlib>
#include <filesystem>

#include "multimedia/capi/cmediainterface.h"
#include "multimedia/base/platform.h"
#include "service/app/common/paths.h"
#include "service/app/controllers/ai/voice2text.h"
#include "service/global/global.h"

namespace taskservice {

namespace {

// Lexically below `root` and not `root` itself: no ".." climbs out of it.
bool isBelow(const std::filesystem::path& root, const std::filesystem::path& folder)
{
    std::filesystem::path base = root.lexically_normal();
    std::filesystem::path inside = folder.lexically_normal().lexically_relative(base);
    return !inside.empty() && inside != "." && *inside.begin() != "..";
}

}  // namespace

void Start() {}

void StopCompressionTask() {}

void StopEditTask() {}

void StopConvertTask() {}

void StopEditMerge() {}

void StopConvertMerge() {}

void StopAiTasks()
{
    Spleeter_stop();
    VoiceDenoise_stop();
    Voice2Text_stop();
    controllers::ai::StopVoice2TextExport();
}

bool removeTempFolders(const std::string& home, const std::string& dataRoot, const std::vector<std::string>& folders)
{
    if (home.empty() || home.front() != '/') {
        global::NuvexZap().error("ClearTempDir refused: the home folder \"{}\" is not an absolute path", home);
        return false;
    }
    for (const std::string& folder : folders) {
        bool anchored = !folder.empty() && folder.front() == '/' &&
                        (isBelow(home, folder) || (!dataRoot.empty() && dataRoot.front() == '/' && isBelow(dataRoot, folder)));
        if (!anchored) {
            global::NuvexZap().error("ClearTempDir refused: \"{}\" is not below the home folder", folder);
            return false;
        }
    }
    for (const std::string& folder : folders) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return true;
}

void ClearTempDir()
{
    const char* home = std::getenv("HOME");
    removeTempFolders(home ? home : "", multimedia::applicationSupportDir(),
                      {common::GetSpleeterLocalTempDirectorPath(), common::GetVoiceDenoiseLocalTempDirectorPath(),
                       common::GetVoice2TextLocalTempDirectorPath()});
}

}  // namespace taskservice
