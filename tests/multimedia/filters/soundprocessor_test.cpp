/*
 * Checks the sound effects that change tempo or pitch or limit the band, mostly by the length and
 * loudness of what comes out. Most tests make a SoundProcessor, feed it a generated tone through
 * run, and gather the results in an Output. The processor keeps sound between calls, so a null
 * answer may simply mean that it needs more input, and the length limits leave room for what it
 * still holds. The tempo modes are drained with null frames or with flush, while most sonic tests
 * look at the running output alone. Log lines are captured to see which filters were built and
 * which frames were refused.
 */
#include "multimedia/filters/soundprocessor.h"

#include "multimedia/base/frame.h"
#include "multimedia/filters/libsoniceffect.h"

#include "support/filterframes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using multimedia::AudioInfo;
using multimedia::FramePtr;
using multimedia::SoundProcessor;
using multimedia::SoundProcessorType;

namespace {

// The planar float format goes with the tests of the filter-based modes and the packed 16-bit one
// below with the sonic tests. They cannot be swapped freely, as sonic refuses planar and float
// frames.
const AudioInfo kStereoFltp{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_FLTP, AV_CH_LAYOUT_STEREO, 44100, 1024};
const AudioInfo kStereoS16{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_STEREO, 44100, 1024};

// What a run gave back. left and right each hold one value per sample, so both are as long as
// samples says, and frameSizes shows how that sound was cut into frames.
struct Output {
    int64_t samples = 0;
    int frames = 0;
    std::vector<double> left;
    std::vector<double> right;
    std::vector<int> frameSizes;
};

void collect(Output& out, const FramePtr& frame)
{
    out.samples += frame->nb_samples;
    out.frames += 1;
    out.frameSizes.push_back(frame->nb_samples);
    for (int i = 0; i < frame->nb_samples; ++i) {
        out.left.push_back(lumettest::audioSample(frame.get(), i, 0));
        // Takes the last channel as the right one, so a mono frame would put the same values on
        // both sides.
        out.right.push_back(lumettest::audioSample(frame.get(), i, frame->ch_layout.nb_channels - 1));
    }
}

// Feeds `seconds` of `value` in frames of `frameSize` samples; with `drain`,
// then asks with null frames until nothing more comes.
Output run(SoundProcessor& processor, const AudioInfo& info, double seconds, const lumettest::SampleValue& value,
           bool drain = true, int frameSize = 1024)
{
    Output out;
    const int64_t total = static_cast<int64_t>(seconds * info.sampleRate);
    for (int64_t first = 0; first < total; first += frameSize) {
        // The last frame is cut to what is left: 10 s at 44100 Hz are 441000 samples, which makes
        // 430 frames of 1024 and one of 680.
        int samples = static_cast<int>(std::min<int64_t>(frameSize, total - first));
        // A null result is no error at this point; the processor may still be gathering input.
        if (FramePtr frame = processor.process(lumettest::makeAudioFrame(info, samples, first, value))) {
            collect(out, frame);
        }
    }
    while (drain) {
        // A null frame brings no sound and asks for what is left. The first null answer ends the
        // loop, so a processor that never ran dry would hang the test.
        FramePtr frame = processor.process(FramePtr());
        if (!frame) {
            break;
        }
        collect(out, frame);
    }
    return out;
}

// The "makeFilter:" option texts of the tempo stages a processor builds.
std::vector<std::string> tempoStages(float factor)
{
    // The filters are built in the constructor, so the capture has to start before it. No audio is
    // needed to see the stages.
    testing::internal::CaptureStderr();
    SoundProcessor processor(multimedia::kTempo, kStereoFltp, factor, false);
    std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::string> stages;
    for (const std::string& options : lumettest::madeFilterOptions(err)) {
        // Other filters of the same graph write option lines too; the prefix picks out the tempo
        // ones, and their order is kept.
        if (options.rfind("tempo=", 0) == 0) {
            stages.push_back(options);
        }
    }
    return stages;
}

// The duration of `frames` whole frames of 1024 samples at 44.1 kHz.
double framesOf1024(int frames)
{
    // For example, 86 frames last about 1.997 s.
    return frames * 1024.0 / 44100.0;
}

// The starting index must be below the number of samples, or the division has no valid count to
// work with. Callers that pass a quarter of the size check first that there is sound. For scale, a
// sine of height 0.5 has an rms of about 0.354.
double rms(const std::vector<double>& samples, size_t from)
{
    double sum = 0;
    for (size_t i = from; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

TEST(SoundProcessor, TempoFactorIsSplitIntoStagesAtempoAccepts)
{
    struct Case {
        float factor;
        std::vector<std::string> stages;
    };
    // A stage in this table stays between 0.5 and 2, and the stages multiply: 0.3 is 0.5 * 0.6 and
    // 3 is 2 * 1.5. Two stages are the most, so 0.1 would need 0.5 * 0.2 and is held at 0.5 * 0.5,
    // a speed of 0.25. NaN has to end at the same slowest pair and must not reach a filter.
    const std::vector<Case> cases = {
        {1.5f, {"tempo=1.500000"}},
        {0.5f, {"tempo=0.500000"}},
        {2.0f, {"tempo=2.000000"}},
        {0.25f, {"tempo=0.500000", "tempo=0.500000"}},
        {0.3f, {"tempo=0.500000", "tempo=0.600000"}},
        {3.0f, {"tempo=2.000000", "tempo=1.500000"}},
        {4.0f, {"tempo=2.000000", "tempo=2.000000"}},
        {0.1f, {"tempo=0.500000", "tempo=0.500000"}},
        {std::numeric_limits<float>::quiet_NaN(), {"tempo=0.500000", "tempo=0.500000"}},
        // Speed 1 needs no tempo filter at all.
        {1.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tempoStages(c.factor), c.stages) << c.factor;
    }
}

// The tempo filter aborts the process on rates below 24 Hz: such audio is
// refused, with a line, in every mode that would build it; 24 Hz works.
TEST(SoundProcessor, RatesTheTempoFilterCannotTakeAreRefusedNotAborted)
{
    struct Case {
        SoundProcessorType type;
        int rate;
        bool works;
    };
    // In this table 47 Hz is still refused and 48 Hz is the lowest rate that has to give sound.
    const Case cases[] = {
        {multimedia::kTempo, 1, false},     {multimedia::kTempo, 23, false},   {multimedia::kHalfTempo, 7, false},
        {multimedia::kDoubleTempo, 2, false}, {multimedia::kPitchUp, 1, false}, {multimedia::kTempo, 24, false},
        {multimedia::kTempo, 47, false},    {multimedia::kTempo, 48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.rate) + " Hz");
        AudioInfo info = kStereoFltp;
        info.sampleRate = c.rate;
        testing::internal::CaptureStderr();
        // Construction and run share one capture, so the test does not care at which of the two
        // the refusal is written.
        SoundProcessor processor(c.type, info, 1.5f, false);
        // So few samples per second need a long run: 100 s at 48 Hz are 4800 samples, or 75 frames
        // of 64.
        Output out = run(processor, info, 100.0, lumettest::toneValue(1, c.rate), true, 64);
        const std::string lines = testing::internal::GetCapturedStderr();
        // Refused audio gives nothing at all; it is not passed on at its old speed. The message
        // must be there when nothing comes out and must be missing when the mode works.
        EXPECT_EQ(out.samples > 0, c.works);
        EXPECT_EQ(lines.find("no speed change for audio of " + std::to_string(c.rate) + " Hz.") != std::string::npos,
                  !c.works)
            << lines;
    }
}

TEST(SoundProcessor, TempoTwoHalvesATenSecondStream)
{
    SoundProcessor processor(multimedia::kTempo, kStereoFltp, 2.0f, false);
    testing::internal::CaptureStderr();
    Output out = run(processor, kStereoFltp, 10.0, lumettest::toneValue(440, 44100));
    testing::internal::GetCapturedStderr();
    // 10 s at double speed are 220500 samples. The slack of 8192, about 0.19 s, covers what the
    // filter loses at the ends and is far too small to hide a wrong speed.
    EXPECT_NEAR(static_cast<double>(out.samples), 5.0 * 44100, 8192.0);
}

TEST(SoundProcessor, TempoBelowHalfStillProducesItsAudio)
{
    struct Case {
        SoundProcessorType type;
        float factor;
        double stretch;
    };
    // Half and double tempo get a factor of 0 to show that the mode alone sets their speed. At 0.3
    // the 88200 samples going in become about 294000, which holds only if both stages work.
    const std::vector<Case> cases = {
        {multimedia::kTempo, 0.3f, 1 / 0.3},
        {multimedia::kTempo, 0.25f, 4.0},
        {multimedia::kTempo, 3.0f, 1 / 3.0},
        {multimedia::kHalfTempo, 0.0f, 2.0},
        {multimedia::kDoubleTempo, 0.0f, 0.5},
    };
    for (const Case& c : cases) {
        SoundProcessor processor(c.type, kStereoFltp, c.factor, false);
        testing::internal::CaptureStderr();
        Output out = run(processor, kStereoFltp, 2.0, lumettest::toneValue(440, 44100));
        testing::internal::GetCapturedStderr();
        EXPECT_NEAR(static_cast<double>(out.samples), 2.0 * 44100 * c.stretch, 8192.0) << c.type << " " << c.factor;
        ASSERT_FALSE(out.left.empty());
        // The length alone would also be right for silence, so the loudness is checked as well,
        // without the first quarter, where the filters are still starting. The full tone would
        // give about 0.354.
        EXPECT_GT(rms(out.left, out.left.size() / 4), 0.2) << c.factor;
    }
}

TEST(SoundProcessor, PitchUpRelabelsTheRateAndRestoresTheTempo)
{
    testing::internal::CaptureStderr();
    SoundProcessor processor(multimedia::kPitchUp, kStereoFltp, 1.0f, false);
    std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::string> options = lumettest::madeFilterOptions(err);
    // The rate is relabelled by a factor of 1.6, 44100 * 1.6 = 70560, which raises the pitch and
    // shortens the sound. A tempo of 1 / 1.6 = 0.625 stretches it back to its old length.
    EXPECT_NE(std::find(options.begin(), options.end(), "sample_rate=70560"), options.end()) << err;
    EXPECT_NE(std::find(options.begin(), options.end(), "tempo=0.625000"), options.end()) << err;

    testing::internal::CaptureStderr();
    Output out;
    const int64_t total = 2 * 44100;
    // Unlike run, this loop sends full frames to the end: 87 of them, or 89088 samples, which is
    // 888 more than total and well within the slack below.
    for (int64_t first = 0; first < total; first += 1024) {
        if (FramePtr frame = processor.process(lumettest::makeAudioFrame(kStereoFltp, 1024, first,
                                                                         lumettest::toneValue(440, 44100)))) {
            // The raised rate is used inside the graph alone; the frames handed back carry the
            // input's rate again.
            EXPECT_EQ(frame->sample_rate, 44100);
            EXPECT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
            collect(out, frame);
        }
    }
    while (FramePtr frame = processor.process(FramePtr())) {
        collect(out, frame);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_NEAR(static_cast<double>(out.samples), static_cast<double>(total), 8192.0);
}

TEST(SoundProcessor, PlainModePassesFramesAndBandLimitsOnlyWithNoiseFilter)
{
    SoundProcessor plain(multimedia::kPlain, kStereoFltp, 1.0f, false);
    FramePtr out = plain.process(lumettest::makeAudioFrame(kStereoFltp, 1024, 0, lumettest::toneValue(100, 44100)));
    // Without the noise filter a frame comes straight back from the first call, so there is no
    // delay to allow for when the samples are compared.
    ASSERT_NE(out, nullptr);
    // Steps of 101 check eleven samples spread over the frame and over more than two periods of
    // the 100 Hz tone, which is 441 samples long.
    for (int i = 0; i < 1024; i += 101) {
        EXPECT_FLOAT_EQ(lumettest::audioSample(out.get(), i, 0), lumettest::toneValue(100, 44100)(i, 0));
    }

    struct Case {
        double toneHz;
        bool kept;
    };
    // One tone below the band, one inside it and one above it. Each gets a new processor, so no
    // sound of the tone before is left in the filter.
    for (const Case& c : {Case{100, false}, Case{1200, true}, Case{12000, false}}) {
        SoundProcessor denoise(multimedia::kPlain, kStereoFltp, 1.0f, true);
        testing::internal::CaptureStderr();
        Output band = run(denoise, kStereoFltp, 0.5, lumettest::toneValue(c.toneHz, 44100));
        testing::internal::GetCapturedStderr();
        ASSERT_GT(band.left.size(), 10000u);
        // The first 4410 samples, 0.1 s, are skipped while the filter settles. The rest is
        // measured against the rms of the full tone, so 1 means unchanged; 0.7 is a loss of about
        // 3 dB and 0.25 one of about 12 dB.
        double level = rms(band.left, 4410) / (0.5 / std::sqrt(2.0));
        if (c.kept) {
            EXPECT_GT(level, 0.7) << c.toneHz;
        } else {
            EXPECT_LT(level, 0.25) << c.toneHz;
        }
    }
}

TEST(SoundProcessor, SonicKeepsChannelsApartAndStretchesTheDuration)
{
    // A tone on the left only: the stream has two channels, so the right
    // stays silent instead of taking half of the left.
    auto leftOnly = [](int64_t i, int channel) {
        return channel == 0 ? 0.5 * std::sin(2 * lumettest::kPi * 440.0 * static_cast<double>(i) / 44100) : 0.0;
    };
    SoundProcessor processor(multimedia::kSonicTempo, kStereoS16, 0.5f, true);
    Output out = run(processor, kStereoS16, framesOf1024(86), leftOnly, false);
    ASSERT_GT(out.left.size(), 44100u);
    // The left tone has an rms of about 0.354. If the two channels were averaged, both sides would
    // have about 0.177, which fails this limit and the one for the right side.
    EXPECT_GT(rms(out.left, 0), 0.25);
    EXPECT_LT(rms(out.right, 0), 0.001);
    // Each result holds twice the frame it answers; together about twice the input.
    for (int size : out.frameSizes) {
        EXPECT_EQ(size, 2048);
    }
    // 86 frames at half speed make 176128 samples. Up to three results may be missing, since this
    // run does not drain the processor.
    EXPECT_NEAR(static_cast<double>(out.samples), 2 * 86 * 1024.0, 3 * 2048.0);
}

TEST(SoundProcessor, SonicOutputKeepsPaceWithTheInputAtAnySpeed)
{
    // Speeds that are not 0.5 or 0.25 must not leave a growing backlog: the
    // output of 7 s is what 7 s last at that speed, minus a bounded remainder.
    struct Case {
        float speed;
        int resultFrames;
    };
    // Below speed 1 a result has the stretched length rounded up: 1024 / 0.75 is 1365.3, so 1366.
    // Above speed 1 it stays at 1024, the size of the input frame. At speed 2 a frame yields just
    // 512 samples, so about every second call gives null.
    for (const Case& c : {Case{0.75f, 1366}, Case{0.3f, 3414}, Case{2.0f, 1024}, Case{1.5f, 1024}}) {
        SoundProcessor processor(multimedia::kSonicTempo, kStereoS16, c.speed, false);
        Output out = run(processor, kStereoS16, framesOf1024(300), lumettest::toneValue(440, 44100), false);
        double expected = 300 * 1024.0 / c.speed;
        // The slack does not grow with the length of the run, so a backlog shows. At 0.75, handing
        // back 1024 samples per call and not 1366 would leave about 102400 behind after 300
        // frames, against 16384 allowed.
        EXPECT_NEAR(static_cast<double>(out.samples), expected, 4 * 4096.0) << c.speed;
        for (int size : out.frameSizes) {
            ASSERT_EQ(size, c.resultFrames) << c.speed;
        }
    }
}

// What a processor holds back (the input short of a step, what the tempo
// change keeps for its analysis, output not yet handed back) comes out at a
// flush: the input and the flush together last the input's length at that
// speed, and the processor then goes on as new.
TEST(SoundProcessor, FlushGivesBackTheSoundItHolds)
{
    struct Case {
        SoundProcessorType type;
        AudioInfo info;
        float speed;
    };
    const Case cases[] = {
        {multimedia::kSonicTempo, kStereoS16, 0.5f},
        {multimedia::kSonicTempo, kStereoS16, 1.5f},
        {multimedia::kSonicTempo, kStereoS16, 2.0f},
        {multimedia::kTempo, kStereoFltp, 0.5f},
        {multimedia::kTempo, kStereoFltp, 2.0f},
    };
    for (const Case& c : cases) {
        SoundProcessor processor(c.type, c.info, c.speed, false);
        // The second, shorter round uses the same processor. Sound or state left over from the
        // first would make it too long or keep it silent.
        for (double seconds : {1.0, 0.5}) {
            testing::internal::CaptureStderr();
            // Draining is off, so that the held sound is still inside when flush is called.
            Output out = run(processor, c.info, seconds, lumettest::toneValue(440, 44100), false);
            for (const FramePtr& held : processor.flush()) collect(out, held);
            testing::internal::GetCapturedStderr();
            // Sonic rounds to a few samples; the tempo filter ends its last
            // window a little short.
            const double slack = c.type == multimedia::kSonicTempo ? 160 : 1400;
            // Sonic at 1.5, for example, must give 29400 samples for one second, with at most 160
            // more or less.
            EXPECT_NEAR(static_cast<double>(out.samples), seconds * 44100 / c.speed, slack)
                << c.type << " at " << c.speed << ", " << seconds << " s";
            ASSERT_FALSE(out.left.empty());
            EXPECT_GT(rms(out.left, out.left.size() / 4), 0.2) << c.type << " at " << c.speed;
        }
        // Nothing was fed since the last flush, so there is nothing left to hand back.
        EXPECT_TRUE(processor.flush().empty()) << c.type << " at " << c.speed;
    }
}

TEST(SoundProcessor, SonicRefusesFramesItWouldMisread)
{
    SoundProcessor processor(multimedia::kSonicTempo, kStereoS16, 0.5f, false);
    const AudioInfo planar{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16P, AV_CH_LAYOUT_STEREO, 44100, 0};
    const AudioInfo mono{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_S16, AV_CH_LAYOUT_MONO, 44100, 0};
    const AudioInfo floats{AV_CODEC_ID_NONE, AV_SAMPLE_FMT_FLT, AV_CH_LAYOUT_STEREO, 44100, 0};
    // Each of the three differs from the processor's own format in one respect: sample order,
    // channel count or sample type.
    for (const AudioInfo& info : {planar, mono, floats}) {
        testing::internal::CaptureStderr();
        for (int i = 0; i < 4; ++i) {
            // Null alone could also mean that more input is needed, so the count of log lines
            // below proves the refusal: one for each of the four frames.
            EXPECT_EQ(processor.process(lumettest::makeAudioFrame(info, 1024, 0, lumettest::constantValue(0.5))),
                      nullptr);
        }
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[SoundProcessor]").size(), 4u) << err;
    }
    // Nothing of the refused frames reached the stream.
    EXPECT_EQ(processor.process(lumettest::makeAudioFrame(kStereoS16, 0, 0, lumettest::constantValue(0.5))), nullptr);
    Output out = run(processor, kStereoS16, 0.5, lumettest::constantValue(0.25), false);
    ASSERT_FALSE(out.left.empty());
    // The refused frames held 0.5 and these hold 0.25, so a mix of the two would show in the
    // middle of the output.
    EXPECT_NEAR(out.left[out.left.size() / 2], 0.25, 0.01);

    testing::internal::CaptureStderr();
    // This processor is itself set up with planar floats, so the frame matches its format and is
    // still refused. The capture includes the constructor, and the two steps together may write
    // one line.
    SoundProcessor wrongFormat(multimedia::kSonicTempo, kStereoFltp, 0.5f, false);
    EXPECT_EQ(wrongFormat.process(lumettest::makeAudioFrame(kStereoFltp, 4096, 0, lumettest::constantValue(0.5))),
              nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[SoundProcessor]").size(), 1u) << err;
}

TEST(SoundProcessor, SonicFramesCarryNoTimestamp)
{
    SoundProcessor processor(multimedia::kSonicTempo, kStereoS16, 0.5f, false);
    FramePtr out;
    // Feeds frames until the first result comes, and gives up after one second of sound so that a
    // silent processor cannot loop for ever.
    for (int64_t first = 0; !out && first < 44100; first += 1024) {
        out = processor.process(lumettest::makeAudioFrame(kStereoS16, 1024, first, lumettest::constantValue(0.1)));
    }
    ASSERT_NE(out, nullptr);
    // The input frames have positions but the result has none, so whoever uses it has to work out
    // the time, for instance by counting samples.
    EXPECT_EQ(out->pts, AV_NOPTS_VALUE);
    EXPECT_EQ(out->format, AV_SAMPLE_FMT_S16);
    EXPECT_EQ(out->sample_rate, 44100);
    EXPECT_EQ(out->ch_layout.nb_channels, 2);
}

TEST(SoundProcessor, FinishedAndMovedFromProcessorsProduceNothing)
{
    SoundProcessor processor(multimedia::kTempo, kStereoFltp, 1.5f, false);
    EXPECT_FALSE(processor.isFinished());
    SoundProcessor target;
    target = std::move(processor);
    // Moving from a processor does not count as finishing it: it still answers, but with an error
    // line, as the next step shows.
    EXPECT_FALSE(processor.isFinished());
    testing::internal::CaptureStderr();
    // A moved-from processor is a default one: mode 0 with a filter never built.
    EXPECT_EQ(processor.process(lumettest::makeAudioFrame(kStereoFltp, 64, 0, lumettest::constantValue(0))), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>"),
              std::vector<std::string>{"<multimedia>[audio_filter]invalid instance."});

    testing::internal::CaptureStderr();
    // The graph has moved along with the object, so the target works at speed 1.5 and gives about
    // 29400 samples for one second.
    Output out = run(target, kStereoFltp, 1.0, lumettest::toneValue(440, 44100));
    testing::internal::GetCapturedStderr();
    EXPECT_NEAR(static_cast<double>(out.samples), 44100 / 1.5, 4096.0);

    // Has to come after the run above, since nothing comes out of a finished processor.
    target.finish();
    EXPECT_TRUE(target.isFinished());
    testing::internal::CaptureStderr();
    EXPECT_EQ(target.process(lumettest::makeAudioFrame(kStereoFltp, 64, 0, lumettest::constantValue(0))), nullptr);
    EXPECT_TRUE(target.process(std::vector<uint8_t>(256, 0)).empty());
    err = testing::internal::GetCapturedStderr();
    // Both ways of feeding, frames and bytes, stay silent after finish. That sets this state apart
    // from the moved-from one, which writes a line.
    EXPECT_EQ(err, "");
}

TEST(SoundProcessor, BytesRunThroughTheChainOfPackedFormats)
{
    SoundProcessor processor(multimedia::kHalfTempo, kStereoS16, 1.0f, false);
    // 1024 stereo samples at four bytes each, two per channel.
    std::vector<uint8_t> block(1024 * 4);
    for (size_t i = 0; i < block.size(); i += 2) {
        // The low byte comes first, so the pair 0x00, 0x10 reads as 0x1000.
        block[i] = 0x00;
        block[i + 1] = 0x10;  // 4096 in every sample
    }
    size_t bytesOut = 0;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 40; ++i) {
        std::vector<uint8_t> out = processor.process(block);
        bytesOut += out.size();
        // Whatever the filter holds back, a result must end on a whole stereo sample, or the
        // channels would be swapped from the next block on.
        EXPECT_EQ(out.size() % 4, 0u);
    }
    testing::internal::GetCapturedStderr();
    // Half tempo doubles the sound, so 40 blocks would ideally give 80. The limit of 30 leaves
    // ample room for what the filter still holds.
    EXPECT_GT(bytesOut, 30u * block.size());

    SoundProcessor planar(multimedia::kHalfTempo, kStereoFltp, 1.0f, false);
    testing::internal::CaptureStderr();
    // One run of bytes cannot stand for planar sound, where each channel has its own buffer, so
    // the call gives nothing and writes one line.
    EXPECT_TRUE(planar.process(block).empty());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lumettest::linesStartingWith(err, "<multimedia>[SoundProcessor]").size(), 1u) << err;

    SoundProcessor sonic(multimedia::kSonicTempo, kStereoS16, 0.5f, false);
    EXPECT_TRUE(sonic.process(block).empty());
}

TEST(LibSonicEffect, ResultsAreSizedToTheStretchedInput)
{
    struct Case {
        float speed;
        size_t blockBytes;
        size_t resultBytes;
    };
    // The result size is the block size divided by the speed, 4096 / 0.25 = 16384, but not less
    // than the block itself: at speed 2 it stays at 4096 and not 2048.
    for (const Case& c : {Case{0.5f, 4096, 8192}, Case{0.25f, 4096, 16384}, Case{2.0f, 4096, 4096}}) {
        multimedia::LibSonicEffect effect;
        // Has to come before process, as this call opens the stream that does the work.
        effect.initSnoic(c.speed, kStereoS16);
        ASSERT_TRUE(effect.hasStream());
        std::vector<uint8_t> block(c.blockBytes);
        for (size_t i = 0; i < block.size(); i += 2) {
            // i counts bytes in steps of two, so neighbouring 16-bit values, left and right in
            // turn, follow one slow sine. memcpy stores such a value in the byte buffer without
            // casting its pointer.
            auto value = static_cast<int16_t>(8000 * std::sin(static_cast<double>(i) / 40));
            std::memcpy(&block[i], &value, 2);
        }
        int results = 0;
        for (int i = 0; i < 50; ++i) {
            std::vector<uint8_t> out = effect.process(block);
            if (!out.empty()) {
                ++results;
                EXPECT_EQ(out.size(), c.resultBytes) << c.speed;
            }
        }
        // At speed 2 the 50 blocks hold enough for 25 results, less what the stream keeps back, so
        // 20 is a close limit there. The slower speeds can give nearly one per block.
        EXPECT_GT(results, 20) << c.speed;
        effect.clearSnoic();
        EXPECT_FALSE(effect.hasStream());
        // Once cleared, the effect answers with an empty block and no longer touches the closed
        // stream.
        EXPECT_TRUE(effect.process(block).empty());
    }
}

}  // namespace
