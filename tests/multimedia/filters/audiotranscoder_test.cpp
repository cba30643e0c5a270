/*
 * Drives the audio converter with a generated tone and checks the sizes, timestamps, log lines and
 * sample values it gives back. transcode regroups the stream into frames of the target's size,
 * transcode2 answers one frame with one frame, transcode3 may hold short output back, and takeAll
 * hands out what waits. Tone frames are cut from one endless wave by stream index, so a lost,
 * doubled or swapped sample shows up as a wrong value. Where the rates differ, a separate
 * libswresample context supplies the expected samples. The first converted input fixes the source
 * format until close().
 */
#include "multimedia/filters/audiotranscoder.h"

#include "multimedia/base/frame.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cmath>
#include <string>
#include <vector>

using multimedia::AudioInfo;
using multimedia::AudioTranscoder;
using multimedia::FrameList;
using multimedia::FramePtr;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct AudioFormat {
    AVSampleFormat format;
    int channels;
    bool specified;  // false: the layout carries only a channel count, as WAV decoders leave it
    int rate;
};

// The phase comes from the stream index, not from the place in a frame, so the value does not
// depend on how the stream is cut. Channel 1 lies 0.01 above channel 0, which tells the two apart.
// Stereo peaks at 0.51, well inside the range that `v * 32767` can put into an int16_t.
double sampleValue(int64_t index, int channel, int rate)
{
    return 0.5 * std::sin(2 * kPi * 440.0 * static_cast<double>(index) / rate) + 0.01 * channel;
}

// A frame of a 440 Hz tone whose first sample has the stream index `first`.
FramePtr makeToneFrame(const AudioFormat& f, int samples, int64_t first)
{
    FramePtr frame = multimedia::makeFrame();
    frame->format = f.format;
    frame->sample_rate = f.rate;
    frame->nb_samples = samples;
    if (f.specified) {
        av_channel_layout_default(&frame->ch_layout, f.channels);
    } else {
        // With this order the channel count is the sole layout information; no speaker positions
        // are given.
        frame->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
        frame->ch_layout.nb_channels = f.channels;
    }
    // Format, sample count and layout must be set before this call, which works out the buffer
    // sizes from them.
    EXPECT_EQ(av_frame_get_buffer(frame.get(), 0), 0);
    for (int c = 0; c < f.channels; ++c) {
        for (int i = 0; i < samples; ++i) {
            const double v = sampleValue(first + i, c, f.rate);
            switch (f.format) {
            case AV_SAMPLE_FMT_FLTP:
                // Planar formats have one plane per channel, indexed by sample alone.
                reinterpret_cast<float*>(frame->extended_data[c])[i] = static_cast<float>(v);
                break;
            case AV_SAMPLE_FMT_S16:
                // Interleaved: the channels alternate in plane 0, so sample 3 of channel 1 in
                // stereo is element 3 * 2 + 1 = 7.
                reinterpret_cast<int16_t*>(frame->data[0])[i * f.channels + c] =
                    static_cast<int16_t>(v * 32767);
                break;
            default:
                ADD_FAILURE() << "format not used by these tests";
            }
        }
    }
    // The pts counts samples, so with 1024-sample frames the third one carries 2048.
    frame->pts = first;
    return frame;
}

AudioInfo target(AVSampleFormat format, uint64_t layout, int rate, int frameSize)
{
    AudioInfo info;
    info.codecId = AV_CODEC_ID_AAC;
    info.sampleFormat = format;
    info.channelLayout = layout;
    info.sampleRate = rate;
    info.frameSize = frameSize;
    return info;
}

// Samples of channel 0 of float planar frames, in order.
void appendChannel0(std::vector<float>& out, const AVFrame* frame)
{
    const auto* data = reinterpret_cast<const float*>(frame->extended_data[0]);
    out.insert(out.end(), data, data + frame->nb_samples);
}

