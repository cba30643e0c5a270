#pragma once

#include "multimedia/base/frame.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace multimedia {

// One filter instance of a graph description.
struct FilterInfo {
    std::string name;    // instance name, unique within one description
    std::string filter;  // FFmpeg filter name
    std::string link;    // instance this one feeds; read only by makeFilterGraph2
    std::unordered_map<std::string, std::string> options;
    int32_t inputCount = 0;  // input pads already linked; makeFilterGraph2 counts from 0
};

FilterInfo makeFilterInfo(std::string name, std::string filter,
                          std::unordered_map<std::string, std::string> options, std::string link = "");

using FilterGraphPtr = std::unique_ptr<AVFilterGraph, std::function<void(AVFilterGraph*)>>;
using FilterContextPtr = std::unique_ptr<AVFilterContext, std::function<void(AVFilterContext*)>>;

// Builds the filters in list order and links each one's first output to the
// next one's first input. Null on failure, with nothing left allocated.
FilterGraphPtr makeFilterGraph(std::list<FilterInfo> filters);

// Builds the filters and links each one (but the last) to the instance named
// by its link, on that instance's next free input pad in list order.
FilterGraphPtr makeFilterGraph2(std::list<FilterInfo> filters);

// A built chain with its two endpoints, which the graph owns.
struct FilterChain {
    FilterGraphPtr graph;
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
};

// Builds source, filters and sink as one chain (makeFilterGraph); the
// source must be named "input" and the sink is named "output". A failure
// leaves the graph null, with one line under the prefix.
FilterChain makeFilterChain(FilterInfo source, std::list<FilterInfo> filters, const std::string& sinkFilter,
                            const std::string& prefix);

// Makes one filter instance in the graph, initialised with its options.
// Option values are escaped when joined, so a value can never add options.
FilterContextPtr makeFilter(AVFilterGraph* graph, const FilterInfo& info);

// The option text of one filter: key=value pairs joined by ':', each value
// escaped so that it stays one value.
std::string joinFilterOptions(const std::unordered_map<std::string, std::string>& options);

// Backslash-escapes a value for one level of FFmpeg's option or graph
// syntax: the given characters, quote and backslash, and white space at
// either end (which the parser would otherwise trim).
std::string escapeFilterText(const std::string& text, const char* specialChars);

// Pushes one frame into a buffer source (null: end of stream) with the
// given av_buffersrc flags and takes at most one frame from the sink. Null,
// with the line prefix + FFmpeg's text, when either step fails.
FramePtr filterOneFrame(AVFilterContext* source, AVFilterContext* sink, FramePtr frame, int pushFlags,
                        const std::string& prefix);

// Takes frames from a sink until it has none ready; lastCode receives the
// code that ended the loop.
std::list<FramePtr> drainSink(AVFilterContext* sink, int* lastCode = nullptr);

// Takes one frame from a sink, running the graph only as far as that frame
// needs; null when the sink has none ready (lastCode receives the code).
FramePtr takeFromSink(AVFilterContext* sink, int* lastCode = nullptr);

// Option texts of the filter descriptions; empty for a format that FFmpeg
// has no name for, which the filter then refuses.
std::string sampleFormatText(AVSampleFormat format);
std::string pixelFormatText(AVPixelFormat format);
// "num/den".
std::string rationalText(AVRational value);
// FFmpeg's description of a channel-layout mask ("stereo", "5.1",
// "7 channels (FL+FR+...)"), whatever its length.
std::string channelLayoutText(uint64_t mask);

}  // namespace multimedia
