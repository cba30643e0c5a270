#include "service/ortam_sdk/multimedia/subtitles.h"

#include <vector>

#include "multimedia/capi/cmediainterface.h"

namespace ortam_sdk {

namespace {

std::vector<char> cText(const std::string& text)
{
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

// The text up to the first NUL; the buffers end with a NUL the engine never
// overwrites, so the copy stays inside them.
std::string untilNul(const std::vector<char>& buffer)
{
    return std::string(buffer.data());
}

}  // namespace

int subtitleFolderBufferSize(int dstDirMax)
{
    return dstDirMax + 1024;
}

int subtitleNamesBufferSize(int dstNameMax)
{
    return dstNameMax * 30 + 30720;
}

int MediaExportSubtitles(const ExportSubtitlesRequest& request, ExportSubtitlesReply& reply)
{
    std::vector<char> src = cText(request.Src);
    std::vector<char> dstDir = cText(request.DstDir);
    std::vector<char> dstName = cText(request.DstName);
    std::vector<char> type = cText(request.SubtitlesType);
    CExportSubtitlesConfig config{src.data(), dstDir.data(), dstName.data(), type.data()};

    const int folderSize = subtitleFolderBufferSize(reply.DstDirMax);
    const int namesSize = subtitleNamesBufferSize(reply.DstNameMax);
    // One byte more than announced keeps a NUL after whatever the engine writes.
    std::vector<char> folder(static_cast<size_t>(folderSize) + 1, '\0');
    std::vector<char> names(static_cast<size_t>(namesSize) + 1, '\0');
    CExportSubtitlesResult result{0, folder.data(), folderSize, names.data(), namesSize};

    const int code = Media_exportSubtitles(&config, &result);
    reply.Count = result.count;
    reply.DstDir = untilNul(folder);
    reply.DstDirMax = result.dst_dir_max;
    reply.DstName = untilNul(names);
    reply.DstNameMax = result.dst_name_max;
    return code;
}

}  // namespace ortam_sdk
