/*
 * Runs video frames through an FFmpeg filter graph. The constructor puts a buffer source before
 * the caller's filters and a buffersink behind them; frames then enter at source_ and leave at
 * sink_, two raw pointers into the graph that graph_ holds. A caller can separate feeding from
 * taking with push and pull, or do both in one call with process2 or process. A null graph_ marks
 * an invalid instance, which the frame methods test before they touch either end. The static
 * helpers build the filter descriptions that the constructor takes as its list.
 */
#include "multimedia/filters/videofilter.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[video_filter]";

}  // namespace

VideoFilter::VideoFilter() = default;

VideoFilter::VideoFilter(VideoInfo info, std::list<FilterInfo> filters) : info_(info)
{
    // Option values travel as text, so 1920 becomes "1920" and the two rationals go through
    // rationalText. A sar of 1 declares square pixels.
    FilterInfo source = makeFilterInfo("input", "buffer",
                                       {{"width", std::to_string(info.width)},
                                        {"height", std::to_string(info.height)},
                                        {"pix_fmt", pixelFormatText(info.pixelFormat)},
                                        {"time_base", rationalText(info.timeBase)},
                                        {"frame_rate", rationalText(info.frameRate)},
                                        {"sar", "1"}});
    FilterChain chain = makeFilterChain(std::move(source), std::move(filters), "buffersink", kLogPrefix);
    // All three come from the same chain: source_ and sink_ are valid only as long as this graph
    // lives.
    graph_ = std::move(chain.graph);
    source_ = chain.source;
    sink_ = chain.sink;
}

VideoFilter::~VideoFilter() = default;

// The pointers are nulled in the moved-from object because the contexts now belong to this one's
// graph, and getOutTimeBase tests sink_ rather than graph_.
VideoFilter::VideoFilter(VideoFilter&& other) noexcept
    : info_(other.info_),
      graph_(std::move(other.graph_)),
      source_(std::exchange(other.source_, nullptr)),
      sink_(std::exchange(other.sink_, nullptr))
{
}

VideoFilter& VideoFilter::operator=(VideoFilter&& other) noexcept
{
    if (this != &other) {
        info_ = other.info_;
        // This lets go of the graph held so far, so the old source_ and sink_ must be replaced
        // right after it.
        graph_ = std::move(other.graph_);
        source_ = std::exchange(other.source_, nullptr);
        sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
}

// Afterwards push and process refuse frames, pull returns null and getOutTimeBase gives 0/1.
void VideoFilter::close()
{
    graph_.reset();
    source_ = nullptr;
    sink_ = nullptr;
}

bool VideoFilter::isValid() const
{
    return graph_ != nullptr;
}

std::list<FramePtr> VideoFilter::process2(FramePtr frame)
{
    // When the push is refused the sink is not drained, so frames already waiting there stay for a
    // later pull or reset.
    if (!push(std::move(frame))) {
        return {};
    }
    return drainSink(sink_);
}

bool VideoFilter::push(FramePtr frame)
{
    // FFmpeg reads a null frame as the end of the stream and the source would accept nothing after
    // it, so null is stopped here.
    if (!frame) {
        return false;
    }
    if (!isValid()) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return false;
    }
    // On success the source takes over the frame's reference and leaves the frame itself empty.
    int rc = av_buffersrc_add_frame(source_, frame.get());
    if (rc < 0) {
        printError(kLogPrefix + getFFmpegError(rc));
        return false;
    }
    return true;
}

FramePtr VideoFilter::pull()
{
    return isValid() ? takeFromSink(sink_) : nullptr;
}

FramePtr VideoFilter::process(FramePtr frame)
{
    if (!isValid()) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return nullptr;
    }
    // Null is passed on here, unlike in push, because it is how a caller ends the stream.
    return filterOneFrame(source_, sink_, std::move(frame), 0, kLogPrefix);
}

// The graph, source_ and sink_ stay in place, so this empties the sink without closing the filter.
std::list<FramePtr> VideoFilter::reset()
{
    if (!isValid()) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return {};
    }
    int lastCode = 0;
    std::list<FramePtr> frames = drainSink(sink_, &lastCode);
    printError(kLogPrefix + getFFmpegError(lastCode));
    return frames;
}

AVRational VideoFilter::getOutTimeBase() const
{
    // The sink's time base can differ from the one in info_: an fps filter at 25 in the chain
    // makes it 1/25.
    return sink_ ? av_buffersink_get_time_base(sink_) : AVRational{0, 1};
}

