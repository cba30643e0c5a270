#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/filters/filtergraph.h"

#include <list>
#include <string>

namespace multimedia {

// Video frames of one format through a chain of filters: a "buffer" source
// named "input", the caller's filters in list order, a "buffersink" named
// "output". The source refuses a time base with a zero denominator, so the
// VideoInfo must carry a real one. Used by one thread at a time.
class VideoFilter {
public:
    VideoFilter();
    VideoFilter(VideoInfo info, std::list<FilterInfo> filters);
    ~VideoFilter();
    VideoFilter(VideoFilter&& other) noexcept;
    VideoFilter& operator=(VideoFilter&& other) noexcept;
    VideoFilter(const VideoFilter&) = delete;
    VideoFilter& operator=(const VideoFilter&) = delete;

    void close();
    bool isValid() const;

    // Pushes one frame and returns every frame the graph then yields. A null
    // frame returns nothing and does not end the stream.
    std::list<FramePtr> process2(FramePtr frame);
    // Pushes one frame and takes nothing out; false when the graph refused
    // it. A null frame is refused and does not end the stream.
    bool push(FramePtr frame);
    // One frame the graph yields, running it only as far as that frame
    // needs; null when it has none ready. A frame-rate step that fills a
    // long gap hands its pictures out one at a time.
    FramePtr pull();
    // Pushes one frame (null: end of stream) and takes at most one frame out.
    FramePtr process(FramePtr frame);
    // Takes out every frame the graph holds ready, pushing nothing.
    std::list<FramePtr> reset();
    // Time base of the frames the filter returns.
    AVRational getOutTimeBase() const;

    static FilterInfo getCropFilterInfo(std::string name, unsigned x, unsigned y, unsigned width, unsigned height,
                                        std::string link);
    static FilterInfo getRotateInfo(std::string name, float angle, unsigned outWidth, unsigned outHeight,
                                    std::string link);
    static FilterInfo getPadInfo(std::string name, unsigned x, unsigned y, unsigned width, unsigned height,
                                 std::string link);
    static FilterInfo getScaleInfo(std::string name, unsigned width, unsigned height, std::string link);
    static FilterInfo getFormatInfo(std::string name, int pixelFormat, std::string link);
    static FilterInfo getFpsInfo(std::string name, float fps, std::string link);
    static FilterInfo getYadifInfo(std::string name, std::string link);
    static FilterInfo getSubtitlesInfo(std::string name, std::string fileName, std::string style, std::string link);
    static FilterInfo getOverlayInfo(std::string name, unsigned mainWidth, unsigned mainHeight, unsigned overlayWidth,
                                     unsigned overlayHeight, unsigned x, unsigned y, std::string link);
    static FilterInfo getBgBlurInfo(std::string name, unsigned type, std::string link);

private:
    VideoInfo info_;
    FilterGraphPtr graph_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
};

}  // namespace multimedia
