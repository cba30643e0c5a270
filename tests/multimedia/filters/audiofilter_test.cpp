/*
 * Sends made-up audio through AudioFilter and AudioStringFilter and compares the samples that come
 * out with values worked out by hand. For most of the sample checks, runThrough() cuts a signal
 * into frames, pushes them, and then passes null until the filter has nothing left. One push
 * returns at most one frame, so a null result during feeding is normal, and the samples are
 * complete only after draining. Further tests read the captured log to check how the graph was
 * described, which failures were reported and in what order.
 */
#include "multimedia/filters/audiofilter.h"

#include "multimedia/base/frame.h"

#include "support/filterframes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using multimedia::AudioFilter;
using multimedia::AudioInfo;
using multimedia::FilterInfo;
using multimedia::FramePtr;

namespace {

// Planar float stereo, the input format of nearly all the tests. With planar data each channel has
// its own buffer, and 1024 is the frame length used for feeding.
const AudioInfo kStereoFltp{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024};

// Runs `seconds` of `value` through the filter in frames of 1024 samples,
// then ends the stream and drains it; returns every sample of channel 0.
std::vector<double> runThrough(AudioFilter& filter, const AudioInfo& info, double seconds,
                               const lumettest::SampleValue& value, std::vector<FramePtr>* frames = nullptr)
{
    std::vector<double> out;
    // Returns false for a null frame. The feeding loop ignores this, since the filter may just
    // need more input; the draining loop stops on it.
    auto collect = [&](FramePtr frame) {
        if (!frame) {
            return false;
        }
        for (int i = 0; i < frame->nb_samples; ++i) {
            // The samples have to be read before the frame is moved into the caller's list below.
            out.push_back(lumettest::audioSample(frame.get(), i, 0));
        }
        if (frames) {
            frames->push_back(std::move(frame));
        }
        return true;
    };
    const int64_t total = static_cast<int64_t>(seconds * info.sampleRate);
    for (int64_t first = 0; first < total; first += 1024) {
        // The last frame carries the remainder: 0.2 s at 44100 Hz is 8820 samples, sent as eight
        // frames of 1024 and one of 628. Tests can therefore expect an exact count.
        int samples = static_cast<int>(std::min<int64_t>(1024, total - first));
        collect(filter.process(lumettest::makeAudioFrame(info, samples, first, value)));
    }
    // The first null ends the stream, and each call takes out one more waiting frame until none is
    // left.
    while (collect(filter.process(nullptr))) {
    }
    return out;
}

// Root mean square over the samples from `from` up to but not including `to`. The range must not
// be empty, since its length is the divisor.
double rms(const std::vector<double>& samples, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i) {
        sum += samples[i] * samples[i];
    }
    // The difference of two size_t values wraps round if `to` is smaller than `from`, so callers
    // check the length of the output first.
    return std::sqrt(sum / static_cast<double>(to - from));
}

TEST(AudioFilter, BuildersNameFiltersAndOptionsAsCallersExpect)
{
    struct Case {
        FilterInfo info;
        std::string filter;
        std::unordered_map<std::string, std::string> options;
    };
    const AudioInfo mono48k{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_MONO, 48000, 0};
    const std::vector<Case> cases = {
        {AudioFilter::getVolumeFilterInfo("v", 0.5f), "volume", {{"volume", "0.500000"}}},
        {AudioFilter::getTempoFilterInfo("t", AVRational{3, 2}), "atempo", {{"tempo", "1.500000"}}},
        {AudioFilter::getTempoFilterInfo("t", 0.75f), "atempo", {{"tempo", "0.750000"}}},
        {AudioFilter::getAfadeFilterInfo("f", "out", 58, 2), "afade", {{"t", "out"}, {"st", "58"}, {"d", "2"}}},
        {AudioFilter::getLowPassFilterInfo("l", 3000), "lowpass", {{"frequency", "3000"}}},
        {AudioFilter::getHighPassFilterInfo("h", 500), "highpass", {{"frequency", "500"}}},
        {AudioFilter::getSetRateFilterInfo("r", 70560), "asetrate", {{"sample_rate", "70560"}}},
        {AudioFilter::getResampleFilterInfo("r", 22050), "aresample", {{"sample_rate", "22050"}}},
        {AudioFilter::getFormatFilterInfo("f", mono48k),
         "aformat",
         {{"sample_rates", "48000"}, {"sample_fmts", "s16"}, {"channel_layouts", "mono"}}},
    };
    // Fractions are written with six decimals, so 0.5f gives 0.500000 and the ratio 3/2 gives
    // 1.500000, while whole numbers such as 58 stay plain. The options are compared as maps, so
    // their order does not matter.
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.filter, c.filter);
        EXPECT_EQ(c.info.options, c.options) << c.filter;
        // The builders leave the link and the input count at their empty values, which a plain
        // chain does not need to set.
        EXPECT_EQ(c.info.link, "");
        EXPECT_EQ(c.info.inputCount, 0);
    }
    // The source text describes one format and needs a time base, here one tick per sample. The
    // aformat text below uses plural keys, because that filter accepts lists, and has no time
    // base.
    EXPECT_EQ(multimedia::getAbufferConfig(kStereoFltp),
              "sample_rate=44100:sample_fmt=fltp:channel_layout=stereo:time_base=1/44100");
    EXPECT_EQ(multimedia::getAformatConfig(mono48k), "sample_rates=48000:sample_fmts=s16:channel_layouts=mono");
}

