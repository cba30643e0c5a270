/*
 * Builds new edit items and holds the small rules that edit code shares on names, speeds, sizes
 * and queues. NewEditItem is the centre: it turns a probe into a complete item whose target
 * mirrors its source, and asks getTargetFileName for a name its project has not used. That call
 * takes the edit job-state lock, so NewEditItem too must be called without it. The new item is
 * only returned; adding it to the shared list and map is left to the caller.
 */
#include "service/app/services/editservice/edititems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "service/app/common/mediamath.h"
#include "service/app/common/paths.h"
#include "service/app/common/thumbnail.h"
#include "service/app/common/uuid.h"
#include "service/global/jobstate.h"
#include "service/utils/datetime.h"
#include "service/utils/decimal.h"
#include "service/utils/fileutil.h"
#include "service/utils/slashpath.h"

namespace editservice {

std::shared_ptr<handlemodel::EditInfo> FindEditItem(const std::string& uuid)
{
    std::string error;
    // The lookup's error text is dropped, so null is the only sign of an unknown uuid.
    // getTargetFileName calls this with the edit job-state lock held.
    return uuid.empty() ? nullptr : global::EditInfoMap().Get(uuid, error);
}

std::string lowerText(std::string text)
{
    // tolower is undefined for negative values, so each byte must pass as unsigned char, or a
    // non-ASCII name could break it.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string targetNameAmong(const std::string& sourceName, const std::vector<std::string>& takenLower)
{
    std::set<std::string> taken(takenLower.begin(), takenLower.end());
    std::string lower = lowerText(sourceName);
    // The comparison ignores case but a free name keeps its own: "Clip.MP4" comes back unchanged
    // unless "clip.mp4" is taken. Then the answer is "clip(1).mp4", or "clip(2).mp4" if that is
    // taken too.
    if (taken.count(lower) == 0) {
        return sourceName;
    }
    std::string ext = common::GetFileExt(lower);
    std::string stem = lower;
    // The last dot splits the name, so "a.b.mp4" has the stem "a.b".
    size_t dot = lower.rfind('.');
    if (dot != std::string::npos) {
        stem = lower.substr(0, dot);
    }
    for (int n = 1;; ++n) {
        std::string candidate = utils::NumberedName(stem, n, "." + ext);
        if (taken.count(candidate) == 0) {
            return candidate;
        }
    }
}

std::string getTargetFileName(const std::string& sourceName, const std::string& projectId)
{
    std::string ext = common::GetFileExt(lowerText(sourceName));
    std::vector<std::string> taken;
    {
        // The lock covers only the gathering of names; the block ends before the search, which
        // works on the copy.
        auto state = global::EditJobs().lock();
        for (const std::string& uuid : state->EditList) {
            std::shared_ptr<handlemodel::EditInfo> item = FindEditItem(uuid);
            // A uuid in the list may have no record, hence the null test. Items of other projects
            // or source formats do not block a name.
            if (item && item->ProjectId == projectId && item->SourceFile.Format == ext) {
                taken.push_back(lowerText(item->TargetFile.FileName));
            }
        }
    }
    return targetNameAmong(sourceName, taken);
}

void removeFirstKey(global::TaskQueue& queue, const std::string& key)
{
    auto found = std::find(queue.begin(), queue.end(), key);
    if (found != queue.end()) {
        queue.erase(found);
    }
}

bool validSpeed(float speed)
{
    // isfinite turns away NaN and infinity, and the second test zero and negative speeds, so the
    // division in speedScaledDuration has a usable divisor.
    return std::isfinite(speed) && speed > 0;
}

int64_t speedScaledDuration(int64_t lengthMs, float speed)
{
    if (!validSpeed(speed)) {
        return 0;
    }
    // For example, 10000 ms at speed 1.5 is 6666.66..., which gives 6666.
    return (utils::Decimal(lengthMs) / utils::Decimal::fromFloat32(speed)).toInt64();
}

int64_t targetSizeOf(const handlemodel::EditInfo& info, int64_t durationMs)
{
    // The bitrates are those of the probed source, not of the target, so FileType and MediaInfo
    // must be filled before this is called.
    return static_cast<int64_t>(common::GetTargetSize(info.FileType, durationMs, info.MediaInfo.AudioInfo.Bitrate,
                                                      info.MediaInfo.VideoInfo.Bitrate));
}

handlemodel::EditInfo NewEditItem(const std::string& path, const std::string& projectId,
                                  const ortam_sdk::MediaInfomation& probe)
{
    const int64_t w = probe.VideoInfo.Width;
    const int64_t h = probe.VideoInfo.Height;
    const int64_t d = probe.Duration;
    std::string now = utils::LocalDateTime();

    handlemodel::EditInfo info;
    info.Uuid = common::GenerateUuid();
    info.ProjectId = projectId;
    info.MediaInfo = probe;
    info.FileType = static_cast<uint8_t>(probe.Format);
    info.End = d;
    info.Updated = now;
    info.Created = now;

    handlemodel::EditSourceFile& source = info.SourceFile;
    source.Thumbnail = common::GetThumbnail(path, static_cast<int>(w), static_cast<int>(h), d);
    source.FileAbsolutePath = path;
    source.FileDir = utils::slashpath::Dir(path);
    source.FileName = utils::slashpath::Base(path);
    source.Format = common::GetFileExt(path);
    source.Duration = d;
    source.Size = probe.FileSize;
    source.ResolutionWidth = w;
    source.ResolutionHeight = h;

    // The target starts as a copy of the source's folder, format and picture size, so an untouched
    // item is written beside its source.
    handlemodel::EditTargetFile& target = info.TargetFile;
    target.Thumbnail = source.Thumbnail;
    target.FileDir = source.FileDir;
    target.Format = source.Format;
    target.Duration = d;
    // Looks only at items already in EditList, which this one is not yet.
    target.FileName = getTargetFileName(source.FileName, projectId);
    target.Quality = 2;
    target.Video.CodeType = probe.VideoInfo.CodeType;
    target.Video.ResolutionWidth = w;
    target.Video.ResolutionHeight = h;
    target.Video.FrameRate = probe.VideoInfo.FrameRate;
    target.Video.Bitrate = probe.VideoInfo.Bitrate;
    target.Audio.CodeType = probe.AudioInfo.CodeType;
    target.Audio.SampleRate = probe.AudioInfo.SampleRate;
    target.Audio.Channel = probe.AudioInfo.Channels;
    target.Audio.Bitrate = probe.AudioInfo.Bitrate;
    target.Size = targetSizeOf(info, d);

    handlemodel::EditConfigure& configure = info.Configure;
    // One piece covers the whole file, matching End above: a 60000 ms file gets a cut from 0 to
    // 60000.
    configure.Cut = {handlemodel::Cut{0, d}};
    configure.CutOut.CropSrc.Width = w;
    configure.CutOut.CropSrc.Height = h;
    configure.CutOut.CropSrc.AspectRatio = 1;
    // The crop takes the full picture, and the background and output get the same width and
    // height, so the defaults neither trim nor resize.
    handlemodel::CropDst& dst = configure.CutOut.CropDst;
    dst.ScalingMode = 1;
    dst.OutputFrameType = 6;
    dst.BgW = w;
    dst.BgH = h;
    dst.BgType = 1;
    dst.BgColor = "#000000";
    dst.Width = w;
    dst.Height = h;
    handlemodel::AudioConfig mixer;
    mixer.Volume = 100;
    mixer.OriginalTrack = 1;
    configure.Audio.Mixers = {mixer};
    configure.Speed = 1;
    return info;
}

global::Json sortedObject(std::vector<std::pair<std::string, global::Json>> members)
{
    // Compares keys by byte, so capitals come before small letters. Keys should be distinct: a
    // repeated one is overwritten below, and std::sort does not say which value comes last.
    std::sort(members.begin(), members.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    global::Json object = global::Json::object();
    for (auto& [key, value] : members) {
        object[key] = std::move(value);
    }
    return object;
}

}  // namespace editservice
