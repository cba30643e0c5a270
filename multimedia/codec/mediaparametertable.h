#pragma once

#include "multimedia/base/mediasettings.h"

#include <string>
#include <vector>

namespace multimedia {

// The limits some output codecs and containers put on a job's settings, and
// the settings offered in place of refused ones. A codec or container without
// an item accepts everything. Built once on first use and read-only
// afterwards, so any thread may query it.
class MediaParameterTable {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct SizeRange {
        int minWidth = 0;
        int maxWidth = 0;
        int minHeight = 0;
        int maxHeight = 0;
    };

    // An empty list sets no limit; only the first size range is used.
    struct VideoParamterItem {
        AVCodecID codec = AV_CODEC_ID_NONE;
        std::vector<Size> sizes;
        std::vector<SizeRange> sizeRanges;
        std::vector<int> frameRates;
        std::vector<int> bitRates;
        VideoMediaInfo defaultInfo;

        bool isSupport(const VideoMediaInfo* info) const;
    };

    struct AudioParamterItem {
        AVCodecID codec = AV_CODEC_ID_NONE;
        std::vector<int> channels;
        std::vector<int> sampleRates;
        std::vector<int> bitRates;
        AudioMediaInfo defaultInfo;

        bool isSupport(const AudioMediaInfo* info) const;
    };

    // A container: its limits, then its codec list (empty: any codec).
    struct VideoFormatItem {
        std::string name;
        std::vector<AVCodecID> codecs;
        VideoParamterItem limits;

        bool isSupport(const VideoMediaInfo* info) const;
    };

    struct AudioFormatItem {
        std::string name;
        std::vector<AVCodecID> codecs;
        AudioParamterItem limits;

        bool isSupport(const AudioMediaInfo* info) const;
    };

    static MediaParameterTable& getInstance();

    MediaParameterTable(const MediaParameterTable&) = delete;
    MediaParameterTable& operator=(const MediaParameterTable&) = delete;

    int findVideoParamterItemIndex(AVCodecID codec) const;
    int findAudioParamterItemIndex(AVCodecID codec) const;
    // Container names compare exactly, case included.
    int findVideoFormatItemIndex(const std::string& format) const;
    int findAudioFormatItemIndex(const std::string& format) const;

    bool isVideoSupport(const std::string& format, const VideoMediaInfo* info) const;
    bool isAudioSupport(const std::string& format, const AudioMediaInfo* info) const;

    // 0 with out filled, or -1 with out untouched. getNearestVideo answers
    // settings the destination accepts as they are.
    int getNearestVideo(const std::string& format, const VideoMediaInfo* in, VideoMediaInfo* out) const;
    int getDefaultVideo(const std::string& format, const VideoMediaInfo* in, VideoMediaInfo* out) const;
    int getDefaultAudio(const std::string& format, const AudioMediaInfo* in, AudioMediaInfo* out) const;

private:
    MediaParameterTable();
    ~MediaParameterTable() = default;
    void init();

    std::vector<VideoParamterItem> videoItems_;
    std::vector<AudioParamterItem> audioItems_;
    std::vector<VideoFormatItem> videoFormats_;
    std::vector<AudioFormatItem> audioFormats_;
};

}  // namespace multimedia
