/*
 * Finds out which GPU encoders work on this machine by having ffmpeg.exe encode one generated
 * frame and taking status 0 as success. check tries each h264 and hevc name at the large size and
 * fills the list that getSupports and isSupportBigRes read, so it has to run before them.
 * isSupport does not use that list: it answers for one codec and frame size from four cached slots
 * and tests a slot when it is first asked for.
 */
#include "multimedia/codec/codeclevel.h"

#include "multimedia/base/log.h"
#include "multimedia/base/platform.h"

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/buffer.h>
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace multimedia {

namespace {

// Edge lengths of the square test frame. 5000 lies above the 3840 by 2160 limit that isSupport
// draws, and 1000 below it.
constexpr int kLargeTestSize = 5000;
constexpr int kSmallTestSize = 1000;

// One frame of a generated picture stands in for a test clip.
const char* const kTestSource = "color=c=black:r=25";

// An empty result means there is no private folder, and testEncode then gives -1 without starting
// ffmpeg.
std::string testOutput()
{
    std::string folder = privateTempDir();
    return folder.empty() ? std::string() : folder + "/dst_tmp.mp4";
}

}  // namespace

CodecLevel& CodecLevel::getInstance()
{
    static CodecLevel instance(getExeDir(), hasHardwareEncodeDevice);
    return instance;
}

CodecLevel::CodecLevel(std::string programDir, DeviceCheck deviceCheck)
    : programDir_(std::move(programDir)), deviceCheck_(std::move(deviceCheck))
{
}

int CodecLevel::testEncode(const std::string& name, int size) const
{
    std::string output = testOutput();
    if (output.empty()) {
        return -1;
    }
    std::string frameSize = std::to_string(size) + "x" + std::to_string(size);
    // The output name is the same for each test, so -y is needed to overwrite the file of the one
    // before. The file: prefix keeps ffmpeg from reading a colon in the path as the end of a
    // protocol name. -nostdin stops it from waiting on console input.
    return runProgram({programDir_ + "/ffmpeg.exe", "-nostdin", "-v", "quiet", "-f", "lavfi", "-i", kTestSource,
                       "-frames:v", "1", "-y", "-s", frameSize, "-vcodec", name, "file:" + output});
}

void CodecLevel::check()
{
    // Starting from an empty list lets a repeated check replace the old results and not double
    // them.
    supports_.clear();
    for (const std::string& suffix : gpus) {
        std::string name = "h264" + suffix;
        int status = testEncode(name, kLargeTestSize);
        if (status == 0) {
            supports_.push_back({name, 1, 1, false, false});
        }
        logFormat(LogLevel::Debug, "codeclevel", "%s code %d\n", name.c_str(), status);
    }
    for (const std::string& suffix : gpus) {
        std::string name = "hevc" + suffix;
        int status = testEncode(name, kLargeTestSize);
        if (status == 0) {
            supports_.push_back({name, 1, 1, false, false});
        }
        logFormat(LogLevel::Debug, "codeclevel", "CodecLevel::check ## %s code %d\n", name.c_str(), status);
    }
}

const std::vector<CodecLevel::GPUInfoItem>& CodecLevel::getSupports() const
{
    return supports_;
}

// Matches by substring, so "hevc" is true when any hevc encoder passed. An empty name is true as
// soon as the list has an entry.
bool CodecLevel::isSupportBigRes(const std::string& name) const
{
    return std::any_of(supports_.begin(), supports_.end(),
                       [&name](const GPUInfoItem& item) { return item.name.find(name) != std::string::npos; });
}

bool CodecLevel::isSupport(int codecId, int width, int height)
{
    // Both limits must hold: 3840 by 2160 is small, but an upright 2160 by 3840 counts as large
    // because of its height.
    bool small = width < 3841 && height < 2161;
    std::string codec;
    size_t slotIndex = 0;
    if (codecId == AV_CODEC_ID_H264) {
        codec = "h264";
        slotIndex = small ? 1 : 0;
    } else if (codecId == AV_CODEC_ID_HEVC) {
        codec = "hevc";
        slotIndex = small ? 3 : 2;
    } else {
        return false;
    }
    GPUInfoItem& slot = slots_[slotIndex];
    if (slot.tested) {
        return slot.supported;
    }
    // Stored as a refusal before any test runs, so each early return below leaves false in the
    // cache. A failed test is not repeated for this slot.
    slot.tested = true;
    slot.supported = false;

    // Asking for a device first saves starting ffmpeg for each suffix on a machine without one. An
    // empty check function counts as no device.
    bool hasDevice = deviceCheck_ && deviceCheck_();
    logFormat(LogLevel::Debug, "codeclevel", "command: check ##  code %d\n", hasDevice ? 0 : 1);
    if (!hasDevice) {
        return false;
    }
    int size = small ? kSmallTestSize : kLargeTestSize;
    // The first encoder that works settles the answer, and the remaining suffixes are not tried.
    for (const std::string& suffix : gpus) {
        std::string name = codec + suffix;
        if (testEncode(name, size) == 0) {
            logFormat(LogLevel::Debug, "codeclevel", "ffmpeg: check ## %s code %d\n", name.c_str(), 0);
            slot.supported = true;
            return true;
        }
    }
    return false;
}

bool hasHardwareEncodeDevice()
{
    for (AVHWDeviceType type : {AV_HWDEVICE_TYPE_QSV, AV_HWDEVICE_TYPE_CUDA, AV_HWDEVICE_TYPE_VULKAN}) {
        AVBufferRef* created = nullptr;
        int rc = av_hwdevice_ctx_create(&created, type, nullptr, nullptr, 0);
        // The device is created only to see whether that succeeds, and is released at the end of
        // each round. For a null pointer unique_ptr does not call the deleter, so a failed
        // creation needs no special case.
        std::unique_ptr<AVBufferRef, void (*)(AVBufferRef*)> device(
            created, [](AVBufferRef* buffer) { av_buffer_unref(&buffer); });
        if (rc == 0) {
            return true;
        }
    }
    return false;
}

// Works on its own copy, so the caller's string stays as it was: a\b comes back as a/b.
std::string getNewString(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace multimedia
