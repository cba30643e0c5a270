#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/engines/transcodejobconfig.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/outputfilterchain.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/fileoutput.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace multimedia {

// The media steps of the single-file transcoders (the compression engine and
// its multi-source twin) and the file merger: encoders built from a job's
// settings, the clip seek and end, one decoded frame through conversion,
// encoder and output, the flush at the end, and the stream copy. Each works
// on objects its caller owns; one thread at a time.

// The time base of the job settings' times.
constexpr AVRational kMillisecondTimeBase{1, 1000};

// Sets a decoder's thread count to `getThreadCount()`; always accepts.
Decoder::Configure decoderThreadCount();

// The request of a job's video encoder: `video` at `timeBase` for
// `destination`, as `config` adjusts it for the destination.
VideoEncoderSettings videoEncoderSettings(const VideoEncoderConfig& config, const std::string& destination,
                                          const VideoMediaInfo& video, AVRational timeBase,
                                          int32_t bitrateMode = 0, int32_t compressProfile = 0);

// The pictures a job's video encoder takes: the decoder's, at the job's
// codec, size and frame rate; 4:2:2 for an MXF destination.
VideoInfo encoderVideoInfo(const AVCodecContext* decoder, const VideoMediaInfo& video, bool mxf);

// The video encoder of a job: `info` describes the pictures it takes; its
// configure callback sets `settings.timeBase` and applies `config`. Not
// opened (with one diagnostic line) when FFmpeg refuses it.
Encoder openVideoEncoder(const VideoEncoderConfig& config, const VideoEncoderSettings& settings, VideoInfo info,
                         Encoder::Options options, bool hardware);

// The channel mask of the default layout of `channels`.
uint64_t defaultLayoutMask(int channels);

// What a job's audio encoder is asked for: the decoder's audio with the
// job's codec, rate and the default layout of its channel count.
AudioInfo wantedAudio(const AVCodecContext* decoder, const AudioMediaInfo& audio);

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

// Clip times and positions count from the file's start (`getStartMs`).

// Seeks `input` on `stream` to the key frame at or before `startMs` of a
// clip; true without a seek when there is no clip or it starts at 0.
bool seekClipStart(FileInput& input, int64_t stream, bool clip, int64_t startMs);

// Raises `positionMs` to the time of a packet of `input`; true when a clip
// is on and the packet lies at or past its end. A packet without a time
// moves nothing and ends no clip.
bool reachedClipEnd(const FileInput& input, const AVPacket& packet, bool clip, int64_t endMs, int64_t& positionMs);

// How far the decoded times of `input` (in `timeBase`) lie after what the
// output counts from: the file's start plus the clip's.
int64_t sourceShift(const FileInput& input, int64_t clipStartMs, AVRational timeBase);

// Milliseconds of a packet or frame time; empty for a missing time.
std::optional<int64_t> timeToMs(int64_t time, AVRational timeBase);

// How long a job's output may last, in ms from what it counts from: the
// source's probed length (fileLengthMs); empty for a clip (its window bounds
// it) and when the length is not known. A picture or sound that
// starts later than this carries a damaged or far-off stamp: written, it
// would stretch the output to its time (hours or days of one picture).
std::optional<int64_t> outputLengthLimitMs(const std::string& source, bool clip, int64_t startMs, int64_t endMs);

// Whether a time of the output lies past its limit.
bool pastOutputLength(const std::optional<int64_t>& limitMs, const std::optional<int64_t>& ms);

// The next packet of a job's source and what it is.
struct SourcePacket {
    enum class Kind {
        End,    // the source ended (or could not be read), or the clip did
        Video,  // of the taken video stream
        Audio,  // of the taken audio stream
        Other,  // of a stream the job does not take
    };
    Kind kind = Kind::End;
    PacketPtr packet;
};

// Which taken streams have passed a clip's end, for one opened source.
struct ClipStreamEnds {
    bool video = false;
    bool audio = false;
};

// Reads the next packet of `input`; the taken streams are `videoIn` and
// `audioIn` (-1: none), and their packets move `positionMs`. A clip ends
// each taken stream at its own first packet past the end (`reachedClipEnd`;
// its later packets read as Other), and the source once every taken stream
// has ended: in a file that muxes one stream well ahead of the other, the
// first to pass the end does not cut the other short.
SourcePacket readSourcePacket(FileInput& input, int32_t videoIn, int32_t audioIn, bool clip, int64_t endMs,
                              int64_t& positionMs, ClipStreamEnds& ends);

void writePackets(FileOutput& output, PacketList packets, int32_t stream);

// The fit-and-pad graph of a transcode: the chain of the edit engines fed by
// a decoder, whose frames count in `timeBase`; a half turn keeps the
// picture's width and height.
VideoFilter makeTranscodeVideoFilter(const OutputVideoChainRequest& request, AVRational timeBase);

