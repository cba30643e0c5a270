/*
 * Turns lists of FilterInfo into configured FFmpeg filter graphs and moves frames through them.
 * Both builders share buildGraph, which allocates the graph, makes the filters, links them and
 * configures the result; makeFilterGraph links neighbours in list order, while makeFilterGraph2
 * follows the link names. makeFilterChain puts a source and a sink around a list for callers with
 * a single path. The text helpers write option values in the form the filters parse. A graph that
 * cannot be built is reported in the log and comes back as null.
 */
#include "multimedia/filters/filtergraph.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace multimedia {

namespace {

const char* const kMakeFilterPrefix = "[make_filter]";
const char* const kMakeGraphPrefix = "[make_filter_graph]";

void reportGraphError(const std::string& message)
{
    printError(kMakeGraphPrefix + message);
}

FilterGraphPtr allocGraph(const std::list<FilterInfo>& filters)
{
    // Refusing an empty list here lets buildGraph read an empty context vector as a failure.
    if (filters.empty()) {
        reportGraphError("empty filter list.");
        return nullptr;
    }
    FilterGraphPtr graph(avfilter_graph_alloc(), [](AVFilterGraph* g) { avfilter_graph_free(&g); });
    if (!graph) {
        reportGraphError("alloc graph failed.");
    }
    return graph;
}

// Makes every filter of the list in the graph; the contexts come back in
// list order, or an empty vector after a failure has been reported.
std::vector<FilterContextPtr> makeAllFilters(AVFilterGraph* graph, const std::list<FilterInfo>& filters)
{
    // Until configuration succeeds, these pointers own the filters. On an early return each one
    // frees its filter, and avfilter_free also takes the filter out of the graph, so the graph
    // does not free it again.
    std::vector<FilterContextPtr> contexts;
    for (const FilterInfo& info : filters) {
        FilterContextPtr context = makeFilter(graph, info);
        if (!context) {
            reportGraphError("make filter failed: " + info.name);
            return {};
        }
        contexts.push_back(std::move(context));
    }
    return contexts;
}

// Configures the graph and hands it over; the contexts stay with the graph.
FilterGraphPtr configureGraph(FilterGraphPtr graph, std::vector<FilterContextPtr>& contexts)
{
    if (avfilter_graph_config(graph.get(), nullptr) < 0) {
        reportGraphError("avfilter_graph_config");
        // The graph dies when this function is left, before the caller's vector does. Clearing now
        // frees the filters while the graph they unregister from still exists.
        contexts.clear();
        return nullptr;
    }
    for (FilterContextPtr& context : contexts) {
        // From here on the graph alone owns the filters; without the release, the vector would
        // free them out of the finished graph.
        context.release();
    }
    return graph;
}

// What both builders share: the graph with every filter made, joined by
// `link` (false when a link failed), then configured.
template <typename Link>
FilterGraphPtr buildGraph(const std::list<FilterInfo>& filters, Link link)
{
    // Declared before contexts, so on the early returns it is destroyed after them.
    FilterGraphPtr graph = allocGraph(filters);
    if (!graph) {
        return nullptr;
    }
    std::vector<FilterContextPtr> contexts = makeAllFilters(graph.get(), filters);
    if (contexts.empty()) {
        return nullptr;
    }
    if (!link(contexts)) {
        contexts.clear();
        return nullptr;
    }
    return configureGraph(std::move(graph), contexts);
}

}  // namespace

FilterInfo makeFilterInfo(std::string name, std::string filter,
                          std::unordered_map<std::string, std::string> options, std::string link)
{
    FilterInfo info;
    info.name = std::move(name);
    info.filter = std::move(filter);
    info.link = std::move(link);
    info.options = std::move(options);
    return info;
}

// Puts a backslash before the special characters, and before backslashes and quotes as well: with
// ":" as special, a:b becomes a\:b.
std::string escapeFilterText(const std::string& text, const char* specialChars)
{
    char* raw = nullptr;
    int length = av_escape(&raw, text.c_str(), specialChars, AV_ESCAPE_MODE_BACKSLASH, 0);
    // av_escape allocates the text with FFmpeg's allocator, so av_free has to release it, on the
    // error path too.
    std::unique_ptr<char, void (*)(char*)> escaped(raw, [](char* p) { av_free(p); });
    if (length < 0 || !escaped) {
        return "";  // never the raw text: it could carry separators
    }
    return std::string(escaped.get(), static_cast<size_t>(length));
}

