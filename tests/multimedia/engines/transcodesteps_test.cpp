// The steps the compression engine, its multi-source twin and the merger
// share: the stream choice and source side of a stream copy, the packet
// reading with its clip end, and the copied packets' times.
#include "multimedia/engines/transcodesteps.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace multimedia;

// Output numbers start at 0 with video before audio, and a stream that is not taken gets -1
// without leaving a gap. Audio on its own is therefore output 0, not 1.
TEST(TranscodeSteps, CopiedStreamsAreNumberedInTheOrderTheyAreTaken)
{
    struct Case {
        const char* what;
        std::string source;
        bool withVideo;
        bool withAudio;
        int32_t videoOut;
        int32_t audioOut;
    };
    const Case cases[] = {
        {"both", "h264_aac_2s.mp4", true, true, 0, 1},
        {"audio only asked", "h264_aac_2s.mp4", false, true, -1, 0},
        {"video only asked", "h264_aac_2s.mp4", true, false, 0, -1},
        {"source without video", "mono_44100_1s.wav", true, true, -1, 0},
        {"source without audio", "video_only_1s.mp4", true, true, 0, -1},
    };
    for (const Case& c : cases) {
        FileInput input(lumettest::fixture(c.source), {});
        ASSERT_TRUE(input.isOpened()) << c.what;
        const CopiedStreams streams = chooseCopiedStreams(input, c.withVideo, c.withAudio);
        EXPECT_EQ(streams.videoOut, c.videoOut) << c.what;
        EXPECT_EQ(streams.audioOut, c.audioOut) << c.what;
        // The input and output index of a kind must agree on whether it was taken, so neither may
        // be -1 alone.
        EXPECT_EQ(streams.videoIn >= 0, c.videoOut >= 0) << c.what;
        EXPECT_EQ(streams.audioIn >= 0, c.audioOut >= 0) << c.what;
        const size_t taken = (c.videoOut >= 0 ? 1 : 0) + (c.audioOut >= 0 ? 1 : 0);
        ASSERT_EQ(streams.inputs.size(), taken) << c.what;
        if (c.videoOut >= 0) {
            // inputs is indexed by output number and holds input indices, the reverse of the
            // videoIn to videoOut mapping.
            EXPECT_EQ(streams.inputs[static_cast<size_t>(c.videoOut)], streams.videoIn) << c.what;
            // Video leads the seek when it is taken, because a copied video can start cleanly only
            // at a key frame. Audio takes over when there is no video to copy.
            EXPECT_EQ(streams.seekStream(), streams.videoIn) << c.what;
        } else {
            EXPECT_EQ(streams.seekStream(), streams.audioIn) << c.what;
        }
    }
}

TEST(TranscodeSteps, ACopySourceWithoutAStreamToCopyFailsToOpen)
{
    TranscodeJobConfig config;
    config.source = lumettest::fixture("h264_aac_2s.mp4");
    // The same input and streams go through all three calls, so the last one also shows that a
    // failed open leaves them usable.
    FileInput input;
    CopiedStreams streams;
    // The file exists, but neither kind is asked for. Having nothing to copy is reported with the
    // same error as a missing file.
    EXPECT_EQ(openCopySource(config, false, false, input, streams), std::optional<EngineError>(kErrFileOpen));

    config.source = lumettest::makeTempDir() + "/missing.mp4";
    EXPECT_EQ(openCopySource(config, true, true, input, streams), std::optional<EngineError>(kErrFileOpen));

    config.source = lumettest::fixture("h264_aac_2s.mp4");
    // An empty optional means success.
    EXPECT_EQ(openCopySource(config, true, true, input, streams), std::nullopt);
    EXPECT_EQ(streams.inputs.size(), 2u);
}

