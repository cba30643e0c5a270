// The main road of a conversion: file input -> decoder -> format converter ->
// encoder -> file output, as the engines build it from these classes.
#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/fileoutput.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace multimedia;

namespace {

// Puts the codec's headers into the context's extradata instead of the packets, where containers
// such as Matroska expect them.
const Encoder::Configure kGlobalHeader = [](AVCodecContext* context) {
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return true;
};

// `input` is the stream index in the source file and `output` the one in the destination; -1 means
// not chosen yet.
struct VideoRoad {
    int input = -1;
    int output = -1;
    Decoder decoder;
    VideoTranscoder converter;
    Encoder encoder;
};

struct AudioRoad {
    int input = -1;
    int output = -1;
    Decoder decoder;
    AudioTranscoder converter;
    Encoder encoder;
};

void writeAll(FileOutput& output, PacketList packets, int stream)
{
    for (PacketPtr& packet : packets) {
        // Packets have to be labelled with the destination's stream index, which can differ from
        // the source's. Without video, for instance, the audio is stream 0.
        packet->stream_index = stream;
        output.write(std::move(packet));
    }
}

void encodeVideo(VideoRoad& road, FileOutput& output, FrameList frames)
{
    for (FramePtr& frame : frames) {
        FramePtr picture = road.converter.transcode(std::move(frame));
        // A failed ASSERT ends this helper only; convert() goes on with the next packet.
        ASSERT_NE(picture, nullptr);
        writeAll(output, road.encoder.encode(std::move(picture)), road.output);
    }
}

void encodeAudio(AudioRoad& road, FileOutput& output, FrameList frames)
{
    for (FramePtr& frame : frames) {
        // One decoded frame may give no piece, one or several, depending on what the converter
        // already holds.
        for (FramePtr& piece : road.converter.transcode(std::move(frame))) {
            writeAll(output, road.encoder.encode(std::move(piece)), road.output);
        }
    }
}

// What the converter still holds at the end, in pieces the encoder takes (the
// last one may be short).
void encodeAudioTail(AudioRoad& road, FileOutput& output)
{
    FramePtr rest = road.converter.takeAll();
    // The loop below advances by this size, so the encoder must have a fixed frame size, as AAC
    // does.
    const int size = road.encoder.getRawContext()->frame_size;
    for (int offset = 0; rest && offset < rest->nb_samples; offset += size) {
        FramePtr piece = makeFrame();
        piece->format = rest->format;
        piece->sample_rate = rest->sample_rate;
        // With 1024-sample frames, a rest of 1500 is cut into pieces of 1024 and 476.
        piece->nb_samples = std::min(size, rest->nb_samples - offset);
        ASSERT_GE(av_channel_layout_copy(&piece->ch_layout, &rest->ch_layout), 0);
        ASSERT_GE(av_frame_get_buffer(piece.get(), 0), 0);
        // The offsets count samples, not bytes: 0 in the new piece, `offset` in the rest. The call
        // handles planar and interleaved formats alike.
        av_samples_copy(piece->extended_data, rest->extended_data, 0, offset, piece->nb_samples,
                        rest->ch_layout.nb_channels, static_cast<AVSampleFormat>(rest->format));
        writeAll(output, road.encoder.encode(std::move(piece)), road.output);
    }
}

// Converts the best video stream (when `withVideo`) to H.264 of the source
// size and the best audio stream to AAC of `audioTarget`'s layout and rate.
void convert(const std::string& source, const std::string& destination, bool withVideo,
             AudioInfo audioTarget)
{
    // The steps depend on each other: the encoders are opened first because the converters and the
    // output take their settings from them, then packets flow, and at the end the stages are
    // emptied in the direction of the data.
    FileInput input(source, {});
    ASSERT_TRUE(input.isOpened());
    // A context's position here becomes its stream index in the output: video 0 and audio 1, or
    // audio 0 when there is no video.
    std::vector<AVCodecContext*> encoders;
    std::optional<VideoRoad> video;
    if (withVideo) {
        video.emplace();
        video->input = static_cast<int>(input.getBestVideoStream());
        ASSERT_GE(video->input, 0);
        AVStream* stream = input.getStream(static_cast<size_t>(video->input));
        video->decoder = Decoder(stream, {}, {});
        ASSERT_TRUE(video->decoder.isOpened());
        // Starting from the decoder's own description keeps the picture size; codec, frame rate
        // and pixel format are then replaced. Converter and encoder share this target, so the
        // pictures arrive in the form the encoder was opened with.
        VideoInfo target = getCodecVideoInfo(video->decoder.getRawContext());
        target.codecId = AV_CODEC_ID_H264;
        target.frameRate = stream->r_frame_rate;
        target.pixelFormat = AV_PIX_FMT_YUV420P;
        video->converter = VideoTranscoder(target);
        video->encoder = Encoder(target, kGlobalHeader, {{"preset", "ultrafast"}}, false);
        ASSERT_TRUE(video->encoder.isOpened());
        video->output = static_cast<int>(encoders.size());
        encoders.push_back(video->encoder.getRawContext());
    }
    AudioRoad audio;
    audio.input = static_cast<int>(input.getBestAudioStream());
    ASSERT_GE(audio.input, 0);
    audio.decoder = Decoder(input.getStream(static_cast<size_t>(audio.input)), {}, {});
    ASSERT_TRUE(audio.decoder.isOpened());
    audio.encoder = Encoder(audioTarget, kGlobalHeader, {{"b", "128000"}});
    ASSERT_TRUE(audio.encoder.isOpened());
    // The frame size is known once the encoder is open. aacTarget leaves it unset, and the
    // converter must cut to exactly the size and sample format the encoder takes.
    audioTarget.sampleFormat = audio.encoder.getRawContext()->sample_fmt;
    audioTarget.frameSize = audio.encoder.getRawContext()->frame_size;
    audio.converter = AudioTranscoder(audioTarget);
    audio.output = static_cast<int>(encoders.size());
    encoders.push_back(audio.encoder.getRawContext());

    FileOutput output(destination, encoders, {}, "");
    ASSERT_TRUE(output.isOpened());
    // A null packet ends the loop; the isAtEnd() check afterwards tells the end of the file from a
    // reading that stopped early. Packets of streams not chosen are dropped.
    while (PacketPtr packet = input.read()) {
        if (video && packet->stream_index == video->input) {
            encodeVideo(*video, output, video->decoder.decode(std::move(packet)));
        } else if (packet->stream_index == audio.input) {
            encodeAudio(audio, output, audio.decoder.decode(std::move(packet)));
        }
    }
    ASSERT_TRUE(input.isAtEnd());
    if (video) {
        // The decoder's delayed frames still have to pass the encoder, so they come before
        // reset(), which returns the encoder's last packets.
        encodeVideo(*video, output, video->decoder.decodeEnd());
        writeAll(output, video->encoder.reset(), video->output);
    }
    encodeAudio(audio, output, audio.decoder.decodeEnd());
    // Has to follow decodeEnd(), whose frames add to what the converter holds, and precede
    // reset(), after which the short last piece would come too late.
    encodeAudioTail(audio, output);
    writeAll(output, audio.encoder.reset(), audio.output);
    // Both tests read the destination back right after this function, so the file has to be
    // finished here.
    output.close();
}

// Decoded samples of the file's audio, as a player would get them.
int64_t decodedSamples(const std::string& path, int* channels, int* rate)
{
    FileInput input(path, {});
    int index = static_cast<int>(input.getBestAudioStream());
    // A file without audio gives -1, which fails the callers' lower bounds. `channels` and `rate`
    // take the last decoded frame's values and stay as they were if nothing is decoded.
    if (index < 0) {
        return -1;
    }
    Decoder decoder(input.getStream(static_cast<size_t>(index)), {}, {});
    int64_t samples = 0;
    auto count = [&](const FrameList& frames) {
        for (const FramePtr& frame : frames) {
            samples += frame->nb_samples;
            *channels = frame->ch_layout.nb_channels;
            *rate = frame->sample_rate;
        }
    };
    while (PacketPtr packet = input.read()) {
        if (packet->stream_index == index) {
            count(decoder.decode(std::move(packet)));
        }
    }
    // Frames the decoder still delays count as well; without them the total would come out short.
    count(decoder.decodeEnd());
    return samples;
}

AudioInfo aacTarget(uint64_t layout, int rate)
{
    AudioInfo info;
    info.codecId = AV_CODEC_ID_AAC;
    info.sampleFormat = AV_SAMPLE_FMT_FLTP;
    info.channelLayout = layout;
    info.sampleRate = rate;
    return info;
}

}  // namespace