// What one resampler gives for the whole input, pushed frame by frame and
// never flushed: the stream every regrouping must reproduce exactly.
std::vector<float> referenceChannel0(const AudioFormat& in, int frameSamples, int frames,
                                     const AudioInfo& out)
{
    SwrContext* swr = nullptr;
    AVChannelLayout inLayout{};
    av_channel_layout_default(&inLayout, in.channels);
    AVChannelLayout outLayout = multimedia::channelLayoutFromMask(out.channelLayout);
    // swr_alloc_set_opts2 allocates the context because `swr` is still null; swr_free releases it
    // at the end. The input layout is the default one for the channel count, the same that
    // makeToneFrame gives a specified format.
    EXPECT_EQ(swr_alloc_set_opts2(&swr, &outLayout, out.sampleFormat, out.sampleRate, &inLayout,
                                  in.format, in.rate, 0, nullptr),
              0);
    EXPECT_EQ(swr_init(swr), 0);
    std::vector<float> result;
    for (int n = 0; n < frames; ++n) {
        FramePtr input = makeToneFrame(in, frameSamples, int64_t{n} * frameSamples);
        // Twice the input length is ample for 44100 to 48000 Hz, where 1024 samples become about
        // 1115. Two float planes are passed, so `out` has to be planar float stereo.
        std::vector<float> left(frameSamples * 2), right(frameSamples * 2);
        uint8_t* planes[2] = {reinterpret_cast<uint8_t*>(left.data()),
                              reinterpret_cast<uint8_t*>(right.data())};
        const int got = swr_convert(swr, planes, frameSamples * 2,
                                    const_cast<const uint8_t**>(input->extended_data),
                                    frameSamples);
        // `got` is the number of samples really produced, which is smaller at first because of the
        // resampler's delay; the rest of the buffer is padding and must not be copied.
        result.insert(result.end(), left.begin(), left.begin() + got);
    }
    swr_free(&swr);
    return result;
}

// `actual` may be shorter than the reference, since a converter can still hold samples back. Just
// the common prefix is compared, so a test that cares about the length has to check it separately.
void expectSameSamples(const std::vector<float>& actual, const std::vector<float>& reference)
{
    ASSERT_LE(actual.size(), reference.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        ASSERT_NEAR(actual[i], reference[i], 1e-6) << "sample " << i;
    }
}

// Decodes every audio frame of a file with FFmpeg's own calls.
std::vector<FramePtr> decodeAudio(const std::string& path)
{
    std::vector<FramePtr> frames;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return frames;
    }
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[stream]->codecpar);
    avcodec_open2(context, codec, nullptr);
    multimedia::PacketPtr packet = multimedia::makePacket();
    auto drain = [&] {
        FramePtr frame = multimedia::makeFrame();
        // The loop ends when the decoder wants more input or has been drained; errors end it too.
        while (avcodec_receive_frame(context, frame.get()) == 0) {
            frames.push_back(std::move(frame));
            // The old frame now belongs to the list, so the next receive call needs a new one.
            frame = multimedia::makeFrame();
        }
    };
    while (av_read_frame(format, packet.get()) == 0) {
        if (packet->stream_index == stream) {
            avcodec_send_packet(context, packet.get());
            // Taking out all frames after each packet leaves the decoder ready to accept the next
            // one.
            drain();
        }
        // av_read_frame hands over a reference to the packet data, which has to be dropped before
        // the packet is reused, also for streams that are skipped.
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so that it releases the frames it
    // still delays.
    avcodec_send_packet(context, nullptr);
    drain();
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return frames;
}

const AudioFormat kStereoFloat44100{AV_SAMPLE_FMT_FLTP, 2, true, 44100};

}  // namespace

