/*
 * Moves decoded pictures and sound through a filter graph or converter into an encoder, and hands
 * the resulting packets to the output file. The functions keep no state between calls: encoders,
 * filters and the output belong to the caller and are passed in each time. Packets from encoding
 * and from flushing alike leave through writePackets, which sets their stream index. At the end of
 * the video, finishVideoFilter has to run before flushEncoder, because it still sends pictures
 * into the encoder and a flushed encoder takes none.
 */
#include "multimedia/transcodesteps.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace multimedia {

namespace {

constexpr AVRational kMilliseconds{1, 1000};

void reportError(const std::string& message)
{
    printError("[transcode]" + message);
}

}  // namespace

Decoder::Configure decoderThreadCount()
{
    // The thread count is asked for when the decoder runs this callback, not when the callback is
    // made.
    return [](AVCodecContext* context) {
        context->thread_count = getThreadCount();
        return true;
    };
}

// The encoder is returned even when it did not open, so the caller has to test isOpened() before
// using it.
Encoder openVideoEncoder(const VideoEncoderConfig& config, const VideoEncoderSettings& settings, VideoInfo info,
                         Encoder::Options options, bool hardware)
{
    Encoder encoder(
        info,
        [config, settings](AVCodecContext* context) {
            // Set before configureVideoContext, so the configuration sees the job's time base and
            // has the last word on the context. Both settings objects are captured by value, which
            // keeps the callback independent of the caller's references.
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

// On failure path.encoder has already been replaced, while encoderInfo and converter keep their
// earlier values.
bool openAudioEncodePath(const AudioInfo& wanted, Encoder::Options options, AudioEncodePath& path)
{
    const AVRational timeBase{1, wanted.sampleRate};
    path.encoder = Encoder(
        wanted,
        [timeBase](AVCodecContext* context) {
            context->time_base = timeBase;
            return true;
        },
        std::move(options));
    const AVCodecContext* context = path.encoder.getRawContext();
    if (!path.encoder.isOpened() || !context) {
        reportError("the audio encoder could not be opened.");
        return false;
    }
    path.encoderInfo = wanted;
    // Read back from the opened context, because these values, not the requested ones, are what
    // the converter has to produce.
    path.encoderInfo.sampleFormat = context->sample_fmt;
    path.encoderInfo.channelLayout = channelLayoutMask(context->ch_layout);
    path.encoderInfo.sampleRate = context->sample_rate;
    // Encoders that accept any frame length, such as PCM, report 0 here, and the converter still
    // needs a block size.
    path.encoderInfo.frameSize = context->frame_size > 0 ? context->frame_size : 1024;
    // Has to come after encoderInfo is filled in, since the converter is built from it.
    path.converter = AudioTranscoder(path.encoderInfo);
    return true;
}

bool seekClipStart(FileInput& input, int64_t stream, int64_t startMs)
{
    const AVStream* chosen = input.getStream(static_cast<size_t>(stream));
    if (!chosen) {
        return false;
    }
    // Seeking counts in the stream's own time base: 1500 ms in a 1/90000 stream becomes 135000.
    // The backward flag then picks a key frame at or before that time, so frames ahead of the clip
    // start can still come out.
    const int64_t timestamp = av_rescale_q(startMs, kMilliseconds, chosen->time_base);
    return input.seek(static_cast<size_t>(stream), timestamp, AVSEEK_FLAG_BACKWARD);
}

std::optional<int64_t> timeToMs(int64_t time, AVRational timeBase)
{
    // The zero checks keep the rescaling below from dividing by zero. With a valid base, 90000 in
    // units of 1/90000 gives 1000 ms.
    if (time == AV_NOPTS_VALUE || timeBase.num == 0 || timeBase.den == 0) {
        return std::nullopt;
    }
    return av_rescale_q(time, timeBase, kMilliseconds);
}

void writePackets(FileOutput& output, PacketList packets, int32_t stream)
{
    for (PacketPtr& packet : packets) {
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
        unturned.rotate = 0;
    }
    OutputVideoChain chain = describeOutputVideoChain(unturned);
    if (halfTurn) {
        const auto angle = static_cast<float>(M_PI);
        std::fprintf(stderr, "xxxxxxx:%f\n", angle);
        const auto width = static_cast<unsigned>(request.source.width);
        const auto height = static_cast<unsigned>(request.source.height);
        // Placed first, so it works on the source picture before the other filters of the chain.
        // That is why it gets the source width and height and not the requested ones. The angle is
        // in radians.
        chain.filters.push_front(VideoFilter::getRotateInfo("Rotate", angle, width, height, ""));
    }
    // Set before the graph is built from chain.input; otherwise the decoder's timestamps would be
    // read in the wrong unit.
    chain.input.timeBase = timeBase;
    VideoFilter filter(chain.input, std::move(chain.filters));
    // An invalid filter is reported and still returned, so the caller has to test isValid().
    if (!filter.isValid()) {
        reportError("the picture chain to " + std::to_string(request.width) + "x" + std::to_string(request.height) +
                    " can not be built.");
    }
    return filter;
}

void encodeVideoFrame(VideoFilter& filter, FramePtr frame, Encoder& encoder, AVRational encoderTimeBase,
                      int64_t offset, FileOutput& output, int32_t stream)
{
    const AVRational filterTimeBase = filter.getOutTimeBase();
    // One picture in can give none or several out, so each is stamped from its own time and not
    // from the input's.
    for (FramePtr& filtered : filter.process2(std::move(frame))) {
        // The decoder leaves its picture type on the frame, and encoders such as libx264 would
        // take it as a demand. Clearing it lets the encoder choose.
        filtered->pict_type = AV_PICTURE_TYPE_NONE;
        // Worked out before the frame is moved away. With a filter base of 1/25 and an encoder
        // base of 1/90000, a pts of 10 becomes 36000, and the offset is added to that.
        const int64_t pts = av_rescale_q(filtered->pts, filterTimeBase, encoderTimeBase) + offset;
        writePackets(output, encoder.encode(std::move(filtered), pts), stream);
    }
}

// Copies plain values and holds no reference to the pixels, so the result outlives the picture.
// Take it before the picture is moved into the filter.
LastPicture lastPictureOf(const AVFrame& picture)
{
    LastPicture last;
    last.width = picture.width;
    last.height = picture.height;
    last.format = picture.format;
    last.sampleAspectRatio = picture.sample_aspect_ratio;
    last.pts = picture.pts;
    last.duration = picture.pkt_duration;
    return last;
}

void finishVideoFilter(VideoFilter& filter, const LastPicture& last, Encoder& encoder, AVRational encoderTimeBase,
                       int64_t offset, FileOutput& output, int32_t stream)
{
    // A missing pts means no timed picture was recorded, so there is nothing to follow.
    if (!filter.isValid() || last.pts == AV_NOPTS_VALUE) {
        return;
    }
    FramePtr follower = makeFrame();
    if (!follower) {
        return;
    }
    follower->width = last.width;
    follower->height = last.height;
    follower->format = last.format;
    follower->sample_aspect_ratio = last.sampleAspectRatio;
    // Size and format must be set by now, because the buffer is laid out from them.
    if (av_frame_get_buffer(follower.get(), 0) < 0) {
        return;
    }
    const auto format = static_cast<AVPixelFormat>(last.format);
    ptrdiff_t linesizes[4] = {};
    for (int plane = 0; plane < 4; ++plane) {
        // The fill function takes ptrdiff_t strides while the frame stores int, hence the copy.
        linesizes[plane] = follower->linesize[plane];
    }
    av_image_fill_black(follower->data, linesizes, format, AVCOL_RANGE_MPEG, last.width, last.height);
    // At least one tick later, so the follower never shares the last picture's time: pts 5000
    // gives 5040 with a duration of 40, and 5001 with a duration of 0.
    follower->pts = last.pts + std::max<int64_t>(1, last.duration);
    encodeVideoFrame(filter, std::move(follower), encoder, encoderTimeBase, offset, output, stream);
}

void encodeAudioFrame(AudioEncodePath& path, FramePtr frame, std::optional<int64_t> offset, FileOutput& output,
                      int32_t stream)
{
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC && frame->ch_layout.nb_channels > 0) {
        // Saved first, because the uninit call below clears the layout together with its channel
        // count.
        const int channels = frame->ch_layout.nb_channels;
        av_channel_layout_uninit(&frame->ch_layout);
        av_channel_layout_default(&frame->ch_layout, channels);
    }
    const AVCodecID codec = path.encoderInfo.codecId;
    const bool fixedFrameSize = codec == AV_CODEC_ID_AC3 || codec == AV_CODEC_ID_WMAV2;
    for (FramePtr& converted : path.converter.transcode(std::move(frame))) {
        if (fixedFrameSize) {
            fitFrameSize(converted.get(), path.encoderInfo.frameSize);
        }
        PacketList packets = offset ? path.encoder.encode2(std::move(converted), *offset)
                                    : path.encoder.encode(std::move(converted));
        writePackets(output, std::move(packets), stream);
    }
}

void flushEncoder(Encoder& encoder, FileOutput& output, int32_t stream)
{
    if (encoder.isOpened()) {
        writePackets(output, encoder.reset(), stream);
    }
}

// A longer frame is cut by lowering its sample count. A shorter one is filled up, or left as it
// was when its buffer is too small.
void fitFrameSize(AVFrame* frame, int frameSize)
{
    if (frame->nb_samples == frameSize) {
        return;
    }
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const int channels = frame->ch_layout.nb_channels;
    // Packed formats keep the channels together in one plane, planar formats give each its own,
    // and linesize[0] covers one plane. 1024 samples of packed 16-bit stereo need 1024 * 2 * 2 =
    // 4096 bytes.
    const int planeChannels = av_sample_fmt_is_planar(format) ? 1 : channels;
    const int needed = frameSize * av_get_bytes_per_sample(format) * planeChannels;
    if (frameSize > frame->nb_samples && frame->linesize[0] < needed) {
        return;
    }
    if (frameSize > frame->nb_samples) {
        // Silence starts at the old sample count, so this runs before nb_samples changes: going
        // from 1000 to 1536 writes 536 samples from position 1000.
        av_samples_set_silence(frame->extended_data, frame->nb_samples, frameSize - frame->nb_samples, channels,
                               format);
    }
    frame->nb_samples = frameSize;
}

}  // namespace multimedia
