/*
 * Supplies the steps a file-to-file job strings together, either re-encoding or copying packets as
 * they are. In a re-encode, packets from readSourcePacket are decoded by the caller; pictures then
 * pass a filter graph and sound passes a converter before encoder and output. Encoders hold data
 * back, so the end has its own order: finishVideoFilter and encodeAudioTail push out what graph
 * and converter still keep, and flushEncoder comes after them. A copy goes through openCopySource,
 * openCopyOutput and writeCopiedPacket instead. State that spans packets, such as the position,
 * the ended streams and the first times, lives in objects the caller passes in again on each call.
 */
#include "multimedia/engines/transcodesteps.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/io/mediainfo.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace multimedia {

namespace {

void reportError(const std::string& message)
{
    printError("[transcode]" + message);
}

// The frame's samples in frames of at most `size` samples, in order; with
// `whole`, a short last frame is filled up to `size` with silence.
FrameList splitFrame(const AVFrame& frame, int size, bool whole)
{
    // With 2500 samples and a size of 1024 the pieces start at 0, 1024 and 2048 and hold 1024,
    // 1024 and 452; with `whole` the last has 1024, of which 572 are silence. A size of zero or
    // less gives no pieces, which also keeps the loop from standing still.
    FrameList pieces;
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const int channels = frame.ch_layout.nb_channels;
    for (int start = 0; size > 0 && start < frame.nb_samples; start += size) {
        const int taken = std::min(size, frame.nb_samples - start);
        FramePtr piece = makeFrame();
        piece->format = frame.format;
        piece->sample_rate = frame.sample_rate;
        // The count, format and layout have to be set before av_frame_get_buffer, which sizes the
        // buffer from them.
        piece->nb_samples = whole ? size : taken;
        if (av_channel_layout_copy(&piece->ch_layout, &frame.ch_layout) < 0 ||
            av_frame_get_buffer(piece.get(), 0) < 0) {
            break;
        }
        av_samples_copy(piece->extended_data, frame.extended_data, 0, start, taken, channels, format);
        // A fresh buffer holds undefined bytes, so the part behind the copied samples has to be
        // silenced before it is encoded.
        if (taken < piece->nb_samples) {
            av_samples_set_silence(piece->extended_data, taken, piece->nb_samples - taken, channels, format);
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

Decoder::Configure decoderThreadCount()
{
    return [](AVCodecContext* context) {
        // getThreadCount() is asked when the callback runs, not when it is made.
        context->thread_count = getThreadCount();
        return true;
    };
}

VideoEncoderSettings videoEncoderSettings(const VideoEncoderConfig& config, const std::string& destination,
                                          const VideoMediaInfo& video, AVRational timeBase, int32_t bitrateMode,
                                          int32_t compressProfile)
{
    VideoEncoderSettings settings;
    settings.destination = destination;
    settings.video = video;
    settings.timeBase = timeBase;
    settings.bitrateMode = bitrateMode;
    settings.compressProfile = compressProfile;
    // Comes last, because it adjusts the request built from the fields filled in above.
    config.initVideoConfigure(settings);
    return settings;
}

VideoInfo encoderVideoInfo(const AVCodecContext* decoder, const VideoMediaInfo& video, bool mxf)
{
    // The decoder's values are the base, so whatever is not replaced below, such as the pixel
    // format outside MXF, stays as decoded.
    VideoInfo info = getCodecVideoInfo(decoder);
    info.codecId = video.codecId;
    info.width = video.width;
    info.height = video.height;
    info.frameRate = video.frameRateFraction;
    if (mxf) {
        info.pixelFormat = AV_PIX_FMT_YUV422P;
    }
    return info;
}

Encoder openVideoEncoder(const VideoEncoderConfig& config, const VideoEncoderSettings& settings, VideoInfo info,
                         Encoder::Options options, bool hardware)
{
    // The callback holds its own copies of `config` and `settings`, so it does not depend on how
    // long the caller's objects live.
    Encoder encoder(
        info,
        [config, settings](AVCodecContext* context) {
            // Set ahead of configureVideoContext, so that the configuration finds the time base
            // already in the context.
            context->time_base = settings.timeBase;
            config.configureVideoContext(context, settings);
            return true;
        },
        std::move(options), hardware);
    if (!encoder.isOpened()) {
        reportError("the video encoder could not be opened.");
    }
    return encoder;
}

uint64_t defaultLayoutMask(int channels)
{
    AVChannelLayout layout{};
    // FFmpeg picks the usual layout for the count, for example front left and front right for 2
    // channels.
    av_channel_layout_default(&layout, channels);
    const uint64_t mask = channelLayoutMask(layout);
    av_channel_layout_uninit(&layout);
    return mask;
}

AudioInfo wantedAudio(const AVCodecContext* decoder, const AudioMediaInfo& audio)
{
    // The sample format stays the decoder's; the encoder may still open with another, which
    // openAudioEncodePath reads back.
    AudioInfo wanted = getCodecAudioInfo(decoder);
    wanted.codecId = audio.codecId;
    wanted.channelLayout = defaultLayoutMask(audio.channels);
    wanted.sampleRate = audio.sampleRate;
    return wanted;
}

bool openAudioEncodePath(const AudioInfo& wanted, Encoder::Options options, AudioEncodePath& path)
{
    // One tick is one sample: at 48000 Hz a frame of 1024 samples moves the stamp on by 1024.
    const AVRational timeBase{1, wanted.sampleRate};
    path.encoder = Encoder(
        wanted,
        [timeBase](AVCodecContext* context) {
            context->time_base = timeBase;
            return true;
        },
        std::move(options));
    const AVCodecContext* context = path.encoder.getRawContext();
    // On failure `path` already holds the unopened encoder, while its info and converter are left
    // as they were; it is not to be used for encoding then.
    if (!path.encoder.isOpened() || !context) {
        reportError("the audio encoder could not be opened.");
        return false;
    }
    // The converter has to deliver what the opened encoder takes, which can differ from what was
    // wanted, so format, layout, rate and frame size are read back from the context before the
    // converter is built.
    path.encoderInfo = wanted;
    path.encoderInfo.sampleFormat = context->sample_fmt;
    path.encoderInfo.channelLayout = channelLayoutMask(context->ch_layout);
    path.encoderInfo.sampleRate = context->sample_rate;
    // Encoders that accept any number of samples, PCM for example, report a frame size of 0, and
    // the converter and lastAudioFrames need a positive one to cut by.
    path.encoderInfo.frameSize = context->frame_size > 0 ? context->frame_size : 1024;
    path.converter = AudioTranscoder(path.encoderInfo);
    return true;
}

bool seekClipStart(FileInput& input, int64_t stream, bool clip, int64_t startMs)
{
    if (!clip || startMs <= 0) {
        return true;
    }
    const AVStream* chosen = input.getStream(static_cast<size_t>(stream));
    if (!chosen) {
        return false;
    }
    // Stream stamps include the file's own start while clip times do not, so the start is added
    // first. With a clip start of 5000 ms, a file start of 1000 ms and a time base of 1/90000, the
    // target is 540000.
    const int64_t timestamp = av_rescale_q(startMs + input.getStartMs(), kMillisecondTimeBase, chosen->time_base);
    // Landing at or before the start gives the decoder a key frame to begin from, so the first
    // packets read may lie ahead of the clip.
    return input.seek(static_cast<size_t>(stream), timestamp, AVSEEK_FLAG_BACKWARD);
}

int64_t sourceShift(const FileInput& input, int64_t clipStartMs, AVRational timeBase)
{
    // The same sum as the seek target in seekClipStart, here in the caller's time base: 5000 ms
    // plus a file start of 1000 ms is 6000 in 1/1000.
    return av_rescale_q(clipStartMs + input.getStartMs(), kMillisecondTimeBase, timeBase);
}

std::optional<int64_t> outputLengthLimitMs(const std::string& source, bool clip, int64_t startMs, int64_t endMs)
{
    // A clip ends at its window's end already; after a seek its pictures'
    // stamps may start short of the window, and a bound here cut a clip of
    // a late-starting source short.
    if (clip) {
        return std::nullopt;
    }
    const int64_t length = fileLengthMs(source);
    if (length <= 0) {
        return std::nullopt;
    }
    return length;
}

bool pastOutputLength(const std::optional<int64_t>& limitMs, const std::optional<int64_t>& ms)
{
    // Without a limit or without a time nothing counts as past. The limit itself is still inside:
    // with 10000 ms, a time of 10000 passes and 10001 does not.
    return limitMs && ms && *ms > *limitMs;
}

std::optional<int64_t> timeToMs(int64_t time, AVRational timeBase)
{
    // A missing stamp is a huge negative number that would rescale into a bogus time, and a time
    // base with a zero in it gives no scale. Otherwise 180000 at 1/90000 becomes 2000.
    if (time == AV_NOPTS_VALUE || timeBase.num == 0 || timeBase.den == 0) {
        return std::nullopt;
    }
    return av_rescale_q(time, timeBase, kMillisecondTimeBase);
}

bool reachedClipEnd(const FileInput& input, const AVPacket& packet, bool clip, int64_t endMs, int64_t& positionMs)
{
    const AVStream* stream = input.getStream(static_cast<size_t>(packet.stream_index));
    std::optional<int64_t> ms = stream ? timeToMs(packet.pts, stream->time_base) : std::nullopt;
    if (!ms) {
        return false;
    }
    *ms -= input.getStartMs();
    // Packets arrive in decoding order, so with reordered pictures their presentation times can
    // step back; taking the maximum keeps the reported position from doing the same.
    positionMs = std::max(positionMs, *ms);
    // The end is exclusive for the clip: with an end of 5000 ms a packet at 4999 is kept and one
    // at 5000 ends the stream.
    return clip && *ms >= endMs;
}

SourcePacket readSourcePacket(FileInput& input, int32_t videoIn, int32_t audioIn, bool clip, int64_t endMs,
                              int64_t& positionMs, ClipStreamEnds& ends)
{
    SourcePacket next;
    next.packet = input.read();
    // Returned with the default kind, End.
    if (!next.packet) {
        return next;
    }
    const int32_t stream = next.packet->stream_index;
    // Packet stream indexes are not negative, so a stream given as -1 matches nothing here.
    if (stream != videoIn && stream != audioIn) {
        next.kind = SourcePacket::Kind::Other;
        return next;
    }
    // A reference, so that marking the end below is remembered in the caller's `ends` for the next
    // call; use one object for the whole reading of a source.
    bool& ended = stream == videoIn ? ends.video : ends.audio;
    // Past its end a stream's packets are dropped, also those stamped
    // before it (their pictures may lean on the dropped one).
    if (!ended && reachedClipEnd(input, *next.packet, clip, endMs, positionMs)) {
        ended = true;
    }
    if (ended) {
        // A stream that never gets there (it ran out early, or has no
        // packets) is waited for through a few more seconds of the file only.
        constexpr int64_t kOtherStreamWaitMs = 5000;
        // Takes the position the second check would raise, so that packets read only while waiting
        // do not push the job's progress past the clip.
        int64_t scratch = 0;
        const bool everyEnded = (videoIn < 0 || ends.video) && (audioIn < 0 || ends.audio);
        // With a clip end of 10000 ms, an ended video stream and audio still open, video packets
        // below 15000 ms read as Other; the first one at or past 15000 ends the source even though
        // the audio did not reach its end.
        if (everyEnded || reachedClipEnd(input, *next.packet, clip, endMs + kOtherStreamWaitMs, scratch)) {
            // The kind is still End here, so dropping the packet makes the result look like the
            // end of the file.
            next.packet.reset();
        } else {
            next.kind = SourcePacket::Kind::Other;
        }
        return next;
    }
    next.kind = stream == videoIn ? SourcePacket::Kind::Video : SourcePacket::Kind::Audio;
    return next;
}

void writePackets(FileOutput& output, PacketList packets, int32_t stream)
{
    for (PacketPtr& packet : packets) {
        // The muxer routes a packet by this index, so it is set to the output stream before the
        // packet is handed over. An empty list writes nothing.
        packet->stream_index = stream;
        output.write(std::move(packet));
    }
}

VideoFilter makeTranscodeVideoFilter(const OutputVideoChainRequest& request, AVRational timeBase)
{
    // A half turn keeps the picture's width and height, where the chain of
    // the edit engines swaps them for every turn and would cut the picture
    // to a portrait box.
    const bool halfTurn = request.rotate == 180;
    OutputVideoChainRequest unturned = request;
    if (halfTurn) {
        // The turn is taken out of the request because the filter added below does it; left in,
        // the picture would be turned by both.
        unturned.rotate = 0;
    }
    OutputVideoChain chain = describeOutputVideoChain(unturned);
    if (halfTurn) {
        const auto angle = static_cast<float>(M_PI);
        logFormat(LogLevel::Debug, "transcodesteps", "xxxxxxx:%f\n", angle);
        const auto width = static_cast<unsigned>(request.source.width);
        const auto height = static_cast<unsigned>(request.source.height);
        // Put at the front so the turn happens on the source picture, which is why it gets the
        // source's size rather than the requested one.
        chain.filters.push_front(VideoFilter::getRotateInfo("Rotate", angle, width, height, ""));
    }
    // Decoder stamps count in this base, and the graph reads incoming stamps by it, so it is set
    // before the graph is built.
    chain.input.timeBase = timeBase;
    VideoFilter filter(chain.input, std::move(chain.filters));
    // The graph is returned even when it could not be built; the caller has to ask isValid()
    // before using it.
    if (!filter.isValid()) {
        reportError("the picture chain to " + std::to_string(request.width) + "x" + std::to_string(request.height) +
                    " can not be built.");
    }
    return filter;
}

void encodeVideoFrame(VideoFilter& filter, FramePtr frame, Encoder& encoder, AVRational encoderTimeBase,
                      int64_t offset, FileOutput& output, int32_t stream, const EngineLifecycle& lifecycle,
                      const std::function<void(int64_t)>& encoded)
{
    const AVRational filterTimeBase = filter.getOutTimeBase();
    // The frame is consumed here; whatever is needed of it later, such as lastPictureOf, has to be
    // taken before the call.
    if (!filter.push(std::move(frame))) {
        return;
    }
    while (!lifecycle.stopRequested()) {
        FramePtr filtered = filter.pull();
        // One picture in can give none, one or many out, depending on the frame rate filter; null
        // means the graph wants more input.
        if (!filtered) {
            return;
        }
        // The decoded picture's type would otherwise reach the encoder as a request, and encoders
        // such as x264 would repeat the source's key frame pattern instead of choosing their own.
        filtered->pict_type = AV_PICTURE_TYPE_NONE;
        // A filtered stamp of 50 in 1/25 becomes 2000 in 1/1000; the offset is added after the
        // conversion because it is already in the encoder's base.
        const int64_t pts = av_rescale_q(filtered->pts, filterTimeBase, encoderTimeBase) + offset;
        writePackets(output, encoder.encode(std::move(filtered), pts), stream);
        if (encoded) {
            encoded(pts);
        }
    }
}

LastPicture lastPictureOf(const AVFrame& picture)
{
    // Keeps only the description, not the pixels, so it holds no reference to the decoder's
    // buffers.
    LastPicture last;
    last.width = picture.width;
    last.height = picture.height;
    last.format = picture.format;
    last.sampleAspectRatio = picture.sample_aspect_ratio;
    last.pts = picture.pts;
    last.duration = picture.pkt_duration;
    return last;
}

FramePtr makeFollower(const LastPicture& last)
{
    if (last.pts == AV_NOPTS_VALUE) {
        return nullptr;
    }
    FramePtr follower = makeFrame();
    if (!follower) {
        return nullptr;
    }
    follower->width = last.width;
    follower->height = last.height;
    follower->format = last.format;
    follower->sample_aspect_ratio = last.sampleAspectRatio;
    if (av_frame_get_buffer(follower.get(), 0) < 0) {
        return nullptr;
    }
    const auto format = static_cast<AVPixelFormat>(last.format);
    ptrdiff_t linesizes[4] = {};
    for (int plane = 0; plane < 4; ++plane) {
        linesizes[plane] = follower->linesize[plane];
    }
    // av_image_fill_black takes ptrdiff_t line sizes where the frame stores int, hence the copy
    // above. The fill gives the new buffer defined content.
    av_image_fill_black(follower->data, linesizes, format, AVCOL_RANGE_MPEG, last.width, last.height);
    // At least one tick later, because a picture without a duration would otherwise share the last
    // one's stamp and release nothing. After 3000 with duration 40 it is 3040; with duration 0 it
    // is 3001.
    follower->pts = last.pts + std::max<int64_t>(1, last.duration);
    return follower;
}

void finishVideoFilter(VideoFilter& filter, const LastPicture& last, Encoder& encoder, AVRational encoderTimeBase,
                       int64_t offset, FileOutput& output, int32_t stream, const EngineLifecycle& lifecycle,
                       const std::function<void(int64_t)>& encoded)
{
    if (!filter.isValid()) {
        return;
    }
    if (FramePtr follower = makeFollower(last)) {
        encodeVideoFrame(filter, std::move(follower), encoder, encoderTimeBase, offset, output, stream, lifecycle,
                         encoded);
    }
}

void encodeAudioFrame(AudioEncodePath& path, FramePtr frame, std::optional<int64_t> offset, FileOutput& output,
                      int32_t stream)
{
    // Done before the conversion, which has to know what channels it is reading.
    giveDefaultChannelLayout(*frame);
    const AVCodecID codec = path.encoderInfo.codecId;
    const bool fixedFrameSize = codec == AV_CODEC_ID_AC3 || codec == AV_CODEC_ID_WMAV2;
    for (FramePtr& converted : path.converter.transcode(std::move(frame))) {
        if (fixedFrameSize) {
            // The converter can hand over a frame of another length; it is fitted before encoding
            // because these codecs take just one size.
            fitFrameSize(converted.get(), path.encoderInfo.frameSize);
        }
        // An offset of 0 still counts as given and goes through encode2; only an empty one goes
        // through encode.
        PacketList packets = offset ? path.encoder.encode2(std::move(converted), *offset)
                                    : path.encoder.encode(std::move(converted));
        writePackets(output, std::move(packets), stream);
    }
}

void encodeAudioTail(AudioEncodePath& path, std::optional<int64_t> offset, FileOutput& output, int32_t stream)
{
    // The codec is looked up for its capabilities in lastAudioFrames, so without one there is
    // nothing to decide by.
    const AVCodecContext* context = path.encoder.getRawContext();
    if (!context || !context->codec) {
        return;
    }
    // Empties the converter, so this belongs after the last encodeAudioFrame and before
    // flushEncoder.
    FramePtr tail = path.converter.takeAll();
    if (!tail || tail->nb_samples <= 0) {
        return;
    }
    // Read before the tail is moved away. Asking for exactly the held count means no silence is
    // appended except the fill of a last whole frame.
    const int64_t samples = tail->nb_samples;
    for (FramePtr& piece : lastAudioFrames(context, path.encoderInfo, std::move(tail), samples)) {
        PacketList packets =
            offset ? path.encoder.encode2(std::move(piece), *offset) : path.encoder.encode(std::move(piece));
        writePackets(output, std::move(packets), stream);
    }
}

FrameList lastAudioFrames(const AVCodecContext* encoder, const AudioInfo& info, FramePtr tail, int64_t samples)
{
    if (!encoder || !encoder->codec || samples <= 0 || info.frameSize <= 0) {
        return {};
    }
    // Encoders with either capability accept a short last frame; the others need it filled up.
    const bool whole =
        !(encoder->codec->capabilities & (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE));
    const int held = tail ? tail->nb_samples : 0;
    // Nothing has to be appended, so the tail is cut directly and the joined buffer is not needed.
    if (held >= samples) {
        return splitFrame(*tail, info.frameSize, whole);
    }
    // The tail and the silence after it, as one stretch of the encoder's format.
    FramePtr all = makeFrame();
    all->format = info.sampleFormat;
    all->sample_rate = info.sampleRate;
    // The frame's count is an int, so a longer request is capped. `held` is an int below
    // `samples`, so the tail still fits.
    all->nb_samples = static_cast<int>(std::min<int64_t>(samples, INT32_MAX));
    all->ch_layout = channelLayoutFromMask(info.channelLayout);
    if (av_frame_get_buffer(all.get(), 0) < 0) {
        return {};
    }
    const int channels = all->ch_layout.nb_channels;
    const auto format = static_cast<AVSampleFormat>(all->format);
    if (held > 0) {
        av_samples_copy(all->extended_data, tail->extended_data, 0, 0, held, channels, format);
    }
    // With 300 samples held, 2000 asked for and a frame size of 1024, silence covers 300 to 1999;
    // the split then gives 1024 and 976, or 1024 twice for an encoder that takes only whole
    // frames.
    av_samples_set_silence(all->extended_data, held, all->nb_samples - held, channels, format);
    return splitFrame(*all, info.frameSize, whole);
}

void flushEncoder(Encoder& encoder, FileOutput& output, int32_t stream)
{
    // An encoder that did not open has nothing to drain, so callers may flush without checking
    // first.
    if (encoder.isOpened()) {
        writePackets(output, encoder.reset(), stream);
    }
}

bool copyStreamParameters(const AVStream* in, AVStream* out)
{
    if (!in || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) {
        return false;
    }
    // The tag belongs to the source's container and another one may refuse it; 0 lets the muxer
    // choose its own.
    out->codecpar->codec_tag = 0;
    out->time_base = in->time_base;
    return true;
}

void copyDisplayMatrix(const AVStream* in, AVStream* out)
{
    size_t size = 0;
    const uint8_t* matrix = av_stream_get_side_data(in, AV_PKT_DATA_DISPLAYMATRIX, &size);
    if (!matrix) {
        return;
    }
    uint8_t* copy = av_stream_new_side_data(out, AV_PKT_DATA_DISPLAYMATRIX, size);
    if (copy) {
        // The new side data belongs to the output stream, so the matrix is copied into it and does
        // not depend on the input afterwards.
        std::copy(matrix, matrix + size, copy);
    } else {
        logText(LogLevel::Error, "transcodesteps", "av_dict_set err\n");
    }
}

CopiedStreams chooseCopiedStreams(const FileInput& input, bool withVideo, bool withAudio)
{
    CopiedStreams streams;
    const int64_t video = input.getBestVideoStream();
    if (video >= 0 && withVideo) {
        streams.videoIn = static_cast<int32_t>(video);
        // The list's size before the push is the next output index: video gets 0 and audio 1,
        // while audio on its own gets 0.
        streams.videoOut = static_cast<int32_t>(streams.inputs.size());
        streams.inputs.push_back(streams.videoIn);
    }
    const int64_t audio = input.getBestAudioStream();
    if (audio >= 0 && withAudio) {
        streams.audioIn = static_cast<int32_t>(audio);
        streams.audioOut = static_cast<int32_t>(streams.inputs.size());
        streams.inputs.push_back(streams.audioIn);
    }
    return streams;
}

std::optional<EngineError> openCopySource(const TranscodeJobConfig& config, bool withVideo, bool withAudio,
                                          FileInput& input, CopiedStreams& streams)
{
    input = FileInput(config.source, {});
    if (!input.isOpened()) {
        return kErrFileOpen;
    }
    streams = chooseCopiedStreams(input, withVideo, withAudio);
    // Past this check at least one stream is chosen, so seekStream() is a real index and not -1
    // when the seek uses it.
    if (streams.inputs.empty()) {
        return kErrFileOpen;
    }
    if (!seekClipStart(input, streams.seekStream(), config.clip, config.startTime)) {
        return kErrStartTime;
    }
    return std::nullopt;
}

FileOutput openCopyOutput(const FileInput& input, const CopiedStreams& streams, const std::string& destination,
                          std::string& format)
{
    // Runs before the output is made, because `format` is handed to it below.
    initFormatConfigure(destination, format);
    return FileOutput(
        destination, streams.inputs.size(),
        [&input, &streams](AVStream* out) {
            const auto index = static_cast<size_t>(out->index);
            // `inputs` maps each output index to its source stream, so an index outside it has
            // nothing to copy from.
            if (index >= streams.inputs.size()) {
                return false;
            }
            const AVStream* in = input.getStream(static_cast<size_t>(streams.inputs[index]));
            if (!copyStreamParameters(in, out)) {
                return false;
            }
            if (out->index == streams.videoOut) {
                copyDisplayMatrix(in, out);
            }
            return true;
        },
        format);
}

void writeCopiedPacket(FileOutput& output, SourcePacket next, int32_t videoOut, int32_t audioOut,
                       std::map<int32_t, int64_t>& firstTimes)
{
    // `next` has to hold a packet and be of kind Video or Audio; whatever is not Video goes to the
    // audio output.
    AVPacket& packet = *next.packet;
    packet.stream_index = next.kind == SourcePacket::Kind::Video ? videoOut : audioOut;
    auto first = firstTimes.find(packet.stream_index);
    if (first == firstTimes.end()) {
        // The decoding time is preferred because it is the earlier one when pictures are
        // reordered; subtracting the presentation time would make the first decoding times
        // negative.
        const int64_t time = packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
        if (time != AV_NOPTS_VALUE) {
            first = firstTimes.emplace(packet.stream_index, time).first;
        }
    }
    if (first != firstTimes.end()) {
        // Both times move by the same amount, which keeps their distance: a first packet with pts
        // 2000 and dts 1900 becomes 100 and 0, and a later dts of 1940 becomes 40.
        if (packet.pts != AV_NOPTS_VALUE) {
            packet.pts -= first->second;
        }
        if (packet.dts != AV_NOPTS_VALUE) {
            packet.dts -= first->second;
        }
    }
    output.write(std::move(next.packet));
}

void fitFrameSize(AVFrame* frame, int frameSize)
{
    if (frame->nb_samples == frameSize) {
        return;
    }
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const int channels = frame->ch_layout.nb_channels;
    // Planar formats keep each channel in its own plane, so a plane holds one channel; interleaved
    // ones keep all channels in the first plane.
    const int planeChannels = av_sample_fmt_is_planar(format) ? 1 : channels;
    // Bytes one plane must hold: 1536 samples of interleaved 16-bit stereo need 1536 * 2 * 2 =
    // 6144, and so does each plane of planar float at 4 bytes a sample.
    const int needed = frameSize * av_get_bytes_per_sample(format) * planeChannels;
    // Growing happens only inside the existing buffer. When it is too small the frame keeps its
    // old count, so callers cannot rely on getting `frameSize` in each case.
    if (frameSize > frame->nb_samples && frame->linesize[0] < needed) {
        return;
    }
    if (frameSize > frame->nb_samples) {
        av_samples_set_silence(frame->extended_data, frame->nb_samples, frameSize - frame->nb_samples, channels,
                               format);
    }
    // For a longer frame this alone does the work: the samples past `frameSize` stay in the buffer
    // but no longer count.
    frame->nb_samples = frameSize;
}

}  // namespace multimedia
