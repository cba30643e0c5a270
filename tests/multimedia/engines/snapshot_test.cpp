/*
 * Takes single pictures from fixture media with Snapshot and decodes the written file again, so
 * the checks look at real pixels as well as the result code. capture() writes the picture below a
 * temporary folder and hands back the result with the decoded frame, and planeMean() reduces a
 * part of a plane to one number. The luma fixture makes time measurable: its brightness is its
 * frame number, so a mean tells which frame was taken. The refusal and write failure tests call
 * Snapshot directly, because there the result code, the error text and the untouched source
 * matter.
 */
#include "multimedia/engines/snapshot.h"

#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/io/fileinput.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using multimedia::Snapshot;

const char kLumaVideo[] = "luma_is_frame_number_64x64_25fps_10s.mp4";

// The first picture of a file, decoded.
multimedia::FramePtr decodePicture(const std::string& path)
{
    multimedia::FileInput input(path, {});
    // A negative stream index means there is no video. This has to be checked before the cast to
    // size_t below, which would turn -1 into a huge index.
    if (!input.isOpened() || input.getBestVideoStream() < 0) {
        return nullptr;
    }
    multimedia::Decoder decoder(input.getStream(static_cast<size_t>(input.getBestVideoStream())), {}, {});
    // read() returns null at the end of the file, which ends the loop. A decoder may take a packet
    // without giving a frame yet, so an empty list just means reading on.
    while (multimedia::PacketPtr packet = input.read()) {
        multimedia::FrameList frames = decoder.decode(std::move(packet));
        if (!frames.empty()) {
            return std::move(frames.front());
        }
    }
    // A decoder that holds frames back gives them up when it is flushed, so a file with a single
    // picture may yield it here and not in the loop.
    multimedia::FrameList rest = decoder.decodeEnd();
    return rest.empty() ? nullptr : std::move(rest.front());
}

// Mean of one plane over a rectangle of that plane.
double planeMean(const AVFrame& frame, int plane, int x, int y, int width, int height)
{
    double sum = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            // linesize is the distance between rows in bytes and can exceed the plane's width
            // because of padding, so the row offset must not use the width. One byte is read per
            // sample, which fits 8-bit planar pictures.
            sum += frame.data[plane][row * frame.linesize[plane] + column];
        }
    }
    return sum / (width * height);
}

double lumaMean(const AVFrame& frame)
{
    return planeMean(frame, 0, 0, 0, frame.width, frame.height);
}

// A limited-range luma value as the full range of a JPEG picture holds it.
double fullRange(double luma)
{
    // Limited range runs from 16 to 235, which is 219 steps. Luma 25 becomes 9 * 255 / 219, about
    // 10.5; luma 0 lies below black and is clamped to 0.
    return std::clamp((luma - 16) * 255 / 219, 0.0, 255.0);
}

struct Picture {
    // Nonzero until a capture has run, because 0 stands for success.
    int result = 1;
    multimedia::FramePtr frame;
};

Picture capture(const std::string& source, long long timeMs, int width, int height, bool fast,
                const std::string& name = "picture.jpg")
{
    const std::string destination = lumettest::makeTempDir("snapshot") + "/" + name;
    Snapshot snapshot;
    Picture picture;
    picture.result = snapshot.capture(source, destination, timeMs, width, height, fast);
    // The frame stays null after a failed capture, and also when the written file does not decode.
    // Callers therefore check the result first and then the frame.
    if (picture.result == 0) {
        picture.frame = decodePicture(destination);
    }
    return picture;
}

// At 1000 ms the exact mode expects frame 1000 * 25 / 1000 = 25, while the fast mode stays on the
// key frame at 0 s. At 3000 ms the pair is 75 and 50, the latter being the key frame at 2 s.
TEST(Snapshot, PictureIsTheFrameAtTheTimeOrTheKeyFrameBeforeIt)
{
    // The luma of the fixture is its frame number: 25 frames a second, a key
    // frame every 2 s.
    struct Case {
        long long timeMs;
        bool fast;
        double luma;
    } cases[] = {
        {1000, false, 25}, {3000, false, 75}, {1000, true, 0}, {3000, true, 50}, {0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeMs << " ms, fast " << c.fast);
        Picture picture = capture(lumettest::fixture(kLumaVideo), c.timeMs, 48, 32, c.fast);
        ASSERT_EQ(picture.result, 0);
        ASSERT_TRUE(picture.frame);
        EXPECT_EQ(picture.frame->width, 48);
        EXPECT_EQ(picture.frame->height, 32);
        // One frame number is worth 255 / 219, about 1.16, in full range. The tolerance of 2.0
        // leaves room for coding loss, yet a picture two frames off differs by about 2.33.
        EXPECT_NEAR(lumaMean(*picture.frame), fullRange(c.luma), 2.0);
    }
}