TEST(AudioTranscoderTest, RegroupsIntoWholeEncoderFrames)
{
    struct Case {
        int frameSize;
        std::vector<size_t> counts;  // frames returned for each 1024-sample input
    };
    // A full frame is not handed out as soon as it is there. The counts fit a rule that one leaves
    // while at least one and a half frames wait. For 1152 that is 1728 samples: the inputs bring
    // the waiting total to 1024, 2048, 1920, 1792 and 1664, so the fifth returns nothing, and the
    // sixth finds 2688 and returns one. For 512 the first input already leaves one frame of 1024
    // samples and keeps 512.
    const std::vector<Case> cases = {
        {1024, {0, 1, 1, 1, 1, 1}},
        {1152, {0, 1, 1, 1, 0, 1, 1}},
        {512, {1, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame size " + std::to_string(c.frameSize));
        AudioTranscoder converter(
            target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, c.frameSize));
        std::vector<float> output;
        for (size_t n = 0; n < c.counts.size(); ++n) {
            FrameList frames = converter.transcode(
                makeToneFrame(kStereoFloat44100, 1024, static_cast<int64_t>(n) * 1024));
            EXPECT_EQ(frames.size(), c.counts[n]) << "input " << n;
            for (const FramePtr& frame : frames) {
                EXPECT_EQ(frame->nb_samples, c.frameSize);
                // A regrouped frame can span two inputs and carries no timestamp, unlike the
                // output of transcode2.
                EXPECT_EQ(frame->pts, AV_NOPTS_VALUE);
                EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
                EXPECT_EQ(frame->sample_rate, 44100);
                appendChannel0(output, frame.get());
            }
        }
        // Nothing lost, doubled or reordered: the output is the input's prefix.
        ASSERT_FALSE(output.empty());
        // Both rates are 44100 here, so the tone formula itself is the reference and no resampler
        // is needed.
        for (size_t i = 0; i < output.size(); ++i) {
            ASSERT_NEAR(output[i], sampleValue(static_cast<int64_t>(i), 0, 44100), 1e-6) << i;
        }
    }
}

TEST(AudioTranscoderTest, ResampledFramesFollowOneContinuousStream)
{
    const AudioInfo out = target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 48000, 1024);
    constexpr int kFrames = 20;
    AudioTranscoder converter(out);
    std::vector<float> output;
    for (int n = 0; n < kFrames; ++n) {
        for (const FramePtr& frame :
             converter.transcode(makeToneFrame(kStereoFloat44100, 1024, int64_t{n} * 1024))) {
            EXPECT_EQ(frame->nb_samples, 1024);
            appendChannel0(output, frame.get());
        }
    }
    // 20 * 1024 samples at 44100 Hz come to about 22290 at 48000, so taking 1536 from the unsigned
    // size below cannot wrap around.
    const std::vector<float> reference = referenceChannel0(kStereoFloat44100, 1024, kFrames, out);
    // All but the last frame and a half of the input's length at 48 kHz.
    EXPECT_GE(output.size(), reference.size() - 1536);
    expectSameSamples(output, reference);
}

TEST(AudioTranscoderTest, MonoWavWithoutLayoutKeepsAllItsAudio)
{
    std::vector<FramePtr> frames = decodeAudio(lumettest::fixture("mono_44100_1s.wav"));
    ASSERT_GT(frames.size(), 1u);
    ASSERT_EQ(frames.front()->ch_layout.nb_channels, 1);

    AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 48000, 1024));
    testing::internal::CaptureStderr();
    int64_t samples = 0;
    for (FramePtr& frame : frames) {
        for (const FramePtr& out : converter.transcode(std::move(frame))) {
            EXPECT_EQ(out->ch_layout.nb_channels, 2);
            samples += out->nb_samples;
        }
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // One second is 48000 samples at the target rate. Less than a frame and a half, 1536, stays
    // behind in the regrouping, and the rest of the margin covers the resampler's delay.
    EXPECT_GE(samples, 46000);
    // A refused frame would be logged with this prefix, so its absence shows that the converter
    // took all of them.
    EXPECT_EQ(log.find("<multimedia>"), std::string::npos) << log;
}