TEST(Conversion, Mp4WithH264AndAacBecomesMatroskaOfTheSameSizeAndLength)
{
    std::string source = lumettest::fixture("h264_aac_2s.mp4");
    std::string destination = lumettest::makeTempDir("convert") + "/copy.mkv";
    convert(source, destination, true, aacTarget(AV_CH_LAYOUT_STEREO, 44100));

    nlohmann::json probe = lumettest::ffprobe(destination);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["format"]["format_name"], "matroska,webm");
    ASSERT_EQ(probe["streams"].size(), 2u);
    EXPECT_EQ(probe["streams"][0]["codec_name"], "h264");
    EXPECT_EQ(probe["streams"][0]["width"], 320);
    EXPECT_EQ(probe["streams"][0]["height"], 240);
    EXPECT_EQ(probe["streams"][0]["r_frame_rate"], "25/1");
    EXPECT_EQ(probe["streams"][1]["codec_name"], "aac");
    EXPECT_EQ(probe["streams"][1]["sample_rate"], "44100");
    EXPECT_NEAR(std::stod(probe["format"]["duration"].get<std::string>()), 2.0, 0.1);

    int channels = 0;
    int rate = 0;
    int64_t original = decodedSamples(source, &channels, &rate);
    int64_t copied = decodedSamples(destination, &channels, &rate);
    // Two seconds at 44100 Hz are 88200 samples.
    EXPECT_GE(original, 88200);
    // The encoder pads its last frame; nothing of the source is lost.
    EXPECT_GE(copied, original);
    EXPECT_LE(copied, original + 1024);
    // The second call overwrote `channels`, so this is the copy's count, not the source's.
    EXPECT_EQ(channels, 2);
}

TEST(Conversion, MonoWaveBecomesStereo48kKeepingItsAudio)
{
    std::string destination = lumettest::makeTempDir("wave") + "/stereo.mka";
    convert(lumettest::fixture("mono_44100_1s.wav"), destination, false,
            aacTarget(AV_CH_LAYOUT_STEREO, 48000));

    int channels = 0;
    int rate = 0;
    int64_t samples = decodedSamples(destination, &channels, &rate);
    // One second at 48000 Hz is 48000 samples. The upper bound adds two AAC frames of 1024 for
    // padding, the lower one allows for samples left in the resampler.
    EXPECT_GE(samples, 46000);
    EXPECT_LE(samples, 48000 + 2048);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 48000);
}
