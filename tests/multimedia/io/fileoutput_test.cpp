#include "multimedia/io/fileoutput.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/io/fileinput.h"

#include "support/testsupport.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace multimedia;

namespace {

// FFmpeg's own log lines would mix with the diagnostics under test.
class QuietFFmpegLog {
public:
    QuietFFmpegLog() : level_(av_log_get_level()) { av_log_set_level(AV_LOG_QUIET); }
    ~QuietFFmpegLog() { av_log_set_level(level_); }

private:
    int level_;
};

Encoder aacEncoder()
{
    AudioInfo info;
    info.codecId = AV_CODEC_ID_AAC;
    info.sampleFormat = AV_SAMPLE_FMT_FLTP;
    info.channelLayout = AV_CH_LAYOUT_STEREO;
    info.sampleRate = 44100;
    return Encoder(info, [](AVCodecContext* c) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return true;
    }, {});
}

Encoder mpeg4Encoder()
{
    VideoInfo info;
    info.codecId = AV_CODEC_ID_MPEG4;
    info.frameRate = AVRational{25, 1};
    info.pixelFormat = AV_PIX_FMT_YUV420P;
    info.width = 64;
    info.height = 48;
    return Encoder(info, [](AVCodecContext* c) {
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        return true;
    }, {}, false);
}

// One second of silence as packets of stream `index`.
PacketList silencePackets(Encoder& encoder, int index)
{
    PacketList packets;
    for (int i = 0; i < 43; ++i) {
        FramePtr frame = makeFrame();
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = 1024;
        frame->sample_rate = 44100;
        av_channel_layout_default(&frame->ch_layout, 2);
        EXPECT_GE(av_frame_get_buffer(frame.get(), 0), 0);
        av_samples_set_silence(frame->extended_data, 0, 1024, 2, AV_SAMPLE_FMT_FLTP);
        packets.splice(packets.end(), encoder.encode(std::move(frame)));
    }
    packets.splice(packets.end(), encoder.reset());
    for (PacketPtr& packet : packets) {
        packet->stream_index = index;
    }
    return packets;
}

PacketPtr grayPacket(Encoder& encoder, int64_t pts, int index)
{
    FramePtr frame = makeFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 64;
    frame->height = 48;
    EXPECT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    for (int plane = 0; plane < 3; ++plane) {
        std::memset(frame->data[plane], 128,
                    static_cast<size_t>(frame->linesize[plane]) * (plane ? 24 : 48));
    }
    PacketList packets = encoder.encode(std::move(frame), pts);
    EXPECT_EQ(packets.size(), 1u);
    if (packets.empty()) {
        return nullptr;
    }
    PacketPtr packet = std::move(packets.front());
    packet->stream_index = index;
    return packet;
}

FileOutput audioOutput(const std::string& path, Encoder& encoder, const std::string& format)
{
    return FileOutput(path, std::vector<AVCodecContext*>{encoder.getRawContext()}, {}, format);
}

void writeAll(FileOutput& output, PacketList packets)
{
    for (PacketPtr& packet : packets) {
        output.write(std::move(packet));
    }
}

std::string formatLine(const char* shortName)
{
    char line[64];
    std::snprintf(line, sizeof line, "outputFormat:%" PRIxPTR "\n",
                  reinterpret_cast<uintptr_t>(av_guess_format(shortName, nullptr, nullptr)));
    return line;
}

}  // namespace

TEST(FileOutput, ContainerComesFromTheNameOrElseTheSuffix)
{
    QuietFFmpegLog quiet;
    struct Case {
        const char* format;
        const char* fileName;
        const char* probedFormat;
    };
    const Case cases[] = {
        {"", "sound.mp4", "mov,mp4,m4a,3gp,3g2,mj2"},
        {"", "sound.mkv", "matroska,webm"},
        {"matroska", "sound.dat", "matroska,webm"},
        {"mpegts", "sound.mp4", "mpegts"},
    };
    std::string dir = lumettest::makeTempDir("container");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + std::string(" as ") + c.format);
        std::string path = dir + "/" + c.format + c.fileName;
        Encoder encoder = aacEncoder();
        testing::internal::CaptureStderr();
        FileOutput output = audioOutput(path, encoder, c.format);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  formatLine(*c.format ? c.format : nullptr) +
                      "<multimedia>[file_output]open success: " + path + "\n");
        ASSERT_TRUE(output.isOpened());
        EXPECT_EQ(output.getFile(), path);
        writeAll(output, silencePackets(encoder, 0));
        output.close();
        EXPECT_EQ(output.getWriteErrorCount(), 0u);

        nlohmann::json probe = lumettest::ffprobe(path);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(probe["format"]["format_name"], c.probedFormat);
        EXPECT_EQ(probe["streams"][0]["codec_name"], "aac");
    }
}

