// The C exports of the compression jobs. Nothing may throw out of them.

#include "multimedia/cmediainterface.h"
#include "multimedia/codectable.h"
#include "multimedia/tool.h"
#include "multimedia/transcodermng.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <exception>
#include <string>
#include <utility>

namespace {

using multimedia::AVTranscoder;

// Called from the catch blocks below, so an error becomes one diagnostic line and a return code
// instead of crossing into C.
void reportException(const std::exception& error)
{
    multimedia::printError(std::string("[avtranscoder]") + error.what());
}

// Runs `action` on the registered job: -1 for an id that is not registered,
// -2 for a job without an engine, -1 for anything thrown.
template <typename Action>
int onJob(int id, Action action)
{
    try {
        TranscoderMng::ChannelPtr job = TranscoderMng::getInstance().find(id);
        if (!job) {
            return -1;
        }
        // Tested after the null check on the job itself, because the engine pointer is read
        // through it.
        if (!job->engine) {
            return -2;
        }
        // The engine's own result goes back to the caller unchanged.
        return action(*job->engine);
    } catch (const std::exception& error) {
        reportException(error);
        return -1;
    }
}

// Takes two table lookups: the scene number gives the table's first id, and that id gives the
// FFmpeg codec id. Video and audio settings both come through here.
AVCodecID codecOfScene(int sceneId)
{
    const multimedia::CodecTable& table = multimedia::CodecTable::getInstance();
    return table.findId2(table.findId1ByScene(sceneId));
}

// Copies the C struct field by field. The int flags count as true for any non-zero value. Both
// path pointers must be non-null, which Transcoder_start checks before it calls this.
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
    // Numerator and denominator are both held to 120 at most, so 12.5 becomes 25/2 while 29.97
    // becomes 30/1. The unrounded rate stays available in frameRate.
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
    try {
        return TranscoderMng::getInstance().create();
    } catch (const std::exception& error) {
        reportException(error);
        return -1;
    }
}

// A caught exception is reported and then answered with 0, where the other exports with a catch
// block answer -1.
LUMET_EXPORT int Transcoder_destroy(int id)
{
    try {
        return TranscoderMng::getInstance().destroy(id);
    } catch (const std::exception& error) {
        reportException(error);
    }
    return 0;
}

// Goes to the manager directly and not through onJob, so this function does not test for an engine
// and has no -2 answer of its own.
LUMET_EXPORT int Transcoder_setCommonMessageCallback(int id, CommonMessageCallback callback, int userData)
{
    try {
        return TranscoderMng::getInstance().updateCallback(id, callback, userData);
    } catch (const std::exception& error) {
        reportException(error);
        return -1;
    }
}

// Takes no arguments, stores nothing and answers 0.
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
    // Checked before the job lookup, so a null argument gives -1 whatever the id is. The
    // conversions below dereference these pointers without testing them again.
    if (config == nullptr || video == nullptr || audio == nullptr || config->src_ == nullptr ||
        config->dst_ == nullptr) {
        return -1;
    }
    // The structs are converted inside the action, so an exception from a conversion is also
    // caught by onJob. Capturing by reference works because onJob runs the action before it
    // returns.
    return onJob(id, [&](AVTranscoder& engine) {
        return engine.start(engineConfig(*config), engineVideo(*video), engineAudio(*audio));
    });
}

LUMET_EXPORT int Transcoder_stop(int id)
{
    return onJob(id, [](AVTranscoder& engine) { return engine.stop(); });
}

LUMET_EXPORT int Transcoder_pause(int id, int pause)
{
    // Any non-zero value asks for a pause, and 0 passes false to the same engine call.
    return onJob(id, [pause](AVTranscoder& engine) { return engine.pause(pause != 0); });
}

}  // extern "C"
