/*
 * Decodes small fixture files with Decoder and checks the timestamps, the life cycle and the
 * diagnostics. Most tests take the same path: openSource finds the streams, readStream collects
 * the packets of one of them, and decodeAll feeds these in and then drains the decoder. Frame pts
 * are compared with a plain count, because video is stamped in frames and audio in samples. The
 * order of calls matters: readStream leaves the input at its end, and a drained decoder accepts no
 * more packets, so further decoding needs a seek or a new decoder.
 */
#include "multimedia/codec/decoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/io/fileinput.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace multimedia;

namespace {

// FFmpeg's own log lines would mix with the diagnostics under test.
class QuietFFmpegLog {
public:
    // FFmpeg's log level is global to the process, so the old one is remembered and put back when
    // the test's scope ends.
    QuietFFmpegLog() : level_(av_log_get_level()) { av_log_set_level(AV_LOG_QUIET); }
    ~QuietFFmpegLog() { av_log_set_level(level_); }

private:
    int level_;
};

// The stream indexes refer to this input and are negative when it has no such stream or could not
// be opened. Tests check them before asking for the stream.
struct Source {
    FileInput input;
    int video = -1;
    int audio = -1;
};

Source openSource(const std::string& name)
{
    Source source{FileInput(lumettest::fixture(name), {}), -1, -1};
    if (source.input.isOpened()) {
        AVFormatContext* context = source.input.getRawContext();
        source.video = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        source.audio = av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    }
    return source;
}

// Reads until the input gives no more packets and drops those of other streams. A second call on
// the same input therefore finds nothing unless the input is moved back by a seek first.
PacketList readStream(FileInput& input, int index)
{
    PacketList packets;
    while (PacketPtr packet = input.read()) {
        if (packet->stream_index == index) {
            packets.push_back(std::move(packet));
        }
    }
    return packets;
}

void append(FrameList& to, FrameList from)
{
    // Moves the list nodes over, so the frames themselves are neither copied nor decoded again.
    to.splice(to.end(), from);
}

// Uses up the packets and leaves the decoder drained.
FrameList decodeAll(Decoder& decoder, PacketList packets)
{
    FrameList frames;
    for (PacketPtr& packet : packets) {
        append(frames, decoder.decode(std::move(packet)));
    }
    // A decoder may hold pictures back until later packets arrive. Without this last step the
    // frames at the end of the stream could be missing from the count.
    append(frames, decoder.decodeEnd());
    return frames;
}

std::vector<int64_t> ptsOf(const FrameList& frames)
{
    std::vector<int64_t> pts;
    for (const FramePtr& frame : frames) {
        pts.push_back(frame->pts);
    }
    return pts;
}

// Gives 0 to count - 1, the pts expected when each frame is one tick long and the stream starts at
// zero.
std::vector<int64_t> counting(int64_t count)
{
    std::vector<int64_t> values;
    for (int64_t i = 0; i < count; ++i) {
        values.push_back(i);
    }
    return values;
}

// Compares the written form and not the value, so 1/25 and 2/50 count as different.
bool sameRational(AVRational a, AVRational b)
{
    return a.num == b.num && a.den == b.den;
}

}  // namespace

TEST(Decoder, VideoFramesStayInOneOverFrameRateWhileTheCodecRewritesItsTimeBase)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    ASSERT_GE(source.video, 0);
    Decoder decoder(source.input.getStream(source.video), {}, {});
    ASSERT_TRUE(decoder.isOpened());
    EXPECT_TRUE(sameRational(decoder.getTimeBase(), AVRational{1, 25}));

    testing::internal::CaptureStderr();
    FrameList frames = decodeAll(decoder, readStream(source.input, source.video));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Two seconds at 25 frames per second make 50 frames, stamped 0 to 49.
    EXPECT_EQ(ptsOf(frames), counting(50));
    // Looked at after the decode, so that a change made by the codec while it runs would show.
    EXPECT_TRUE(sameRational(decoder.getRawContext()->time_base, AVRational{1, 25}));
}

// At 25 frames per second one frame lasts 90000 / 25 = 3600 ticks, so a packet with pts 7200 must
// come out as frame 2.
TEST(Decoder, PacketsInNinetyKilohertzAreDividedBy3600)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_25fps_timescale_90000.mp4");
    ASSERT_GE(source.video, 0);
    AVStream* stream = source.input.getStream(source.video);
    ASSERT_TRUE(sameRational(stream->time_base, AVRational{1, 90000}));
    Decoder decoder(stream, {}, {});
    ASSERT_TRUE(decoder.isOpened());

    PacketList packets = readStream(source.input, source.video);
    std::vector<int64_t> expected;
    for (const PacketPtr& packet : packets) {
        // The expected values come from an integer division, which would hide a remainder if the
        // packet times were not whole frames.
        ASSERT_EQ(packet->pts % 3600, 0);
        expected.push_back(packet->pts / 3600);
    }
    // The packets are given away here, so their times had to be collected before.
    FrameList frames = decodeAll(decoder, std::move(packets));
    EXPECT_EQ(ptsOf(frames), expected);
    EXPECT_EQ(expected, counting(25));
}

