#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace multimedia {

// Makes one animated GIF from a time window of a video file (input type 0)
// or from a list of pictures shown one after another (input type 1), with an
// optional picture laid over every frame. The whole job runs as one step on
// the engine's own Worker; the calls below return at once.
//
// Reports go through one message callback, on a pool thread, never at the
// same time for one engine:
//   (0, 1, 1, 0, "Processing\n")            the first source is open
//   (2, -1, -1, percent, "Gif Progress\n")  processing begins, then one per
//                                           written frame
//   (0, 0, subState, 0, end text)           the end, always the last report:
//                                           100 finished, 101 stopped, 102
//                                           failed
// Every started job ends with exactly one end report. A callback may call
// `stop` of this engine. Any thread may call the operations below.
class AVGif {
public:
    enum InputType : int32_t {
        kClip = 0,
        kPictures = 1,
    };

    struct Config {
        int32_t inputType = kClip;
        // Clip: the one video file. Pictures: in display order.
        std::vector<std::string> sources;
        std::string destination;
        double frameRate = 0;  // clip only
        // Each is rounded up to the next even number.
        int32_t width = 0;
        int32_t height = 0;
        // Clip window in ms of the source's own time.
        uint32_t begin = 0;
        uint32_t end = 0;
        float secondsPerPicture = 0;  // pictures only
        bool hasPictureMark = false;
        std::string picturePath;
        // Top-left corner of the picture on the output frame.
        int32_t pictureX = 0;
        int32_t pictureY = 0;
    };

    using MessageCallback = void (*)(int type, int value1, int value2, float progress, char* message,
                                     int userData);

    AVGif();
    // Stops a running job and waits for its end.
    ~AVGif();
    AVGif(AVGif&& other) noexcept;
    AVGif& operator=(AVGif&& other) noexcept;
    AVGif(const AVGif&) = delete;
    AVGif& operator=(const AVGif&) = delete;

    // 0 when queued, and also (changing nothing) while an earlier job has
    // not ended; -1 when the settings are refused.
    int start(const Config& config);
    // Ends a running job as stopped after the packet in hand; a stop before
    // the job runs is kept. Returns at once; always 0.
    int stop();
    // `stop` that returns after the job's end report, so that the report
    // still reaches whoever removes the engine next; from inside a report of
    // this engine it returns at once.
    void stopAndWait();
    // A null callback silences the job.
    void setCallback(MessageCallback callback, int userData);

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