TEST(AudioTranscoderTest, UnspecifiedLayoutIsCompletedOnEveryFrame)
{
    const AudioFormat mono{AV_SAMPLE_FMT_S16, 1, false, 44100};
    AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
    size_t frames = 0;
    for (int n = 0; n < 5; ++n) {
        frames += converter.transcode(makeToneFrame(mono, 1024, int64_t{n} * 1024)).size();
    }
    // The first of the five inputs is held back, the others release one frame each; an input
    // refused for its missing layout would lower the sum.
    EXPECT_EQ(frames, 4u);

    // The same completion in the one-in, one-out form.
    AudioTranscoder direct(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
    for (int n = 0; n < 3; ++n) {
        // From the second frame on the resampler is already set up, so this also catches a layout
        // that is completed during set-up alone.
        FramePtr out = direct.transcode2(makeToneFrame(mono, 1024, int64_t{n} * 1024));
        ASSERT_NE(out, nullptr) << "frame " << n;
    }
}

TEST(AudioTranscoderTest, RefusedCallsReturnNothingWithOneLine)
{
    struct Case {
        const char* name;
        AudioInfo target;
        bool nullFrame;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"null frame", target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024), true,
         "<multimedia>[audio_transcoder]invalid frame.\n"},
        {"frame size 0", target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 0), false,
         "<multimedia>[audio_transcoder]invalid frame size.\n"},
        {"negative frame size", target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, -1024),
         false, "<multimedia>[audio_transcoder]invalid frame size.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioTranscoder converter(c.target);
        FramePtr frame = c.nullFrame ? nullptr : makeToneFrame(kStereoFloat44100, 1024, 0);
        // Capturing starts after the frame is made, so the text compared below comes from the
        // converter call alone. It is compared whole: a second line would fail the test.
        testing::internal::CaptureStderr();
        FrameList out = converter.transcode(std::move(frame));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_TRUE(out.empty());
    }

    AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
    testing::internal::CaptureStderr();
    // transcode2 returns a single frame, so its refusal is a null pointer instead of an empty
    // list.
    EXPECT_EQ(converter.transcode2(nullptr), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[audio_transcoder]invalid frame.\n");
}

TEST(AudioTranscoderTest, TargetThatCannotBeSetUpIsReportedAndRetried)
{
    AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 0, 1024));
    // The second round must log the set-up again: a failed attempt is not remembered, and each new
    // frame triggers another try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(converter.transcode(makeToneFrame(kStereoFloat44100, 1024, 0)).empty());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("transcoder::open:"), std::string::npos) << log;
        EXPECT_NE(log.find("<multimedia>[audio_transcoder]invalid instance.\n"), std::string::npos)
            << log;
    }
}

TEST(AudioTranscoderTest, InputOfAnotherFormatIsRefusedUntilClosed)
{
    // Each entry differs from kStereoFloat44100 in one property: channel count, sample format,
    // then rate.
    const std::vector<AudioFormat> others = {
        {AV_SAMPLE_FMT_FLTP, 1, true, 44100},
        {AV_SAMPLE_FMT_S16, 2, true, 44100},
        {AV_SAMPLE_FMT_FLTP, 2, true, 22050},
    };
    for (const AudioFormat& other : others) {
        SCOPED_TRACE(std::to_string(other.channels) + " channels, format " +
                     std::to_string(other.format) + ", " + std::to_string(other.rate) + " Hz");
        AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
        // This conversion sets the resampler up for float stereo at 44100 Hz, which the next
        // inputs then contradict.
        ASSERT_NE(converter.transcode2(makeToneFrame(kStereoFloat44100, 1024, 0)), nullptr);

        testing::internal::CaptureStderr();
        EXPECT_EQ(converter.transcode2(makeToneFrame(other, 1024, 0)), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error while converting\n");

        testing::internal::CaptureStderr();
        EXPECT_TRUE(converter.transcode(makeToneFrame(other, 1024, 0)).empty());
        EXPECT_NE(testing::internal::GetCapturedStderr().find("<multimedia>[audio_transcoder]"),
                  std::string::npos);

        // After closing, the next frame defines the source format anew, so the input refused a
        // moment ago is now accepted.
        converter.close();
        testing::internal::CaptureStderr();
        FramePtr out = converter.transcode2(makeToneFrame(other, 1024, 0));
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_NE(out, nullptr);
        // The set-up line is logged on success as well, so finding it proves a new set-up and not
        // a failure.
        EXPECT_NE(log.find("transcoder::open:"), std::string::npos);
        EXPECT_EQ(out->format, AV_SAMPLE_FMT_FLTP);
        EXPECT_EQ(out->ch_layout.nb_channels, 2);
    }
}

TEST(AudioTranscoderTest, OneInOneOutKeepsPtsAndSizesForTheTargetRate)
{
    const AudioInfo out = target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 48000, 1024);
    constexpr int kFrames = 10;
    AudioTranscoder converter(out);
    std::vector<float> output;
    for (int n = 0; n < kFrames; ++n) {
        FramePtr frame = makeToneFrame(kStereoFloat44100, 1024, int64_t{n} * 1024);
        FramePtr converted = converter.transcode2(std::move(frame));
        ASSERT_NE(converted, nullptr);
        EXPECT_EQ(converted->pts, int64_t{n} * 1024);  // the input's, not rescaled
        // 1024 * 48000 / 44100 = 1114.56, rounded up; packed tightly.
        EXPECT_EQ(converted->linesize[0], 1115 * 4);
        // The line size above shows the room allocated for 1115 samples, while nb_samples counts
        // the ones filled in, which can be fewer while the resampler starts up.
        EXPECT_GT(converted->nb_samples, 0);
        EXPECT_LE(converted->nb_samples, 1115);
        appendChannel0(output, converted.get());
    }
    const std::vector<float> reference = referenceChannel0(kStereoFloat44100, 1024, kFrames, out);
    // This form keeps nothing back for regrouping, so the total length must match too, not just
    // the prefix.
    EXPECT_EQ(output.size(), reference.size());
    expectSameSamples(output, reference);
}

