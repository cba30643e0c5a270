/*
 * Reads one stream of a source as a cut timeline and hands out edited frames one at a time. Video
 * goes from the reader through an optional editor and a filter graph; audio goes through an effect
 * graph and, at a changed speed, a sound processor. Both graphs are built on the first frame that
 * needs them, from the settings held in Content, and some setters close a graph so that the next
 * frame rebuilds it. Times are in milliseconds, and the speed is applied last. The info getters
 * describe the frames as delivered, so they follow the same settings.
 */
#include "multimedia/videoedit/editpipeline.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/filters/audiofilter.h"
#include "multimedia/filters/soundprocessor.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/readers/blankframes.h"
#include "multimedia/videoedit/editprocess.h"
#include "multimedia/videoedit/editprocess2.h"
#include "multimedia/videoedit/settingsjson.h"
#include "multimedia/videoedit/videoedit.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

namespace multimedia {

namespace {

const AVRational kMilliseconds{1, 1000};

// Sets both times, so a reader of either one sees the same value.
void stamp(AVFrame* frame, int64_t pts)
{
    frame->pts = pts;
    frame->pkt_dts = pts;
}

// Timestamps and durations divided by the speed, in single precision as the
// output timeline has always been computed.
int64_t divideBySpeed(int64_t value, float speed)
{
    // The fraction is dropped: 10000 at speed 1.5 gives 6666.
    return static_cast<int64_t>(static_cast<float>(value) / speed);
}

// Used both for the audio graph's output and for getAudioInfo, so the announced format and the
// delivered one agree.
AudioInfo speedChangedFormat(AudioInfo info, float speed)
{
    // A changed speed comes out of the speed changer as 16-bit mono.
    if (speed != 1.0f) {
        info.sampleFormat = AV_SAMPLE_FMT_S16;
        info.channelLayout = AV_CH_LAYOUT_MONO;
    }
    return info;
}

std::list<FilterInfo> audioEffectFilters(const std::string& json, int64_t durationMs)
{
    nlohmann::json settings = parseSettings(json);
    auto fadeIn = settingInt(settings, "fade_in");
    auto fadeOut = settingInt(settings, "fade_out");
    auto denoise = settingInt(settings, "eliminate_backgroud_noise");
    auto volume = settingInt(settings, "volume");
    // The four settings count as one set: if one is missing, none of the effects is applied, not
    // even the volume.
    if (!fadeIn || !fadeOut || !denoise || !volume) {
        return {};
    }
    std::list<FilterInfo> filters;
    // The setting is a percentage: 80 becomes a gain of 0.8.
    filters.push_back(AudioFilter::getVolumeFilterInfo("volume", static_cast<float>(*volume) / 100.0f));
    if (*fadeIn != 0) {
        filters.push_back(AudioFilter::getAfadeFilterInfo("afade-in", "in", 1, 2));
    }
    if (*fadeOut != 0) {
        // A timeline shorter than 2 s fades out from its start instead of
        // asking the filter for a negative start.
        filters.push_back(
            AudioFilter::getAfadeFilterInfo("afade-out", "out", std::max<int64_t>(0, durationMs / 1000 - 2), 2));
    }
    if (*denoise != 0) {
        // Together the two filters keep roughly the band from 500 to 3000 Hz.
        filters.push_back(AudioFilter::getLowPassFilterInfo("lowpass", 3000));
        filters.push_back(AudioFilter::getHighPassFilterInfo("highpass", 500));
    }
    return filters;
}

// The cut document as clips; empty when any part of it cannot be read.
std::list<videoedit::TimeRange> readCuts(const nlohmann::json& cuts)
{
    std::list<videoedit::TimeRange> clips;
    // Null and an empty object both mean that no cuts are given.
    if (cuts.is_null() || (cuts.is_object() && cuts.empty())) {
        return clips;
    }
    if (!cuts.is_array()) {
        return {};
    }
    for (const nlohmann::json& element : cuts) {
        auto begin = settingInt64(element, "begin");
        auto end = settingInt64(element, "end");
        if (!element.is_object() || !begin || !end) {
            // One unreadable element discards the clips already collected, so a half-read cut list
            // is never applied.
            return {};
        }
        clips.push_back({*begin, *end});
    }
    return clips;
}

}  // namespace

// The settings and working state of one stream. The setters of EditPipeline write here, and
// nextVideo or nextAudio turns the settings into a graph when a frame needs it.
template <class Editor>
struct EditPipeline<Editor>::Content {
    Content(Type streamType, const std::string& path, int cutLine, bool everyFrame)
        : type(streamType),
          reader(streamType == kVideo ? FrameReader::kVideo : FrameReader::kAudio, path),
          setCutLine(cutLine),
          editEveryFrame(everyFrame)
    {
    }

