/*
 * Makes, copies, describes and logs FFmpeg frames and packets for the media classes. Frames and
 * packets are handed out in owning pointers, codec parameters as plain structs, and channel
 * layouts as 64-bit masks that the two layout functions convert. The encoder checks replace a
 * format the encoder does not list with one it does. Only saveAudioFrame keeps changing state
 * between calls: its table of open files.
 */
#include "multimedia/base/frame.h"

#include "multimedia/base/log.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include <cstdio>
#include <map>

namespace multimedia {

namespace {

constexpr const char* kComponent = "frame";

}  // namespace

std::string getFFmpegError(int code)
{
    char buffer[64] = {0};
    // For a code it does not know, av_strerror still fills the buffer with a generic text, so its
    // result needs no check.
    av_strerror(code, buffer, sizeof buffer);
    return buffer;
}

FramePtr makeFrame()
{
    // Null when the allocation fails; callers test for it as copyFrame does.
    return FramePtr(av_frame_alloc());
}

PacketPtr makePacket()
{
    return PacketPtr(av_packet_alloc());
}

FramePtr copyFrame(const AVFrame* source)
{
    if (!source) {
        return nullptr;
    }
    FramePtr copy = makeFrame();
    if (!copy) {
        return nullptr;
    }
    // av_frame_get_buffer sizes the new buffers from these fields, so they must be set first:
    // width and height for video, sample count and channel layout for audio. The copy gets its own
    // data instead of a reference to the source's, and an early return frees the partly built
    // frame through FramePtr.
    copy->format = source->format;
    copy->width = source->width;
    copy->height = source->height;
    copy->nb_samples = source->nb_samples;
    if (av_channel_layout_copy(&copy->ch_layout, &source->ch_layout) < 0) {
        return nullptr;
    }
    if (av_frame_get_buffer(copy.get(), 32) < 0) {
        return nullptr;
    }
    if (av_frame_copy(copy.get(), source) < 0 || av_frame_copy_props(copy.get(), source) < 0) {
        return nullptr;
    }
    copy->pts = source->pts;
    copy->pkt_dts = source->pkt_dts;
    return copy;
}

uint64_t channelLayoutMask(const AVChannelLayout& layout)
{
    // A native stereo layout gives its mask 3 directly. An unspecified layout of two channels
    // takes FFmpeg's default for two, stereo, and gives 3 as well.
    if (layout.order == AV_CHANNEL_ORDER_NATIVE) {
        return layout.u.mask;
    }
    if (layout.nb_channels <= 0) {
        return 0;
    }
    AVChannelLayout fallback;
    av_channel_layout_default(&fallback, layout.nb_channels);
    // FFmpeg has no default layout for some channel counts; the fallback is then not native and
    // the mask is 0.
    uint64_t mask = fallback.order == AV_CHANNEL_ORDER_NATIVE ? fallback.u.mask : 0;
    av_channel_layout_uninit(&fallback);
    return mask;
}

AVChannelLayout channelLayoutFromMask(uint64_t mask, int channels)
{
    AVChannelLayout layout{};
    // A usable mask wins over the count, and the two are not compared: mask 3 with 6 channels
    // gives stereo. Mask 0 with 6 channels gives the default layout for six, and with no count
    // either the layout stays zeroed.
    if (mask != 0 && av_channel_layout_from_mask(&layout, mask) == 0) {
        return layout;
    }
    if (channels > 0) {
        av_channel_layout_default(&layout, channels);
    }
    return layout;
}

AudioInfo getCodecAudioInfo(const AVCodecContext* context)
{
    AudioInfo info;
    if (!context) {
        return info;
    }
    info.codecId = context->codec_id;
    info.sampleFormat = context->sample_fmt;
    // This replaces the struct's default of 3, so a context without channels gives 0, while a null
    // context leaves the 3.
    info.channelLayout = channelLayoutMask(context->ch_layout);
    info.sampleRate = context->sample_rate;
    info.frameSize = context->frame_size;
    return info;
}

VideoInfo getCodecVideoInfo(const AVCodecContext* context)
{
    VideoInfo info;
    // The context's time base is not read. The field stays 1/0, so a caller must set it before
    // dividing by it.
    info.timeBase = AVRational{1, 0};
    if (!context) {
        return info;
    }
    info.codecId = context->codec_id;
    info.frameRate = context->framerate;
    info.pixelFormat = context->pix_fmt;
    info.width = context->width;
    info.height = context->height;
    return info;
}

AVPixelFormat getValidEncodePixelFormat(AVCodecID codecId, AVPixelFormat wanted)
{
    static const std::string kLogPrefix = "[get_valid_encode_pixcel_format]";
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec) {
        printError(kLogPrefix + "invalid codec id.");
        return AV_PIX_FMT_NONE;
    }
    if (!codec->pix_fmts) {
        printError(kLogPrefix + "codec support nothing.");
        return AV_PIX_FMT_NONE;
    }
    // The list carries no count; AV_PIX_FMT_NONE ends it. When the wanted format is missing, the
    // encoder's first one is returned, not the nearest, so the caller must compare the result and
    // convert its pictures if it differs.
    for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
        if (*f == wanted) {
            return wanted;
        }
    }
    const char* name = av_get_pix_fmt_name(codec->pix_fmts[0]);
    printWarning(kLogPrefix + "change pixel format to " + (name ? name : ""));
    return codec->pix_fmts[0];
}

