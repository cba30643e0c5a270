/*
 * Checks the sound path below the player: the byte buffer, the mapping between libav and Qt sample
 * formats, and SoundOutput with the shared audio thread it runs on. The playing tests call
 * useCapture first, write a generated sine and read back the WAV that the null sink recorded, so
 * duration, loudness and pitch can be measured without a sound card. Several checks rest on real
 * time, because the sink takes bytes at the pace of playback. Their limits are therefore wide.
 */
#include <gtest/gtest.h>

#include "multimedia/view/audiobuffer.h"
#include "multimedia/view/soundoutput.h"
#include "multimedia/view/thread.h"
#include "support/boundedwait.h"
#include "support/testsupport.h"
#include "view/wavcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace {

using multimedia::AudioInfo;
using multimedia::SoundOutput;

// Called before the output is made in the tests that read a capture. The old value is overwritten,
// so each of them gets a file of its own.
std::string useCapture()
{
    std::string path = lumettest::makeTempDir("capture") + "/out.wav";
    setenv("LUMET_AUDIO_SINK_CAPTURE", path.c_str(), 1);
    return path;
}

// Two interleaved channels of 16 bits, so one frame is 4 bytes and a second at 44100 Hz is 176400
// bytes.
AudioInfo stereoS16(int rate)
{
    AudioInfo info;
    info.sampleFormat = AV_SAMPLE_FMT_S16;
    info.channelLayout = AV_CH_LAYOUT_STEREO;
    info.sampleRate = rate;
    info.codecId = AV_CODEC_ID_PCM_S16LE;
    return info;
}

// Interleaved stereo sine at full scale × amplitude.
std::vector<int16_t> sine(double hz, double seconds, int rate, double amplitude)
{
    std::vector<int16_t> samples;
    for (int i = 0; i < int(seconds * rate); ++i) {
        // An amplitude above 1 would leave the range of int16_t; with 1 the peak is 32767.
        auto value = static_cast<int16_t>(std::lround(32767 * amplitude * std::sin(2 * M_PI * hz * i / rate)));
        samples.push_back(value);
        samples.push_back(value);
    }
    return samples;
}

void write(SoundOutput& output, const std::vector<int16_t>& samples)
{
    // The vector counts single samples of both channels, two bytes each: 0.6 s at 44100 Hz is
    // 26460 frames, 52920 samples and 105840 bytes.
    output.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
}

qint64 readCount(multimedia::AudioBuffer& buffer, qint64 size)
{
    std::vector<char> data(static_cast<size_t>(size));
    return buffer.read(data.data(), size);
}

TEST(AudioBuffer, KeepsATailOfAtMost1024BytesUntilMoreArrives)
{
    multimedia::AudioBuffer buffer;
    std::vector<char> bytes(1024, 'x');
    buffer.append(bytes.data(), 1024);
    // Exactly 1024 bytes are still held back, although the reader asks for more.
    EXPECT_EQ(readCount(buffer, 4096), 0);
    EXPECT_EQ(buffer.bufferSize(), 1024);
    // The 1025th byte releases the first 1024 and then becomes the held tail itself.
    buffer.append("y", 1);
    EXPECT_EQ(readCount(buffer, 4096), 1024);
    EXPECT_EQ(buffer.bufferSize(), 1);

    // Drops the one byte left from above; otherwise the final size would be 4901 and not 4900.
    buffer.clearBuffer();
    std::vector<char> many(5000, 'z');
    buffer.append(many.data(), 5000);
    EXPECT_EQ(readCount(buffer, 100), 100);
    EXPECT_EQ(buffer.size(), 4900);
}

TEST(AudioFormatMapping, PackedFormatsMapBothWaysAndOthersAreRefusedWithTheirMessage)
{
    struct Case {
        AVSampleFormat format;
        int bits;
        QAudioFormat::SampleType type;
        AVCodecID codec;
    };
    for (const Case& c : {Case{AV_SAMPLE_FMT_U8, 8, QAudioFormat::UnSignedInt, AV_CODEC_ID_PCM_U8},
                          Case{AV_SAMPLE_FMT_S16, 16, QAudioFormat::SignedInt, AV_CODEC_ID_PCM_S16LE},
                          Case{AV_SAMPLE_FMT_S32, 32, QAudioFormat::SignedInt, AV_CODEC_ID_PCM_S32LE},
                          Case{AV_SAMPLE_FMT_FLT, 32, QAudioFormat::Float, AV_CODEC_ID_PCM_F32LE}}) {
        AudioInfo info = stereoS16(48000);
        info.sampleFormat = c.format;
        info.channelLayout = AV_CH_LAYOUT_5POINT1;
        QAudioFormat format = multimedia::getAudioFormat(info);
        EXPECT_EQ(format.sampleSize(), c.bits);
        EXPECT_EQ(format.sampleType(), c.type);
        EXPECT_EQ(format.channelCount(), 6);
        EXPECT_EQ(format.sampleRate(), 48000);
        EXPECT_EQ(format.codec(), "audio/pcm");
        AudioInfo back = multimedia::getAudioInfo(format);
        EXPECT_EQ(back.sampleFormat, c.format);
        EXPECT_EQ(back.codecId, c.codec);
        // QAudioFormat is given only a channel count, so the layout that comes back is libav's
        // default for six channels, which need not be the one put in. Hence the comparison with
        // the default.
        AVChannelLayout sixDefault{};
        av_channel_layout_default(&sixDefault, 6);
        EXPECT_EQ(back.channelLayout, sixDefault.u.mask);
        EXPECT_EQ(back.frameSize, 0);
    }

    AudioInfo planar = stereoS16(44100);
    // Planar samples keep each channel in a separate plane, which QAudioFormat's interleaved
    // layout cannot express.
    planar.sampleFormat = AV_SAMPLE_FMT_S16P;
    // Capture has to end with GetCapturedStderr before the next one may begin, so each refused
    // call has its own pair.
    testing::internal::CaptureStderr();
    QAudioFormat refused = multimedia::getAudioFormat(planar);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[get_audio_format]invalid sample format.\n");
    EXPECT_EQ(refused.sampleType(), QAudioFormat::Unknown);

    QAudioFormat s24;
    // 24 bits has no packed sample format in libav's list, so both the format and the codec come
    // back as none.
    s24.setSampleSize(24);
    s24.setSampleType(QAudioFormat::SignedInt);
    s24.setChannelCount(2);
    testing::internal::CaptureStderr();
    AudioInfo none = multimedia::getAudioInfo(s24);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[get_audio_info]invalid sample type.\n");
    EXPECT_EQ(none.sampleFormat, AV_SAMPLE_FMT_NONE);
    EXPECT_EQ(none.codecId, AV_CODEC_ID_NONE);
}

