/*
 * Checks the audio mixer by feeding it constant-valued frames and comparing the output samples
 * with the sum of the inputs. framesOf builds the frames of one call, mixRounds repeats such calls
 * with start positions that follow on, and expectEverySample reads the result back. The values are
 * binary fractions such as 0.25 and 0.5, whose sums floating point holds exactly, so samples are
 * compared for equality, without a tolerance. Further tests cover starved inputs, surplus frames,
 * closing, moving and a format the mixer is not built from.
 */
#include "multimedia/filters/audiomixer.h"

#include "multimedia/base/frame.h"

#include "support/filterframes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using multimedia::AudioInfo;
using multimedia::AudioMixer;
using multimedia::FramePtr;

namespace {

const AudioInfo kMixFormat{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024};

// A frame's place in the list picks the mixer input it goes to, so the order of `values` matters.
// The frames share one start position because they are to be mixed on top of each other.
std::list<FramePtr> framesOf(const AudioInfo& info, int samples, int64_t first, const std::vector<double>& values)
{
    std::list<FramePtr> frames;
    for (double value : values) {
        frames.push_back(lumettest::makeAudioFrame(info, samples, first, lumettest::constantValue(value)));
    }
    return frames;
}

// Feeds `rounds` calls of one frame of `samples` per value; returns every mixed frame.
std::list<FramePtr> mixRounds(AudioMixer& mixer, const AudioInfo& info, int rounds, int samples,
                              const std::vector<double>& values)
{
    std::list<FramePtr> mixed;
    for (int round = 0; round < rounds; ++round) {
        // Widening `round` first keeps the product in 64 bits. With 1000 samples, round 2 starts
        // at 2000, right where round 1 ended.
        mixed.splice(mixed.end(), mixer.mix(framesOf(info, samples, int64_t{round} * samples, values)));
    }
    return mixed;
}

// An empty list passes, so callers check the number of frames first. A failed ASSERT leaves this
// helper but not the test that called it.
void expectEverySample(const std::list<FramePtr>& frames, double value)
{
    for (const FramePtr& frame : frames) {
        for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
            for (int i = 0; i < frame->nb_samples; ++i) {
                ASSERT_EQ(lumettest::audioSample(frame.get(), i, c), value) << "sample " << i << " channel " << c;
            }
        }
    }
}

TEST(AudioMixer, SumsInputsExactlyInFramesOfTheFrameSize)
{
    AudioMixer mixer(kMixFormat, 2);
    EXPECT_EQ(mixer.getMixCnt(), 2u);
    // Input frames of 1000 samples: output is cut to 1024 by the sink, not relabelled.
    std::list<FramePtr> mixed = mixRounds(mixer, kMixFormat, 30, 1000, {0.25, 0.5});
    // 30 rounds of 1000 samples make at most 29 whole frames of 1024; the bound of 25 leaves room
    // for samples the mixer still holds.
    ASSERT_GE(mixed.size(), 25u);
    for (const FramePtr& frame : mixed) {
        EXPECT_EQ(frame->nb_samples, 1024);
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
        EXPECT_EQ(frame->sample_rate, 44100);
        EXPECT_EQ(frame->ch_layout.nb_channels, 2);
        EXPECT_EQ(frame->ch_layout.order, AV_CHANNEL_ORDER_NATIVE);
        EXPECT_EQ(frame->ch_layout.u.mask, AV_CH_LAYOUT_STEREO);
    }
    expectEverySample(mixed, 0.75);
}

TEST(AudioMixer, LayoutsWithLongDescriptionsBuildTheGraph)
{
    struct Case {
        uint64_t layout;
        AVSampleFormat format;
    };
    const std::vector<Case> cases = {
        {AV_CH_LAYOUT_5POINT1 | AV_CH_TOP_CENTER, AV_SAMPLE_FMT_FLTP},  // "7 channels (FL+FR+FC+LFE+SL+SR+TC)"
        {AV_CH_LAYOUT_MONO, AV_SAMPLE_FMT_S16},
        {AV_CH_LAYOUT_7POINT1, AV_SAMPLE_FMT_FLT},
    };
    for (const Case& c : cases) {
        AudioInfo info{AV_CODEC_ID_NONE, c.format, c.layout, 48000, 512};
        AudioMixer mixer(info, 2);
        std::list<FramePtr> mixed = mixRounds(mixer, info, 10, 512, {0.125, 0.25});
        ASSERT_FALSE(mixed.empty()) << c.layout;
        // A layout mask has one bit per channel, so 7POINT1 must give 8.
        EXPECT_EQ(mixed.front()->ch_layout.nb_channels, av_popcount64(c.layout));
        expectEverySample(mixed, 0.375);
    }
}