TEST(TranscodeSteps, SourcePacketsEndAtTheClipEndAndPassOverStreamsNotTaken)
{
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(input.isOpened());
    const auto audioIn = static_cast<int32_t>(input.getBestAudioStream());
    ASSERT_GE(audioIn, 0);

    // Only the audio is taken: the video packets move nothing.
    int64_t positionMs = 0;
    // The position and the stream ends carry over from one call to the next, so they must be
    // declared outside the loop.
    ClipStreamEnds ends;
    int audioPackets = 0;
    int otherPackets = 0;
    for (;;) {
        // The video index -1 matches no stream, so the video packets come back as Other. The clip
        // flag is set and the end lies at 1000 ms.
        SourcePacket next = readSourcePacket(input, -1, audioIn, true, 1000, positionMs, ends);
        // End is the loop's only way out and carries no packet, so the kind is tested before the
        // packet is used.
        if (next.kind == SourcePacket::Kind::End) {
            EXPECT_FALSE(next.packet);
            break;
        }
        ASSERT_TRUE(next.packet);
        if (next.kind == SourcePacket::Kind::Other) {
            ++otherPackets;
            continue;
        }
        ASSERT_EQ(next.kind, SourcePacket::Kind::Audio);
        ++audioPackets;
        const AVStream* stream = input.getStream(static_cast<size_t>(audioIn));
        EXPECT_LT(*timeToMs(next.packet->pts, stream->time_base), 1000);
    }
    // About one second of 1024-sample frames at 44.1 kHz out of 88.
    EXPECT_GT(audioPackets, 30);
    // 44100 / 1024 is about 43 packets a second: the bounds accept one second and reject the whole
    // 88.
    EXPECT_LT(audioPackets, 50);
    EXPECT_GT(otherPackets, 0);
    // The position reaches the clip end although no audio packet handed out starts there. The
    // margin of 100 ms covers several packets of about 23 ms each.
    EXPECT_GE(positionMs, 1000);
    EXPECT_LT(positionMs, 1100);
}

TEST(TranscodeSteps, ACopiedClipStartsEachStreamAtZero)
{
    TranscodeJobConfig config;
    // With a key frame every second, the seek to 2000 ms can land exactly on the clip's start.
    config.source = lumettest::fixture("h264_aac_keyframe_every_1s_4s.mp4");
    config.clip = true;
    config.startTime = 2000;
    config.endTime = 3000;
    const std::string destination = lumettest::makeTempDir() + "/clip.mkv";

    FileInput input;
    CopiedStreams streams;
    ASSERT_EQ(openCopySource(config, true, true, input, streams), std::nullopt);
    std::string format;
    // Needs the streams chosen by openCopySource(), so the source has to be opened first.
    FileOutput output = openCopyOutput(input, streams, destination, format);
    ASSERT_TRUE(output.isOpened());
    // Has to outlive the loop: writeCopiedPacket() gets it with each packet, and it ends with one
    // entry for each of the two streams.
    std::map<int32_t, int64_t> firstTimes;
    int64_t positionMs = 0;
    ClipStreamEnds ends;
    for (;;) {
        SourcePacket next = readSourcePacket(input, streams.videoIn, streams.audioIn, config.clip, config.endTime,
                                             positionMs, ends);
        if (next.kind == SourcePacket::Kind::End) {
            break;
        }
        // Packets of streams that were not taken have no output number and are dropped here.
        if (next.kind != SourcePacket::Kind::Other) {
            writeCopiedPacket(output, std::move(next), streams.videoOut, streams.audioOut, firstTimes);
        }
    }
    // Closing comes before the error count and the probe, because a container is complete only
    // once its end has been written.
    output.close();
    ASSERT_EQ(output.getWriteErrorCount(), 0);

    const nlohmann::json probe = lumettest::ffprobe(destination);
    EXPECT_EQ(lumettest::streamTypes(destination), (std::vector<std::string>{"video", "audio"}));
    // The seek lands on the key frame at 2 s; without the shift both streams
    // would start there.
    for (double start : lumettest::startTimes(probe)) {
        // The 0.2 s of slack lets the first packet of a stream lie a little after the start, yet
        // is far from the unshifted 2 s.
        EXPECT_GE(start, 0.0);
        EXPECT_LT(start, 0.2);
    }
    EXPECT_EQ(firstTimes.size(), 2u);
}
