/*
 * Describes a compression item: the source file, the planned target, the chosen settings and the
 * state of the job. The parts are separate records that CompressionInfo holds by value, and each
 * lists its keys in a fields method that passes references to a visitor. The members SourceFile,
 * TargetFile and Configure bear the names of their types, which is why those types are written
 * with the full namespace in CompressionInfo. The engine object and its configuration stay out of
 * the listing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "service/app/handlemodel/taskstatus.h"
#include "service/ortam_sdk/compression/compression.h"

// The compression item; its JSON keys are camel case.
namespace handlemodel {

// The plain name is taken for the whole handlemodel namespace, so another kind of item needs a
// prefixed name, as ConvertSourceFile has.
struct SourceFile {
    std::string Thumbnail;
    std::string FileAbsolutePath;
    std::string FileDir;
    std::string FileName;
    std::string InFormat;
    int64_t Duration = 0;
    // Says the same as the two numbers below, for example "1920*1080" beside 1920 and 1080.
    // Nothing here keeps them in step, so set all three together.
    std::string Resolution;  // "W*H"
    int64_t ResolutionWidth = 0;
    int64_t ResolutionHeight = 0;
    int64_t Size = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("fileAbsolutePath", FileAbsolutePath);
        visit("fileDir", FileDir);
        visit("fileName", FileName);
        visit("inFormat", InFormat);
        visit("duration", Duration);
        visit("resolution", Resolution);
        visit("resolutionWidth", ResolutionWidth);
        visit("resolutionHeight", ResolutionHeight);
        visit("size", Size);
    }
};

// Has no joined path like FileAbsolutePath in SourceFile; the place of the output is given by
// FileDir and FileName.
struct TargetFile {
    std::string Thumbnail;
    std::string FileDir;
    std::string FileName;
    std::string OutFormat;
    int64_t Duration = 0;
    std::string Resolution;
    int64_t ResolutionWidth = 0;
    int64_t ResolutionHeight = 0;
    int64_t VideoBitrate = 0;
    int64_t AudioBitrate = 0;
    // A float holds a rate such as 29.97 only approximately, so do not compare it for exact
    // equality.
    float VideoFrameRate = 0;
    int64_t Size = 0;
    // Both bounds are unsigned while Size is signed. In a direct comparison a negative Size would
    // turn into a huge number.
    uint64_t MinSize = 0;
    uint64_t MaxSize = 0;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("thumbnail", Thumbnail);
        visit("fileDir", FileDir);
        visit("fileName", FileName);
        visit("outFormat", OutFormat);
        visit("duration", Duration);
        visit("resolution", Resolution);
        visit("resolutionWidth", ResolutionWidth);
        visit("resolutionHeight", ResolutionHeight);
        visit("videoBitrate", VideoBitrate);
        visit("audioBitrate", AudioBitrate);
        visit("videoFrameRate", VideoFrameRate);
        visit("size", Size);
        visit("minSize", MinSize);
        visit("maxSize", MaxSize);
    }
};

// The settings are text here, whereas TargetFile keeps its resolution and frame rate as numbers.
struct VideoConfigure {
    std::string Code;
    std::string Resolution;
    std::string FrameRate;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("code", Code);
        visit("resolution", Resolution);
        visit("frameRate", FrameRate);
    }
};

// Sample rate and channel are text too, so they need parsing before any arithmetic.
struct AudioConfigure {
    std::string Code;
    std::string SampleRate;
    std::string Channel;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("code", Code);
        visit("sampleRate", SampleRate);
        visit("channel", Channel);
    }
};

// Groups the settings of one item. The bitrates are numbers here, while CompressionSetting carries
// its constant bitrate as text.
struct Configure {
    int64_t BitrateType = 0;
    int64_t ConstantBitrate = 0;
    int64_t DynamicBitrate = 0;
    int64_t QualityPercentage = 0;
    std::string Format;
    VideoConfigure Video;
    AudioConfigure Audio;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        visit("bitrateType", BitrateType);
        visit("constantBitrate", ConstantBitrate);
        visit("dynamicBitrate", DynamicBitrate);
        visit("qualityPercentage", QualityPercentage);
        visit("format", Format);
        visit("video", Video);
        visit("audio", Audio);
    }
};

// One compression item, keyed by CompressionId in CompressionMap (and a
// preview copy in CompressionPreviewMap).
struct CompressionInfo {
    std::string CompressionId;
    std::string TaskId;
    // An 8-bit number, which a visitor must not write out as a character.
    uint8_t CompressionStatus = 0;
    uint64_t SdkId = 0;
    int64_t CompressionQuality = 0;
    // A copy of the item shares this object with the original, so work done through one is seen by
    // the other.
    std::shared_ptr<ortam_sdk::compression::Compression> CompressionWork;  // not written
    ortam_sdk::SdkConfig SdkInfo;                                          // not written
    ::handlemodel::SourceFile SourceFile;
    ::handlemodel::TargetFile TargetFile;
    ::handlemodel::Configure Configure;
    std::string ErrorMsg;
    std::string Created;

    template <typename Visit>
    void fields(Visit&& visit)
    {
        // CompressionWork and SdkInfo are missing on purpose, as marked above: an item filled
        // through this listing has them at their defaults until they are set again.
        visit("compressionId", CompressionId);
        visit("taskId", TaskId);
        visit("compressionStatus", CompressionStatus);
        visit("sdkId", SdkId);
        visit("compressionQuality", CompressionQuality);
        visit("sourceFile", SourceFile);
        visit("targetFile", TargetFile);
        visit("configure", Configure);
        visit("errorMsg", ErrorMsg);
        visit("created", Created);
    }
};

}  // namespace handlemodel
