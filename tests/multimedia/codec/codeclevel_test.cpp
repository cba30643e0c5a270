/*
 * Runs CodecLevel against a fake ffmpeg.exe in a temporary folder, so the tests decide which
 * encoders work and can read back what was tried. A question to isSupport picks a slot by codec
 * and frame size, tries the encoder families in the order qsv, nvenc, amf until one succeeds, and
 * keeps the answer. A call to check instead tries both codecs at the large size and fills the list
 * behind getSupports and isSupportBigRes. The fake's call log shows which of these paths ran, and
 * stderr is captured around the calls that write diagnostics. One test uses the real ffmpeg, and
 * the last covers path slashes.
 */
#include "multimedia/codec/codeclevel.h"

#include "support/testsupport.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using multimedia::CodecLevel;

// A folder whose ffmpeg.exe notes each command line and succeeds only for
// the encoders listed in "working".
class FakeFFmpeg {
public:
    explicit FakeFFmpeg(const std::string& working) : folder_(lumettest::makeTempDir("codeclevel"))
    {
        // The script reads this list again on each run, so setWorking can change the outcome
        // between two questions to the same CodecLevel.
        lumettest::writeFile(folder_ + "/working", working);
        std::string script = folder_ + "/ffmpeg.exe";
        // The command line is noted before the outcome is decided, so failed tries show up in the
        // log too. An argument must equal a listed name as a whole: with "h264_nvenc h264_amf"
        // listed, a run for h264_qsv matches nothing and ends with exit code 1.
        lumettest::writeFile(script,
                             "#!/bin/sh\n"
                             "here=$(dirname \"$0\")\n"
                             "echo \"$*\" >>\"$here/calls\"\n"
                             "for argument in \"$@\"; do\n"
                             "  for name in $(cat \"$here/working\"); do\n"
                             "    [ \"$argument\" = \"$name\" ] && exit 0\n"
                             "  done\n"
                             "done\n"
                             "exit 1\n");
        // The file has to be executable before CodecLevel can start it as a program.
        chmod(script.c_str(), 0700);
    }

    const std::string& folder() const { return folder_; }

    void setWorking(const std::string& working) { lumettest::writeFile(folder_ + "/working", working); }

    // Gives one entry per run, oldest first, so tests can compare both the number and the order of
    // tries.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        // The log first appears when the script runs, so a missing file means that no encode was
        // tried and is not an error.
        if (!std::filesystem::exists(folder_ + "/calls")) {
            return lines;
        }
        std::istringstream text(lumettest::readFile(folder_ + "/calls"));
        std::string line;
        while (std::getline(text, line)) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    std::string folder_;
};

// Stands in for the device probe handed to CodecLevel, so that the outcome does not depend on the
// graphics hardware of the test machine.
bool hasDevice()
{
    return true;
}

bool noDevice()
{
    return false;
}

// The encoder and the frame size of a noted command line.
std::string encoderAndSize(const std::string& call)
{
    std::istringstream words(call);
    std::string word, size, encoder;
    // Takes the word after each option, wherever the option stands. Both "-s 1000x1000 -vcodec
    // h264_qsv" and the reverse order give "h264_qsv 1000x1000".
    while (words >> word) {
        if (word == "-s") {
            words >> size;
        } else if (word == "-vcodec") {
            words >> encoder;
        }
    }
    return encoder + " " + size;
}

std::vector<std::string> triedEncoders(const FakeFFmpeg& ffmpeg)
{
    std::vector<std::string> tried;
    for (const std::string& call : ffmpeg.calls()) {
        tried.push_back(encoderAndSize(call));
    }
    return tried;
}