FilterInfo VideoFilter::getCropFilterInfo(std::string name, unsigned x, unsigned y, unsigned width, unsigned height,
                                          std::string link)
{
    // x and y are the top left corner of the part that is kept, w and h its size. For a 1920x1080
    // picture, y 140 and height 800 cut 140 lines off the top and 140 off the bottom.
    return makeFilterInfo(std::move(name), "crop",
                          {{"x", std::to_string(x)},
                           {"y", std::to_string(y)},
                           {"w", std::to_string(width)},
                           {"h", std::to_string(height)}},
                          std::move(link));
}

FilterInfo VideoFilter::getRotateInfo(std::string name, float angle, unsigned outWidth, unsigned outHeight,
                                      std::string link)
{
    // The rotate filter reads the angle in radians, clockwise, so a quarter turn is passed as
    // 1.570796. The output size is not derived from the angle; the caller must give one that holds
    // the turned picture.
    return makeFilterInfo(std::move(name), "rotate",
                          {{"a", std::to_string(angle)},
                           {"ow", std::to_string(outWidth)},
                           {"oh", std::to_string(outHeight)}},
                          std::move(link));
}

FilterInfo VideoFilter::getPadInfo(std::string name, unsigned x, unsigned y, unsigned width, unsigned height,
                                   std::string link)
{
    // w and h are the size of the whole output, not of the border. To centre a 1440x1080 picture
    // in 1920x1080, x is (1920 - 1440) / 2 = 240 and y is 0.
    return makeFilterInfo(std::move(name), "pad",
                          {{"x", std::to_string(x)},
                           {"y", std::to_string(y)},
                           {"w", std::to_string(width)},
                           {"h", std::to_string(height)},
                           {"color", "black"}},
                          std::move(link));
}

FilterInfo VideoFilter::getScaleInfo(std::string name, unsigned width, unsigned height, std::string link)
{
    return makeFilterInfo(std::move(name), "scale", {{"w", std::to_string(width)}, {"h", std::to_string(height)}},
                          std::move(link));
}

FilterInfo VideoFilter::getFormatInfo(std::string name, int pixelFormat, std::string link)
{
    // The format filter only limits what may pass at this point; FFmpeg inserts a scaler when the
    // pictures need converting.
    return makeFilterInfo(std::move(name), "format",
                          {{"pix_fmts", pixelFormatText(static_cast<AVPixelFormat>(pixelFormat))}}, std::move(link));
}

FilterInfo VideoFilter::getFpsInfo(std::string name, float fps, std::string link)
{
    // The filter repeats or drops frames to hold a constant rate, so one frame pushed can yield
    // none or several. The rate is written with six decimals: 29.97f becomes 29.969999.
    return makeFilterInfo(std::move(name), "fps", {{"fps", std::to_string(fps)}}, std::move(link));
}

FilterInfo VideoFilter::getYadifInfo(std::string name, std::string link)
{
    // send_frame gives one picture per input frame, so deinterlacing leaves the frame rate as it
    // is.
    return makeFilterInfo(std::move(name), "yadif", {{"mode", "send_frame"}}, std::move(link));
}

FilterInfo VideoFilter::getSubtitlesInfo(std::string name, std::string fileName, std::string style, std::string link)
{
    // Fields in force_style, such as FontSize=24, override the styles of the subtitle file.
    return makeFilterInfo(std::move(name), "subtitles",
                          {{"filename", std::move(fileName)}, {"force_style", std::move(style)}},
                          std::move(link));
}

FilterInfo VideoFilter::getOverlayInfo(std::string name, unsigned mainWidth, unsigned mainHeight,
                                       unsigned overlayWidth, unsigned overlayHeight, unsigned x, unsigned y,
                                       std::string link)
{
    return makeFilterInfo(std::move(name), "overlay",
                          {{"main_w", std::to_string(mainWidth)},
                           {"main_h", std::to_string(mainHeight)},
                           {"overlay_w", std::to_string(overlayWidth)},
                           {"overlay_h", std::to_string(overlayHeight)},
                           {"x", std::to_string(x)},
                           {"y", std::to_string(y)}},
                          std::move(link));
}

FilterInfo VideoFilter::getBgBlurInfo(std::string name, unsigned type, std::string link)
{
    // Only type 1 names a filter, a Gaussian blur of fixed strength; other types give an entry
    // whose filter name is empty.
    if (type == 1) {
        return makeFilterInfo(std::move(name), "gblur", {{"sigma", "5"}}, std::move(link));
    }
    return makeFilterInfo(std::move(name), "", {}, std::move(link));
}

}  // namespace multimedia