    // Decides whether a frame passes through editVideo at all. getVideoInfo asks the same
    // question, so the announced format changes together with the path.
    bool editsVideo() const { return editEveryFrame || editor || !subtitleJson.empty(); }

    bool buildAudioGraph();
    bool buildVideoGraph(const AVFrame& frame);
    FramePtr nextAudio();
    FramePtr nextVideo();
    FramePtr editVideo(FramePtr frame, int64_t timelinePts);
    int clipOfGraphFrame(int64_t fileMs, int fallback);

    Type type;
    FrameReader reader;
    // Null until EditPipeline::editor() is first called.
    std::unique_ptr<Editor> editor;
    VideoFilter videoFilter;
    AudioFilter audioFilter;
    SoundProcessor soundProcessor;
    std::list<FramePtr> pending;  // frames out of the video graph, oldest first
    // Source time and clip of each frame handed to the video graph and not
    // yet out of it, oldest first: the deinterlacer hands a frame out one
    // call late, when the next clip may already be current.
    std::list<std::pair<int64_t, int>> inGraph;
    // Zero or less means not set; getVideoInfo then works the size out itself.
    int outWidth = 0;
    int outHeight = 0;
    // A width of zero or less means no canvas.
    Canvas canvas;
    int inverseTelecine = 0;
    std::string subtitleJson;
    std::string audioEffectJson;
    // setSpeed lets in finite values above zero only, so dividing by it is defined.
    float speedFactor = 1.0f;
    // Used just for the log line of setCut.
    int setCutLine;
    bool editEveryFrame;
};

template <class Editor>
bool EditPipeline<Editor>::Content::buildAudioGraph()
{
    // An existing graph is kept until setAudioEffect closes it.
    if (audioFilter.isValid()) {
        return true;
    }
    const AudioInfo input = reader.getAudioInfo();
    const AudioInfo output = speedChangedFormat(input, speedFactor);
    std::list<FilterInfo> filters = audioEffectFilters(audioEffectJson, reader.getDuration());
    // Last in the chain, so the effects work ahead of the conversion and the sound processor
    // receives the format it is created with.
    filters.push_back(AudioFilter::getFormatFilterInfo("format", output));
    audioFilter = AudioFilter(input, kMilliseconds, std::move(filters));
    // The processor is created together with the graph, so the speed has to be set before the
    // first audio frame builds it.
    if (speedFactor != 1.0f) {
        soundProcessor = SoundProcessor(kTempo, output, speedFactor, false);
    }
    return audioFilter.isValid();
}

template <class Editor>
bool EditPipeline<Editor>::Content::buildVideoGraph(const AVFrame& frame)
{
    if (videoFilter.isValid()) {
        return true;
    }
    // Described by the frame itself: a description that differs from the
    // frames makes some filters read past them.
    VideoInfo input = reader.getVideoInfo();
    input.width = frame.width;
    input.height = frame.height;
    input.pixelFormat = static_cast<AVPixelFormat>(frame.format);
    // Frames enter this graph stamped in milliseconds by editVideo, whatever the time base of the
    // source.
    input.timeBase = kMilliseconds;

    std::list<FilterInfo> filters;
    if (canvas.width > 0 && (frame.width != canvas.width || frame.height != canvas.height)) {
        // A frame that fits is padded without scaling. The offset is limited so the picture stays
        // inside: on a canvas 1920 wide with x = 100, a frame 1900 wide is placed at min(100, 20)
        // = 20. A frame too large in either direction is scaled to the canvas size.
        if (frame.width <= canvas.width && frame.height <= canvas.height) {
            filters.push_back(VideoFilter::getPadInfo("Canvas", std::min(canvas.x, canvas.width - frame.width),
                                                      std::min(canvas.y, canvas.height - frame.height),
                                                      canvas.width, canvas.height, ""));
        } else {
            filters.push_back(VideoFilter::getScaleInfo("Canvas", canvas.width, canvas.height, ""));
        }
    }
    if (inverseTelecine == 1) {
        filters.push_back(VideoFilter::getYadifInfo("yadif", ""));
    }
    int enable = 0;
    std::string file;
    std::string style;
    videoedit::SubtileJsonParser(subtitleJson, enable, file, style);
    // Subtitles come after the canvas step, so they are drawn on the picture at its final size.
    if (enable != 0) {
        filters.push_back(VideoFilter::getSubtitlesInfo("subtitles", file, style, ""));
    }
    // Matches the pixel format that getVideoInfo announces for edited video.
    filters.push_back(VideoFilter::getFormatInfo("Format", AV_PIX_FMT_YUV420P, ""));
    videoFilter = VideoFilter(input, std::move(filters));
    // The old entries belonged to a graph that no longer exists and could match a frame of the new
    // one by accident.
    inGraph.clear();
    return videoFilter.isValid();
}

// Null does not have to mean the end: the graph may have failed to build, or a filter may have
// given nothing for this frame. Use isAtEnd() to tell them apart.
template <class Editor>
FramePtr EditPipeline<Editor>::Content::nextAudio()
{
    FramePtr frame = reader.getNext();
    if (!frame || !buildAudioGraph()) {
        return nullptr;
    }
    // Kept because the frame is moved into the graph, and what comes out is put back on this
    // timeline position.
    const int64_t pts = frame->pts;
    frame = audioFilter.process(std::move(frame));
    if (!frame) {
        return nullptr;
    }
    stamp(frame.get(), pts);
    if (speedFactor == 1.0f) {
        return frame;
    }
    frame = soundProcessor.process(std::move(frame));
    if (frame) {
        // The stamp is computed from the saved time and not from the processor's output: 3000 at
        // speed 2 becomes 1500.
        stamp(frame.get(), divideBySpeed(pts, speedFactor));
    }
    return frame;
}

template <class Editor>
FramePtr EditPipeline<Editor>::Content::nextVideo()
{
    FramePtr frame = reader.getNext();
    if (!frame) {
        return nullptr;
    }
    // Without edits the reader's frame is passed on as it is, and no graph is built.
    if (editsVideo()) {
        const int64_t pts = frame->pts;
        frame = editVideo(std::move(frame), pts);
        if (!frame) {
            return nullptr;
        }
    }
    // Done after editing, because the clip lookup and the subtitles need times that the speed has
    // not changed.
    if (speedFactor != 1.0f) {
        stamp(frame.get(), divideBySpeed(frame->pts, speedFactor));
    }
    return frame;
}

// Editor and graph; the graph sees the source's own time (the subtitles are
// timed in it) and its frames are mapped back onto the timeline.
template <class Editor>
FramePtr EditPipeline<Editor>::Content::editVideo(FramePtr frame, int64_t timelinePts)
{
    // The editor runs before the graph is built, since the graph is described by the frame the
    // editor puts out. It may return nothing for a frame.
    if (editor) {
        frame = editor->processImage(std::move(frame));
        if (!frame) {
            return nullptr;
        }
    }
    stamp(frame.get(), timelinePts);
    if (!buildVideoGraph(*frame)) {
        return nullptr;
    }
    auto [clip, filePts] = reader.timeRangeGetLocalByGlobalPts(timelinePts);
    // Past the last clip: no clip to map the frame back through.
    if (clip < 0) {
        return nullptr;
    }
    stamp(frame.get(), filePts);
    // Noted before the graph runs, so a frame that comes straight out already finds its entry.
    inGraph.emplace_back(filePts, clip);
    // Bounded also under a graph that restamps or swallows its frames.
    constexpr size_t kMaxHeldFrames = 16;
    if (inGraph.size() > kMaxHeldFrames) {
        inGraph.pop_front();
    }
    const AVRational graphTimeBase = videoFilter.getOutTimeBase();
    for (FramePtr& out : videoFilter.process2(std::move(frame))) {
        // The deinterlacer counts in a finer time base than it was given.
        const int64_t ms = av_rescale_q(out->pts, graphTimeBase, kMilliseconds);
        // The time goes back through the clip the frame came from, which may be the one before the
        // current clip.
        stamp(out.get(), reader.timeRangeGetGlobalByFilePts(clipOfGraphFrame(ms, clip), ms));
        pending.push_back(std::move(out));
    }
    // The graph may still be holding the picture. When it gives several at once, one is returned
    // now and the rest wait in pending for later calls.
    if (pending.empty()) {
        return nullptr;
    }
    FramePtr next = std::move(pending.front());
    pending.pop_front();
    return next;
}

// The clip of the oldest frame in the graph stamped fileMs; frames before it
// were held back for good. `fallback` when none is.
template <class Editor>
int EditPipeline<Editor>::Content::clipOfGraphFrame(int64_t fileMs, int fallback)
{
    auto found = std::find_if(inGraph.begin(), inGraph.end(), [fileMs](const auto& entry) {
        return entry.first == fileMs;
    });
    if (found == inGraph.end()) {
        return fallback;
    }
    const int clipIndex = found->second;
    // Removes the match and everything older. With (0, 0), (40, 0), (80, 1) and a time of 40, the
    // result is clip 0 and (80, 1) stays.
    inGraph.erase(inGraph.begin(), std::next(found));
    return clipIndex;
}

// Leaves content_ null. hasContent, isOpened, getShortDataEndMs, close and blankAudioFrame accept
// that; the other methods dereference it and need a pipeline made with a path.
template <class Editor>
EditPipeline<Editor>::EditPipeline() = default;

template <class Editor>
EditPipeline<Editor>::EditPipeline(Type type, std::string path, int setCutLine, bool editEveryFrame)
    : content_(std::make_unique<Content>(type, path, setCutLine, editEveryFrame))
{
    if (type == kVideo && editEveryFrame) {
        // Called for its side effect: it creates the editor now, so the first frame already passes
        // through it.
        editor();
    }
}

// Defined here and not in the class, because deleting content_ needs the complete Content type.
// The move operations follow the same pattern.
template <class Editor>
EditPipeline<Editor>::~EditPipeline() = default;

template <class Editor>
EditPipeline<Editor>::EditPipeline(EditPipeline&& other) noexcept = default;

template <class Editor>
EditPipeline<Editor>& EditPipeline<Editor>::operator=(EditPipeline&& other) noexcept = default;

template <class Editor>
bool EditPipeline<Editor>::hasContent() const
{
    return content_ != nullptr;
}

template <class Editor>
bool EditPipeline<Editor>::isOpened()
{
    return content_ && content_->reader.isOpened();
}

template <class Editor>
void EditPipeline<Editor>::setCut(std::string json)
{
    logFormat(LogLevel::Debug, "editpipeline", "%s - %d %s\n", "setCut", content_->setCutLine, json.c_str());
    nlohmann::json cuts = parseSettings(json);
    if (cuts.is_discarded()) {
        return;
    }
    std::list<TimeRange> clips = readCuts(cuts);
    // An empty or unreadable list leaves the current cuts in place, so an empty document does not
    // clear them. After a change, reading restarts at the start of the new timeline.
    if (!clips.empty()) {
        content_->reader.timeRangeUpdate(std::move(clips));
        content_->reader.seek(0);
    }
}

template <class Editor>
void EditPipeline<Editor>::setSubtitle(std::string json)
{
    // The running graph has the old subtitles built in; closing it makes the next edited frame
    // build one with the new text.
    content_->videoFilter.close();
    content_->subtitleJson = std::move(json);
}

template <class Editor>
void EditPipeline<Editor>::setAudioEffect(std::string json)
{
    Content& c = *content_;
    c.audioEffectJson = json;
    // Closed even when the document has no shift, so new effects reach the next frame without a
    // seek.
    c.audioFilter.close();
    auto shift = settingInt(parseSettings(json), "audio_move_time");
    if (!shift) {
        return;
    }
    // The shift is given in seconds and stored in milliseconds. It is widened before the
    // multiplication, so a large value can't overflow int.
    c.reader.timeRangeSetOutputOffset(static_cast<int64_t>(*shift) * 1000);
    c.reader.seek(0);
}

template <class Editor>
void EditPipeline<Editor>::setSpeed(std::string json)
{
    auto speed = settingNumber(parseSettings(json), "speed");
    const auto factor = static_cast<float>(speed.value_or(1.0));
    // A missing, zero, negative or non-finite speed falls back to 1. The finite test comes after
    // narrowing to float, where a huge double can turn into infinity.
    content_->speedFactor = std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

template <class Editor>
FramePtr EditPipeline<Editor>::getNext()
{
    return content_->type == kVideo ? content_->nextVideo() : content_->nextAudio();
}

template <class Editor>
bool EditPipeline<Editor>::isAtEnd()
{
    // Speaks for the reader alone; pictures waiting in pending or held inside the graph are not
    // counted.
    return content_->reader.isAtEnd();
}

template <class Editor>
std::optional<int64_t> EditPipeline<Editor>::getShortDataEndMs() const
{
    return content_ ? content_->reader.getShortDataEndMs() : std::nullopt;
}

template <class Editor>
int64_t EditPipeline<Editor>::getDuration()
{
    // The length as played: 60000 ms at speed 1.5 is 40000 ms.
    return divideBySpeed(content_->reader.getDuration(), content_->speedFactor);
}

template <class Editor>
VideoInfo EditPipeline<Editor>::getVideoInfo()
{
    Content& c = *content_;
    VideoInfo info = c.reader.getVideoInfo();
    if (!c.editsVideo()) {
        return info;
    }
    info.pixelFormat = AV_PIX_FMT_YUV420P;
    if (c.editor) {
        // The editor delivers even-sized pictures.
        info.width = (c.outWidth > 0 ? c.outWidth : c.editor->getOutWidth(info.width)) / 2 * 2;
        info.height = (c.outHeight > 0 ? c.outHeight : info.height) / 2 * 2;
    }
    // Tested last, because the canvas step in the graph decides the final size whatever the editor
    // delivers.
    if (c.canvas.width > 0) {
        info.width = c.canvas.width;
        info.height = c.canvas.height;
    }
    return info;
}

template <class Editor>
AudioInfo EditPipeline<Editor>::getAudioInfo()
{
    return speedChangedFormat(content_->reader.getAudioInfo(), content_->speedFactor);
}

template <class Editor>
int EditPipeline<Editor>::timeRangeUpdate(std::list<TimeRange> ranges)
{
    int result = content_->reader.timeRangeUpdate(std::move(ranges));
    // Reading restarts at zero, since the old position belonged to the previous timeline.
    content_->reader.seek(0);
    return result;
}

template <class Editor>
std::list<videoedit::TimeRange> EditPipeline<Editor>::timeRangeGetAll()
{
    return content_->reader.timeRangeGetAll();
}

template <class Editor>
void EditPipeline<Editor>::close()
{
    if (content_) {
        // Swaps in an empty reader and drops the editor, but content_ and its settings stay, so
        // hasContent() remains true.
        content_->reader = FrameReader();
        content_->editor.reset();
    }
}

// Creates the editor on first use. From then on editsVideo() is true, so merely asking for it
// sends later frames through the editor and the graph.
template <class Editor>
Editor& EditPipeline<Editor>::editor()
{
    if (!content_->editor) {
        content_->editor = std::make_unique<Editor>();
    }
    return *content_->editor;
}

template <class Editor>
VideoInfo EditPipeline<Editor>::sourceVideoInfo()
{
    return content_->reader.getVideoInfo();
}

// Changes what getVideoInfo announces; it does not resize frames here.
template <class Editor>
void EditPipeline<Editor>::setOutputSize(int width, int height)
{
    content_->outWidth = width;
    content_->outHeight = height;
}

template <class Editor>
void EditPipeline<Editor>::setCanvas(Canvas canvas)
{
    // A graph already running keeps its old canvas, so call closeVideoGraph() when the change has
    // to reach the next frame.
    content_->canvas = canvas;
}

template <class Editor>
void EditPipeline<Editor>::setInverseTelecine(int value)
{
    // The deinterlacer sits in the graph, so a change rebuilds it.
    if (value != content_->inverseTelecine) {
        content_->inverseTelecine = value;
        content_->videoFilter.close();
    }
}

template <class Editor>
void EditPipeline<Editor>::closeVideoGraph()
{
    // The next edited frame builds a new graph from the settings held at that moment.
    content_->videoFilter.close();
}

template <class Editor>
FramePtr EditPipeline<Editor>::blankAudioFrame()
{
    if (!content_ || content_->type != kAudio) {
        return nullptr;
    }
    if (content_->speedFactor == 1.0f) {
        return content_->reader.getBlankFrame();
    }
    // At a changed speed the silence has to be in the 16-bit mono format of the real frames, not
    // in the reader's own.
    return makeSilentFrame(getAudioInfo());
}

template <class Editor>
bool EditPipeline<Editor>::roundDown(nlohmann::json& object, const char* key, int multiple)
{
    auto value = settingInt(object, key);
    if (!value) {
        return false;
    }
    // Integer division drops the remainder: 1085 with a multiple of 16 becomes 67 * 16 = 1072. The
    // multiple must not be zero. A missing value leaves the object untouched.
    object[key] = *value / multiple * multiple;
    return true;
}

// The member bodies live in this source file, so each editor type needs an instantiation here, or
// its users fail to link.
template class EditPipeline<EditProcess>;
template class EditPipeline<EditProcess2>;

}  // namespace multimedia