// The map has no fixed order, which does not matter because every option is named. Only values are
// escaped; keys go in as they are. A rate and a format may come out as
// sample_rate=48000:sample_fmt=fltp.
std::string joinFilterOptions(const std::unordered_map<std::string, std::string>& options)
{
    std::string text;
    for (const auto& [key, value] : options) {
        if (!text.empty()) {
            text += ':';
        }
        text += key + "=" + escapeFilterText(value, ":");
    }
    return text;
}

// The returned pointer owns the filter even though the graph lists it too. A caller that wants the
// graph to keep it must release the pointer, as configureGraph does; otherwise the filter leaves
// the graph with it.
FilterContextPtr makeFilter(AVFilterGraph* graph, const FilterInfo& info)
{
    const AVFilter* filter = avfilter_get_by_name(info.filter.c_str());
    if (!filter) {
        printError(std::string(kMakeFilterPrefix) + "find filter failed: " + info.filter);
        return nullptr;
    }
    FilterContextPtr context(avfilter_graph_alloc_filter(graph, filter, info.name.c_str()),
                             [](AVFilterContext* c) { avfilter_free(c); });
    if (!context) {
        printError(std::string(kMakeFilterPrefix) + "create filter context failed.");
        return nullptr;
    }
    std::string optionText = joinFilterOptions(info.options);
    logFormat(LogLevel::Debug, "filtergraph", "makeFilter:%s\n", optionText.c_str());
    int rc = avfilter_init_str(context.get(), optionText.c_str());
    if (rc < 0) {
        printError(kMakeFilterPrefix + getFFmpegError(rc));
        return nullptr;
    }
    return context;
}

// Joins output pad 0 to input pad 0 of the next filter and does not read the link names, so it
// suits filters with one input and one output.
FilterGraphPtr makeFilterGraph(std::list<FilterInfo> filters)
{
    return buildGraph(filters, [](std::vector<FilterContextPtr>& contexts) {
        for (size_t i = 0; i + 1 < contexts.size(); ++i) {
            int rc = avfilter_link(contexts[i].get(), 0, contexts[i + 1].get(), 0);
            if (rc < 0) {
                reportGraphError(getFFmpegError(rc));
                reportGraphError(std::string("link filter failed: ") + contexts[i]->name + "->" +
                                 contexts[i + 1]->name);
                return false;
            }
        }
        return true;
    });
}

// Links each filter except the last to the filter named in its link field, which allows several
// filters to feed one. List order matters in two ways: it decides which filter is last, and which
// input pad each feeder gets.
FilterGraphPtr makeFilterGraph2(std::list<FilterInfo> filters)
{
    return buildGraph(filters, [&filters](std::vector<FilterContextPtr>& contexts) {
        // contexts has the same order as the list, so one index serves both vectors. The copy
        // gives the links an inputCount to count with, starting from 0.
        std::vector<FilterInfo> entries(filters.begin(), filters.end());
        for (FilterInfo& entry : entries) {
            entry.inputCount = 0;
        }
        const int count = static_cast<int>(entries.size());
        for (int i = 0; i + 1 < count; ++i) {
            int target = -1;
            for (int j = 0; j < count; ++j) {
                // The first match wins, so names have to be unique within the list.
                if (entries[j].name == entries[i].link) {
                    target = j;
                    break;
                }
            }
            if (target < 0) {
                reportGraphError("link filter failed: " + entries[i].name + " feeds no filter named " +
                                 entries[i].link);
                return false;
            }
            logFormat(LogLevel::Debug, "filtergraph", "#### count:%d idx:%d linkIdx:%d name:%s linkName:%s\n", count, i, target,
                         entries[i].name.c_str(), entries[i].link.c_str());
            // inputCount is the next free input pad of the target. With abuffer0 and abuffer1 both
            // naming amix, the first link uses pad 0 and raises the count to 1, and the second
            // uses pad 1.
            int rc = avfilter_link(contexts[i].get(), 0, contexts[target].get(),
                                   static_cast<unsigned>(entries[target].inputCount));
            if (rc < 0) {
                reportGraphError(getFFmpegError(rc));
                reportGraphError("link filter failed: " + entries.back().name);
                return false;
            }
            ++entries[target].inputCount;
        }
        return true;
    });
}