// Until the close nothing lies in the folder, under the output's own name or
// hidden: a process killed mid-way leaves nothing behind.
TEST(FileOutput, TheFileTakesItsNameOnlyWhenClosed)
{
    QuietFFmpegLog quiet;
    const std::string dir = lumettest::makeTempDir("partial");
    const std::string path = dir + "/sound.mp4";
    const std::string partial = dir + "/.sound.mp4.part";
    EXPECT_EQ(multimedia::partialOutputPath(path), partial);
    EXPECT_EQ(multimedia::partialOutputPath("sound.mp4"), ".sound.mp4.part");
    Encoder encoder = aacEncoder();
    FileOutput output = audioOutput(path, encoder, "");
    ASSERT_TRUE(output.isOpened());
    writeAll(output, silencePackets(encoder, 0));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    output.close();
    EXPECT_EQ(output.getWriteErrorCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(partial));
    nlohmann::json probe = lumettest::ffprobe(path);
    ASSERT_FALSE(probe.is_null());
    EXPECT_EQ(probe["format"]["format_name"], "mov,mp4,m4a,3gp,3g2,mj2");

    // A folder that went away before the close: the error is counted.
    const std::string gone = lumettest::makeTempDir("partialgone");
    Encoder second = aacEncoder();
    FileOutput lost = audioOutput(gone + "/sound.mkv", second, "");
    ASSERT_TRUE(lost.isOpened());
    writeAll(lost, silencePackets(second, 0));
    std::filesystem::remove_all(gone);
    testing::internal::CaptureStderr();
    lost.close();
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_GT(lost.getWriteErrorCount(), 0u) << lines;
    EXPECT_FALSE(std::filesystem::exists(gone + "/sound.mkv"));
}

// A name up to the longest a folder holds is written, and has a hidden
// partial name that fits too, one of its own per output, for the file
// systems without anonymous files.
TEST(FileOutput, NamesUpToTheLongestAFolderHoldsAreWritten)
{
    QuietFFmpegLog quiet;
    const std::string dir = lumettest::makeTempDir("longname");
    // "é" is two bytes: after an odd number of "a" a cut falls inside one.
    for (size_t length : {249u, 250u, 251u, 252u, 253u, 254u, 255u}) {
        SCOPED_TRACE(length);
        std::string stem(length % 2, 'a');
        while (stem.size() + 2 <= length - 5) {
            stem += "é";
        }
        const std::string name = stem + std::string(length - 4 - stem.size(), 'b') + ".mkv";
        ASSERT_EQ(name.size(), length);
        std::string other = name;
        other[length - 5] = 'c';
        const std::string partial = partialOutputPath(dir + "/" + name);
        const std::string partialName = getFilename(partial);
        EXPECT_LE(partialName.size(), 255u);
        EXPECT_EQ(partialName[0], '.');
        EXPECT_EQ(partialName.substr(partialName.size() - 5), ".part");
        EXPECT_NE(partial, partialOutputPath(dir + "/" + other));
        EXPECT_EQ(partial.substr(0, dir.size() + 1), dir + "/");
        if (partialName != "." + name + ".part") {
            // The start of the name, whole characters only.
            const std::string kept = partialName.substr(1, partialName.rfind('~') - 1);
            EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
            EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80);
        }

        Encoder encoder = aacEncoder();
        FileOutput output = audioOutput(dir + "/" + name, encoder, "");
        ASSERT_TRUE(output.isOpened());
        writeAll(output, silencePackets(encoder, 0));
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + name));
        output.close();
        EXPECT_EQ(output.getWriteErrorCount(), 0u);
        EXPECT_FALSE(std::filesystem::exists(partial));
        nlohmann::json probe = lumettest::ffprobe(dir + "/" + name);
        ASSERT_FALSE(probe.is_null());
        EXPECT_EQ(probe["format"]["format_name"], "matroska,webm");
    }
}

