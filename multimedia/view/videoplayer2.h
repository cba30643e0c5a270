#pragma once

#include "multimedia/filters/videofilter.h"
#include "multimedia/view/framelistcache.h"
#include "multimedia/view/playerengine.h"

namespace multimedia {

// The player behind VideoItem2: the read loop decodes ahead into one frame
// cache per stream, pictures scaled to at most 777 600 pixels, and a seek
// inside both caches needs no file seek, so short steps back and forth are
// cheap. The decode loops only pace, convert sound and hand frames out.
class VideoPlayer2 : public PlayerEngine {
    Q_OBJECT
public:
    VideoPlayer2();
    // Stops first when still playing.
    ~VideoPlayer2() override;

    // The picture size the filter scales a w × h video to.
    static QSize scaledSize(int width, int height);

private:
    enum class Sync { kShow, kDrop };

    void clearStreams() override;
    void streamsOpened() override;
    void startLoops() override;
    void closeStreams() override;
    void requestSeek(qint64 ms) override;

    void readPass();
    bool readAndDecode();
    void performSeek(int64_t target);
    bool buildFilter();
    void cacheVideoFrames(FrameList frames);
    // At the first end of the input: the frames the decoders held back.
    void drainDecoders();
    void videoPass();
    void audioPass();
    // The next frame of the cache; right after a start or file seek, the
    // frame the cursor sits on, which would be skipped otherwise.
    FramePtr takeFrame(FrameListCache& cache, std::atomic<bool>& takeCursor);
    void trim(FrameListCache& cache, int limit);
    Sync syncDecision(Channel& channel, int64_t pts);

    FrameListCache videoCache_;
    FrameListCache audioCache_;
    VideoFilter videoFilter_;
    std::atomic<int> seekFlag_{0};
    // Counts the seeks performed, so that a frame waiting for its time sees
    // that a seek overtook it.
    std::atomic<int> seeks_{0};
    std::atomic<bool> videoTakeCursor_{true};
    std::atomic<bool> audioTakeCursor_{true};
    const int videoCacheLimit_ = 100;
    const int audioCacheLimit_ = 200;
};

}  // namespace multimedia
