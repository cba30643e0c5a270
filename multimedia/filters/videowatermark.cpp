/*
 * Draws a picture from a file over video frames with an FFmpeg graph: the buffer source and a
 * movie source feed an overlay filter, whose output goes to a buffersink. The constructor builds
 * it through init_filters2, which describes the wiring as text for FFmpeg to parse; init_filters
 * makes the same connections filter by filter. Both store source_ and sink_ only once the whole
 * graph is configured, so a failed setup leaves the instance invalid. process and process2 then
 * share push and differ only in the flag that decides who keeps the frame's reference.
 */
#include "multimedia/filters/videowatermark.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <cstdio>
#include <memory>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[video_watermark]";

using InOutPtr = std::unique_ptr<AVFilterInOut, void (*)(AVFilterInOut*)>;

InOutPtr makeInOut()
{
    // avfilter_inout_free wants the address of a pointer, which the lambda's own parameter
    // provides. It frees the whole list and the names in it.
    return InOutPtr(avfilter_inout_alloc(), [](AVFilterInOut* inOut) { avfilter_inout_free(&inOut); });
}

// The picture path as the value of the movie source's first option: the
// option parser would otherwise split it at ':' or take text before '=' as
// an option name.
std::string pathAsOption(const std::string& path)
{
    return escapeFilterText(path, ":=");
}

int setSinkPixelFormat(AVFilterContext* sink, AVPixelFormat format)
{
    // The list has no length, so AV_PIX_FMT_NONE must end it.
    const AVPixelFormat formats[] = {format, AV_PIX_FMT_NONE};
    // The option belongs to the sink's private data, hence the search through children. It must be
    // set before the graph is configured, because the formats are negotiated there.
    return av_opt_set_int_list(sink, "pix_fmts", formats, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
}

FilterGraphPtr allocGraph()
{
    return FilterGraphPtr(avfilter_graph_alloc(), [](AVFilterGraph* graph) { avfilter_graph_free(&graph); });
}

}  // namespace

VideoWatermark::VideoWatermark() = default;

VideoWatermark::VideoWatermark(VideoInfo info, Config config) : info_(info), config_(std::move(config))
{
    // The return code is not kept; a failure shows afterwards as isValid being false.
    init_filters2();
}

VideoWatermark::~VideoWatermark() = default;

VideoWatermark::VideoWatermark(VideoWatermark&& other) noexcept
    : info_(other.info_),
      graph_(std::move(other.graph_)),
      config_(std::move(other.config_)),
      source_(std::exchange(other.source_, nullptr)),
      sink_(std::exchange(other.sink_, nullptr))
{
}

VideoWatermark& VideoWatermark::operator=(VideoWatermark&& other) noexcept
{
    if (this != &other) {
        info_ = other.info_;
        // This lets go of the old graph together with its filters, so the old source_ and sink_
        // must be replaced below.
        graph_ = std::move(other.graph_);
        config_ = std::move(other.config_);
        source_ = std::exchange(other.source_, nullptr);
        sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
}

bool VideoWatermark::isValid() const
{
    return graph_ != nullptr;
}

std::string VideoWatermark::graphDescription() const
{
    // Two levels: the path is an option value inside a graph description.
    std::string path = escapeFilterText(pathAsOption(config_.path), "[],;");
    // For logo.png at 10, 20 this gives movie=logo.png[wm];[in][wm]overlay=10:20[out]. The first
    // overlay input is the video and the second is drawn on top of it. The labels in and out must
    // match the names that init_filters2 gives its two open ends.
    return "movie=" + path + "[wm];[in][wm]overlay=" + std::to_string(config_.x) + ":" + std::to_string(config_.y) +
           "[out]";
}

std::string VideoWatermark::sourceOptions() const
{
    // The pixel format is passed as its number: 1280x720 in YUV420P, whose value is 0, gives
    // video_size=1280x720:pix_fmt=0:time_base=1/24:pixel_aspect=1/1.
    return "video_size=" + std::to_string(info_.width) + "x" + std::to_string(info_.height) +
           ":pix_fmt=" + std::to_string(info_.pixelFormat) + ":time_base=1/24:pixel_aspect=1/1";
}

int VideoWatermark::init_filters2()
{
    // Cleared first because replacing graph_ lets go of the filters these pointers refer to.
    source_ = nullptr;
    sink_ = nullptr;
    graph_ = allocGraph();
    InOutPtr outputs = makeInOut();
    InOutPtr inputs = makeInOut();
    if (!graph_ || !outputs || !inputs) {
        graph_.reset();
        return -1;
    }

    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    int rc = avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "in", sourceOptions().c_str(),
                                          nullptr, graph_.get());
    if (rc >= 0) {
        rc = avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                          graph_.get());
    }
    if (rc >= 0) {
        // Output from this graph is YUV420P whatever the input format, while init_filters keeps
        // the format of info_.
        rc = setSinkPixelFormat(sink, AV_PIX_FMT_YUV420P);
    }
    if (rc >= 0) {
        // The open output of the description is the source, its open input the sink.
        outputs->name = av_strdup("in");
        outputs->filter_ctx = source;
        outputs->pad_idx = 0;
        outputs->next = nullptr;
        // The name must come from FFmpeg's allocator, since avfilter_inout_free releases it.
        inputs->name = av_strdup("out");
        inputs->filter_ctx = sink;
        inputs->pad_idx = 0;
        inputs->next = nullptr;
        // The parser takes both lists over, changes them and hands back what is still unconnected.
        // Ownership is therefore released before the call and the remainder taken back after it,
        // which avoids both a double free and a leak.
        AVFilterInOut* rawInputs = inputs.release();
        AVFilterInOut* rawOutputs = outputs.release();
        // The movie source opens its file while it is being created, so a missing or unreadable
        // picture already fails here.
        rc = avfilter_graph_parse_ptr(graph_.get(), graphDescription().c_str(), &rawInputs, &rawOutputs, nullptr);
        inputs.reset(rawInputs);
        outputs.reset(rawOutputs);
    }
    if (rc >= 0) {
        // Configuring checks that every pad is linked and settles sizes and formats; the graph
        // cannot take frames before it.
        rc = avfilter_graph_config(graph_.get(), nullptr);
    }
    // A failure in any step above ends up here, because each later step is skipped once rc is
    // negative. Dropping the graph frees the filters made so far, which is why source and sink are
    // still locals.
    if (rc < 0) {
        graph_.reset();
        return rc;
    }
    source_ = source;
    sink_ = sink;
    return 0;
}

