/*
 * Turns an OpenCV matrix into RGB order, has FFmpeg encode it into a single packet in memory and
 * writes that packet out as the file. The FFmpeg objects sit in smart pointers with their own free
 * functions, so an early return releases whatever was already made.
 */
#pragma once

// Writes test pictures as PNG files through FFmpeg's encoder, so that the
// tests need no image-file library of their own.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace lumettest {

// Saves an 8-bit BGR or BGRA matrix losslessly as PNG; false on failure.
inline bool writePng(const std::string& path, const cv::Mat& picture)
{
    if (picture.empty() || (picture.type() != CV_8UC3 && picture.type() != CV_8UC4)) {
        return false;
    }
    const bool alpha = picture.channels() == 4;
    cv::Mat rgb;
    cv::cvtColor(picture, rgb, alpha ? cv::COLOR_BGRA2RGBA : cv::COLOR_BGR2RGB);

    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
    std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> context(
        codec ? avcodec_alloc_context3(codec) : nullptr, [](AVCodecContext* c) { avcodec_free_context(&c); });
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    if (!context || !frame || !packet) {
        return false;
    }
    context->width = rgb.cols;
    context->height = rgb.rows;
    context->pix_fmt = alpha ? AV_PIX_FMT_RGBA : AV_PIX_FMT_RGB24;
    // The encoder needs a valid time base to open; a lone picture has no timing, so 1/1 will do.
    context->time_base = AVRational{1, 1};
    if (avcodec_open2(context.get(), codec, nullptr) < 0) {
        return false;
    }
    frame->width = rgb.cols;
    frame->height = rgb.rows;
    frame->format = context->pix_fmt;
    // The frame borrows these pixels without owning them, so rgb must outlive the encoding.
    frame->data[0] = rgb.data;
    frame->linesize[0] = static_cast<int>(rgb.step[0]);
    // The null frame tells the encoder that no more input follows, so it hands over what it still
    // holds.
    if (avcodec_send_frame(context.get(), frame.get()) < 0 || avcodec_send_frame(context.get(), nullptr) < 0 ||
        avcodec_receive_packet(context.get(), packet.get()) < 0) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(packet->data), packet->size);
    return static_cast<bool>(out);
}

}  // namespace lumettest
