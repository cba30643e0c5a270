/*
 * Opens small fixture files with FileInput and checks packet counts, stream lookup, seeking,
 * moving and demuxer options. An input is unopened, open, at its end or closed, and the tests
 * follow it through these states with isOpened() and isAtEnd(). Standard error is captured around
 * many of the calls, because the exact log lines, and silence where no line is due, are part of
 * what is checked.
 */
#include "multimedia/fileinput.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace multimedia;

namespace {

// Reads until read() returns null, so it leaves the input at its end; a second count needs a seek
// first.
std::map<int, int> countPackets(FileInput& input)
{
    std::map<int, int> counts;
    while (PacketPtr packet = input.read()) {
        ++counts[packet->stream_index];
    }
    return counts;
}

}  // namespace

TEST(FileInput, ReadsEveryPacketThenReportsTheEndOnce)
{
    testing::internal::CaptureStderr();
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[file_input]open success.\n");
    ASSERT_TRUE(input.isOpened());
    EXPECT_EQ(input.getFile(), lumettest::fixture("h264_aac_2s.mp4"));
    EXPECT_EQ(input.getStreamCount(), 2u);
    EXPECT_EQ(input.getBestVideoStream(), 0);
    EXPECT_EQ(input.getBestAudioStream(), 1);

    auto counts = countPackets(input);
    EXPECT_EQ(counts[0], 50);
    EXPECT_EQ(counts[1], 88);
    // The null read inside countPackets() is what brought the input to its end.
    EXPECT_TRUE(input.isAtEnd());

    // A fresh capture leaves out whatever the first end printed, so the empty text shows that
    // reading again at the end stays silent.
    testing::internal::CaptureStderr();
    EXPECT_EQ(input.read(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileInput, SeekRewindsAfterTheEnd)
{
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(input.isOpened());
    countPackets(input);
    ASSERT_TRUE(input.isAtEnd());

    ASSERT_TRUE(input.seek(0, 0, AVSEEK_FLAG_BACKWARD));
    // A successful seek has to clear the end state, or the count below would find no packets.
    EXPECT_FALSE(input.isAtEnd());
    auto counts = countPackets(input);
    EXPECT_EQ(counts[0], 50);
    // The audio priming packet lies before 0 and is not sought back to.
    EXPECT_GE(counts[1], 87);
}

TEST(FileInput, MissingFileStaysUnopened)
{
    testing::internal::CaptureStderr();
    FileInput input(lumettest::homeDir() + "/no such file.mp4", {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[file_input]No such file or directory\n");
    EXPECT_FALSE(input.isOpened());
    // A file that never opened is not at its end, whereas an input that was closed is.
    EXPECT_FALSE(input.isAtEnd());
    EXPECT_EQ(input.getFile(), "");
    EXPECT_EQ(input.getRawContext(), nullptr);
}

TEST(FileInput, UnopenedInputAnswersInvalidInstance)
{
    FileInput input;
    testing::internal::CaptureStderr();
    EXPECT_EQ(input.read(), nullptr);
    EXPECT_EQ(input.getStreamCount(), 0u);
    EXPECT_EQ(input.getStream(0), nullptr);
    EXPECT_EQ(input.getBestVideoStream(), -1);
    EXPECT_FALSE(input.seek(0, 0, AVSEEK_FLAG_BACKWARD));
    const std::string line = "<multimedia>[file_input]invalid instance.\n";
    // Five calls were refused, and each wrote the same line. The calls return null, 0, -1 or
    // false, so a caller can go on without a crash.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line + line + line + line);

    testing::internal::CaptureStderr();
    // Closing an unopened input is allowed and silent, but it does change isAtEnd() to true.
    input.close();
    EXPECT_TRUE(input.isAtEnd());
    EXPECT_FALSE(input.isOpened());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(FileInput, BadIndicesAndMissingStreamKinds)
{
    FileInput input(lumettest::fixture("video_only_1s.mp4"), {});
    ASSERT_TRUE(input.isOpened());
    testing::internal::CaptureStderr();
    // The fixture has one stream, so index 1 is the first one out of range.
    EXPECT_EQ(input.getStream(1), nullptr);
    EXPECT_FALSE(input.seek(7, 0, AVSEEK_FLAG_BACKWARD));
    EXPECT_EQ(input.getBestAudioStream(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "<multimedia>[file_input]invalid stream index: 1\n"
              "<multimedia>[file_input]invalid stream index: 7\n"
              "<multimedia>[file_input]Stream not found\n");
}

TEST(FileInput, MoveHandsOverThePositionAndCloseEndsReading)
{
    FileInput source(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(source.isOpened());
    // The first ten packets may come from either stream, so the check below counts the total and
    // not each stream.
    for (int i = 0; i < 10; ++i) {
        ASSERT_NE(source.read(), nullptr);
    }
    FileInput moved(std::move(source));
    EXPECT_FALSE(source.isOpened());  // NOLINT(bugprone-use-after-move)
    ASSERT_TRUE(moved.isOpened());
    int rest = 0;
    for (const auto& [stream, count] : countPackets(moved)) {
        rest += count;
    }
    // The file holds 50 + 88 = 138 packets. The moved input goes on after the tenth; had it
    // started over, all 138 would come.
    EXPECT_EQ(rest, 138 - 10);

    FileInput assigned;
    // Move assignment into an unopened input must take over the open file just as move
    // construction does.
    assigned = FileInput(lumettest::fixture("h264_aac_2s.mp4"), {});
    ASSERT_TRUE(assigned.isOpened());
    assigned.close();
    EXPECT_TRUE(assigned.isAtEnd());
    EXPECT_FALSE(assigned.isOpened());
    testing::internal::CaptureStderr();
    EXPECT_EQ(assigned.read(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[file_input]invalid instance.\n");
}

TEST(FileInput, CallerOptionsReachTheDemuxer)
{
    // An option the demuxer understands changes what it does; here the raw
    // PCM demuxer needs its sample rate from the options.
    const std::string raw = lumettest::makeTempDir("raw") + "/tone.sw";
    // At two bytes a sample in mono, 16000 bytes are 8000 samples, one second at the rate given
    // below.
    lumettest::writeFile(raw, std::string(16000, '\0'));
    FileInput input(raw, {{"sample_rate", "8000"}, {"ch_layout", "mono"}});
    ASSERT_TRUE(input.isOpened());
    // Raw PCM has no header, so this rate cannot come from the file.
    EXPECT_EQ(input.getStream(0)->codecpar->sample_rate, 8000);
}