TEST(FileOutput, ExistingFileIsRemovedEvenWhenOpeningFails)
{
    QuietFFmpegLog quiet;
    struct Case {
        const char* name;
        std::function<FileOutput(const std::string&)> open;
        const char* expected;  // after the format line
    };
    const Case cases[] = {
        {"no streams",
         [](const std::string& path) {
             return FileOutput(path, 0, [](AVStream*) { return true; }, "");
         },
         "<multimedia>[file_output]setup failed\n"},
        {"set-up refuses",
         [](const std::string& path) {
             return FileOutput(path, 2, [](AVStream*) { return false; }, "");
         },
         "<multimedia>[file_output]setup failed\n"},
        {"header refused",
         [](const std::string& path) {
             return FileOutput(path, 1, [](AVStream* stream) {
                 stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
                 stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
                 stream->codecpar->sample_rate = 8000;
                 av_channel_layout_default(&stream->codecpar->ch_layout, 1);
                 stream->time_base = AVRational{1, 8000};
                 return true;
             }, "");
         },
         "<multimedia>[file_output]Invalid argument\n"},
    };
    std::string dir = lumettest::makeTempDir("removed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir + "/old.mp4";
        lumettest::writeFile(path, "an old file that must go");
        testing::internal::CaptureStderr();
        FileOutput output = c.open(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), formatLine(nullptr) + c.expected);
        EXPECT_FALSE(output.isOpened());
        EXPECT_NE(lumettest::readFile(path), "an old file that must go");
    }
}