// Pins the border between the two test sizes. 3840x2160 still counts as small and is tested at
// 1000x1000, while one pixel more in either direction, 3841x2160 or 3840x2161, moves the question
// to 5000x5000. MPEG4 has no slot, so it is refused without a run.
TEST(CodecLevel, QuestionsGoToTheirSlotAndTestSize)
{
    struct Case {
        int codecId;
        int width;
        int height;
        std::vector<std::string> tried;
    } cases[] = {
        {AV_CODEC_ID_H264, 3840, 2160, {"h264_qsv 1000x1000", "h264_nvenc 1000x1000", "h264_amf 1000x1000"}},
        {AV_CODEC_ID_H264, 3841, 2160, {"h264_qsv 5000x5000", "h264_nvenc 5000x5000", "h264_amf 5000x5000"}},
        {AV_CODEC_ID_H264, 3840, 2161, {"h264_qsv 5000x5000", "h264_nvenc 5000x5000", "h264_amf 5000x5000"}},
        {AV_CODEC_ID_HEVC, 1920, 1080, {"hevc_qsv 1000x1000", "hevc_nvenc 1000x1000", "hevc_amf 1000x1000"}},
        {AV_CODEC_ID_HEVC, 7680, 4320, {"hevc_qsv 5000x5000", "hevc_nvenc 5000x5000", "hevc_amf 5000x5000"}},
        {AV_CODEC_ID_MPEG4, 640, 480, {}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and its own CodecLevel. With shared ones, a kept answer
        // would suppress the tries of a later case in the same slot, and the log would still hold
        // earlier calls.
        FakeFFmpeg ffmpeg("");
        CodecLevel level(ffmpeg.folder(), hasDevice);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(level.isSupport(c.codecId, c.width, c.height));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(triedEncoders(ffmpeg), c.tried) << c.codecId << " " << c.width << "x" << c.height;
    }
}

TEST(CodecLevel, FirstWorkingFamilyAnswersAndTheAnswerIsKept)
{
    // With qsv left out, the first try fails, nvenc answers, and amf must not be tried although it
    // would work.
    FakeFFmpeg ffmpeg("h264_nvenc h264_amf");
    CodecLevel level(ffmpeg.folder(), hasDevice);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(level.isSupport(AV_CODEC_ID_H264, 1920, 1080));
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_NE(diagnostics.find("ffmpeg: check ## h264_nvenc code 0\n"), std::string::npos) << diagnostics;
    EXPECT_EQ(triedEncoders(ffmpeg), (std::vector<std::string>{"h264_qsv 1000x1000", "h264_nvenc 1000x1000"}));

    // The same slot is not asked again, whatever the machine now says; the
    // other slots are.
    ffmpeg.setWorking("");
    testing::internal::CaptureStderr();
    // 640x480 falls into the same small slot as 1920x1080, so the kept yes is returned and the log
    // stays at two calls.
    EXPECT_TRUE(level.isSupport(AV_CODEC_ID_H264, 640, 480));
    EXPECT_EQ(ffmpeg.calls().size(), 2u);
    // 4096 is wider than 3840, so this opens the large slot and costs three failed tries, 2 + 3 =
    // 5. The repeated question adds none, which shows that a no is kept as well.
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_H264, 4096, 2160));
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_H264, 4096, 2160));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ffmpeg.calls().size(), 5u);
}

TEST(CodecLevel, WithoutADeviceNoEncodeIsTried)
{
    // Both qsv encoders would succeed if they were run, so the refusals below can come only from
    // the device probe.
    FakeFFmpeg ffmpeg("h264_qsv hevc_qsv");
    CodecLevel level(ffmpeg.folder(), noDevice);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_H264, 1920, 1080));
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_HEVC, 1920, 1080));
    std::string diagnostics = testing::internal::GetCapturedStderr();
    // The encoder name between the two spaces is missing because no family was reached.
    EXPECT_NE(diagnostics.find("command: check ##  code 1\n"), std::string::npos) << diagnostics;
    EXPECT_TRUE(ffmpeg.calls().empty());
}

