// The single calls of the C interface: they do their work within the call
// and keep nothing. Nothing may throw out of them.

#include "multimedia/base/log.h"
#include "multimedia/capi/cmediainterface.h"

#include "multimedia/codec/codectable.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/io/sourcedataend.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

// The probe answers FFmpeg codec ids; the record carries the engine's codec
// number and the daemon's scene id of it.
void fillCodec(AVCodecID codecId, int* codecType, int* externalCodecType)
{
    // Two lookups in a fixed order: the scene id is found by the engine's number that the first
    // one returns, not by the FFmpeg id.
    const multimedia::CodecTable& table = multimedia::CodecTable::getInstance();
    *codecType = table.findId1(codecId);
    *externalCodecType = table.findSceneIdById1(*codecType);
}

// Fills a local record and copies it out as the last step, so an exception on the way, caught in
// MediaInfo_getInfo, leaves the caller's record untouched.
void fillDetail(const multimedia::MediaInfoDetail& detail, CMediaInfoDetail* out)
{
    CMediaInfoDetail filled{};
    filled.b_has_video_ = detail.hasVideo;
    filled.b_has_audio_ = detail.hasAudio;
    filled.format_ = detail.format;
    filled.file_size_ = detail.fileSize;
    // Keeps the low 32 bits: 5000 stays 5000, while 3000000000 ms comes out as -1294967296.
    // Lengths from 2^31 ms, about 24.8 days, can therefore read as negative.
    filled.duration_ = static_cast<int>(static_cast<uint32_t>(detail.duration));

    // Done whether or not hasVideo is set, as is the audio part below; the two flags tell the
    // caller which part counts.
    fillCodec(detail.video.codecId, &filled.video_info_.codec_type_, &filled.video_info_.external_codec_type_);
    filled.video_info_.width_ = detail.video.width;
    filled.video_info_.height_ = detail.video.height;
    filled.video_info_.bitrate_ = detail.video.bitRate;
    filled.video_info_.frame_rate_ = detail.video.frameRate;

    fillCodec(detail.audio.codecId, &filled.audio_info_.codec_type_, &filled.audio_info_.external_codec_type_);
    filled.audio_info_.channels_ = detail.audio.channels;
    filled.audio_info_.sample_rate_ = detail.audio.sampleRate;
    filled.audio_info_.bitrate_ = detail.audio.bitRate;
    *out = filled;
}

}  // namespace

extern "C" {

LUMET_EXPORT int MediaInfo_getInfo(const char* path, CMediaInfoDetail* out)
{
    if (path == nullptr || out == nullptr) {
        return -1;
    }
    // An exception must not cross into C callers, so every one becomes the same -1 as an
    // unreadable file.
    try {
        multimedia::MediaInfo info(path);
        if (!info.isValid()) {
            return -1;
        }
        fillDetail(info.getInfo(), out);
        return 0;
    } catch (...) {
        return -1;
    }
}

LUMET_EXPORT int MediaInfo_getShortDataEnd(const char* path, long long* data_end_ms)
{
    if (path == nullptr || data_end_ms == nullptr) {
        return -1;
    }
    try {
        multimedia::FileInput input(path, {});
        if (!input.isOpened()) {
            return -1;
        }
        // An empty optional is an answer and not a failure: it gives 0 and leaves *data_end_ms as
        // it was, so callers may read that value only after a 1.
        const std::optional<int64_t> dataEnd = multimedia::readShortDataEndMs(input);
        if (!dataEnd) {
            return 0;
        }
        *data_end_ms = *dataEnd;
        return 1;
    } catch (...) {
        return -1;
    }
}

LUMET_EXPORT const char* CMedia_version(void)
{
    // Never rewritten, so concurrent callers read a stable text.
    static const char kVersion[] = "v2.0.0";
    // The date and time are those of compiling this source file, so they can be older than the
    // library around it. Both lines are logged on each call.
    multimedia::logFormat(multimedia::LogLevel::Debug, "cmediainterface", "build time : %s %s\n", __DATE__, __TIME__);
    multimedia::logFormat(multimedia::LogLevel::Debug, "cmediainterface", "CMedia Version : %s\n", kVersion);
    return kVersion;
}

// This and the three exports below have empty bodies: calling them, in any order or not at all,
// changes nothing.
LUMET_EXPORT void CMediaWrapper_init(void) {}

LUMET_EXPORT void CMediaWrapper_cleanup(void) {}

LUMET_EXPORT void CMediaWrapper_prcessAllEvent(void) {}

LUMET_EXPORT void EditTranscoder_test1(void) {}

}  // extern "C"