TEST(AudioFilter, SourceIsDescribedByTheFormatAndOptionalTimeBase)
{
    // Both filters are built within one capture, so the options found in the log appear in the
    // order of construction.
    testing::internal::CaptureStderr();
    AudioFilter plain(kStereoFltp, {});
    AudioFilter stamped(kStereoFltp, AVRational{1, 1000}, {});
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(plain.isValid());
    ASSERT_TRUE(stamped.isValid());
    std::vector<std::string> options = lumettest::madeFilterOptions(err);
    // Each filter creates a source and a sink: entries 0 and 1 belong to the plain filter, 2 and 3
    // to the stamped one.
    ASSERT_EQ(options.size(), 4u) << err;
    // The pairs are compared as a multiset, because the order in which the options are written is
    // not part of the contract.
    EXPECT_EQ(lumettest::optionPairs(options[0]),
              (std::multiset<std::string>{"sample_rate=44100", "sample_fmt=fltp", "channel_layout=stereo"}));
    // The sink takes no options.
    EXPECT_EQ(options[1], "");
    // The time base shows up only for the filter that was given one.
    EXPECT_EQ(lumettest::optionPairs(options[2]),
              (std::multiset<std::string>{"sample_rate=44100", "sample_fmt=fltp", "channel_layout=stereo",
                                          "time_base=1/1000"}));
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[audio_filter]"),
              (std::vector<std::string>{"<multimedia>[audio_filter]open success.",
                                        "<multimedia>[audio_filter]open success."}));
}

TEST(AudioFilter, EmptyListPassesFramesThroughUnchanged)
{
    AudioFilter filter(kStereoFltp, {});
    ASSERT_TRUE(filter.isValid());
    FramePtr out = filter.process(lumettest::makeAudioFrame(kStereoFltp, 1024, 0, lumettest::toneValue(440, 44100)));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->nb_samples, 1024);
    // A tone of 440 Hz repeats about every 100 samples, so a step of 97 meets it at shifting
    // points of the wave. Channel 1 is read here, whereas runThrough() looks at channel 0.
    for (int i = 0; i < 1024; i += 97) {
        EXPECT_FLOAT_EQ(lumettest::audioSample(out.get(), i, 1), lumettest::toneValue(440, 44100)(i, 1));
    }
}

TEST(AudioFilter, VolumeScalesEverySample)
{
    AudioFilter filter(kStereoFltp, {AudioFilter::getVolumeFilterInfo("volume", 0.5f)});
    ASSERT_TRUE(filter.isValid());
    std::vector<double> out = runThrough(filter, kStereoFltp, 0.2, lumettest::constantValue(0.5));
    // 0.2 s * 44100 = 8820, so the short last frame has to come through as well.
    ASSERT_EQ(out.size(), 8820u);
    for (double v : out) {
        // 0.5 * 0.5 is exact in binary floating point, so no tolerance is needed.
        ASSERT_DOUBLE_EQ(v, 0.25);
    }
}

