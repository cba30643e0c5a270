// Re-encodes the video of a file to 720p H.264 through the engine's classes:
// file input -> decoder -> picture converter -> libx264 -> file output.
//
//   transcode_bench INPUT OUTPUT PRESET CRF
//
// Decoder and encoder choose their thread counts as the ffmpeg command line
// does (automatic); transcode_bench.sh compares the two on the same work.
#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/fileoutput.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace multimedia;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Everything one run carries from step to step. `input` stays -1 until a video stream is chosen,
// and `packets` counts the packets passed to the output.
struct Road {
    Decoder decoder;
    VideoTranscoder scaler;
    Encoder encoder;
    FileOutput output;
    int input = -1;
    int64_t packets = 0;
};

// Takes the frames over and moves each one through scaler, encoder and output. One picture may
// yield no packet or several, since the encoder can hold pictures back; drain() collects what
// remains.
void encode(Road& road, FrameList frames)
{
    for (FramePtr& frame : frames) {
        FramePtr picture = road.scaler.transcode(std::move(frame));
        if (!picture) {
            continue;
        }
        for (PacketPtr& packet : road.encoder.encode(std::move(picture))) {
            // The output is opened with a single encoder context, so its video is stream 0
            // whatever index it had in the input.
            packet->stream_index = 0;
            road.output.write(std::move(packet));
            ++road.packets;
        }
    }
}

// The order matters: frames still held by the decoder must go through the encoder before reset()
// takes the encoder's last packets.
void drain(Road& road)
{
    encode(road, road.decoder.decodeEnd());
    for (PacketPtr& packet : road.encoder.reset()) {
        packet->stream_index = 0;
        road.output.write(std::move(packet));
        ++road.packets;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT PRESET CRF\n", argv[0]);
        return 2;
    }
    const std::string inputPath = argv[1];
    const std::string outputPath = argv[2];

    FileInput input(inputPath, {});
    if (!input.isOpened()) {
        return 1;
    }
    Road road;
    road.input = static_cast<int>(input.getBestVideoStream());
    if (road.input < 0) {
        return 1;
    }
    AVStream* stream = input.getStream(static_cast<size_t>(road.input));
    road.decoder = Decoder(stream, [](AVCodecContext* context) {
        context->thread_count = 0;
        return true;
    }, {});
    if (!road.decoder.isOpened()) {
        return 1;
    }

    // Starts from the decoder's values, so whatever is not overridden below carries over from the
    // source. Scaler and encoder share this target, which keeps the pictures in the size and
    // format the encoder was opened with.
    VideoInfo target = getCodecVideoInfo(road.decoder.getRawContext());
    target.codecId = AV_CODEC_ID_H264;
    target.frameRate = stream->r_frame_rate;
    target.pixelFormat = AV_PIX_FMT_YUV420P;
    target.width = kWidth;
    target.height = kHeight;
    road.scaler = VideoTranscoder(target);
    road.encoder = Encoder(target, [](AVCodecContext* context) {
        context->thread_count = 0;
        // Puts the H.264 parameter sets in the context's extradata, where containers such as MP4
        // expect them.
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return true;
    }, {{"preset", argv[3]}, {"crf", argv[4]}}, false);
    if (!road.encoder.isOpened()) {
        return 1;
    }
    road.output = FileOutput(outputPath, std::vector<AVCodecContext*>{road.encoder.getRawContext()},
                             {}, "");
    if (!road.output.isOpened()) {
        return 1;
    }

    // A null packet ends the loop whatever the cause, so the exit status below depends on
    // isAtEnd().
    while (PacketPtr packet = input.read()) {
        if (packet->stream_index == road.input) {
            encode(road, road.decoder.decode(std::move(packet)));
        }
    }
    drain(road);
    road.output.close();
    std::fprintf(stderr, "packets written: %lld\n", static_cast<long long>(road.packets));
    return input.isAtEnd() ? 0 : 1;
}
