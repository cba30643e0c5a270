// The C exports of the compression jobs. Nothing may throw out of them.

#include "multimedia/capi/cmediainterface.h"
#include "multimedia/capi/exportguard.h"
#include "multimedia/capi/settingsfaultcode.h"
#include "multimedia/capi/transcodermng.h"
#include "multimedia/codec/codectable.h"

using multimedia::TranscoderMng;

extern "C" {
#include <libavutil/rational.h>
}

#include <exception>
#include <string>
#include <utility>

namespace {

using multimedia::AVTranscoder;

constexpr const char* kTag = "[avtranscoder]";

// `action` on the registered job's engine.
template <typename Action>
int onJob(int id, Action action)
{
    // Narrows the Channel to its engine, so the actions below cannot touch the callback and user
    // data, which may only be reached through the registry's update and read.
    return multimedia::onRegisteredJob(TranscoderMng::getInstance(), kTag, id,
                                       [&](TranscoderMng::Channel& job) { return action(*job.engine); });
}

// Goes through the codec table twice, from the scene id to the table's first id and from that to
// the FFmpeg codec id. The result is passed on without a check here.
AVCodecID codecOfScene(int sceneId)
{
    const multimedia::CodecTable& table = multimedia::CodecTable::getInstance();
    return table.findId2(table.findId1ByScene(sceneId));
}

// Copies the C record into the engine's own settings. The paths must not be null, which
// Transcoder_start checks before it calls this. The flags arrive as numbers, and anything other
// than 0 counts as true.
AVTranscoder::Config engineConfig(const CTranscoderConfig& config)
{
    AVTranscoder::Config engine;
    engine.source = config.src_;
    engine.destination = config.dst_;
    engine.hasVideo = config.b_has_video_ != 0;
    engine.hasAudio = config.b_has_audio_ != 0;
    engine.clip = config.b_clip_ != 0;
    engine.startTime = config.start_time_;
    engine.endTime = config.end_time_;
    engine.mode = config.mode_;
    engine.bitrateMode = config.bitrate_mode_;
    engine.compressProfile = config.compress_profile_;
    return engine;
}

multimedia::VideoMediaInfo engineVideo(const CVideoConfig& video)
{
    multimedia::VideoMediaInfo engine;
    engine.codecId = codecOfScene(video.codec_type_);
    engine.width = video.width_;
    engine.height = video.height_;
    engine.bitRate = video.bitrate_;
    engine.frameRate = video.frame_rate_;
    // Picks a close fraction whose numerator and denominator are both at most 120: 25 gives 25/1
    // and 12.5 gives 25/2. 29.97 becomes 30/1, because 2997/100 does not fit the limit, while
    // frameRate above keeps the value as given.
    engine.frameRateFraction = av_d2q(video.frame_rate_, 120);
    return engine;
}

multimedia::AudioMediaInfo engineAudio(const CAudioConfig& audio)
{
    multimedia::AudioMediaInfo engine;
    engine.codecId = codecOfScene(audio.codec_type_);
    engine.channels = audio.channels_;
    engine.sampleRate = audio.sample_rate_;
    engine.bitRate = audio.bitrate_;
    return engine;
}

}  // namespace

extern "C" {

LUMET_EXPORT int Transcoder_create(void)
{
    return multimedia::guardedExport(kTag, -1, [] { return TranscoderMng::getInstance().create(); });
}

LUMET_EXPORT int Transcoder_destroy(int id)
{
    // The result is dropped, so an unknown id also answers 0.
    multimedia::guardedExport(kTag, 0, [id] { return TranscoderMng::getInstance().destroy(id); });
    return 0;
}

LUMET_EXPORT int Transcoder_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData)
{
    // Answers -1 both for an unknown id and when the guard steps in, so a caller cannot tell the
    // two apart.
    return multimedia::guardedExport(
        kTag, -1, [&] { return TranscoderMng::getInstance().updateCallback(id, callback, userData); });
}

LUMET_EXPORT int Transcoder_setCallback(void)
{
    return 0;
}

LUMET_EXPORT int Transcoder_setCommonCallback(void)
{
    return 0;
}

LUMET_EXPORT int Transcoder_start(int id, const CTranscoderConfig* config, const CVideoConfig* video,
                                  const CAudioConfig* audio)
{
    // All three records are dereferenced below whatever the flags say, so a job without sound
    // still has to pass an audio record. The -1 is also the code of BadSourceOrDestination.
    if (config == nullptr || video == nullptr || audio == nullptr || config->src_ == nullptr ||
        config->dst_ == nullptr) {
        return -1;
    }
    // The three C records are converted to engine types before start is entered. Its answer is a
    // SettingsFault, which becomes 0 or -1 to -10, so the caller learns which kind of setting was
    // refused.
    return onJob(id, [&](AVTranscoder& engine) {
        return multimedia::settingsFaultCode(
            engine.start(engineConfig(*config), engineVideo(*video), engineAudio(*audio)));
    });
}

LUMET_EXPORT int Transcoder_stop(int id)
{
    return onJob(id, [](AVTranscoder& engine) { return engine.stop(); });
}

LUMET_EXPORT int Transcoder_pause(int id, int pause)
{
    // One export serves both directions: a nonzero value pauses the job and 0 lets it go on.
    return onJob(id, [pause](AVTranscoder& engine) { return engine.pause(pause != 0); });
}

}  // extern "C"