AVSampleFormat getValidEncodeSampleFormat(AVCodecID codecId, AVSampleFormat wanted)
{
    static const std::string kLogPrefix = "[get_valid_encode_sample_format]";
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec) {
        printError(kLogPrefix + "invalid codec id.");
        return AV_SAMPLE_FMT_NONE;
    }
    if (!codec->sample_fmts) {
        printError(kLogPrefix + "codec support nothing.");
        return AV_SAMPLE_FMT_NONE;
    }
    // The same rule as for pixel formats: an encoder that lists only fltp, asked for s16, gives
    // fltp, and the samples must be converted before encoding.
    for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == wanted) {
            return wanted;
        }
    }
    const char* name = av_get_sample_fmt_name(codec->sample_fmts[0]);
    printWarning(kLogPrefix + "change sample format to " + (name ? name : ""));
    return codec->sample_fmts[0];
}

int printFrame(const AVFrame* f)
{
    if (!f) {
        return 0;
    }
    // Variadic %d needs an int, so 64-bit fields are cut to their low 32 bits: a pts of 4294967301
    // prints as 5, and AV_NOPTS_VALUE prints as 0.
    auto low = [](int64_t v) { return static_cast<int>(static_cast<int32_t>(v)); };
    // The slot that once held the packet pts prints pts.
    return logFormat(
        LogLevel::Debug, kComponent,
        "frame:%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
        f->linesize[0], f->width, f->height, f->nb_samples, f->format, f->key_frame, low(f->pts),
        low(f->pts), low(f->pkt_dts), f->coded_picture_number, f->display_picture_number,
        f->quality, f->repeat_pict, f->interlaced_frame, f->top_field_first, f->palette_has_changed,
        low(f->reordered_opaque), f->sample_rate, f->nb_extended_buf, f->nb_side_data, f->flags,
        low(f->best_effort_timestamp), low(f->pkt_pos), low(f->pkt_duration), f->decode_error_flags,
        f->ch_layout.nb_channels, f->pkt_size, low(static_cast<int64_t>(f->crop_top)),
        low(static_cast<int64_t>(f->crop_bottom)), low(static_cast<int64_t>(f->crop_left)),
        low(static_cast<int64_t>(f->crop_right)));
}

int printPacket(const AVPacket* p)
{
    if (!p) {
        return 0;
    }
    auto low = [](int64_t v) { return static_cast<int>(static_cast<int32_t>(v)); };
    return logFormat(LogLevel::Debug, kComponent, "packet:%d,%d,%d,%d,%d,%d,%d,%d\n", low(p->pts), low(p->dts), p->size,
                        p->stream_index, p->flags, p->side_data_elems, low(p->duration), low(p->pos));
}

int saveAudioFrame(const AVFrame* frame, const std::string& path)
{
    // Files stay open until the process exits. The first frame for a path empties the file and
    // later ones append. The table has no lock, so calls must not overlap.
    static std::map<std::string, std::unique_ptr<FILE, int (*)(FILE*)>> files;
    if (!frame) {
        return -1;
    }
    const int width = av_get_bytes_per_sample(static_cast<AVSampleFormat>(frame->format));
    if (width <= 0) {
        logText(LogLevel::Error, kComponent, "Failed to calculate data size\n");
        return -1;
    }
    auto it = files.find(path);
    if (it == files.end()) {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            return -1;
        }
        it = files.emplace(path, std::unique_ptr<FILE, int (*)(FILE*)>(file, &std::fclose)).first;
    }
    FILE* out = it->second.get();
    const int channels = frame->ch_layout.nb_channels;
    // Planar samples lie in one plane per channel and are interleaved here: stereo comes out as
    // left 0, right 0, left 1, right 1. The offset is i * 2 because data counts bytes.
    if (frame->format == AV_SAMPLE_FMT_S16P) {
        for (int i = 0; i < frame->nb_samples; ++i) {
            for (int ch = 0; ch < channels; ++ch) {
                std::fwrite(frame->data[ch] + i * 2, 1, 2, out);
            }
        }
    } else if (frame->format == AV_SAMPLE_FMT_S16) {
        // Packed samples are already interleaved in the first plane: 1024 stereo samples are 1024
        // * 2 * 2 = 4096 bytes.
        std::fwrite(frame->data[0], 1, static_cast<size_t>(channels) * frame->nb_samples * 2, out);
    }
    return 0;
}

}  // namespace multimedia