TEST(AudioFilter, FadesRampInAndOutInSeconds)
{
    // Fades are placed by time. With a time base of 1/44100, a frame stamped with its first sample
    // number lies at the right second: sample 88200 is 2 s, where the fade out begins.
    AudioFilter filter(kStereoFltp, AVRational{1, 44100},
                       {AudioFilter::getAfadeFilterInfo("fade_in", "in", 0, 1),
                        AudioFilter::getAfadeFilterInfo("fade_out", "out", 2, 1)});
    ASSERT_TRUE(filter.isValid());
    std::vector<double> out = runThrough(filter, kStereoFltp, 3.0, lumettest::constantValue(0.8));
    // Fading changes the level but not the length, so the sample indices below can be read as
    // times.
    ASSERT_EQ(out.size(), 3u * 44100u);
    EXPECT_NEAR(out[0], 0.0, 1e-3);
    EXPECT_NEAR(out[22050], 0.4, 0.05);       // half way through the fade in
    EXPECT_NEAR(out[66150], 0.8, 1e-6);       // between the fades
    // Sample 110250 is 2.5 s, half way through the fade out, where 0.8 has dropped to about 0.4.
    EXPECT_NEAR(out[2 * 44100 + 22050], 0.4, 0.05);
    EXPECT_NEAR(out.back(), 0.0, 1e-3);
}

TEST(AudioFilter, BandLimitsAttenuateOnlyOutsideTheBand)
{
    struct Case {
        FilterInfo filter;
        double toneHz;
        bool attenuated;
    };
    // The attenuated tones lie far from the cutoff, 12000 Hz being four times 3000 and 60 Hz about
    // an eighth of 500, because these filters have a gradual slope.
    const std::vector<Case> cases = {
        {AudioFilter::getLowPassFilterInfo("lowpass", 3000), 12000, true},
        {AudioFilter::getLowPassFilterInfo("lowpass", 3000), 300, false},
        {AudioFilter::getHighPassFilterInfo("highpass", 500), 60, true},
        {AudioFilter::getHighPassFilterInfo("highpass", 500), 5000, false},
    };
    for (const Case& c : cases) {
        AudioFilter filter(kStereoFltp, {c.filter});
        ASSERT_TRUE(filter.isValid());
        std::vector<double> out = runThrough(filter, kStereoFltp, 0.5, lumettest::toneValue(c.toneHz, 44100));
        // Half a second is 22050 samples. This bound also keeps the range given to rms() valid, as
        // it starts at sample 4410.
        ASSERT_GT(out.size(), 20000u);
        // Leaves out the first 0.1 s, while the filter settles, and divides by the level of a sine
        // of amplitude 0.5, about 0.354. A level of 1 therefore means an unchanged tone.
        double level = rms(out, 4410, out.size()) / (0.5 / std::sqrt(2.0));
        if (c.attenuated) {
            EXPECT_LT(level, 0.2) << c.filter.filter << " " << c.toneHz;
        } else {
            EXPECT_GT(level, 0.8) << c.filter.filter << " " << c.toneHz;
        }
    }
}

TEST(AudioFilter, FormatAndRateChainsConvertTheFrames)
{
    // All three properties differ from the input: sample format, channel layout and rate.
    const AudioInfo target{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_MONO, 22050, 0};
    AudioFilter filter(kStereoFltp, {AudioFilter::getFormatFilterInfo("format", target)});
    ASSERT_TRUE(filter.isValid());
    std::vector<FramePtr> frames;
    std::vector<double> out = runThrough(filter, kStereoFltp, 1.0, lumettest::constantValue(0.25), &frames);
    ASSERT_FALSE(frames.empty());
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_S16);
        EXPECT_EQ(frame->sample_rate, 22050);
        EXPECT_EQ(frame->ch_layout.nb_channels, 1);
    }
    // Halving the rate turns 44100 samples into 22050. The margin of 64 allows for samples a
    // resampler gains or loses at the ends.
    EXPECT_NEAR(static_cast<double>(out.size()), 22050.0, 64.0);
    // Both channels carry 0.25, so mixing them to mono keeps that value. The middle is read
    // because a resampler can distort the edges.
    EXPECT_NEAR(out[out.size() / 2], 0.25, 1e-3);
}