TEST(SoundOutput, PlaysAtTheByteRateWithItsVolumeAndDrainsOnClose)
{
    std::string path = useCapture();
    // Started before the output exists, so the time covers playing and draining as a whole.
    QElapsedTimer clock;
    clock.start();
    {
        SoundOutput output(stereoS16(44100), false);
        output.setVolume(0.5f);
        write(output, sine(440, 0.6, 44100, 0.8));
        // Waits for the buffered sound to play out, where close(true) would drop it. The capture
        // is read only after the scope has also destroyed the output.
        output.close(false);
        EXPECT_TRUE(output.isFinished());
        EXPECT_EQ(output.bufferSize(), -1);
    }
    lumettest::WavCapture capture = lumettest::readWavCapture(path);
    EXPECT_EQ(capture.channels, 2);
    EXPECT_EQ(capture.sampleRate, 44100);
    // Bytes a real card would not yet have played stay in the device.
    EXPECT_NEAR(capture.seconds(), 0.6, 0.3);
    EXPECT_GT(capture.seconds(), 0.3);
    // Volume 0.5 on amplitude 0.8 leaves a peak of 0.4, and the RMS of a sine is its peak over the
    // square root of 2, about 0.283.
    EXPECT_NEAR(capture.rms(0.05, 0.25), 0.4 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(capture.frequency(0, capture.seconds()), 440, 10);
    // Sound may not be swallowed faster than it would play: 0.5 s captured needs at least 470 ms
    // on the clock.
    EXPECT_GE(clock.elapsed(), qint64(capture.seconds() * 1000) - 30);
}

TEST(SoundOutput, CloseNowDropsTheBufferedSoundWithoutWaiting)
{
    std::string path = useCapture();
    SoundOutput output(stereoS16(44100), false);
    write(output, sine(440, 2, 44100, 0.5));
    // Lets part of the 2 s play, so the close meets an output in the middle of its work.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QElapsedTimer clock;
    clock.start();
    output.close(true);
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_LT(lumettest::readWavCapture(path).seconds(), 0.5);
}

TEST(SoundOutput, PausedOutputPlaysNothingAndResetDropsTheDevicesBytes)
{
    std::string path = useCapture();
    SoundOutput output(stereoS16(8000), false);
    output.pause(true);
    write(output, sine(440, 1, 8000, 0.5));
    // The bytes reach the device on the audio thread, after the pause.
    ASSERT_TRUE(lumettest::waitUntil([&] { return output.bufferSize() > 0; }));
    // A running sink would have written about 0.3 s by now, so an empty capture shows that the
    // pause holds.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(lumettest::readWavCapture(path).seconds(), 0);
    // The output is still paused here; what the device held is gone before playback resumes.
    output.reset();
    EXPECT_EQ(output.bufferSize(), 0);
    output.pause(false);
    output.close(false);
    // One second was written, so anything shorter shows that the dropped bytes did not come back
    // on resume.
    EXPECT_LT(lumettest::readWavCapture(path).seconds(), 1.0);
}

TEST(SoundOutput, AudioThreadStopsAfterTheLastOutputAndStartsAgain)
{
    QThread* thread = multimedia::Thread::getInstance().thread();
    EXPECT_EQ(thread->objectName(), "multimedia_thread");
    {
        SoundOutput output(stereoS16(8000), false);
        EXPECT_TRUE(thread->isRunning());
    }
    // True only if the thread ended within 2 s; it ends because the scope above destroyed the last
    // output.
    EXPECT_TRUE(thread->wait(2000));
    EXPECT_FALSE(thread->isRunning());
    SoundOutput again(stereoS16(8000), false);
    EXPECT_TRUE(thread->isRunning());
    EXPECT_FALSE(again.isFinished());

    // An output that never got a format has nothing to drain, so destroying it must not wait.
    QElapsedTimer clock;
    clock.start();
    { SoundOutput never; }
    EXPECT_LT(clock.elapsed(), 100);
}

TEST(SoundOutput, WritesWithoutAnOutputAreLoggedOrKept)
{
    SoundOutput empty;
    EXPECT_TRUE(empty.isFinished());
    EXPECT_EQ(empty.bufferSize(), -1);
    testing::internal::CaptureStderr();
    // A null frame is logged and otherwise ignored; the call must not dereference it.
    empty.write(multimedia::FramePtr());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[sound_output]invalid frame."), std::string::npos);
    empty.write("abcd", 4);
    empty.close(false);
}

}  // namespace
