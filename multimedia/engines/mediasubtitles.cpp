/*
 * Exports the subtitle streams of a media file by running ffprobe and ffmpeg as outside programs.
 * A call to start checks the request and finds both programs through init, takes the stream count
 * from the probe's JSON, derives one output name per stream and writes them all in a single ffmpeg
 * run. The program paths stay empty until init succeeds, so the probe and the export depend on it
 * having run.
 */
#include "multimedia/engines/mediasubtitles.h"

#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace multimedia {

namespace {

using Json = nlohmann::json;

constexpr size_t kMaxFolderBytes = 2048;

// The "file:" protocol keeps a path a local file for the tools, whatever
// protocol name it may begin with.
std::string localFile(const std::string& path)
{
    return "file:" + path;
}

// The JSON library's default dump throws on malformed UTF-8, so serialising the text is the whole
// test and the produced string is dropped.
bool isValidUtf8(const std::string& text)
{
    try {
        Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Compares the files themselves, so a link or another spelling of the path still matches. An
// output that does not exist yet counts as different.
bool sameFile(const std::string& first, const std::string& second)
{
    std::error_code ec;
    return std::filesystem::equivalent(first, second, ec) && !ec;
}

// For the log only: arguments holding spaces are not quoted, while the program itself is started
// from the separate arguments.
std::string commandLine(const std::vector<std::string>& argv)
{
    std::string line;
    for (const std::string& argument : argv) {
        line += (line.empty() ? "" : " ") + argument;
    }
    return line;
}

}  // namespace

MediaSubtitles::MediaSubtitles() : MediaSubtitles(getExeDir()) {}

MediaSubtitles::MediaSubtitles(std::string programDir) : programDir_(std::move(programDir)) {}

bool MediaSubtitles::isSubtitlesType(const std::string& type)
{
    if (type.empty()) {
        return false;
    }
    // The unsigned type matters, because isalnum is undefined for negative char values. Refusing
    // dots and slashes also keeps the suffix from altering the output path.
    for (unsigned char c : type) {
        if (!std::isalnum(c)) {
            return false;
        }
    }
    // The lookup goes by suffix alone: "srt" is asked as "name.srt". A container format with a
    // default subtitle codec passes as well.
    const AVOutputFormat* format = av_guess_format(nullptr, ("name." + type).c_str(), nullptr);
    return format != nullptr && format->subtitle_codec != AV_CODEC_ID_NONE;
}

bool MediaSubtitles::isBaseName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           isValidUtf8(name);
}

int MediaSubtitles::init(const SubtitlesRequest& request)
{
    const std::string& folder = request.dstDir;
    if (folder.empty() || folder.size() >= kMaxFolderBytes) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d error\n", "init", __LINE__);
        return -1;
    }
    if (!fileExists(request.src)) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d error\n", "init", __LINE__);
        return -1;
    }
    if (!isBaseName(request.dstName) || !isSubtitlesType(request.subtitlesType)) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d name error\n", "init", __LINE__);
        return -1;
    }
    FFmpegPrograms programs = ffmpegProgramsIn(programDir_);
    if (int missing = missingFFmpegProgram(programs)) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d ff error\n", "init", __LINE__);
        return missing;
    }
    // Stored only once both programs are found, so a failed init leaves the earlier paths as they
    // were.
    ffmpegPath_ = programs.ffmpeg;
    ffprobePath_ = programs.ffprobe;
    return 0;
}

int MediaSubtitles::getSubtitlesCount(const std::string& src)
{
    std::string output;
    int status = runProgramOutput({ffprobePath_, "-i", localFile(src), "-v", "quiet", "-print_format", "json",
                                   "-show_format", "-show_streams", "-show_chapters", "-select_streams", "s"},
                                  output);
    if (status != 0) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d probe error %d\n", "getSubtitlesCount", __LINE__, status);
        return -1;
    }
    // With exceptions turned off, malformed output yields a discarded value instead of a throw.
    Json document = Json::parse(output, nullptr, false);
    if (document.is_discarded()) {
        logFormat(LogLevel::Error, "mediasubtitles", "%s - %d error\n", "getSubtitlesCount", __LINE__);
        return 0;
    }
    logFormat(LogLevel::Debug, "mediasubtitles", "%s\n", document.dump().c_str());
    if (!document.is_object()) {
        return 0;
    }
    auto streams = document.find("streams");
    return streams == document.end() ? 0 : static_cast<int>(streams->size());
}

// For the base name "movie", type "srt" and count 2 this gives "movie_0.srt" and "movie_1.srt".
std::vector<std::string> MediaSubtitles::outputNames(const SubtitlesRequest& request, int count) const
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(request.dstName + "_" + std::to_string(i) + "." + request.subtitlesType);
    }
    return names;
}

int MediaSubtitles::runExport(const SubtitlesRequest& request, const std::vector<std::string>& names)
{
    // ffmpeg never reads the caller's standard input.
    std::vector<std::string> argv = {ffmpegPath_, "-nostdin", "-i", localFile(request.src)};
    // The index counts subtitle streams only, so "0:s:1" is the second subtitle stream of the
    // input wherever it stands in the file. Each map applies to the output path right after it,
    // hence names must keep stream order.
    for (size_t i = 0; i < names.size(); ++i) {
        argv.insert(argv.end(), {"-map", "0:s:" + std::to_string(i),
                                 localFile(request.dstDir + "/" + names[i])});
    }
    // Existing outputs are overwritten without a question, which ffmpeg could not ask with
    // standard input off.
    argv.insert(argv.end(), {"-y", "-v", "quiet"});
    logFormat(LogLevel::Debug, "mediasubtitles", "%s\n", commandLine(argv).c_str());
    return runProgram(argv);
}

int MediaSubtitles::start(const SubtitlesRequest& request, SubtitlesResult& result)
{
    // Every init code folds into -10, since -3 from here means a failed export.
    if (init(request) != 0) {
        return -10;
    }
    int count = getSubtitlesCount(request.src);
    if (count < 0) {
        return -5;
    }
    // Without a stream the command would name no output, which ffmpeg treats as an error.
    if (count == 0) {
        result = SubtitlesResult{};
        return 0;
    }
    std::vector<std::string> names = outputNames(request, count);
    // All names are checked before the run, because one command opens every output.
    for (const std::string& name : names) {
        // ffmpeg would empty the source before reading it.
        if (sameFile(request.src, request.dstDir + "/" + name)) {
            logFormat(LogLevel::Debug, "mediasubtitles", "%s - %d destination is the source\n", "start", __LINE__);
            return -10;
        }
    }
    if (runExport(request, names) != 0) {
        return -3;
    }
    result = SubtitlesResult{count, std::move(names)};
    return 0;
}

}  // namespace multimedia
