/*
 * Runs audio frames through FFmpeg filter graphs, in two forms. AudioFilter turns the caller's
 * list of FilterInfo into a chain with makeFilterChain and keeps the graph plus raw pointers to
 * its two ends; process pushes at the source and pulls at the sink, and drain ends the stream. The
 * static helpers only build descriptions for that list and touch no graph. AudioStringFilter
 * builds one fixed chain from option texts instead, and needs a successful open before process can
 * give a frame.
 */
#include "multimedia/filters/audiofilter.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavfilter/buffersrc.h>
#include <libavutil/log.h>
}

#include <cstdio>
#include <utility>
#include <vector>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[audio_filter]";

}  // namespace

AudioFilter::AudioFilter() = default;

AudioFilter::AudioFilter(AudioInfo info, std::list<FilterInfo> filters) : info_(info)
{
    // The empty text tells open to leave the time_base option out altogether.
    open(std::move(filters), "");
}

AudioFilter::AudioFilter(AudioInfo info, AVRational timeBase, std::list<FilterInfo> filters)
    : info_(info), timeBase_(timeBase)
{
    open(std::move(filters), rationalText(timeBase));
}

AudioFilter::~AudioFilter() = default;

// The end pointers point into the graph, so they move with it and are nulled in the source, whose
// isValid() is false from then on.
AudioFilter::AudioFilter(AudioFilter&& other) noexcept
    : info_(other.info_),
      timeBase_(other.timeBase_),
      graph_(std::move(other.graph_)),
      source_(std::exchange(other.source_, nullptr)),
      sink_(std::exchange(other.sink_, nullptr))
{
}

