#pragma once

#include <string>

namespace ortam_sdk {

struct ExportSubtitlesRequest {
    std::string Src;
    std::string DstDir;
    std::string DstName;
    std::string SubtitlesType;
};

struct ExportSubtitlesReply {
    int Count = 0;
    std::string DstDir;
    int DstDirMax = 0;
    std::string DstName;  // the JSON array of the written file names
    int DstNameMax = 0;
};

// The buffer sizes offered to the engine for the given capacities.
int subtitleFolderBufferSize(int dstDirMax);
int subtitleNamesBufferSize(int dstNameMax);

// Writes each subtitle stream of Src into DstDir; the engine's result (0, or
// negative). reply's capacities are read, then set to the sizes offered.
int MediaExportSubtitles(const ExportSubtitlesRequest& request, ExportSubtitlesReply& reply);

}  // namespace ortam_sdk