TEST(FileOutput, FileThatCannotBeCreatedLeavesTheOutputUnopened)
{
    QuietFFmpegLog quiet;
    Encoder encoder = aacEncoder();
    std::string path = lumettest::makeTempDir("nofolder") + "/missing/sound.mkv";
    testing::internal::CaptureStderr();
    FileOutput output = audioOutput(path, encoder, "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              formatLine(nullptr) + "<multimedia>[file_output]No such file or directory\n");
    EXPECT_FALSE(output.isOpened());
    EXPECT_EQ(output.getFile(), "");
}

TEST(FileOutput, PacketsArriveInTheEncoderTimeBaseOfTheirStream)
{
    QuietFFmpegLog quiet;
    Encoder audio = aacEncoder();
    Encoder video = mpeg4Encoder();
    std::string path = lumettest::makeTempDir("timebase") + "/two.mkv";
    FileOutput output(path, {audio.getRawContext(), video.getRawContext()}, {}, "");
    ASSERT_TRUE(output.isOpened());
    ASSERT_EQ(output.getStreamCount(), 2u);
    // Matroska counts in milliseconds, so every packet is rescaled on the way.
    EXPECT_EQ(output.getStream(0)->time_base.den, 1000);
    EXPECT_EQ(output.getStream(1)->time_base.den, 1000);

    writeAll(output, silencePackets(audio, 0));
    output.write(grayPacket(video, 0, 1));
    output.write(grayPacket(video, 50, 1));
    output.close();

    FileInput input(path, {});
    ASSERT_TRUE(input.isOpened());
    std::vector<double> videoSeconds;
    double lastAudioSeconds = 0;
    while (PacketPtr packet = input.read()) {
        double seconds = packet->pts * av_q2d(input.getStream(packet->stream_index)->time_base);
        if (packet->stream_index == 1) {
            videoSeconds.push_back(seconds);
        } else {
            lastAudioSeconds = seconds;
        }
    }
    // The muxer may shift the whole file to make the audio's priming start at 0.
    ASSERT_EQ(videoSeconds.size(), 2u);
    EXPECT_NEAR(videoSeconds[1] - videoSeconds[0], 2.0, 0.0005);
    EXPECT_LT(videoSeconds[0], 0.05);
    EXPECT_NEAR(lastAudioSeconds, 43 * 1024 / 44100.0, 0.06);
}

// A job that steers its encoders by what they spent reads, per stream, the
// bytes the muxer took and the time they reach.
TEST(FileOutput, CountsTheBytesAndTimeWrittenPerStream)
{
    QuietFFmpegLog quiet;
    Encoder audio = aacEncoder();
    Encoder video = mpeg4Encoder();
    std::string path = lumettest::makeTempDir("counted") + "/two.mkv";
    FileOutput output(path, {audio.getRawContext(), video.getRawContext()}, {}, "");
    ASSERT_TRUE(output.isOpened());
    EXPECT_EQ(output.getBytesWritten(0), 0u);
    EXPECT_EQ(output.getMsWritten(1), 0);

    uint64_t audioBytes = 0;
    PacketList sound = silencePackets(audio, 0);
    for (const PacketPtr& packet : sound) {
        audioBytes += static_cast<uint64_t>(packet->size);
    }
    writeAll(output, std::move(sound));
    PacketPtr first = grayPacket(video, 0, 1);
    PacketPtr second = grayPacket(video, 50, 1);
    ASSERT_TRUE(first && second);
    const auto videoBytes = static_cast<uint64_t>(first->size + second->size);
    output.write(std::move(first));
    output.write(std::move(second));

    EXPECT_EQ(output.getBytesWritten(0), audioBytes);
    EXPECT_EQ(output.getBytesWritten(1), videoBytes);
    EXPECT_NEAR(output.getMsWritten(0), 43 * 1024 * 1000 / 44100, 50);
    // The second picture at 50 frames of 40 ms, its end when it has a length.
    EXPECT_GE(output.getMsWritten(1), 2000);
    EXPECT_LE(output.getMsWritten(1), 2040);
    // A refused packet counts nothing; an unknown stream reads 0.
    output.write(nullptr);
    EXPECT_EQ(output.getBytesWritten(1), videoBytes);
    EXPECT_EQ(output.getBytesWritten(7), 0u);
    EXPECT_EQ(output.getMsWritten(7), 0);
    output.close();
}

TEST(FileOutput, RefusedPacketsAndQueriesWriteOneLine)
{
    QuietFFmpegLog quiet;
    Encoder encoder = aacEncoder();
    std::string path = lumettest::makeTempDir("refused") + "/sound.mkv";
    FileOutput output = audioOutput(path, encoder, "");
    ASSERT_TRUE(output.isOpened());
    PacketList packets = silencePackets(encoder, 0);
    struct Case {
        const char* name;
        std::function<void()> action;
        const char* expected;
        uint32_t writeErrors;  // counted so far
    };
    const Case cases[] = {
        {"packet of the stream",
         [&] {
             output.write(std::move(packets.front()));
             packets.pop_front();
         },
         "", 0},
        {"stream index equal to the count",
         [&] {
             PacketPtr packet = std::move(packets.front());
             packets.pop_front();
             packet->stream_index = 1;
             output.write(std::move(packet));
         },
         "<multimedia>[file_output]invalid stream index: 1\n", 1},
        {"negative stream index",
         [&] {
             PacketPtr packet = std::move(packets.front());
             packets.pop_front();
             packet->stream_index = -1;
             output.write(std::move(packet));
         },
         "<multimedia>[file_output]invalid stream index: -1\n", 2},
        {"null packet", [&] { output.write(nullptr); }, "<multimedia>[file_output]invalid packet.\n", 3},
        {"stream out of range", [&] { EXPECT_EQ(output.getStream(1), nullptr); },
         "<multimedia>[file_output]invalid stream index: 1\n", 3},
        {"close twice", [&] { output.close(); output.close(); }, "", 3},
        {"write after close",
         [&] {
             output.write(std::move(packets.front()));
             packets.pop_front();
         },
         "<multimedia>[file_output]invalid instance.\n", 4},
        {"queries after close",
         [&] {
             EXPECT_EQ(output.getStreamCount(), 0u);
             EXPECT_EQ(output.getStream(0), nullptr);
             EXPECT_EQ(output.getRawContext(), nullptr);
         },
         "<multimedia>[file_output]invalid instance.\n<multimedia>[file_output]invalid instance.\n", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        c.action();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
        EXPECT_EQ(output.getWriteErrorCount(), c.writeErrors);
    }
    // Every engine fails a job whose output refused a write: its file never
    // takes its name.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(path)));
}

TEST(FileOutput, MoveAssignmentFinishesTheFileItReplaces)
{
    QuietFFmpegLog quiet;
    std::string dir = lumettest::makeTempDir("moved");
    Encoder first = aacEncoder();
    Encoder second = aacEncoder();
    FileOutput output = audioOutput(dir + "/first.mp4", first, "");
    writeAll(output, silencePackets(first, 0));

    output = audioOutput(dir + "/second.mp4", second, "");
    ASSERT_TRUE(output.isOpened());
    FileOutput taken(std::move(output));
    EXPECT_FALSE(output.isOpened());
    writeAll(taken, silencePackets(second, 0));
    taken.close();

    for (const char* name : {"first.mp4", "second.mp4"}) {
        SCOPED_TRACE(name);
        nlohmann::json probe = lumettest::ffprobe(dir + "/" + name);
        ASSERT_FALSE(probe.is_null());
        EXPECT_NEAR(std::stod(probe["format"]["duration"].get<std::string>()), 1.0, 0.1);
    }
}

TEST(FileOutput, PacketsTheMuxerRefusesAreCounted)
{
    QuietFFmpegLog quiet;
    // The QuickTime muxer takes the header of an IMA ADPCM WAV stream but
    // refuses each of its packets.
    FileInput input(lumettest::fixture("adpcm_ima_wav_1s.wav"), {});
    ASSERT_TRUE(input.isOpened());
    const AVStream* source = input.getStream(0);
    ASSERT_NE(source, nullptr);
    std::string path = lumettest::makeTempDir("muxrefused") + "/sound.mov";
    FileOutput output(path, 1, [source](AVStream* stream) {
        stream->time_base = source->time_base;
        return avcodec_parameters_copy(stream->codecpar, source->codecpar) >= 0;
    }, "");
    ASSERT_TRUE(output.isOpened());

    uint32_t written = 0;
    testing::internal::CaptureStderr();
    while (PacketPtr packet = input.read()) {
        output.write(std::move(packet));
        ++written;
    }
    std::string lines = testing::internal::GetCapturedStderr();
    ASSERT_GT(written, 0u);
    EXPECT_EQ(output.getWriteErrorCount(), written);
    EXPECT_NE(lines.find("<multimedia>[file_output]Not yet implemented in FFmpeg, patches welcome\n"),
              std::string::npos)
        << lines;

    // The count outlives the file and goes with the output when it moves;
    // the close adds the stream that got no packet at all.
    output.close();
    written += 1;
    EXPECT_EQ(output.getWriteErrorCount(), written);
    FileOutput taken(std::move(output));
    EXPECT_EQ(taken.getWriteErrorCount(), written);
    EXPECT_EQ(output.getWriteErrorCount(), 0u);
    output = std::move(taken);
    EXPECT_EQ(output.getWriteErrorCount(), written);
    EXPECT_EQ(taken.getWriteErrorCount(), 0u);
}

// A file with a stream that got no packet is no result: the close counts
// it, with a line, so that no engine calls such a file finished, and the
// file never takes its name nor stays hidden; a failed job discards its
// file, also once it was closed.
TEST(FileOutput, AStreamWithoutPacketsIsAnErrorAndDiscardRemovesTheFile)
{
    QuietFFmpegLog quiet;
    const std::string dir = lumettest::makeTempDir("emptystream");
    Encoder audio = aacEncoder();
    Encoder video = mpeg4Encoder();
    const std::string path = dir + "/two.mp4";
    FileOutput output(path, std::vector<AVCodecContext*>{video.getRawContext(), audio.getRawContext()}, {}, "");
    ASSERT_TRUE(output.isOpened());
    writeAll(output, silencePackets(audio, 1));
    testing::internal::CaptureStderr();
    output.close();
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_EQ(output.getWriteErrorCount(), 1u);
    EXPECT_NE(lines.find("[file_output]stream 0 got no packet.\n"), std::string::npos) << lines;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(multimedia::partialOutputPath(path)));
    output.discard();

    // Every stream with a packet: no error; a discard after the close
    // removes the named file.
    const std::string whole = dir + "/whole.mp4";
    Encoder again = aacEncoder();
    FileOutput complete = audioOutput(whole, again, "");
    writeAll(complete, silencePackets(again, 0));
    FileOutput moved(std::move(complete));
    moved.close();
    EXPECT_EQ(moved.getWriteErrorCount(), 0u);
    complete.discard();  // the moved-from output made no file
    EXPECT_TRUE(std::filesystem::exists(whole));
    moved.discard();
    EXPECT_FALSE(std::filesystem::exists(whole));
}

namespace {

// The names in a folder, hidden ones included.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The file is written in the folder the output's link led to at the
// opening; a link re-pointed meanwhile gets the finished file, and nothing
// stays where the link led before.
TEST(FileOutput, ALinkedFolderRepointedMeanwhileKeepsNoPartialFile)
{
    QuietFFmpegLog quiet;
    const std::string root = lumettest::makeTempDir("relinked");
    std::filesystem::create_directory(root + "/first");
    std::filesystem::create_directory(root + "/second");
    std::filesystem::create_directory_symlink("first", root + "/out");
    Encoder encoder = aacEncoder();
    FileOutput output = audioOutput(root + "/out/sound.mp4", encoder, "");
    ASSERT_TRUE(output.isOpened());
    writeAll(output, silencePackets(encoder, 0));
    EXPECT_TRUE(namesIn(root + "/first").empty());
    std::filesystem::remove(root + "/out");
    std::filesystem::create_directory_symlink("second", root + "/out");
    output.close();
    EXPECT_EQ(output.getWriteErrorCount(), 0u);
    EXPECT_TRUE(namesIn(root + "/first").empty());
    EXPECT_EQ(namesIn(root + "/second"), std::vector<std::string>{"sound.mp4"});
    EXPECT_FALSE(lumettest::ffprobe(root + "/second/sound.mp4").is_null());
}

// A file that cannot take its name is an error and is removed: nothing is
// left, hidden or not, and what stands under the name is not touched.
TEST(FileOutput, AFileThatCannotTakeItsNameLeavesNothing)
{
    QuietFFmpegLog quiet;
    const std::string dir = lumettest::makeTempDir("unnamed");
    Encoder encoder = aacEncoder();
    FileOutput output = audioOutput(dir + "/sound.mp4", encoder, "");
    ASSERT_TRUE(output.isOpened());
    writeAll(output, silencePackets(encoder, 0));
    std::filesystem::create_directory(dir + "/sound.mp4");
    lumettest::writeFile(dir + "/sound.mp4/kept", "kept");
    testing::internal::CaptureStderr();
    output.close();
    const std::string lines = testing::internal::GetCapturedStderr();
    EXPECT_GT(output.getWriteErrorCount(), 0u);
    EXPECT_NE(lines.find("[file_output]can not name " + dir + "/sound.mp4"), std::string::npos) << lines;
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"sound.mp4"});
    EXPECT_EQ(namesIn(dir + "/sound.mp4"), std::vector<std::string>{"kept"});

    // A file put under the name meanwhile is not replaced either.
    const std::string other = lumettest::makeTempDir("unnamedfile");
    Encoder second = aacEncoder();
    FileOutput late = audioOutput(other + "/sound.mp4", second, "");
    ASSERT_TRUE(late.isOpened());
    writeAll(late, silencePackets(second, 0));
    lumettest::writeFile(other + "/sound.mp4", "kept");
    testing::internal::CaptureStderr();
    late.close();
    const std::string lateLines = testing::internal::GetCapturedStderr();
    EXPECT_GT(late.getWriteErrorCount(), 0u);
    EXPECT_NE(lateLines.find("[file_output]can not name " + other + "/sound.mp4: File exists"), std::string::npos)
        << lateLines;
    EXPECT_EQ(namesIn(other), std::vector<std::string>{"sound.mp4"});
    EXPECT_EQ(lumettest::readFile(other + "/sound.mp4"), "kept");
}

