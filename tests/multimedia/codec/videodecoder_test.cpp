/*
 * Decodes a two-second H.264 fixture through FileInput and VideoDecoder, and checks the frames,
 * the context and what remains of a decoder after a move. Packets of other streams are skipped,
 * and a final reset collects the frames still held back.
 */
#include "multimedia/codec/videodecoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/io/fileinput.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace multimedia;

namespace {

FrameList decodeVideo(VideoDecoder& decoder, FileInput& input, int index)
{
    FrameList frames;
    while (PacketPtr packet = input.read()) {
        if (packet->stream_index == index) {
            // The stream index is read before the packet is moved into the decoder.
            frames.splice(frames.end(), decoder.decode(std::move(packet)));
        }
    }
    frames.splice(frames.end(), decoder.reset());
    return frames;
}

}  // namespace

TEST(VideoDecoder, DecodesInSoftwareWhateverWasAsked)
{
    for (bool hardware : {false, true}) {
        SCOPED_TRACE(hardware ? "hardware asked" : "software asked");
        FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
        int index = static_cast<int>(input.getBestVideoStream());
        ASSERT_GE(index, 0);
        int threads = 0;
        VideoDecoder decoder(input.getStream(static_cast<size_t>(index)),
                             [&threads](AVCodecContext* c) {
                                 c->thread_count = 2;
                                 // Written through a reference so that the test can see that the
                                 // callback ran during construction.
                                 threads = c->thread_count;
                                 return true;
                             },
                             {}, hardware);
        ASSERT_TRUE(decoder.isOpened());
        EXPECT_FALSE(decoder.isHW());
        EXPECT_EQ(threads, 2);
        EXPECT_EQ(decoder.getRawContext()->codec_id, AV_CODEC_ID_H264);
        // Compares by value, so an unreduced fraction would pass too. At 25 frames a second, two
        // seconds give 50 frames, stamped 0 to 49.
        EXPECT_EQ(av_cmp_q(decoder.getTimeBase(), AVRational{1, 25}), 0);

        FrameList frames = decodeVideo(decoder, input, index);
        ASSERT_EQ(frames.size(), 50u);
        EXPECT_EQ(frames.front()->pts, 0);
        EXPECT_EQ(frames.back()->pts, 49);
        EXPECT_EQ(frames.front()->width, 320);
    }
}

TEST(VideoDecoder, MovedFromHandleAnswersLikeAnUnopenedDecoder)
{
    FileInput input(lumettest::fixture("h264_aac_2s.mp4"), {});
    int index = static_cast<int>(input.getBestVideoStream());
    VideoDecoder first(input.getStream(static_cast<size_t>(index)), {}, {}, false);
    ASSERT_TRUE(first.isOpened());
    VideoDecoder second(std::move(first));
    VideoDecoder third;
    EXPECT_FALSE(third.isOpened());
    third = std::move(second);

    EXPECT_FALSE(first.isOpened());
    EXPECT_FALSE(second.isOpened());
    EXPECT_EQ(first.getRawContext(), nullptr);
    EXPECT_FALSE(first.isHW());
    // A moved-from decoder must accept these calls and return nothing, including close.
    EXPECT_TRUE(first.decode(makePacket()).empty());
    EXPECT_TRUE(first.reset().empty());
    first.close();

    ASSERT_TRUE(third.isOpened());
    // The decoder state has moved twice by now, yet the whole stream must still decode.
    EXPECT_EQ(decodeVideo(third, input, index).size(), 50u);
    third.close();
    EXPECT_FALSE(third.isOpened());
}