AudioFilter& AudioFilter::operator=(AudioFilter&& other) noexcept
{
    if (this != &other) {
        info_ = other.info_;
        timeBase_ = other.timeBase_;
        // This frees the graph held so far together with its filters; source_ and sink_ dangle
        // until the next two lines replace them.
        graph_ = std::move(other.graph_);
        source_ = std::exchange(other.source_, nullptr);
        sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
}

// Describes the source from info_ and leaves linking, the sink and configuration to
// makeFilterChain. A failure there gives a chain without a graph, so graph_ ends up null; no code
// is passed on, and the constructor's caller has to ask isValid().
void AudioFilter::open(std::list<FilterInfo> filters, const std::string& timeBase)
{
    // makeFilterChain finds the source again by the name "input", so the two places must agree.
    FilterInfo source = makeFilterInfo("input", "abuffer",
                                       {{"sample_rate", std::to_string(info_.sampleRate)},
                                        {"sample_fmt", sampleFormatText(info_.sampleFormat)},
                                        {"channel_layout", channelLayoutText(info_.channelLayout)}});
    if (!timeBase.empty()) {
        source.options["time_base"] = timeBase;
    }
    FilterChain chain = makeFilterChain(std::move(source), std::move(filters), "abuffersink", kLogPrefix);
    graph_ = std::move(chain.graph);
    source_ = chain.source;
    sink_ = chain.sink;
}

void AudioFilter::close()
{
    // The graph owns both end filters, so the pointers must not outlive it. A second call changes
    // nothing.
    graph_.reset();
    source_ = nullptr;
    sink_ = nullptr;
}

bool AudioFilter::isValid() const
{
    return graph_ != nullptr;
}

// Null does not have to mean failure: a filter that needs more input gives nothing yet, and its
// output appears on a later call. When one push yields several frames, the surplus stays in the
// sink until later calls or drain fetch it.
FramePtr AudioFilter::process(FramePtr frame)
{
    if (!isValid()) {
        printWarning(std::string(kLogPrefix) + "invalid instance.");
        return nullptr;
    }
    return filterOneFrame(source_, sink_, std::move(frame), 0, kLogPrefix);
}

FrameList AudioFilter::drain()
{
    if (!isValid()) {
        return {};
    }
    // The null frame marks the end of the stream, which makes filters give up the samples they
    // were holding back for more input.
    int rc = av_buffersrc_add_frame_flags(source_, nullptr, 0);
    if (rc < 0) {
        printError(std::string(kLogPrefix) + getFFmpegError(rc));
        return {};
    }
    // The null drops the code that ended the loop, normally AVERROR_EOF.
    return drainSink(sink_, nullptr);
}

FilterInfo AudioFilter::getLowPassFilterInfo(std::string name, unsigned frequency)
{
    return makeFilterInfo(std::move(name), "lowpass", {{"frequency", std::to_string(frequency)}});
}

FilterInfo AudioFilter::getHighPassFilterInfo(std::string name, unsigned frequency)
{
    return makeFilterInfo(std::move(name), "highpass", {{"frequency", std::to_string(frequency)}});
}

// asetrate only relabels the samples with another rate: 44100 Hz audio set to 88200 plays twice as
// fast and an octave higher. getResampleFilterInfo is the one that keeps speed and pitch.
FilterInfo AudioFilter::getSetRateFilterInfo(std::string name, unsigned sampleRate)
{
    return makeFilterInfo(std::move(name), "asetrate", {{"sample_rate", std::to_string(sampleRate)}});
}

FilterInfo AudioFilter::getTempoFilterInfo(std::string name, AVRational tempo)
{
    // Both parts become float before the division, so {3, 2} gives 1.5 and not 1. The denominator
    // must not be 0.
    return getTempoFilterInfo(std::move(name), static_cast<float>(tempo.num) / static_cast<float>(tempo.den));
}

FilterInfo AudioFilter::getTempoFilterInfo(std::string name, float tempo)
{
    // std::to_string writes six decimals, so 1.25 is sent as "1.250000" and finer steps are lost.
    return makeFilterInfo(std::move(name), "atempo", {{"tempo", std::to_string(tempo)}});
}

FilterInfo AudioFilter::getVolumeFilterInfo(std::string name, float volume)
{
    // A plain number is a linear factor: 1 keeps the level and 0.5 halves the amplitude.
    return makeFilterInfo(std::move(name), "volume", {{"volume", std::to_string(volume)}});
}

FilterInfo AudioFilter::getFormatFilterInfo(std::string name, AudioInfo info)
{
    // aformat converts nothing itself. It narrows what the link may carry, and
    // avfilter_graph_config inserts a resampler before it when the incoming format differs.
    return makeFilterInfo(std::move(name), "aformat",
                          {{"sample_rates", std::to_string(info.sampleRate)},
                           {"sample_fmts", sampleFormatText(info.sampleFormat)},
                           {"channel_layouts", channelLayoutText(info.channelLayout)}});
}

FilterInfo AudioFilter::getResampleFilterInfo(std::string name, int sampleRate)
{
    return makeFilterInfo(std::move(name), "aresample", {{"sample_rate", std::to_string(sampleRate)}});
}

FilterInfo AudioFilter::getAfadeFilterInfo(std::string name, std::string type, int64_t start, int64_t duration)
{
    // afade reads the bare numbers as seconds: type "out" with start 45 and duration 5 reaches
    // silence at second 50.
    return makeFilterInfo(std::move(name), "afade",
                          {{"t", std::move(type)}, {"st", std::to_string(start)}, {"d", std::to_string(duration)}});
}

std::string getAbufferConfig(AudioInfo info)
{
    // With the time base 1/sampleRate a pts counts samples: at 48000 Hz, pts 48000 is one second.
    // The colons separate the options, and the values go in without the escaping that
    // joinFilterOptions does.
    return "sample_rate=" + std::to_string(info.sampleRate) + ":sample_fmt=" + sampleFormatText(info.sampleFormat) +
           ":channel_layout=" + channelLayoutText(info.channelLayout) + ":time_base=1/" +
           std::to_string(info.sampleRate);
}

std::string getAformatConfig(AudioInfo info)
{
    // The option names are plural because aformat accepts lists of choices; giving a single value
    // for each leaves the negotiation no freedom.
    return "sample_rates=" + std::to_string(info.sampleRate) + ":sample_fmts=" + sampleFormatText(info.sampleFormat) +
           ":channel_layouts=" + channelLayoutText(info.channelLayout);
}

// The graph owns its filters, and source and sink point into it. They are set as the last step of
// initFilterGraph, so a non-null source means the graph is configured.
struct AudioStringFilter::Content {
    FilterGraphPtr graph;
    AVFilterContext* source = nullptr;
    AVFilterContext* sink = nullptr;
    AudioInfo in;
    AudioInfo out;

    // Makes one instance of the chain; 0 or the FFmpeg code.
    int makeFilter(const char* filterName, const std::string& options, AVFilterContext** made)
    {
        const AVFilter* filter = avfilter_get_by_name(filterName);
        if (!filter) {
            logFormat(LogLevel::Error, "audiofilter", "Could not find the aformat filter.\n");
            return AVERROR_FILTER_NOT_FOUND;
        }
        AVFilterContext* context = avfilter_graph_alloc_filter(graph.get(), filter, "afade");
        if (!context) {
            logFormat(LogLevel::Error, "audiofilter", "Could not allocate the aformat instance.\n");
            return AVERROR(ENOMEM);
        }
        // An empty text is handed on as null, which avfilter_init_str takes as no options.
        int rc = avfilter_init_str(context, options.empty() ? nullptr : options.c_str());
        // The context is not freed on failure: the graph already owns it and frees it when open
        // calls close.
        if (rc < 0) {
            av_log(nullptr, AV_LOG_ERROR, "Could not initialize the aformat filter.\n");
            return rc;
        }
        *made = context;
        return 0;
    }

    // Needs in and out to be set first. The order is fixed: make the filters, link them, then
    // configure, because configuration checks the links and settles the formats across them. On
    // failure the partly built graph stays in place with source still null, and open clears it.
    int initFilterGraph()
    {
        graph = FilterGraphPtr(avfilter_graph_alloc(), [](AVFilterGraph* g) { avfilter_graph_free(&g); });
        if (!graph) {
            logFormat(LogLevel::Error, "audiofilter", "Unable to create filter graph.\n");
            return AVERROR(ENOMEM);
        }
        // Table order is chain order. The fade in reaches full level at 0.5 + 2 = 2.5 s, and the
        // fade out reaches silence at 45 + 5 = 50 s.
        const std::pair<const char*, std::string> chain[] = {
            {"abuffer", getAbufferConfig(in)},   {"volume", "volume=1.1"},
            {"aformat", getAformatConfig(out)},  {"afade", "t=in:st=0.5:d=2"},
            {"afade", "t=out:st=45:d=5"},        {"abuffersink", ""},
        };
        std::vector<AVFilterContext*> contexts;
        for (const auto& [filterName, options] : chain) {
            AVFilterContext* context = nullptr;
            int rc = makeFilter(filterName, options, &context);
            if (rc < 0) {
                return rc;
            }
            contexts.push_back(context);
        }
        // Joins each filter to its successor through pad 0, so six filters need five links.
        for (size_t i = 0; i + 1 < contexts.size(); ++i) {
            int rc = avfilter_link(contexts[i], 0, contexts[i + 1], 0);
            if (rc < 0) {
                logFormat(LogLevel::Error, "audiofilter", "Error connecting filters\n");
                return rc;
            }
        }
        int rc = avfilter_graph_config(graph.get(), nullptr);
        if (rc < 0) {
            av_log(nullptr, AV_LOG_ERROR, "Error configuring the filter graph\n");
            return rc;
        }
        source = contexts.front();
        sink = contexts.back();
        return 0;
    }
};

AudioStringFilter::AudioStringFilter() : content_(std::make_unique<Content>()) {}

AudioStringFilter::~AudioStringFilter() = default;

AudioStringFilter::AudioStringFilter(AudioStringFilter&&) noexcept = default;

AudioStringFilter& AudioStringFilter::operator=(AudioStringFilter&&) noexcept = default;

int AudioStringFilter::open(AudioInfo in, AudioInfo out, Config)
{
    // A moved-from object has no content_, so it gets a new one here and can be opened again.
    if (!content_) {
        content_ = std::make_unique<Content>();
    }
    // The earlier graph goes first, so a failed reopen does not leave the old chain running.
    close();
    content_->in = in;
    content_->out = out;
    int rc = content_->initFilterGraph();
    if (rc < 0) {
        logFormat(LogLevel::Error, "audiofilter", "Unable to init filter graph:");
        // Drops whatever initFilterGraph had built before the failing step.
        close();
    }
    return rc;
}

void AudioStringFilter::close()
{
    if (content_) {
        content_->source = nullptr;
        content_->sink = nullptr;
        content_->graph.reset();
    }
}

FramePtr AudioStringFilter::process(FramePtr frame)
{
    // This one test covers an object that was moved from, never opened, closed, or whose open
    // failed.
    if (!content_ || !content_->source) {
        printWarning("invalid instance.");
        return nullptr;
    }
    return filterOneFrame(content_->source, content_->sink, std::move(frame), 0, "");
}

}  // namespace multimedia