int VideoWatermark::init_filters3()
{
    return init_filters2();
}

int VideoWatermark::init_filters()
{
    // Returns before anything is changed, so a graph built earlier stays in use.
    if (config_.path.empty()) {
        return -1;
    }
    source_ = nullptr;
    sink_ = nullptr;
    graph_ = allocGraph();
    if (!graph_) {
        logFormat(LogLevel::Error, "videowatermark", "%s - %d error\n", "init_filters", 143);
        return -1;
    }
    // The step number only goes to the log; the result is -2 for any failed step, against -1 for
    // an empty path or no graph. source_ and sink_ are already null when this runs.
    auto fail = [this](int step) {
        logFormat(LogLevel::Error, "videowatermark", "%s - %d error\n", "init_filters", step);
        graph_.reset();
        return -2;
    };

    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    AVFilterContext* movie = nullptr;
    AVFilterContext* overlay = nullptr;
    std::string sourceText = "video_size=" + std::to_string(info_.width) + "x" + std::to_string(info_.height) +
                             ":pix_fmt=" + std::to_string(info_.pixelFormat) + ":time_base=1/24:sar=1";
    if (avfilter_graph_create_filter(&source, avfilter_get_by_name("buffer"), "in", sourceText.c_str(), nullptr,
                                     graph_.get()) < 0) {
        return fail(167);
    }
    if (avfilter_graph_create_filter(&sink, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                     graph_.get()) < 0 ||
        setSinkPixelFormat(sink, info_.pixelFormat) < 0) {
        return fail(179);
    }
    // The path is escaped once here, not twice as in graphDescription, because the options go
    // straight to the filter without passing the graph parser.
    if (avfilter_graph_create_filter(&movie, avfilter_get_by_name("movie"), "movie",
                                     pathAsOption(config_.path).c_str(), nullptr, graph_.get()) < 0) {
        return fail(187);
    }
    std::string overlayText = "x=" + std::to_string(config_.x) + ":y=" + std::to_string(config_.y);
    if (avfilter_graph_create_filter(&overlay, avfilter_get_by_name("overlay"), "overlay", overlayText.c_str(),
                                     nullptr, graph_.get()) < 0) {
        return fail(197);
    }
    // Overlay pad 0 is the main picture, which sets the output size, and pad 1 is what is drawn on
    // it. Swapping the two links would draw the video over the watermark.
    if (avfilter_link(source, 0, overlay, 0) < 0) {
        return fail(206);
    }
    if (avfilter_link(movie, 0, overlay, 1) < 0) {
        return fail(213);
    }
    if (avfilter_link(overlay, 0, sink, 0) < 0) {
        return fail(220);
    }
    if (avfilter_graph_config(graph_.get(), nullptr) < 0) {
        return fail(228);
    }
    source_ = source;
    sink_ = sink;
    logFormat(LogLevel::Debug, "videowatermark", "%s - %d ok\n", "init_filters", 232);
    return 0;
}

FramePtr VideoWatermark::process2(FramePtr frame)
{
    // With KEEP_REF the buffer source takes a reference of its own instead of emptying the frame
    // it is given.
    return push(std::move(frame), AV_BUFFERSRC_FLAG_KEEP_REF);
}

FramePtr VideoWatermark::process(FramePtr frame)
{
    // Without the flag the frame's reference moves into the graph.
    return push(std::move(frame), 0);
}

FramePtr VideoWatermark::push(FramePtr frame, int flags)
{
    // An invalid instance has null source_ and sink_, so they must not reach filterOneFrame.
    if (!isValid()) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return nullptr;
    }
    return filterOneFrame(source_, sink_, std::move(frame), flags, kLogPrefix);
}

}  // namespace multimedia