TEST(AudioFilter, ResampleChainChangesTheRateAndKeepsTheDuration)
{
    AudioFilter filter(kStereoFltp, {AudioFilter::getResampleFilterInfo("resample", 48000)});
    ASSERT_TRUE(filter.isValid());
    std::vector<FramePtr> frames;
    std::vector<double> out = runThrough(filter, kStereoFltp, 1.0, lumettest::constantValue(0.5), &frames);
    ASSERT_FALSE(frames.empty());
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->sample_rate, 48000);
        // A rate change alone must leave the planar float format as it was.
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
    }
    // The duration stays one second, so the sample count follows the new rate.
    EXPECT_NEAR(static_cast<double>(out.size()), 48000.0, 64.0);
    EXPECT_NEAR(out[out.size() / 2], 0.5, 1e-3);
}

TEST(AudioFilter, TempoQueuesFramesAndDrainsThemAfterTheEnd)
{
    // Tempo 0.5 doubles the duration: each push yields at most one frame, so
    // the rest waits in the sink until the end-of-stream pushes take it out.
    AudioFilter filter(kStereoFltp, {AudioFilter::getTempoFilterInfo("tempo", AVRational{1, 2})});
    ASSERT_TRUE(filter.isValid());
    // Capturing starts after the filter is built, so its opening line is not counted with the
    // lines below.
    testing::internal::CaptureStderr();
    int64_t samplesOut = 0;
    int nullResults = 0;
    // The loop pushes 44 whole frames, since 43 * 1024 = 44032 is still below 44100. That makes
    // 45056 samples, slightly more than one second.
    for (int64_t first = 0; first < 44100; first += 1024) {
        FramePtr out =
            filter.process(lumettest::makeAudioFrame(kStereoFltp, 1024, first, lumettest::toneValue(440, 44100)));
        if (out) {
            samplesOut += out->nb_samples;
        } else {
            // The tempo filter works on windows of samples, so early pushes can return nothing;
            // these results are counted for the log check.
            ++nullResults;
        }
    }
    int drained = 0;
    while (FramePtr out = filter.process(nullptr)) {
        samplesOut += out->nb_samples;
        ++drained;
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GT(nullResults, 0);
    EXPECT_GT(drained, 0);
    // Doubling 44 * 1024 gives 90112 samples. The margin is four frames, since the tempo filter
    // overlaps its windows and does not hit the length exactly.
    EXPECT_NEAR(static_cast<double>(samplesOut), 2.0 * 44 * 1024, 4096.0);
    // Every null result wrote one line; the last one is the end of the stream.
    std::vector<std::string> lines = lumettest::linesStartingWith(err, "<multimedia>[audio_filter]");
    // The extra line belongs to the null that ended the draining loop, which nullResults does not
    // count.
    EXPECT_EQ(lines.size(), static_cast<size_t>(nullResults) + 1);
    EXPECT_EQ(lines.back(), "<multimedia>[audio_filter]End of file");
}

TEST(AudioFilter, FailuresLeaveTheFilterInvalidWithTheirLines)
{
    testing::internal::CaptureStderr();
    AudioFilter filter(kStereoFltp, {multimedia::makeFilterInfo("bad", "no_such_filter", {})});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(filter.isValid());
    // The failure is reported from the inside out: the single filter first, then the graph, then
    // the object. Filter and graph lines use different names, no_such_filter being the kind and
    // bad the label.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              (std::vector<std::string>{"<multimedia>[make_filter]find filter failed: no_such_filter",
                                        "<multimedia>[make_filter_graph]make filter failed: bad",
                                        "<multimedia>[audio_filter]make failed."}));

    testing::internal::CaptureStderr();
    EXPECT_EQ(filter.process(lumettest::makeAudioFrame(kStereoFltp, 16, 0, lumettest::constantValue(0))), nullptr);
    // Closing an invalid filter, twice, and one that was never built must all be harmless and
    // silent.
    filter.close();
    filter.close();
    AudioFilter unbuilt;
    unbuilt.close();
    EXPECT_FALSE(unbuilt.isValid());
    EXPECT_EQ(unbuilt.process(nullptr), nullptr);
    err = testing::internal::GetCapturedStderr();
    // The two lines come from the two process() calls; close() adds none.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              (std::vector<std::string>{"<multimedia>[audio_filter]invalid instance.",
                                        "<multimedia>[audio_filter]invalid instance."}));
}

