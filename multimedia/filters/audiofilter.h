#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/filters/filtergraph.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace multimedia {

// Audio frames of one format through a chain of filters: an "abuffer" source
// named "input", the caller's filters in list order, an "abuffersink" named
// "output". Valid exactly while it owns a configured graph. Used by one
// thread at a time.
class AudioFilter {
public:
    AudioFilter();
    // The source's time base is 1/sampleRate.
    AudioFilter(AudioInfo info, std::list<FilterInfo> filters);
    // The source is told the time base of the frames that will be pushed.
    AudioFilter(AudioInfo info, AVRational timeBase, std::list<FilterInfo> filters);
    ~AudioFilter();
    AudioFilter(AudioFilter&& other) noexcept;
    AudioFilter& operator=(AudioFilter&& other) noexcept;
    AudioFilter(const AudioFilter&) = delete;
    AudioFilter& operator=(const AudioFilter&) = delete;

    void close();
    bool isValid() const;

    // Pushes one frame (null: end of stream) and takes at most one frame out.
    // Null, with one diagnostic line, when none is ready.
    FramePtr process(FramePtr frame);
    // Ends the stream and takes out every frame the filters still hold; the
    // graph takes no input after it.
    FrameList drain();

    static FilterInfo getLowPassFilterInfo(std::string name, unsigned frequency);
    static FilterInfo getHighPassFilterInfo(std::string name, unsigned frequency);
    static FilterInfo getSetRateFilterInfo(std::string name, unsigned sampleRate);
    static FilterInfo getTempoFilterInfo(std::string name, AVRational tempo);
    static FilterInfo getTempoFilterInfo(std::string name, float tempo);
    static FilterInfo getVolumeFilterInfo(std::string name, float volume);
    static FilterInfo getFormatFilterInfo(std::string name, AudioInfo info);
    static FilterInfo getResampleFilterInfo(std::string name, int sampleRate);
    static FilterInfo getAfadeFilterInfo(std::string name, std::string type, int64_t start, int64_t duration);

private:
    void open(std::list<FilterInfo> filters, const std::string& timeBase);

    AudioInfo info_;
    AVRational timeBase_{0, 1};
    FilterGraphPtr graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
};

// Option text of an "abuffer" for the format, with time base 1/sampleRate.
std::string getAbufferConfig(AudioInfo info);
// Option text of an "aformat" to the format.
std::string getAformatConfig(AudioInfo info);

// A fixed chain: source, volume 1.1, format to the output format, fade in at
// 0.5 s for 2 s, fade out at 45 s for 5 s, sink.
class AudioStringFilter {
public:
    struct Config {};

    AudioStringFilter();
    ~AudioStringFilter();
    AudioStringFilter(AudioStringFilter&&) noexcept;
    AudioStringFilter& operator=(AudioStringFilter&&) noexcept;

    // 0, or the FFmpeg code of the step that failed.
    int open(AudioInfo in, AudioInfo out, Config config);
    void close();
    FramePtr process(FramePtr frame);

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