TEST(AudioTranscoderTest, InputLengthFramesHoldShortOutputBack)
{
    const AudioInfo out = target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 48000, 1024);
    constexpr int kFrames = 12;
    AudioTranscoder converter(out);
    std::vector<float> output;
    int returned = 0;
    for (int n = 0; n < kFrames; ++n) {
        FramePtr converted =
            converter.transcode3(makeToneFrame(kStereoFloat44100, 1024, int64_t{n} * 1024));
        // Null is a normal answer here: the output so far is shorter than 1115 samples and waits
        // for the next input.
        if (converted) {
            ++returned;
            EXPECT_EQ(converted->nb_samples, 1115);
            EXPECT_EQ(converted->pts, AV_NOPTS_VALUE);
            appendChannel0(output, converted.get());
        }
    }
    const std::vector<float> reference = referenceChannel0(kStereoFloat44100, 1024, kFrames, out);
    // The resampler's start-up delay leaves the first outputs short; they are
    // held back and joined, so fewer frames come out than went in.
    EXPECT_GT(returned, kFrames / 2);
    EXPECT_LT(returned, kFrames);
    expectSameSamples(output, reference);
}

TEST(AudioTranscoderTest, TakeAllDrainsWhatWaits)
{
    AudioTranscoder converter(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
    EXPECT_EQ(converter.takeAll(), nullptr);  // nothing set up yet

    // 1024 samples are one full frame but less than one and a half, so they all stay waiting for
    // takeAll.
    EXPECT_TRUE(converter.transcode(makeToneFrame(kStereoFloat44100, 1024, 0)).empty());
    FramePtr rest = converter.takeAll();
    ASSERT_NE(rest, nullptr);
    ASSERT_EQ(rest->nb_samples, 1024);
    // Reading channel 1, with its offset of 0.01, also shows that the planes are not mixed up.
    const auto* data = reinterpret_cast<const float*>(rest->extended_data[1]);
    for (int i = 0; i < 1024; ++i) {
        ASSERT_NEAR(data[i], sampleValue(i, 1, 44100), 1e-6) << i;
    }
    EXPECT_EQ(converter.takeAll(), nullptr);
}

TEST(AudioTranscoderTest, MovedConverterKeepsItsResampler)
{
    AudioTranscoder first(target(AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024));
    EXPECT_TRUE(first.transcode(makeToneFrame(kStereoFloat44100, 1024, 0)).empty());

    AudioTranscoder second;
    EXPECT_FALSE(second.isValid());
    second = std::move(first);
    EXPECT_TRUE(second.isValid());
    testing::internal::CaptureStderr();
    // This frame continues at index 1024. One frame comes out because the 1024 samples waiting in
    // `first` moved along; without them the result would be empty.
    FrameList out = second.transcode(makeToneFrame(kStereoFloat44100, 1024, 1024));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no second set-up
    EXPECT_EQ(out.size(), 1u);

    AudioTranscoder third(std::move(second));
    EXPECT_EQ(third.transcode(makeToneFrame(kStereoFloat44100, 1024, 2048)).size(), 1u);
    EXPECT_FALSE(AudioTranscoder().isValid());
}
