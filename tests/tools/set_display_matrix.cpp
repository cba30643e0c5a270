// Copies a media file into a new MP4/MOV with a display matrix on its first
// video stream, as phones record portrait video. The ffmpeg command line of
// this FFmpeg series cannot attach one, so the test fixtures come from here.
//
//   set_display_matrix INPUT OUTPUT DEGREES
//
// DEGREES is the clockwise turn a player must apply (the old "rotate" tag).

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct InputCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputCloser {
    void operator()(AVFormatContext* context) const
    {
        if (!(context->oformat->flags & AVFMT_NOFILE)) {
            avio_closep(&context->pb);
        }
        avformat_free_context(context);
    }
};
struct PacketFree {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

int fail(const char* what, int rc)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    av_strerror(rc, text, sizeof text);
    std::fprintf(stderr, "set_display_matrix: %s: %s\n", what, text);
    return 1;
}

// Whether the written file reads back with the wanted clockwise turn.
bool readsAs(const char* path, double degrees)
{
    AVFormatContext* raw = nullptr;
    if (avformat_open_input(&raw, path, nullptr, nullptr) < 0) {
        return false;
    }
    std::unique_ptr<AVFormatContext, InputCloser> context(raw);
    if (avformat_find_stream_info(context.get(), nullptr) < 0) {
        return false;
    }
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const uint8_t* matrix =
            av_stream_get_side_data(context->streams[i], AV_PKT_DATA_DISPLAYMATRIX, nullptr);
        if (matrix == nullptr) {
            continue;
        }
        double turn = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
        double difference = std::fmod(turn - degrees + 720.0, 360.0);
        if (difference > 0.5 && difference < 359.5) {
            std::fprintf(stderr, "set_display_matrix: reads back as %.1f degrees\n", turn);
            return false;
        }
        return true;
    }
    // An identity matrix is not reported at all.
    if (std::fmod(degrees, 360.0) != 0.0) {
        std::fprintf(stderr, "set_display_matrix: no display matrix written\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: set_display_matrix INPUT OUTPUT DEGREES\n");
        return 2;
    }
    const char* inputPath = argv[1];
    const char* outputPath = argv[2];
    double degrees = std::atof(argv[3]);

    AVFormatContext* rawInput = nullptr;
    int rc = avformat_open_input(&rawInput, inputPath, nullptr, nullptr);
    if (rc < 0) {
        return fail("open input", rc);
    }
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    if ((rc = avformat_find_stream_info(input.get(), nullptr)) < 0) {
        return fail("stream info", rc);
    }

    AVFormatContext* rawOutput = nullptr;
    rc = avformat_alloc_output_context2(&rawOutput, nullptr, nullptr, outputPath);
    if (rc < 0) {
        return fail("output format", rc);
    }
    std::unique_ptr<AVFormatContext, OutputCloser> output(rawOutput);

    bool matrixSet = false;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        AVStream* out = avformat_new_stream(output.get(), nullptr);
        if (out == nullptr || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0) {
            return fail("new stream", AVERROR(ENOMEM));
        }
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        if (!matrixSet && in->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            auto* matrix = reinterpret_cast<int32_t*>(
                av_stream_new_side_data(out, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
            if (matrix == nullptr) {
                return fail("side data", AVERROR(ENOMEM));
            }
            // A reader sees a clockwise turn as a negative angle; the MP4
            // muxer of this series stores the matrix transposed, which
            // negates the angle once more. The read-back check below holds
            // the result to what a reader sees.
            av_display_rotation_set(matrix, degrees);
            matrixSet = true;
        }
    }
    if (!matrixSet) {
        std::fprintf(stderr, "set_display_matrix: no video stream\n");
        return 1;
    }

    if (!(output->oformat->flags & AVFMT_NOFILE) &&
        (rc = avio_open(&output->pb, outputPath, AVIO_FLAG_WRITE)) < 0) {
        return fail("open output", rc);
    }
    if ((rc = avformat_write_header(output.get(), nullptr)) < 0) {
        return fail("write header", rc);
    }
    std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
    while ((rc = av_read_frame(input.get(), packet.get())) >= 0) {
        const AVStream* in = input->streams[packet->stream_index];
        const AVStream* out = output->streams[packet->stream_index];
        av_packet_rescale_ts(packet.get(), in->time_base, out->time_base);
        packet->pos = -1;
        if ((rc = av_interleaved_write_frame(output.get(), packet.get())) < 0) {
            return fail("write packet", rc);
        }
    }
    if (rc != AVERROR_EOF) {
        return fail("read packet", rc);
    }
    if ((rc = av_write_trailer(output.get())) < 0) {
        return fail("write trailer", rc);
    }
    output.reset();
    return readsAs(outputPath, degrees) ? 0 : 1;
}