// Although the probe says there is no device, check still runs the encoders; the probe holds back
// isSupport but not this list. The working names are given in the opposite order to the tests, so
// the result shows that the list follows the test order, H.264 before HEVC.
TEST(CodecLevel, CheckListsTheWorkingEncodersInTestOrder)
{
    FakeFFmpeg ffmpeg("hevc_qsv h264_nvenc");
    CodecLevel level(ffmpeg.folder(), noDevice);
    EXPECT_TRUE(level.getSupports().empty());
    EXPECT_FALSE(level.isSupportBigRes(""));

    testing::internal::CaptureStderr();
    level.check();
    std::string diagnostics = testing::internal::GetCapturedStderr();
    std::vector<std::string> names;
    for (const CodecLevel::GPUInfoItem& item : level.getSupports()) {
        names.push_back(item.name);
        EXPECT_EQ(item.reserve1, 1);
        EXPECT_EQ(item.reserve2, 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"h264_nvenc", "hevc_qsv"}));
    // Unlike isSupport, check does not stop at the first success: hevc_nvenc and hevc_amf are
    // tried after hevc_qsv has worked.
    EXPECT_EQ(triedEncoders(ffmpeg),
              (std::vector<std::string>{"h264_qsv 5000x5000", "h264_nvenc 5000x5000", "h264_amf 5000x5000",
                                        "hevc_qsv 5000x5000", "hevc_nvenc 5000x5000", "hevc_amf 5000x5000"}));
    EXPECT_NE(diagnostics.find("h264_qsv code 1\n"), std::string::npos) << diagnostics;
    EXPECT_NE(diagnostics.find("CodecLevel::check ## hevc_qsv code 0\n"), std::string::npos) << diagnostics;

    // A part of a name is enough: "nvenc" is found in h264_nvenc and "hevc" in hevc_qsv, while no
    // listed name contains "amf".
    EXPECT_TRUE(level.isSupportBigRes("nvenc"));
    EXPECT_TRUE(level.isSupportBigRes("hevc"));
    EXPECT_TRUE(level.isSupportBigRes(""));
    EXPECT_FALSE(level.isSupportBigRes("amf"));

    // A later check starts the list afresh.
    ffmpeg.setWorking("");
    testing::internal::CaptureStderr();
    level.check();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(level.getSupports().empty());
    EXPECT_FALSE(level.isSupportBigRes(""));
}

TEST(CodecLevel, ThisMachineHasNoHardwareEncoder)
{
    // The expectations below hold only on a machine without an encoder, so a visible graphics
    // device skips the test instead of failing it.
    bool deviceNodes = std::filesystem::exists("/dev/dri") || std::filesystem::exists("/dev/nvidia0") ||
                       std::filesystem::exists("/dev/nvidiactl");
    if (deviceNodes) {
        GTEST_SKIP() << "the machine has graphics device nodes";
    }
    EXPECT_FALSE(multimedia::hasHardwareEncodeDevice());

    // The real ffmpeg beside the program tries every family and none works.
    CodecLevel& level = CodecLevel::getInstance();
    testing::internal::CaptureStderr();
    level.check();
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_H264, 1920, 1080));
    EXPECT_FALSE(level.isSupport(AV_CODEC_ID_HEVC, 5000, 5000));
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(level.getSupports().empty());
    EXPECT_FALSE(level.isSupportBigRes(""));
    // The two searches belong together: the first proves that nvenc was tried at all, the second
    // that it did not succeed. The second alone would also pass if nothing had run.
    EXPECT_NE(diagnostics.find("h264_nvenc code "), std::string::npos) << diagnostics;
    EXPECT_EQ(diagnostics.find("h264_nvenc code 0\n"), std::string::npos) << diagnostics;
    EXPECT_NE(diagnostics.find("CodecLevel::check ## hevc_amf code "), std::string::npos) << diagnostics;
}

TEST(CodecLevel, NewStringTurnsBackslashesIntoSlashes)
{
    EXPECT_EQ(multimedia::getNewString("C:\\tools\\ffmpeg.exe"), "C:/tools/ffmpeg.exe");
    EXPECT_EQ(multimedia::getNewString("/already/plain"), "/already/plain");
    EXPECT_EQ(multimedia::getNewString(""), "");
}

}  // namespace
