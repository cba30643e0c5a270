#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/readers/framereader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace multimedia {

// The body shared by the two per-source edit pipelines (FrameProcess of the
// edit export, FrameProcess2 of the conversion): one stream of one source
// read through its timeline reader and delivered as edited frames stamped in
// milliseconds of the output timeline (after the cut list, divided by the
// speed). Video passes the picture editor and a graph for the canvas,
// deinterlacing and burnt-in subtitles; audio passes volume, fades, noise
// band limits and the speed changer. The setters of the crop, effect and
// watermark documents differ between the two and live in the derived
// classes. No lock: one thread at a time.
template <class Editor>
class EditPipeline {
public:
    enum Type { kVideo = 0, kAudio = 1 };
    using TimeRange = videoedit::TimeRange;

    // A handle without content: only destruction and assignment are valid.
    EditPipeline();
    ~EditPipeline();
    EditPipeline(EditPipeline&& other) noexcept;
    EditPipeline& operator=(EditPipeline&& other) noexcept;
    EditPipeline(const EditPipeline&) = delete;
    EditPipeline& operator=(const EditPipeline&) = delete;

    bool isOpened();

    // The cut document: an array of {"begin", "end"} in ms of the source.
    void setCut(std::string json);
    void setSubtitle(std::string json);
    // {"volume", "fade_in", "fade_out", "eliminate_backgroud_noise",
    // "audio_move_time"}: the last shifts the audio at once, the rest take
    // effect when the audio graph is next built.
    void setAudioEffect(std::string json);
    // {"speed": factor}; anything but a finite factor above 0 means 1.
    void setSpeed(std::string json);

    // The next edited frame, or null; null alone does not mean the end.
    FramePtr getNext();
    bool isAtEnd();
    // Where the source's data ended when it was cut short (see FrameReader).
    std::optional<int64_t> getShortDataEndMs() const;
    int64_t getDuration();
    VideoInfo getVideoInfo();
    AudioInfo getAudioInfo();

    int timeRangeUpdate(std::list<TimeRange> ranges);
    std::list<TimeRange> timeRangeGetAll();

    // Releases the reader and the editor; afterwards only destruction and
    // assignment are valid.
    void close();

    struct Content;

protected:
    // Where the edited picture sits on a background of its own size; a
    // width of 0 means no background.
    struct Canvas {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };

    // setCutLine: the number in the trace line of setCut. editEveryFrame:
    // every video frame passes the editor and the graph (no pass-through of
    // unedited video); the editor is then made at once.
    EditPipeline(Type type, std::string path, int setCutLine, bool editEveryFrame);

    bool hasContent() const;
    // The editor, made on first use.
    Editor& editor();
    VideoInfo sourceVideoInfo();
    // Size of the delivered pictures; 0 keeps the size the editor delivers.
    void setOutputSize(int width, int height);
    void setCanvas(Canvas canvas);
    void setInverseTelecine(int value);
    void closeVideoGraph();
    // One silent frame in the delivered audio format.
    FramePtr blankAudioFrame();

    // Rounds an integer member down to a multiple (toward zero); false when
    // it cannot be read as an integer.
    static bool roundDown(nlohmann::json& object, const char* key, int multiple);

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