TEST(Decoder, AudioFramesAreStampedInSamples)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    ASSERT_GE(source.audio, 0);
    Decoder decoder(source.input.getStream(source.audio), {}, {});
    ASSERT_TRUE(decoder.isOpened());
    EXPECT_TRUE(sameRational(decoder.getTimeBase(), AVRational{1, 44100}));

    FrameList frames = decodeAll(decoder, readStream(source.input, source.audio));
    // Also keeps front() below from being called on an empty list. AAC commonly carries 1024
    // samples per frame, and 88200 / 1024 is about 86 frames.
    ASSERT_GT(frames.size(), 80u);
    int64_t samples = 0;
    // Starts from the first frame's own pts, since the stream need not begin at zero. From there
    // each frame must start exactly where the one before it ended.
    int64_t expectedPts = frames.front()->pts;
    for (const FramePtr& frame : frames) {
        EXPECT_EQ(frame->pts, expectedPts);
        expectedPts += frame->nb_samples;
        samples += frame->nb_samples;
    }
    // Two seconds at 44100 samples per second are 88200 samples; padding may add some, but none
    // may be lost.
    EXPECT_GE(samples, 88200);
}

TEST(Decoder, VideoStreamWithoutFrameRateKeepsTheStreamTimeBase)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    ASSERT_GE(source.video, 0);
    const AVStream* original = source.input.getStream(source.video);

    // Owns the hand-made stream as well, because freeing the context frees its streams. It is
    // declared before the decoder and so is destroyed after it.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> holder(
        avformat_alloc_context(), avformat_free_context);
    AVStream* stream = avformat_new_stream(holder.get(), nullptr);
    ASSERT_NE(stream, nullptr);
    // The H.264 setup data of an mp4 file sits in the codec parameters and not in the packets, so
    // the decoder needs this copy to understand them.
    ASSERT_GE(avcodec_parameters_copy(stream->codecpar, original->codecpar), 0);
    stream->time_base = original->time_base;
    // With no frame rate there is no frame length to count in, so the packet times must pass
    // through unchanged.
    stream->r_frame_rate = AVRational{0, 0};

    Decoder decoder(stream, {}, {});
    ASSERT_TRUE(decoder.isOpened());
    EXPECT_TRUE(sameRational(decoder.getTimeBase(), original->time_base));

    PacketList packets = readStream(source.input, source.video);
    std::vector<int64_t> expected;
    for (const PacketPtr& packet : packets) {
        expected.push_back(packet->pts);
    }
    EXPECT_EQ(ptsOf(decodeAll(decoder, std::move(packets))), expected);
}

