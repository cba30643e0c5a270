/*
 * Judges edit settings before they are written to an item. A rule walks one part of the settings
 * and returns the first failure as a Refusal, or nullopt when the part passes. The rule for whole
 * settings chains the part rules and stops at the first one that refuses, so their order decides
 * which error a caller sees. The rules change nothing and share no state, but several ask the file
 * system, so their answer holds only for the moment of the check.
 */
#include "service/app/controllers/edit/editsettingrules.h"

#include "multimedia/base/textfile.h"
#include "service/app/code/code.h"
#include "service/app/services/editservice/edititems.h"
#include "service/utils/fileutil.h"

namespace controllers::edit {

using editservice::sortedObject;
using global::Json;

namespace {

// Also used for values that are present but out of range; the data then shows the offending value
// under its form key.
Refusal missing(Json data = Json::object())
{
    return Refusal{code::ParamMissing, std::move(data)};
}

Refusal notFound(const std::string& key, const std::string& path)
{
    return Refusal{code::FileNotFound, sortedObject({{key, path}})};
}

// Works for picture and text marks alike, as both have FilePath, X and Y. A mark's file and place
// are judged before the next mark, and an empty list passes.
template <typename Mark>
std::optional<Refusal> marksRule(const std::vector<Mark>& marks)
{
    for (const Mark& mark : marks) {
        if (!isFile(mark.FilePath)) {
            return notFound("file_path", mark.FilePath);
        }
        if (mark.X < 0 || mark.Y < 0) {
            return missing(sortedObject({{"x", mark.X}, {"y", mark.Y}}));
        }
    }
    return std::nullopt;
}

}  // namespace

// An empty path is refused without asking the file system.
bool pathExists(const std::string& path)
{
    return !path.empty() && utils::PathExists(path).exists;
}

bool isFile(const std::string& path)
{
    return !path.empty() && utils::IsFile(path);
}

std::optional<Refusal> clipRule(const std::vector<handlemodel::Cut>& clips, int64_t durationMs)
{
    for (const handlemodel::Cut& clip : clips) {
        // With a duration of 10000, 0 to 10000 passes, while 9000 to 10001 and 5000 to 5000 are
        // refused. Clips are judged one by one, so they may overlap or come in any order, and an
        // empty list passes.
        if (clip.Begin < 0 || clip.Begin >= clip.End || clip.End > durationMs) {
            return missing(sortedObject({{"clip", global::writeValue(clip)}}));
        }
    }
    return std::nullopt;
}

std::optional<Refusal> cropRule(const handlemodel::CutOut& cutOut)
{
    const int64_t scaling = cutOut.CropDst.ScalingMode;
    if (scaling < 1 || scaling > 4) {
        return missing(sortedObject({{"scaling_mode", scaling}}));
    }
    const int64_t frame = cutOut.CropDst.OutputFrameType;
    if (frame < 1 || frame > 6) {
        return missing(sortedObject({{"output_frame_type", frame}}));
    }
    const int64_t ratio = cutOut.CropSrc.AspectRatio;
    if (ratio < 1 || ratio > 5) {
        return missing(sortedObject({{"aspect_ratio", ratio}}));
    }
    return std::nullopt;
}

std::optional<Refusal> mixerRule(const std::vector<handlemodel::AudioConfig>& mixers, const Json& countData)
{
    if (mixers.empty() || mixers.size() > 4) {
        return missing(countData);
    }
    int sourceTracks = 0;
    for (const handlemodel::AudioConfig& mixer : mixers) {
        // The source track needs no file of its own, so its path is not looked at. Its volume and
        // move time are still checked below.
        if (mixer.OriginalTrack == 1) {
            ++sourceTracks;
        } else if (!isFile(mixer.FilePath)) {
            return notFound("file_path", mixer.FilePath);
        }
        if (mixer.Volume < 0 || mixer.Volume > 200) {
            return missing(sortedObject({{"volume", mixer.Volume}}));
        }
        // Written as a negated range because a floating-point NaN fails both comparisons and is
        // then refused; testing for below -30 or above 30 would let it through.
        if (!(mixer.AudioMoveTime >= -30 && mixer.AudioMoveTime <= 30)) {
            return missing(sortedObject({{"audio_move_time", mixer.AudioMoveTime}}));
        }
    }
    // Both no source track and two of them are refused, and the reply carries the count that was
    // found.
    if (sourceTracks != 1) {
        return missing(sortedObject({{"original_track_number", sourceTracks}}));
    }
    return std::nullopt;
}

std::optional<Refusal> subtitleRule(const handlemodel::Subtitles& subtitles)
{
    const std::string& used = subtitles.SubtitleUsed;
    // With no subtitle in use the listed files are not checked at all.
    if (used.empty()) {
        return std::nullopt;
    }
    if (!pathExists(used)) {
        return notFound("file_path", used);
    }
    for (const handlemodel::Subtitle& subtitle : subtitles.Subtitles) {
        if (!isFile(subtitle.FilePath)) {
            return notFound("file_path", subtitle.FilePath);
        }
    }
    // Runs after the file checks, so a missing file is reported before a used subtitle that is not
    // in the list.
    if (!subtitleListed(subtitles)) {
        return missing();
    }
    return std::nullopt;
}

std::optional<Refusal> watermarkRule(const handlemodel::AddWatermark& watermark)
{
    // Only the list that the type selects is checked; marks in the other list are ignored, and any
    // other type passes.
    if (watermark.WatermarkType == 1) {
        return marksRule(watermark.Pictures);
    }
    if (watermark.WatermarkType == 2) {
        return marksRule(watermark.Texts);
    }
    return std::nullopt;
}

std::optional<Refusal> speedRule(float speed)
{
    if (!editservice::validSpeed(speed)) {
        return missing(sortedObject({{"speed", global::jsonFloat32(speed)}}));
    }
    return std::nullopt;
}

std::optional<Refusal> valid(const handlemodel::EditConfigure& configure, int64_t durationMs)
{
    if (auto refusal = clipRule(configure.Cut, durationMs)) {
        return refusal;
    }
    if (auto refusal = cropRule(configure.CutOut)) {
        return refusal;
    }
    // The fixed count data is sent for too many mixers as well as for none.
    if (auto refusal = mixerRule(configure.Audio.Mixers, sortedObject({{"mixers", 0}}))) {
        return refusal;
    }
    if (auto refusal = subtitleRule(configure.Subtitles)) {
        return refusal;
    }
    if (auto refusal = watermarkRule(configure.AddWatermark)) {
        return refusal;
    }
    return speedRule(configure.Speed);
}

std::optional<Refusal> missingSubtitleFiles(const std::vector<handlemodel::Subtitle>& subtitles)
{
    Json missingFiles = Json::array();
    for (const handlemodel::Subtitle& subtitle : subtitles) {
        // Collects instead of stopping, so one reply names each absent path in list order; a path
        // listed twice is named twice.
        if (!pathExists(subtitle.FilePath)) {
            missingFiles.push_back(subtitle.FilePath);
        }
    }
    if (missingFiles.empty()) {
        return std::nullopt;
    }
    return Refusal{code::FileNotFound, sortedObject({{"not_found_files", missingFiles}})};
}

std::optional<Refusal> oversizedSubtitleFiles(const std::vector<handlemodel::Subtitle>& subtitles)
{
    for (const handlemodel::Subtitle& subtitle : subtitles) {
        // The path also decides whether blank lines end a cue, which the text check needs to know.
        const multimedia::TextFileFault fault =
            multimedia::checkTextFile(subtitle.FilePath, multimedia::cuesEndAtBlankLines(subtitle.FilePath));
        if (fault != multimedia::TextFileFault::None) {
            return Refusal{code::FileLimitExceeded,
                           sortedObject({{"err", multimedia::textFileFaultText(fault)}, {"file", subtitle.FilePath}})};
        }
    }
    return std::nullopt;
}

bool subtitleListed(const handlemodel::Subtitles& subtitles)
{
    for (const handlemodel::Subtitle& subtitle : subtitles.Subtitles) {
        // Compares the exact text, so two spellings of the same path do not match.
        if (subtitle.FilePath == subtitles.SubtitleUsed) {
            return true;
        }
    }
    return false;
}

}  // namespace controllers::edit
