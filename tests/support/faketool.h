#pragma once

// Program folders for the job runners under test: links to the built
// programs, with the stand-in tool under a real tool's name and its
// behaviour in the file beside it.

#include "support/testsupport.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lumettest {

inline std::string builtProgram(const std::string& name)
{
    return binDir() + "/" + name;
}

// `links`: (name in the folder, program it points to).
inline std::string makeProgramFolder(const std::vector<std::pair<std::string, std::string>>& links,
                                     const std::string& behaviour = "")
{
    std::string folder = makeTempDir("programs");
    for (const auto& link : links) {
        std::filesystem::create_symlink(link.second, folder + "/" + link.first);
    }
    if (!behaviour.empty()) {
        writeFile(folder + "/behaviour", behaviour);
    }
    return folder;
}

// ffmpeg.exe and ffprobe.exe from the build, and the stand-in tool as
// `toolName` ("voxtext_x86.exe" or "stemsep_x86.exe").
inline std::string makeFakeToolFolder(const std::string& toolName, const std::string& behaviour)
{
    return makeProgramFolder({{"ffmpeg.exe", builtProgram("ffmpeg.exe")},
                              {"ffprobe.exe", builtProgram("ffprobe.exe")},
                              {toolName, builtProgram("fake_ai_tool")}},
                             behaviour);
}

}  // namespace lumettest