// Once drained, the decoder stays at its end: reset does not revive it but reports the end itself,
// which is why the second case expects two lines.
TEST(Decoder, DrainedDecoderReportsEndOfFileWithoutFlushing)
{
    QuietFFmpegLog quiet;
    struct Case {
        const char* name;
        std::function<void(Decoder&, PacketPtr)> afterDrain;
        const char* expected;
    };
    const Case cases[] = {
        {"decode", [](Decoder& d, PacketPtr p) { EXPECT_TRUE(d.decode(std::move(p)).empty()); },
         "<multimedia>[decoder]End of file\n"},
        {"reset then decode",
         [](Decoder& d, PacketPtr p) {
             EXPECT_TRUE(d.reset().empty());
             EXPECT_TRUE(d.decode(std::move(p)).empty());
         },
         "<multimedia>[decoder]End of file\n<multimedia>[decoder]End of file\n"},
        {"close", [](Decoder& d, PacketPtr) { d.close(); }, "<multimedia>[decoder]End of file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Source source = openSource("h264_aac_2s.mp4");
        Decoder decoder(source.input.getStream(source.video), {}, {});
        ASSERT_TRUE(decoder.isOpened());
        PacketList packets = readStream(source.input, source.video);
        // Kept back so that the packet offered after the drain is a good one and the message can
        // only come from the drained state. 49 of the 50 frames remain.
        PacketPtr spare = std::move(packets.back());
        packets.pop_back();
        EXPECT_EQ(decodeAll(decoder, std::move(packets)).size(), 49u);

        testing::internal::CaptureStderr();
        c.afterDrain(decoder, std::move(spare));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
}

TEST(Decoder, CloseOfAnUndrainedDecoderIsSilent)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    Decoder decoder(source.input.getStream(source.video), {}, {});
    PacketList packets = readStream(source.input, source.video);
    // Leaves the decoder started but not drained, the state in which close must have nothing to
    // report.
    decoder.decode(std::move(packets.front()));

    testing::internal::CaptureStderr();
    decoder.close();
    // The second close must do nothing, as the context is already gone.
    decoder.close();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(decoder.isOpened());
    EXPECT_EQ(decoder.getRawContext(), nullptr);
}

TEST(Decoder, ResetMidStreamHandsOutHeldFramesAndDecodesAfresh)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    AVStream* stream = source.input.getStream(source.video);
    // Frame threads hold decoded pictures back, so that reset has some to give.
    Decoder decoder(stream, [](AVCodecContext* c) { c->thread_count = 4; return true; }, {});
    ASSERT_TRUE(decoder.isOpened());

    PacketList packets = readStream(source.input, source.video);
    FrameList frames;
    for (int i = 0; i < 10; ++i) {
        append(frames, decoder.decode(std::move(packets.front())));
        packets.pop_front();
    }
    size_t beforeReset = frames.size();
    testing::internal::CaptureStderr();
    append(frames, decoder.reset());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Makes sure that reset really had frames to hand out. If ten packets had already given ten
    // frames, the next check would pass without testing it.
    EXPECT_LT(beforeReset, 10u);
    EXPECT_EQ(ptsOf(frames), counting(10));

    // readStream has consumed the whole file, so the input must go back to the start before the
    // second pass. The full count from 0 shows that reset, unlike a drain, leaves the decoder
    // usable and carries no old timing over.
    ASSERT_TRUE(source.input.seek(static_cast<size_t>(source.video), 0, AVSEEK_FLAG_BACKWARD));
    EXPECT_EQ(ptsOf(decodeAll(decoder, readStream(source.input, source.video))), counting(50));
}

// Each action builds its own decoder inside the captured stretch, so the single expected line also
// covers its destruction.
TEST(Decoder, RefusalsWriteOneLine)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    AVStream* stream = source.input.getStream(source.video);
    struct Case {
        const char* name;
        std::function<bool()> action;  // answers whether the decoder opened or output came
        const char* expected;
    };
    const Case cases[] = {
        {"configure refuses",
         [&] { return Decoder(stream, [](AVCodecContext*) { return false; }, {}).isOpened(); },
         "<multimedia>[decoder]setup failed.\n"},
        {"general form without configure",
         [] { return Decoder(Decoder::Configure(), AVRational{1, 25}, {}).isOpened(); },
         "<multimedia>[decoder]setup failed.\n"},
        {"no decoder for the codec",
         [] {
             return Decoder([](AVCodecContext*) { return true; }, AVRational{1, 25}, {})
                 .isOpened();
         },
         "<multimedia>[decoder]Invalid argument\n"},
        {"null stream", [] { return Decoder(nullptr, {}, {}).isOpened(); },
         "<multimedia>[decoder]setup failed.\n"},
        {"null packet",
         [&] { return !Decoder(stream, {}, {}).decode(nullptr).empty(); },
         "<multimedia>[decoder]invalid packet.\n"},
        {"decode unopened", [] { return !Decoder().decode(makePacket()).empty(); },
         "<multimedia>[decoder]invalid instance.\n"},
        {"decodeEnd unopened", [] { return !Decoder().decodeEnd().empty(); },
         "<multimedia>[decoder]invalid instance.\n"},
        {"reset unopened", [] { return !Decoder().reset().empty(); },
         "<multimedia>[decoder]invalid instance.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.action());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
}

// Moves once by construction and once by assignment in the middle of a stream. One packet goes in
// before the moves and 49 after, so an unbroken count to 49 shows that the codec's state travelled
// along.
TEST(Decoder, MovedDecoderDecodesOnAndTheSourceIsUnopened)
{
    QuietFFmpegLog quiet;
    Source source = openSource("h264_aac_2s.mp4");
    Decoder first(source.input.getStream(source.video), {}, {});
    PacketList packets = readStream(source.input, source.video);
    FrameList frames = first.decode(std::move(packets.front()));
    packets.pop_front();

    Decoder second(std::move(first));
    EXPECT_FALSE(first.isOpened());
    Decoder third;
    third = std::move(second);
    EXPECT_FALSE(second.isOpened());
    ASSERT_TRUE(third.isOpened());
    append(frames, decodeAll(third, std::move(packets)));
    EXPECT_EQ(ptsOf(frames), counting(50));
}
