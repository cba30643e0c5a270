/*
 * Wraps the engine's transcode and GIF jobs in handles and supplies the probe, data-end and
 * snapshot functions installed for the rest of the service. Each family has a registry keyed by
 * engine id: creation enters an empty callback, Callback or CallBack replaces it, and the C entry
 * points at the end dispatch reports through it. Both Start methods copy the settings into zeroed
 * C records and journal the output path before the engine runs.
 */
#include "service/ortam_sdk/multimedia/sdkmng.h"

#include <climits>
#include <cstring>

#include "multimedia/capi/cmediainterface.h"
#include "service/ortam_sdk/multimedia/outputjournal.h"
#include "service/ortam_sdk/multimedia/snapshot.h"

namespace ortam_sdk {

namespace {

// Transcode and GIF ids come from different engine calls and may coincide, so each family keeps a
// registry of its own; with a shared one, GIF job 3 would replace the callback of transcode job 3.
CommonMessageRegistry& transcodeRegistry()
{
    static CommonMessageRegistry jobs;
    return jobs;
}

CommonMessageRegistry& gifRegistry()
{
    static CommonMessageRegistry jobs;
    return jobs;
}

const CommonMessageFamily kTranscodeFamily = {"callbackCommonMessage", false, "compression"};
const CommonMessageFamily kGifFamily = {"callbackCommonGifMessage", true, "gif"};

// The engine's records take writable C strings; the copies live as long as
// the call.
std::vector<char> cText(const std::string& text)
{
    // The + 1 takes in the terminating NUL: "abc" gives four chars and an empty string gives one,
    // so data() points at a valid C string even for an unset path.
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

// A path with a NUL inside would reach the engine cut short and so name
// another file: such a request is refused.
bool hasNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

// Returns the engine's result and fills info whatever that result is, so the caller has to check
// it before using the fields. A refused path returns -1 and leaves info untouched.
int engineProbe(const std::string& path, MediaInfomation& info)
{
    if (hasNul(path)) {
        return -1;
    }
    CMediaInfoDetail detail;
    // Zeroed first because the fields are copied out even after a failure; what the engine leaves
    // unwritten then reads as 0 instead of stack contents.
    std::memset(&detail, 0, sizeof(detail));
    const int result = MediaInfo_getInfo(path.c_str(), &detail);
    info.HasVideo = detail.b_has_video_;
    info.HasAudio = detail.b_has_audio_;
    info.Format = detail.format_;
    info.FileSize = detail.file_size_;
    info.Duration = detail.duration_;
    // Filled by position, so the order here has to follow the member order of the target struct;
    // the same holds for AudioInfo below.
    info.VideoInfo = {detail.video_info_.codec_type_, detail.video_info_.external_codec_type_,
                      detail.video_info_.width_,      detail.video_info_.height_,
                      detail.video_info_.bitrate_,    detail.video_info_.frame_rate_};
    info.AudioInfo = {detail.audio_info_.codec_type_, detail.audio_info_.external_codec_type_,
                      detail.audio_info_.channels_,   detail.audio_info_.sample_rate_,
                      detail.audio_info_.bitrate_};
    return result;
}

int engineDataEnd(const std::string& path, int64_t& dataEndMs)
{
    if (hasNul(path)) {
        return -1;
    }
    // The engine call gets a local long long because int64_t is plain long on some platforms,
    // where a pointer to it would not convert.
    long long dataEnd = 0;
    const int result = MediaInfo_getShortDataEnd(path.c_str(), &dataEnd);
    // dataEndMs changes only on result 1. With any other result the caller's earlier value stays,
    // so the result must be looked at first.
    if (result == 1) {
        dataEndMs = dataEnd;
    }
    return result;
}

int engineSnapshot(const SnapshotRequest& request)
{
    // The record holds the position as an int, so one below 0 or above INT_MAX is refused before
    // the cast could change its value. With a 32-bit int the limit is 2147483647 ms, just under 25
    // days.
    if (hasNul(request.Src) || hasNul(request.Dst) || request.TimePos < 0 || request.TimePos > INT_MAX) {
        return -1;
    }
    std::vector<char> src = cText(request.Src);
    std::vector<char> dst = cText(request.Dst);
    CSnapshotConfig config;
    std::memset(&config, 0, sizeof(config));
    config.time_pos_ = static_cast<int>(request.TimePos);
    config.src_ = src.data();
    config.dst_ = dst.data();
    config.b_defaut_size_ = request.BDefaultSize;
    config.width_ = request.Width;
    config.height_ = request.Height;
    config.file_type_ = request.FileType;
    return Snapshot_accurate(&config);
}

// A new engine job entered in its registry without a callback; negative
// with `error` set when the engine refuses.
int createRegistered(int (*create)(), CommonMessageRegistry& registry, const char* failure, std::string& error)
{
    const int id = create();
    if (id < 0) {
        error = failure;
        return id;
    }
    registry.set(id, {CBCallBack(), std::any(), id});
    // Clears a text left by an earlier failure, so a caller that reuses its string does not read
    // an old error after a success.
    error.clear();
    return id;
}

}  // namespace

std::shared_ptr<SdkMng> SdkMng::Create(std::string& error)
{
    const int id = createRegistered(Transcoder_create, transcodeRegistry(), "sdkMng create failed", error);
    // The constructor is private, which std::make_shared cannot reach, hence the plain new inside
    // a member function.
    return id < 0 ? nullptr : std::shared_ptr<SdkMng>(new SdkMng(id));
}

int SdkMng::Callback(CBCallBack callback, std::any userData)
{
    // The entry goes in before the engine learns of the function, so a report that arrives at once
    // already finds the new callback.
    transcodeRegistry().set(id_, {std::move(callback), std::move(userData), id_});
    Transcoder_setCommonMessageCallback(id_, callbackCommonMessage, id_);
    return 0;
}

int SdkMng::Start(const SdkConfig& config, const SdkVideoMediaConfig& video, const SdkAudioMediaConfig& audio)
{
    std::vector<char> src = cText(config.Src);
    std::vector<char> dst = cText(config.Dst);
    // SdkConfig carries no watermark path; the engine gets an empty string here instead of the
    // null pointer the memset would leave.
    std::vector<char> watermark = cText("");
    CTranscoderConfig transcode;
    std::memset(&transcode, 0, sizeof(transcode));
    transcode.src_ = src.data();
    transcode.dst_ = dst.data();
    transcode.b_has_video_ = config.HasVideo;
    transcode.b_has_audio_ = config.HasAudio;
    transcode.b_clip_ = config.BClip;
    transcode.start_time_ = config.StartTime;
    transcode.end_time_ = config.EndTime;
    transcode.watermark_path_ = watermark.data();
    transcode.mode_ = config.Mode;
    transcode.bitrate_mode_ = config.BitrateMode;
    transcode.compress_profile_ = config.CompressQuality;

    CVideoConfig videoConfig;
    std::memset(&videoConfig, 0, sizeof(videoConfig));
    videoConfig.codec_type_ = video.CodeType;
    videoConfig.width_ = video.Width;
    videoConfig.height_ = video.Height;
    videoConfig.bitrate_ = video.Bitrate;
    videoConfig.frame_rate_ = video.FrameRate;

    CAudioConfig audioConfig;
    std::memset(&audioConfig, 0, sizeof(audioConfig));
    audioConfig.codec_type_ = audio.CodeType;
    audioConfig.channels_ = audio.Channels;
    audioConfig.sample_rate_ = audio.SampleRate;
    audioConfig.bitrate_ = audio.Bitrate;

    // Before the start: the job may end before the start returns.
    const std::string job = std::string(kTranscodeFamily.journalName) + ":" + std::to_string(id_);
    // Destroy builds the same key from the family's journal name and the id, so a change to its
    // form has to be made in both places.
    JournalOutput(job, config.Dst);
    const int result = Transcoder_start(id_, &transcode, &videoConfig, &audioConfig);
    if (result < 0) {
        // A refused start has no running job whose end could close the entry, so it is closed
        // here. On 0 or more it stays open after the return.
        JournalEnd(job);
    }
    return result;
}

int SdkMng::Stop()
{
    return Transcoder_stop(id_);
}

int SdkMng::Pause(int flag)
{
    return Transcoder_pause(id_, flag);
}

// The engine job goes first and the registry entry second, so a report sent during the teardown
// still finds its callback. The journal entry is ended whatever the engine returned. The class has
// no destructor that does this: releasing the last shared_ptr leaves the engine job in place, so
// owners must call Destroy themselves.
int SdkMng::Destroy()
{
    const int result = Transcoder_destroy(id_);
    transcodeRegistry().remove(id_);
    JournalEnd(std::string(kTranscodeFamily.journalName) + ":" + std::to_string(id_));
    return result;
}

std::shared_ptr<GifMng> GifCreate(std::string& error)
{
    const int id = createRegistered(Gif_create, gifRegistry(), "GifMng create failed", error);
    return id < 0 ? nullptr : std::shared_ptr<GifMng>(new GifMng(id));
}

int GifMng::CallBack(CBCallBack callback, std::any userData)
{
    gifRegistry().set(id_, {std::move(callback), std::move(userData), id_});
    Gif_setCommonMessageCallback(id_, callbackCommonGifMessage, id_);
    return 0;
}

int GifMng::Start(const GifConfig& config)
{
    // The sources are not part of the record passed to Gif_start; they are added to the job's list
    // one by one and have to be there before the start.
    for (const std::string& name : config.FileNames) {
        Gif_sourceAdd(id_, name.c_str());
    }
    std::vector<char> dst = cText(config.Dst);
    std::vector<char> picture = cText(config.PictureWaterMarkInfo.PicFullPath);
    CGifMakerConfig gif;
    std::memset(&gif, 0, sizeof(gif));
    gif.m_inType = static_cast<unsigned>(config.InType);
    gif.pDst = dst.data();
    gif.width_ = config.Width;
    gif.height_ = config.Height;
    gif.fps_ = config.Fps;
    gif.begin_ = config.Begin;
    gif.end_ = config.End;
    gif.duration_ = config.Duration;
    gif.pic_wm_info_.has_picture_mark = config.PictureWaterMarkInfo.HasPictureMark;
    gif.pic_wm_info_.pPicFullPath = picture.data();
    gif.pic_wm_info_.x_ = config.PictureWaterMarkInfo.X;
    gif.pic_wm_info_.y_ = config.PictureWaterMarkInfo.Y;
    const std::string job = std::string(kGifFamily.journalName) + ":" + std::to_string(id_);
    JournalOutput(job, config.Dst);
    const int result = Gif_start(id_, &gif);
    // Runs after a refusal too. Without it a second Start on this handle would add to the old
    // list: two names, then three, would make five sources.
    Gif_sourceReset(id_);
    if (result < 0) {
        JournalEnd(job);
    }
    return result;
}

int GifMng::Stop()
{
    return Gif_stop(id_);
}

void InitMedia()
{
    CMediaWrapper_init();
}

void UseEngineProbeAndSnapshot()
{
    SetMediaInfoEngine(engineProbe);
    SetDataEndEngine(engineDataEnd);
    SetSnapshotEngine(engineSnapshot);
}

}  // namespace ortam_sdk

// The function SdkMng::Callback gives to the engine. Choosing the transcode registry here keeps
// the handle from being looked up among GIF ids.
extern "C" void callbackCommonMessage(int msgType, int value1, int value2, float progress, const char* msg,
                                      int handle)
{
    ortam_sdk::dispatchCommonMessage(ortam_sdk::kTranscodeFamily, ortam_sdk::transcodeRegistry(), msgType, value1,
                                     value2, progress, msg, handle);
}

extern "C" void callbackCommonGifMessage(int msgType, int value1, int value2, float progress, const char* msg,
                                         int handle)
{
    ortam_sdk::dispatchCommonMessage(ortam_sdk::kGifFamily, ortam_sdk::gifRegistry(), msgType, value1, value2,
                                     progress, msg, handle);
}