TEST(AudioFilter, FrameOfAnotherFormatIsRefusedWithOneLine)
{
    AudioFilter filter(kStereoFltp, {});
    const AudioInfo mono{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_MONO, 44100, 0};
    testing::internal::CaptureStderr();
    // Sample format and channel count both differ from what the filter was built for, so the frame
    // is turned down instead of being converted.
    FramePtr out = filter.process(lumettest::makeAudioFrame(mono, 64, 0, lumettest::constantValue(0.1)));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, nullptr);
    // Counts the lines with the filter's own prefix, so messages from other layers do not disturb
    // the check.
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[audio_filter]").size(), 1u) << err;
}

TEST(AudioFilter, MovedFilterKeepsWorkingAndTheSourceIsInvalid)
{
    AudioFilter first(kStereoFltp, {AudioFilter::getVolumeFilterInfo("volume", 2.0f)});
    AudioFilter second(std::move(first));
    // After a move the source must report itself invalid, so that the graph has a single owner.
    EXPECT_FALSE(first.isValid());
    ASSERT_TRUE(second.isValid());
    AudioFilter third;
    // Assigns into an unbuilt filter, so the graph has now passed through both kinds of move.
    third = std::move(second);
    EXPECT_FALSE(second.isValid());
    FramePtr out = third.process(lumettest::makeAudioFrame(kStereoFltp, 32, 0, lumettest::constantValue(0.125)));
    ASSERT_NE(out, nullptr);
    // 0.125 * 2 = 0.25 exactly, which shows that the volume setting moved along with the graph.
    EXPECT_DOUBLE_EQ(lumettest::audioSample(out.get(), 5, 0), 0.25);
}

TEST(AudioStringFilter, FixedChainRaisesVolumeAndFadesIn)
{
    multimedia::AudioStringFilter filter;
    // Interleaved float, unlike the planar input, so the chain has to convert the layout of the
    // samples as well.
    const AudioInfo out{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_FLT, AV_CH_LAYOUT_STEREO, 44100, 0};
    ASSERT_EQ(filter.open(kStereoFltp, out, {}), 0);
    std::vector<double> samples;
    for (int64_t first = 0; first < 4 * 44100; first += 1024) {
        FramePtr frame =
            filter.process(lumettest::makeAudioFrame(kStereoFltp, 1024, first, lumettest::constantValue(0.5)));
        // This chain has to answer each push with a frame, unlike the tempo filter above, so no
        // draining follows.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLT);
        for (int i = 0; i < frame->nb_samples; ++i) {
            samples.push_back(lumettest::audioSample(frame.get(), i, 0));
        }
    }
    // Sample 100 is about 2 ms into the stream.
    EXPECT_NEAR(samples[100], 0.0, 1e-6);                 // before the fade starts at 0.5 s
    // Sample 132300 is 3 s in.
    EXPECT_NEAR(samples[3 * 44100], 0.55, 1e-4);          // after it: 0.5 x 1.1
}

TEST(AudioStringFilter, FailedOpenReportsItsCodeAndStaysUnopened)
{
    multimedia::AudioStringFilter filter;
    AudioInfo noRate = kStereoFltp;
    // A rate of 0 describes no usable source, so building the graph has to fail.
    noRate.sampleRate = 0;
    testing::internal::CaptureStderr();
    EXPECT_LT(filter.open(noRate, kStereoFltp, {}), 0);
    // Must return null after the failed open, not reach into a half-built graph.
    EXPECT_EQ(filter.process(lumettest::makeAudioFrame(kStereoFltp, 16, 0, lumettest::constantValue(0))), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    // Searched for as a part of the log, since the text after the colon depends on the error.
    EXPECT_NE(err.find("Unable to init filter graph:"), std::string::npos);
    // This line has no class name in brackets, unlike the one AudioFilter writes in the same
    // situation.
    EXPECT_NE(err.find("<multimedia>invalid instance.\n"), std::string::npos) << err;
}

}  // namespace