// The ends are found again by the names "input" and "output", so source must be named "input". The
// caller's filters should use neither name, since the lookup returns the first match.
FilterChain makeFilterChain(FilterInfo source, std::list<FilterInfo> filters, const std::string& sinkFilter,
                            const std::string& prefix)
{
    filters.push_front(std::move(source));
    filters.push_back(makeFilterInfo("output", sinkFilter, {}));
    FilterChain chain;
    FilterGraphPtr graph = makeFilterGraph(std::move(filters));
    if (!graph) {
        printError(prefix + "make failed.");
        return chain;
    }
    AVFilterContext* input = avfilter_graph_get_filter(graph.get(), "input");
    if (!input) {
        printError(prefix + "query input failed.");
        return chain;
    }
    AVFilterContext* output = avfilter_graph_get_filter(graph.get(), "output");
    if (!output) {
        printError(prefix + "query output failed.");
        return chain;
    }
    // Filled only once both ends are known, so a null graph is the sign of failure. Moving the
    // owner does not move the graph itself, and input and output stay valid.
    chain.graph = std::move(graph);
    chain.source = input;
    chain.sink = output;
    printDebug(prefix + "open success.");
    return chain;
}

// One push and at most one pull. A sink that has nothing yet answers AVERROR(EAGAIN), which gives
// a printed line and null just as a real error does.
FramePtr filterOneFrame(AVFilterContext* source, AVFilterContext* sink, FramePtr frame, int pushFlags,
                        const std::string& prefix)
{
    // Unless pushFlags asks to keep the reference, the source takes over a reference-counted
    // frame's data and leaves the frame empty. A null frame ends the stream.
    int rc = av_buffersrc_add_frame_flags(source, frame.get(), pushFlags);
    if (rc < 0) {
        printError(prefix + getFFmpegError(rc));
        return nullptr;
    }
    FramePtr result = makeFrame();
    rc = result ? av_buffersink_get_frame(sink, result.get()) : AVERROR(ENOMEM);
    if (rc < 0) {
        printError(prefix + getFFmpegError(rc));
        return nullptr;
    }
    return result;
}

// Stops at the first negative code: AVERROR(EAGAIN) when the filters want more input, AVERROR_EOF
// at the end of the stream. lastCode may be null; otherwise it tells the caller which it was.
std::list<FramePtr> drainSink(AVFilterContext* sink, int* lastCode)
{
    std::list<FramePtr> frames;
    while (FramePtr frame = takeFromSink(sink, lastCode)) {
        frames.push_back(std::move(frame));
    }
    return frames;
}

FramePtr takeFromSink(AVFilterContext* sink, int* lastCode)
{
    FramePtr frame = makeFrame();
    int rc = frame ? av_buffersink_get_frame(sink, frame.get()) : AVERROR(ENOMEM);
    if (rc < 0) {
        // Written only when null is returned; after a success lastCode keeps its old value.
        if (lastCode) {
            *lastCode = rc;
        }
        return nullptr;
    }
    return frame;
}

std::string sampleFormatText(AVSampleFormat format)
{
    const char* name = av_get_sample_fmt_name(format);
    // FFmpeg has no name for AV_SAMPLE_FMT_NONE and returns null, from which no std::string may be
    // made. AudioMixer relies on the empty text to detect that case.
    return name ? name : "";
}

std::string pixelFormatText(AVPixelFormat format)
{
    const char* name = av_get_pix_fmt_name(format);
    return name ? name : "";
}

std::string rationalText(AVRational value)
{
    return std::to_string(value.num) + "/" + std::to_string(value.den);
}

std::string channelLayoutText(uint64_t mask)
{
    AVChannelLayout layout = channelLayoutFromMask(mask);
    std::string text(64, '\0');
    int needed = av_channel_layout_describe(&layout, text.data(), text.size());
    // The return value is the size needed, terminator included. A description longer than the 64
    // bytes is written again into a buffer that fits, so the layout must live until after the
    // second call.
    if (needed > static_cast<int>(text.size())) {
        text.assign(static_cast<size_t>(needed), '\0');
        needed = av_channel_layout_describe(&layout, text.data(), text.size());
    }
    av_channel_layout_uninit(&layout);
    if (needed < 0) {
        return "";
    }
    // Cuts the unused zeros off the end: "stereo" leaves 6 of the 64 characters.
    text.resize(std::strlen(text.c_str()));
    return text;
}

}  // namespace multimedia