// One decoded picture through `filter`; each picture out is stamped in the
// encoder's time base plus `offset` (in that base), encoded and written. The
// pictures come out one at a time, and a stop of the job ends the loop: a
// gap in the stamps may be filled with thousands of them. `encoded`, when
// set, hears the stamp (in the encoder's time base) of each picture encoded.
void encodeVideoFrame(VideoFilter& filter, FramePtr frame, Encoder& encoder, AVRational encoderTimeBase,
                      int64_t offset, FileOutput& output, int32_t stream, const EngineLifecycle& lifecycle,
                      const std::function<void(int64_t)>& encoded = {});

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

// A black picture of the last one's format, one source frame after it (null
// when nothing was sent): sent into a frame-rate filter, it lets out the
// pictures the filter still holds and stays there itself, unseen.
FramePtr makeFollower(const LastPicture& last);

// The end of the pictures. The frame-rate filter shows each picture until
// the next one arrives, so a picture of the same format follows the last
// one, one source frame later: the pictures still held come out (stamped,
// encoded and written as `encodeVideoFrame` does) and the follower stays in
// the graph, so its content is never seen.
void finishVideoFilter(VideoFilter& filter, const LastPicture& last, Encoder& encoder, AVRational encoderTimeBase,
                       int64_t offset, FileOutput& output, int32_t stream, const EngineLifecycle& lifecycle,
                       const std::function<void(int64_t)>& encoded = {});

// One decoded audio frame: a frame without a channel layout gets the default
// layout of its own channel count; converted, brought to the frame size of
// encoders that take no other (AC-3, WMAv2), encoded and written. The
// encoder stamps by its sample count, plus `offset` (in 1 / rate) when given.
void encodeAudioFrame(AudioEncodePath& path, FramePtr frame, std::optional<int64_t> offset, FileOutput& output,
                      int32_t stream);

// The samples the converter still holds at the end of the audio, short of
// a whole encoder frame, encoded (stamped as `encodeAudioFrame` does) and
// written; an encoder that takes only whole frames gets the last one filled
// up with silence.
void encodeAudioTail(AudioEncodePath& path, std::optional<int64_t> offset, FileOutput& output, int32_t stream);

// The end of a sound in frames `encoder` takes: `tail` (the converter's
// rest, may be null) followed by silence up to `samples` in all, as whole
// frames of `info.frameSize` and a short last one; encoders that take only
// whole frames get the last one filled up with silence. The container trims
// that fill by the encoder's packet durations.
FrameList lastAudioFrames(const AVCodecContext* encoder, const AudioInfo& info, FramePtr tail, int64_t samples);

// Drains the encoder into the output; it takes no frames afterwards.
void flushEncoder(Encoder& encoder, FileOutput& output, int32_t stream);

// A stream copy: a source stream's codec parameters and time base into an
// output stream. False when there is no source stream or FFmpeg refuses the
// parameters.
bool copyStreamParameters(const AVStream* in, AVStream* out);

// A turned picture keeps its turn: the source's display matrix goes along.
void copyDisplayMatrix(const AVStream* in, AVStream* out);

// The streams a stream copy of one source takes: its best video stream
// (when `withVideo`) as output stream 0, then its best audio stream (when
// `withAudio`); -1 where none is taken.
struct CopiedStreams {
    int32_t videoIn = -1;
    int32_t videoOut = -1;
    int32_t audioIn = -1;
    int32_t audioOut = -1;
    std::vector<int32_t> inputs;  // the input stream of each output stream

    // The stream a clip start is sought on.
    int32_t seekStream() const { return videoIn >= 0 ? videoIn : audioIn; }
};

CopiedStreams chooseCopiedStreams(const FileInput& input, bool withVideo, bool withAudio);

// The source side of a stream copy of `config.source`: `input` opened, its
// `streams` chosen and the clip start sought. Empty when done, else the
// error that ends the job: kErrFileOpen when the source does not open or
// has no stream to copy, kErrStartTime when the clip start is not reached.
std::optional<EngineError> openCopySource(const TranscodeJobConfig& config, bool withVideo, bool withAudio,
                                          FileInput& input, CopiedStreams& streams);

// The output of a stream copy of one source; the video stream keeps the
// display matrix. The container follows the destination (`format`).
FileOutput openCopyOutput(const FileInput& input, const CopiedStreams& streams, const std::string& destination,
                          std::string& format);

// Writes a packet of a stream copy into its output stream (`videoOut` for a
// video packet, else `audioOut`). Each output stream starts at decoding
// time 0: a packet moves back by the first time its stream brought, kept in
// `firstTimes`. A packet without times stays as it is, and a stream whose
// first packet has none takes the first time that comes.
void writeCopiedPacket(FileOutput& output, SourcePacket next, int32_t videoOut, int32_t audioOut,
                       std::map<int32_t, int64_t>& firstTimes);

// Gives an audio frame `frameSize` samples where its buffer holds them; the
// added samples are silence.
void fitFrameSize(AVFrame* frame, int frameSize);

}  // namespace multimedia