// A folder that turns read-only while the output is written (its owner took
// the write right away) gets nothing: neither the file under its name nor a
// hidden whole copy that no one could remove any more. Root may write
// anywhere, so the test writes as another user: the file-system user id
// is this thread's own. That user reaches the folder through a handle, as
// the test's private folder above it is closed to others.
TEST(FileOutput, AFolderTurnedReadOnlyMidWayKeepsNothing)
{
    QuietFFmpegLog quiet;
    const std::string dir = lumettest::makeTempDir("readonly");
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    ASSERT_EQ(::chown(dir.c_str(), user, user), 0) << std::strerror(errno);
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    const int handle = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(handle, 0) << std::strerror(errno);
    const std::string reached = "/proc/self/fd/" + std::to_string(handle);
    Encoder encoder = aacEncoder();
    ::setfsuid(user);
    const bool asUser = static_cast<uid_t>(::setfsuid(user)) == user;
    FileOutput output = audioOutput(reached + "/sound.mp4", encoder, "");
    const bool opened = output.isOpened();
    writeAll(output, silencePackets(encoder, 0));
    const int turned = ::chmod(reached.c_str(), 0555);
    testing::internal::CaptureStderr();
    output.close();
    const std::string lines = testing::internal::GetCapturedStderr();
    ::setfsuid(0);
    ::chmod(dir.c_str(), 0755);
    ::close(handle);
    ASSERT_TRUE(asUser) << "can not write as user " << user;
    ASSERT_TRUE(opened);
    ASSERT_EQ(turned, 0) << std::strerror(errno);
    EXPECT_GT(output.getWriteErrorCount(), 0u);
    EXPECT_NE(lines.find("[file_output]can not name " + reached + "/sound.mp4: Permission denied"), std::string::npos)
        << lines;
    EXPECT_TRUE(namesIn(dir).empty());
}
