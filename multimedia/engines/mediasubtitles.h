#pragma once

#include <string>
#include <vector>

namespace multimedia {

// What to export: the source, the output folder, the base name of the
// outputs and their subtitle format (a file suffix).
struct SubtitlesRequest {
    std::string src;
    std::string dstDir;
    std::string dstName;
    std::string subtitlesType;
};

// What was exported: the number of subtitle streams and the names of the
// files written, in stream order.
struct SubtitlesResult {
    int count = 0;
    std::vector<std::string> names;
};

// Writes every subtitle stream of a media file to a file of its own,
// "<dst_name>_<i>.<subtitles_type>" in dst_dir (i from 0), with one run of
// the outside ffmpeg; ffprobe counts the streams first. Made for one call
// and used by one thread; it runs to its end on the caller's thread.
class MediaSubtitles {
public:
    // The programs beside the running executable.
    MediaSubtitles();
    // programDir: the folder of ffmpeg.exe and ffprobe.exe.
    explicit MediaSubtitles(std::string programDir);

    // 0 on success, also when the file has no subtitle stream (count 0, no
    // names); -10 when init fails or an output would replace the source; -5
    // when the probe cannot read the source; -3 when ffmpeg fails (files it
    // wrote stay). `result` is left alone on failure.
    int start(const SubtitlesRequest& request, SubtitlesResult& result);

    // Checks the request and finds the programs: 0, or -1 (folder text empty
    // or 2048 bytes and more, source missing, a name or type that is not one
    // path component of a subtitle format), -2 (ffmpeg.exe missing), -3
    // (ffprobe.exe missing).
    int init(const SubtitlesRequest& request);

    // The number of subtitle streams of the source: the size of the probe's
    // "streams"; 0 when the probe's output is not JSON; -1 when the probe
    // could not read the source. Needs a successful init.
    int getSubtitlesCount(const std::string& src);

    // Whether an extension names a format that ffmpeg writes subtitles into:
    // letters and digits only, known to FFmpeg's muxers by that suffix.
    static bool isSubtitlesType(const std::string& type);

    // Whether a base name yields output names inside the folder.
    static bool isBaseName(const std::string& name);

private:
    std::vector<std::string> outputNames(const SubtitlesRequest& request, int count) const;
    int runExport(const SubtitlesRequest& request, const std::vector<std::string>& names);

    const std::string programDir_;
    std::string ffmpegPath_;
    std::string ffprobePath_;
};

}  // namespace multimedia