TEST(Snapshot, LargePicturesTakeTheFirstFrameAfterTheSeek)
{
    Picture exact = capture(lumettest::fixture(kLumaVideo), 1000, 1000, 1000, false);
    ASSERT_EQ(exact.result, 0);
    EXPECT_NEAR(lumaMean(*exact.frame), fullRange(25), 2.0);

    // One more column changes the choice: 1000 x 1000 is still decoded up to frame 25, but 1001 x
    // 1000 gets the key frame at 0 s although fast is false.
    Picture large = capture(lumettest::fixture(kLumaVideo), 1000, 1001, 1000, false);
    ASSERT_EQ(large.result, 0);
    EXPECT_EQ(large.frame->width, 1001);
    EXPECT_NEAR(lumaMean(*large.frame), fullRange(0), 2.0);
}

TEST(Snapshot, TimePastTheEnd)
{
    // The fixture lasts 10 s, so the exact mode runs out of frames before 20000 ms and reports
    // that with a result of its own.
    EXPECT_EQ(capture(lumettest::fixture(kLumaVideo), 20000, 32, 32, false).result, Snapshot::kEndBeforeFrame);
    // Fast: the last key frame, at 8 s.
    Picture fast = capture(lumettest::fixture(kLumaVideo), 20000, 32, 32, true);
    ASSERT_EQ(fast.result, 0);
    // The key frame at 8 s is frame 8 * 25 = 200, about 214 in full range.
    EXPECT_NEAR(lumaMean(*fast.frame), fullRange(200), 2.0);
}

TEST(Snapshot, TimeAmongTheLastFramesTakesThatFrame)
{
    // The decoder still holds the last frames when the file ends.
    for (long long timeMs : {9880LL, 9960LL}) {
        SCOPED_TRACE(timeMs);
        Picture picture = capture(lumettest::fixture(kLumaVideo), timeMs, 32, 32, false);
        ASSERT_EQ(picture.result, 0);
        ASSERT_TRUE(picture.frame);
        // A frame lasts 40 ms, so these times are frames 9880 / 40 = 247 and 9960 / 40 = 249, the
        // last one. Both lie above 235, so fullRange() clamps the expected mean to 255.
        EXPECT_NEAR(lumaMean(*picture.frame), fullRange(static_cast<double>(timeMs) / 40), 2.0);
    }
}

TEST(Snapshot, SourcesWithoutAPicture)
{
    EXPECT_EQ(capture(lumettest::fixture("mono_44100_1s.wav"), 0, 32, 32, true).result, Snapshot::kNoVideo);
    EXPECT_EQ(capture(lumettest::fixture("mp3_1s.mp3"), 0, 32, 32, false).result, Snapshot::kNoVideo);
    // A source that is not there counts as a bad argument, unlike the two audio files above, which
    // open but hold no video.
    EXPECT_EQ(capture(lumettest::homeDir() + "/missing.mp4", 0, 32, 32, false).result, Snapshot::kBadArguments);
}

TEST(Snapshot, CoverArtOfAnAudioFileAtAnyTime)
{
    // 60000 ms is far past the one second of audio. A cover is a single picture without a
    // timeline, so this must not end in kEndBeforeFrame.
    Picture cover = capture(lumettest::fixture("mp3_red_cover_1s.mp3"), 60000, 16, 16, false);
    ASSERT_EQ(cover.result, 0);
    ASSERT_TRUE(cover.frame);
    // Red: strong red difference, weak blue difference.
    EXPECT_GT(planeMean(*cover.frame, 2, 0, 0, 8, 8), 200);
    // Plane 1 holds the blue difference, where neutral is 128. With chroma halved in both
    // directions, the 16 x 16 picture has 8 x 8 chroma planes, so the rectangle covers all of it.
    EXPECT_LT(planeMean(*cover.frame, 1, 0, 0, 8, 8), 110);
}

