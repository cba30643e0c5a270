/*
 * Checks BaseAVFrameReader against short fixture clips whose content tells its own time: the luma
 * of a video frame is its frame number, and the first sample of an audio frame is its position in
 * milliseconds. A test opens a reader, optionally seeks, pulls frames and compares each stamp with
 * the content, so a wrong seek and a wrong stamp both show. A null frame does not by itself mean
 * the end; isAtEnd() decides that. The remaining tests cover files that fail to open, files cut
 * short, the choice of duration and the state left by a move.
 */
#include "multimedia/readers/baseavframereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"
#include "multimedia/io/mediainfo.h"

#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using multimedia::BaseAVFrameReader;
using multimedia::FramePtr;
using lumettest::Stamp;

namespace {

// Keeps the leading part of the fixture by bytes, not by frames, so the cut can fall inside a
// packet: 0.5 of 1001 bytes keeps 500. The copy has the same file name, extension included, in a
// temporary directory. keep must not be negative, because the product is cast to size_t.
std::string truncatedCopy(const std::string& name, double keep)
{
    std::string from = lumettest::fixture(name);
    std::string data = lumettest::readFile(from);
    std::string to = lumettest::makeTempDir("truncated") + "/" + name;
    lumettest::writeFile(to, data.substr(0, static_cast<size_t>(static_cast<double>(data.size()) * keep)));
    return to;
}

TEST(BaseAVFrameReader, VideoFramesAreStampedInExactMilliseconds)
{
    BaseAVFrameReader reader(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    ASSERT_TRUE(reader.isOpened());
    EXPECT_EQ(reader.getDuration(), 10000);
    multimedia::VideoInfo info = reader.getVideoInfo();
    EXPECT_EQ(info.width, 64);
    EXPECT_EQ(info.height, 64);
    EXPECT_EQ(info.pixelFormat, AV_PIX_FMT_YUV420P);

    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(reader, true, 20000, &ended);
    EXPECT_TRUE(ended);
    ASSERT_EQ(stamps.size(), 250u);
    // 250 frames of 40 ms fill the 10000 ms exactly, so the last one is {9960, 249}. The content
    // is compared along with the stamp, which catches a frame that is dropped or repeated while
    // the stamps still look regular.
    for (int i = 0; i < 250; ++i) {
        EXPECT_EQ(stamps[i], (Stamp{40 * i, i}));
    }
    // The end is lasting: asking again after it gives null, not an old frame.
    EXPECT_EQ(reader.getNext(), nullptr);
}

TEST(BaseAVFrameReader, AudioFramesAreStampedWithTheirFirstSample)
{
    BaseAVFrameReader reader(BaseAVFrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    ASSERT_TRUE(reader.isOpened());
    EXPECT_EQ(reader.getDuration(), 10000);
    multimedia::AudioInfo info = reader.getAudioInfo();
    EXPECT_EQ(info.sampleFormat, AV_SAMPLE_FMT_S16);
    EXPECT_EQ(info.sampleRate, 8000);
    EXPECT_EQ(info.channelLayout, AV_CH_LAYOUT_MONO);
    EXPECT_EQ(info.frameSize, 1024);  // PCM has no frame size of its own

    int64_t samples = 0;
    int64_t expectedPts = 0;
    int calls = 0;
    // The call limit turns a reader that never ends into a failed isAtEnd() check below instead of
    // a hung test. Null frames count as calls too.
    while (!reader.isAtEnd() && calls++ < 10000) {
        FramePtr frame = reader.getNext();
        if (!frame) {
            continue;
        }
        EXPECT_EQ(frame->pts, expectedPts);
        EXPECT_EQ(frame->pkt_dts, frame->pts);
        // The sample value gives the file position in ms, so this ties the stamp to the sound
        // itself and not only to the running sum.
        EXPECT_EQ(lumettest::firstSampleOf(frame.get()), frame->pts);
        samples += frame->nb_samples;
        // At 8000 Hz one millisecond is 8 samples, so a frame of 1024 samples moves the next
        // expected stamp by 128 ms.
        expectedPts += frame->nb_samples / 8;
    }
    EXPECT_TRUE(reader.isAtEnd());
    // 10000 ms at 8 samples each: no samples may be lost at the tail, even if the last frame is a
    // short one.
    EXPECT_EQ(samples, 80000);
}

TEST(BaseAVFrameReader, ExactSeekHandsOutTheFirstFrameAtOrAfterTheTarget)
{
    // The value in first is the luma for video and the first sample for audio, so one table serves
    // both types.
    struct Case {
        BaseAVFrameReader::Type type;
        int64_t target;
        Stamp first;
    };
    // Video rounds up to the 40 ms grid: 1000 is itself a frame start and gives frame 25, while
    // 1001 gives frame 26 at 1040. A target below zero acts like 0. Audio has no such grid and
    // starts at the very millisecond asked for.
    const std::vector<Case> cases = {
        {BaseAVFrameReader::kVideo, 0, {0, 0}},
        {BaseAVFrameReader::kVideo, -50, {0, 0}},
        {BaseAVFrameReader::kVideo, 1000, {1000, 25}},
        {BaseAVFrameReader::kVideo, 1001, {1040, 26}},
        {BaseAVFrameReader::kVideo, 3000, {3000, 75}},  // between key frames, past B-frames
        {BaseAVFrameReader::kVideo, 9960, {9960, 249}},
        {BaseAVFrameReader::kAudio, 0, {0, 0}},
        {BaseAVFrameReader::kAudio, 1024, {1024, 1024}},
        {BaseAVFrameReader::kAudio, 1000, {1000, 1000}},  // PCM seeks to the sample
        {BaseAVFrameReader::kAudio, 9999, {9999, 9999}},
    };
    for (const Case& c : cases) {
        bool video = c.type == BaseAVFrameReader::kVideo;
        BaseAVFrameReader reader(c.type, lumettest::fixture(video ? lumettest::kLumaVideo : lumettest::kMsAudio));
        // From a reader that has already handed out frames.
        ASSERT_NE(lumettest::firstFrame(reader), nullptr);
        reader.seek(c.target);
        FramePtr frame = lumettest::firstFrame(reader);
        ASSERT_NE(frame, nullptr) << c.target;
        Stamp got{frame->pts, video ? lumettest::lumaOf(frame.get()) : lumettest::firstSampleOf(frame.get())};
        EXPECT_EQ(got, c.first) << (video ? "video " : "audio ") << c.target;
        EXPECT_EQ(frame->pkt_dts, frame->pts);
        // Then on frame by frame; the last frame is followed by the end.
        FramePtr next = lumettest::firstFrame(reader);
        // The smallest possible step decides whether a frame must follow: video at 9960 + 40 and
        // audio at 9999 + 1 both reach 10000, so those cases expect the end. Otherwise the next
        // audio stamp depends on how many samples the frame just read really held.
        if (c.first.pts + (video ? 40 : 1) < 10000) {
            ASSERT_NE(next, nullptr) << c.target;
            EXPECT_EQ(next->pts, c.first.pts + (video ? 40 : frame->nb_samples / 8)) << c.target;
        } else {
            EXPECT_EQ(next, nullptr) << c.target;
            EXPECT_TRUE(reader.isAtEnd());
        }
    }
}

TEST(BaseAVFrameReader, FastSeekGoesToTheKeyFrameAtOrBeforeTheTarget)
{
    // Key frames lie 2000 ms, or 50 frames, apart. Target 1999 therefore falls back to 0, 3000 to
    // 2000 and 9999 to 8000, and a negative target goes to the start.
    const std::vector<std::pair<int64_t, Stamp>> cases = {
        {0, {0, 0}}, {1999, {0, 0}}, {2000, {2000, 50}}, {3000, {2000, 50}}, {9999, {8000, 200}}, {-10, {0, 0}},
    };
    // One reader serves all the cases, so each seek starts from wherever the last one left it,
    // including the jump back from 8000 to 0.
    BaseAVFrameReader reader(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    for (const auto& [target, first] : cases) {
        reader.seekFast(target);
        FramePtr frame = lumettest::firstFrame(reader);
        ASSERT_NE(frame, nullptr) << target;
        EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), first) << target;
    }
}

TEST(BaseAVFrameReader, SeeksAfterTheEndReadTheFileAgain)
{
    for (bool fast : {false, true}) {
        BaseAVFrameReader reader(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
        // Draining the reader first is the point of the test: the seek has to undo the end state
        // as well as move the position.
        lumettest::readStamps(reader, true);
        ASSERT_TRUE(reader.isAtEnd());
        if (fast) {
            // 4000 is a key frame, so the fast seek can land on it exactly. The exact seek takes
            // 4040, one frame later, which it can only reach by passing over the key frame.
            reader.seekFast(4000);
        } else {
            reader.seek(4040);
        }
        // The seek itself must clear the end state, before any frame is read.
        EXPECT_FALSE(reader.isAtEnd());
        std::vector<Stamp> stamps = lumettest::readStamps(reader, true);
        ASSERT_FALSE(stamps.empty());
        EXPECT_EQ(stamps.front(), fast ? (Stamp{4000, 100}) : (Stamp{4040, 101}));
        // Reading on to the real last frame shows that the second pass is complete and not cut off
        // by leftovers of the first.
        EXPECT_EQ(stamps.back(), (Stamp{9960, 249}));
        EXPECT_TRUE(reader.isAtEnd());
    }
}

TEST(BaseAVFrameReader, ReaderThatCannotOpenStaysUnopenedAndEnds)
{
    struct Case {
        // A plain int and not the reader's enum, so that the table can hold 7, a type the reader
        // does not support.
        int type;
        std::string file;
        std::string trace;
    };
    const std::vector<Case> cases = {
        {BaseAVFrameReader::kVideo, "/nonexistent/clip.mp4", "input.isOpened"},
        {BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kMsAudio), "input.getBestVideoStream"},
        {BaseAVFrameReader::kAudio, lumettest::fixture("video_only_1s.mp4"), "input.getBestAudioStream"},
        {7, lumettest::fixture(lumettest::kLumaVideo), ""},
    };
    for (const Case& c : cases) {
        // The capture has to be in place before the constructor runs, since that is where the
        // trace is written.
        testing::internal::CaptureStderr();
        BaseAVFrameReader reader(c.type, c.file);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(reader.isOpened()) << c.file;
        if (!c.trace.empty()) {
            EXPECT_NE(err.find(c.trace), std::string::npos) << err;
        }
        // The file name is kept even when opening fails, so callers can still report it.
        EXPECT_EQ(reader.getFilename(), c.file);
        bool ended = false;
        // An unopened reader has to reach its end without handing out a frame; otherwise a loop
        // that waits for isAtEnd() would spin.
        EXPECT_TRUE(lumettest::readStamps(reader, true, 100, &ended).empty());
        EXPECT_TRUE(ended) << c.file;
    }
}

TEST(BaseAVFrameReader, TruncatedFilesEndEarlyWithRisingStamps)
{
    struct Case {
        std::string name;
        BaseAVFrameReader::Type type;
    };
    for (const Case& c : {Case{lumettest::kLumaVideo, BaseAVFrameReader::kVideo},
                          Case{lumettest::kMsAudio, BaseAVFrameReader::kAudio}}) {
        // Half of the bytes must still leave a file that opens, which the assertion on isOpened()
        // below relies on.
        std::string path = truncatedCopy(c.name, 0.5);
        BaseAVFrameReader reader(c.type, path);
        ASSERT_TRUE(reader.isOpened()) << c.name;
        bool ended = false;
        std::vector<Stamp> stamps = lumettest::readStamps(reader, c.type == BaseAVFrameReader::kVideo, 20000, &ended);
        EXPECT_TRUE(ended) << c.name;
        // Guards the loop below, which would pass without checking anything on an empty or
        // single-frame result.
        ASSERT_GT(stamps.size(), 3u) << c.name;
        for (size_t i = 1; i < stamps.size(); ++i) {
            EXPECT_LT(stamps[i - 1].pts, stamps[i].pts) << c.name;
        }
        // Half of a 10000 ms file should stop near 5000. The bound leaves room because bytes do
        // not map evenly to time.
        EXPECT_LT(stamps.back().pts, 7000) << c.name;
        // A seek beyond the data also ends.
        reader.seek(9000);
        lumettest::readStamps(reader, true, 20000, &ended);
        EXPECT_TRUE(ended) << c.name;
    }
}

TEST(BaseAVFrameReader, ShorterDurationTagWinsOnlyByMoreThanFiveSeconds)
{
    // -1: the probe's duration stands.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"duration_tag_2s_on_10s_audio.nut", 2000},
        {"duration_tag_1h02m03.nut", -1},  // a longer tag is not believed
        {"h264_2s.mkv", -1},               // a tag that agrees
    };
    for (const auto& [name, duration] : cases) {
        std::string path = lumettest::fixture(name);
        BaseAVFrameReader reader(BaseAVFrameReader::kAudio, path);
        ASSERT_TRUE(reader.isOpened()) << name;
        // The probe is asked separately, so the expected value follows the file and need not be
        // written into the table.
        int64_t probed = multimedia::MediaInfo(path).getInfo().duration;
        EXPECT_GT(probed, 0);
        EXPECT_EQ(reader.getDuration(), duration < 0 ? probed : duration) << name;
    }
}

TEST(BaseAVFrameReader, MovedReaderReadsOnWhereTheSourceStood)
{
    BaseAVFrameReader source(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    // The seek comes before the move and none follows it, so the frame at 2000 can only come from
    // a position carried over with the move.
    source.seek(2000);
    BaseAVFrameReader moved(std::move(source));
    EXPECT_FALSE(source.isOpened());  // NOLINT(bugprone-use-after-move): moved-from state is part of the contract
    EXPECT_EQ(source.getNext(), nullptr);
    FramePtr frame = lumettest::firstFrame(moved);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pts, 2000);
}

}  // namespace
