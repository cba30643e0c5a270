#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace multimedia {

// Suffixes of the hardware encoder families, in the order they are tried:
// Intel Quick Sync, NVIDIA NVENC, AMD AMF.
inline const std::array<std::string, 3> gpus = {"_qsv", "_nvenc", "_amf"};

// Finds out, by test encodes with the outside ffmpeg, which hardware H.264 and
// HEVC encoders work on this machine and whether they take large frames.
// Meant for one thread at a time: nothing in it is locked.
class CodecLevel {
public:
    struct GPUInfoItem {
        std::string name;
        // 1 in every entry check records; nothing reads them.
        int reserve1 = 0;
        int reserve2 = 0;
        bool tested = false;
        bool supported = false;
    };

    // Whether the machine has a device that one of the encoder families runs
    // on; asked before a size is tried with ffmpeg.
    using DeviceCheck = std::function<bool()>;

    // The process's probe: ffmpeg.exe beside the running executable, the
    // devices FFmpeg can open here.
    static CodecLevel& getInstance();

    // programDir: the folder of ffmpeg.exe.
    CodecLevel(std::string programDir, DeviceCheck deviceCheck);

    // Rebuilds the list of working encoders: every "h264" and then every
    // "hevc" name of gpus whose test encode of a 5000x5000 frame succeeds.
    void check();

    // The list of the last check, in test order; valid until the next check.
    const std::vector<GPUInfoItem>& getSupports() const;

    // Whether the name of an encoder of the list contains `name` (an empty
    // name matches any entry).
    bool isSupportBigRes(const std::string& name) const;

    // Whether a hardware encoder of the codec (AV_CODEC_ID_H264 or
    // AV_CODEC_ID_HEVC) takes frames of that size; frames above 3840x2160 are
    // tried at 5000x5000, others at 1000x1000. Each of the four questions is
    // answered once per instance; other codecs are false.
    bool isSupport(int codecId, int width, int height);

private:
    // The exit status of a one-frame test encode.
    int testEncode(const std::string& name, int size) const;

    const std::string programDir_;
    const DeviceCheck deviceCheck_;
    std::vector<GPUInfoItem> supports_;
    // 0 H.264 large frame, 1 H.264 small frame, 2 HEVC large, 3 HEVC small.
    std::array<GPUInfoItem, 4> slots_{};
};

// Whether FFmpeg can open here a device of one of the encoder families
// (QSV, CUDA for NVENC, Vulkan for AMF).
bool hasHardwareEncodeDevice();

// The text with every backslash replaced by '/'.
std::string getNewString(std::string text);

}  // namespace multimedia