TEST(Snapshot, QuarterTurnOfTheDisplayMatrixIsApplied)
{
    const std::string rotated = lumettest::makeTempDir("rotated") + "/portrait.mp4";
    ASSERT_EQ(lumettest::run({lumettest::binDir() + "/set_display_matrix",
                              lumettest::fixture("left_black_right_white_64x32_1s.mp4"), rotated, "90"})
                  .status,
              0);
    Picture picture = capture(rotated, 0, 16, 32, false);
    ASSERT_EQ(picture.result, 0);
    ASSERT_TRUE(picture.frame);
    // The size is the one asked for, so it does not prove the turn; the two luma checks below do.
    EXPECT_EQ(picture.frame->width, 16);
    EXPECT_EQ(picture.frame->height, 32);
    // A clockwise quarter turn brings the black left side to the top; black
    // and white are the ends of the picture's full range.
    EXPECT_LT(planeMean(*picture.frame, 0, 0, 2, 16, 10), 6);
    // Rows 20 to 29 here and 2 to 11 above stay clear of the edge at row 16 and of the picture's
    // border, where scaling can blend black and white.
    EXPECT_GT(planeMean(*picture.frame, 0, 0, 20, 16, 10), 249);
}

TEST(Snapshot, DestinationNameDoesNotChangeTheCoding)
{
    const std::string destination = lumettest::makeTempDir("png") + "/picture.png";
    ASSERT_EQ(Snapshot().capture(lumettest::fixture(kLumaVideo), destination, 0, 32, 32, true), 0);
    const std::string data = lumettest::readFile(destination);
    ASSERT_GE(data.size(), 3u);
    // These three bytes open a JPEG file, so the content stays JPEG although the name ends in
    // .png.
    EXPECT_EQ(data.substr(0, 3), std::string("\xFF\xD8\xFF"));
}

TEST(Snapshot, RefusedArgumentsAreOneConfigErrorLine)
{
    const std::string folder = lumettest::makeTempDir("args");
    const std::string source = folder + "/source.mp4";
    // Works on a copy, since two cases below name the source as the destination and a capture that
    // went ahead would damage the shared fixture.
    lumettest::writeFile(source, lumettest::readFile(lumettest::fixture(kLumaVideo)));
    const std::string destination = folder + "/picture.jpg";
    struct Case {
        std::string src;
        std::string dst;
        long long timeMs;
        int width;
        int height;
    };
    std::vector<Case> cases = {
        {source, destination, -1, 32, 32}, {source, "", 0, 32, 32}, {"", destination, 0, 32, 32},
        {source, destination, 0, 0, 32},   {source, destination, 0, 32, 0},
    };
    // The source itself, also by another name: writing the picture would
    // remove it.
    const std::string link = folder + "/link.mp4";
    // The link differs from the source as text but leads to the same file, so comparing the two
    // path strings is not enough to refuse it.
    ASSERT_EQ(symlink(source.c_str(), link.c_str()), 0);
    cases.push_back({source, source, 0, 32, 32});
    cases.push_back({source, link, 0, 32, 32});
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Snapshot snapshot;
        EXPECT_EQ(snapshot.capture(c.src, c.dst, c.timeMs, c.width, c.height, true), Snapshot::kBadArguments);
        // Compares the whole error output, so a second line from any layer below would fail the
        // case too.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "<multimedia>[Snapshot]config error\n");
    }
    // Runs after all the cases: a refusal that came after the destination had been opened for
    // writing would have emptied the source by now.
    EXPECT_GT(lumettest::readFile(source).size(), 1000u);
}

TEST(Snapshot, PictureThatCannotBeWrittenIsAFailure)
{
    const std::string destination = lumettest::homeDir() + "/no/such/folder/picture.jpg";
    // The arguments are valid and the source has a picture; the absent folder stops the work at
    // the writing step, which has its own result.
    EXPECT_EQ(Snapshot().capture(lumettest::fixture(kLumaVideo), destination, 0, 32, 32, true),
              Snapshot::kPictureNotWritten);
}

}  // namespace
