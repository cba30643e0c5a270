#pragma once

#include "multimedia/audiotranscoder.h"
#include "multimedia/decoder.h"
#include "multimedia/encoder.h"
#include "multimedia/fileinput.h"
#include "multimedia/fileoutput.h"
#include "multimedia/outputfilterchain.h"
#include "multimedia/tool.h"
#include "multimedia/videoencoderconfig.h"
#include "multimedia/videofilter.h"

#include <cstdint>
#include <optional>

namespace multimedia {

// The media steps of the single-file transcoders (the compression engine and
// its multi-source twin): encoders built from a job's settings, the clip
// seek, one decoded frame through conversion, encoder and output, and the
// flush at the end. Each works on objects its caller owns; one thread at a
// time.

// Sets a decoder's thread count to `getThreadCount()`; always accepts.
Decoder::Configure decoderThreadCount();

// The video encoder of a job: `info` describes the pictures it takes; its
// configure callback sets `settings.timeBase` and applies `config`. Not
// opened (with one diagnostic line) when FFmpeg refuses it.
Encoder openVideoEncoder(const VideoEncoderConfig& config, const VideoEncoderSettings& settings, VideoInfo info,
                         Encoder::Options options, bool hardware);

// The audio encoder of a job with the converter that feeds it.
struct AudioEncodePath {
    Encoder encoder;
    AudioTranscoder converter;
    AudioInfo encoderInfo;  // as opened: sample format, layout, rate, frame size
};

// Opens the encoder for `wanted` (codec, sample format, layout, rate) with
// time base 1 / rate and builds the converter to the format it opened with
// (frame size 1024 when the encoder sets none). False, with one diagnostic
// line, when the encoder does not open.
bool openAudioEncodePath(const AudioInfo& wanted, Encoder::Options options, AudioEncodePath& path);

// Seeks `input` on `stream` to the key frame at or before `startMs`.
bool seekClipStart(FileInput& input, int64_t stream, int64_t startMs);

// Milliseconds of a packet or frame time; empty for a missing time.
std::optional<int64_t> timeToMs(int64_t time, AVRational timeBase);

void writePackets(FileOutput& output, PacketList packets, int32_t stream);

// The fit-and-pad graph of a transcode: the chain of the edit engines fed by
// a decoder, whose frames count in `timeBase`; a half turn keeps the
// picture's width and height.
VideoFilter makeTranscodeVideoFilter(const OutputVideoChainRequest& request, AVRational timeBase);

// One decoded picture through `filter`; each picture out is stamped in the
// encoder's time base plus `offset` (in that base), encoded and written.
void encodeVideoFrame(VideoFilter& filter, FramePtr frame, Encoder& encoder, AVRational encoderTimeBase,
                      int64_t offset, FileOutput& output, int32_t stream);

// Where the pictures sent into a graph end: the last one's format and time
// (in the graph's input time base).
struct LastPicture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = -1;
    AVRational sampleAspectRatio{0, 1};
    int64_t pts = AV_NOPTS_VALUE;
    int64_t duration = 0;
};

LastPicture lastPictureOf(const AVFrame& picture);

// The end of the pictures. The frame-rate filter shows each picture until
// the next one arrives, so a picture of the same format follows the last
// one, one source frame later: the pictures still held come out (stamped,
// encoded and written as `encodeVideoFrame` does) and the follower stays in
// the graph, so its content is never seen.
void finishVideoFilter(VideoFilter& filter, const LastPicture& last, Encoder& encoder, AVRational encoderTimeBase,
                       int64_t offset, FileOutput& output, int32_t stream);

// One decoded audio frame: a frame without a channel layout gets the default
// layout of its own channel count; converted, brought to the frame size of
// encoders that take no other (AC-3, WMAv2), encoded and written. The
// encoder stamps by its sample count, plus `offset` (in 1 / rate) when given.
void encodeAudioFrame(AudioEncodePath& path, FramePtr frame, std::optional<int64_t> offset, FileOutput& output,
                      int32_t stream);

// Drains the encoder into the output; it takes no frames afterwards.
void flushEncoder(Encoder& encoder, FileOutput& output, int32_t stream);

// Gives an audio frame `frameSize` samples where its buffer holds them; the
// added samples are silence.
void fitFrameSize(AVFrame* frame, int frameSize);

}  // namespace multimedia