TEST(AudioMixer, NothingComesOutUntilEveryOpenInputIsFed)
{
    AudioMixer mixer(kMixFormat, 3);
    std::list<FramePtr> mixed;
    for (int round = 0; round < 5; ++round) {
        mixed.splice(mixed.end(), mixer.mix(framesOf(kMixFormat, 1024, round * 1024, {0.25})));
    }
    EXPECT_TRUE(mixed.empty());
    for (int round = 0; round < 5; ++round) {
        // Input 0 goes on where it stands; the others start at 0.
        std::list<FramePtr> frames = framesOf(kMixFormat, 1024, (round + 5) * 1024, {0.25});
        frames.splice(frames.end(), framesOf(kMixFormat, 1024, round * 1024, {0.125, 0.5}));
        mixed.splice(mixed.end(), mixer.mix(std::move(frames)));
    }
    // Inputs 1 and 2 have had 5 * 1024 samples, which caps the mix at five frames; one may still
    // be held back.
    ASSERT_GE(mixed.size(), 4u);
    expectEverySample(mixed, 0.875);
}

TEST(AudioMixer, FramesBeyondTheInputCountAreNotUsed)
{
    AudioMixer mixer(kMixFormat, 2);
    // If the two surplus frames were mixed in, samples would be 24.75 instead of 0.75.
    std::list<FramePtr> mixed = mixRounds(mixer, kMixFormat, 10, 1024, {0.25, 0.5, 8.0, 16.0});
    ASSERT_GE(mixed.size(), 8u);
    expectEverySample(mixed, 0.75);
}

TEST(AudioMixer, ClosedMixerFeedsNoInput)
{
    AudioMixer mixer(kMixFormat, 2);
    mixRounds(mixer, kMixFormat, 4, 1024, {0.25, 0.5});
    mixer.close();
    // Closing drops the input count to 0, yet isValid() stays true: it does not tell whether the
    // mixer still takes input.
    EXPECT_EQ(mixer.getMixCnt(), 0u);
    std::list<FramePtr> frames = framesOf(kMixFormat, 1024, 4096, {0.25, 0.5});
    EXPECT_TRUE(mixer.mix(std::move(frames)).empty());
    EXPECT_TRUE(mixer.isValid());
}

TEST(AudioMixer, MovesTakeTheGraphOver)
{
    AudioMixer first(kMixFormat, 2);
    AudioMixer second(std::move(first));
    EXPECT_TRUE(first.mix(framesOf(kMixFormat, 1024, 0, {0.25, 0.5})).empty());
    // A moved-from mixer keeps reporting its input count but mixes nothing, so getMixCnt() does
    // not show whether a graph is there.
    EXPECT_EQ(first.getMixCnt(), 2u);
    AudioMixer third;
    EXPECT_TRUE(third.mix(framesOf(kMixFormat, 1024, 0, {0.25, 0.5})).empty());
    third = std::move(second);
    EXPECT_TRUE(second.mix(framesOf(kMixFormat, 1024, 0, {0.25, 0.5})).empty());
    std::list<FramePtr> mixed = mixRounds(third, kMixFormat, 5, 1024, {0.25, 0.5});
    ASSERT_FALSE(mixed.empty());
    expectEverySample(mixed, 0.75);
}

TEST(AudioMixer, MixerWithoutSampleFormatIsNotBuilt)
{
    AudioInfo noFormat = kMixFormat;
    noFormat.sampleFormat = AV_SAMPLE_FMT_NONE;
    testing::internal::CaptureStderr();
    AudioMixer mixer(noFormat, 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              std::vector<std::string>{"<multimedia>[audio_mixer]no sample format: mixer not built."});
    EXPECT_EQ(mixer.getMixCnt(), 2u);
    EXPECT_TRUE(mixer.mix(framesOf(kMixFormat, 1024, 0, {0.25, 0.5})).empty());
}

TEST(AudioMixer, FrameSizeZeroHandsOutWhatTheMixHas)
{
    AudioInfo anySize = kMixFormat;
    anySize.frameSize = 0;
    AudioMixer mixer(anySize, 2);
    std::list<FramePtr> mixed = mixRounds(mixer, anySize, 10, 700, {0.25, 0.5});
    ASSERT_FALSE(mixed.empty());
    int64_t total = 0;
    for (const FramePtr& frame : mixed) {
        EXPECT_GT(frame->nb_samples, 0);
        total += frame->nb_samples;
    }
    EXPECT_LE(total, 7000);
    // 10 * 700 = 7000 samples go in, and up to one round of 700 may still be inside the mixer.
    EXPECT_GE(total, 6300);
    expectEverySample(mixed, 0.75);
}

}  // namespace
