#pragma once

#include "multimedia/filters/videofilter.h"
#include "multimedia/view/framelistcache.h"
#include "multimedia/view/playerengine.h"

#include <limits>
#include <mutex>

namespace multimedia {

// The player behind VideoItem2: the read loop decodes the sound ahead into a
// frame cache and hands the pictures' packets to a picture worker, which
// decodes them ahead into a second cache, scaled to at most 777 600 pixels;
// a seek inside both caches needs no file seek, so short steps back and forth
// are cheap. The decode loops only pace, convert sound and hand frames out.
// Pictures slower to decode than they last never hold up the sound: the video
// loop leaves out the late ones, and the picture worker skips to the newest
// key frame read once it falls far behind.
//
// Locks: `pictureLock_` guards the video packets and the decode round; a
// picture decoded in an earlier round is thrown away, so the video cache's
// own lock is taken inside it when pictures are cached.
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
    // Paused, the seek starts (control worker).
    void enterSeek();

    void readPass();
    bool readAndDecode();
    // The caches and the packets waiting for the picture worker are full.
    bool streamsFull();
    void performSeek(int64_t target);
    bool buildFilter();
    // Starts a new decode round: no picture of an earlier one is cached.
    void clearPictures();
    size_t queuedPictures();
    void picturePass();
    // Drops the packets before the newest key frame queued; how many.
    int dropToNewestKey();
    // The pictures before it went unseen: a seek there reads the file.
    int64_t skipPoint();
    void noteLateness(const AVFrame& frame);
    void cacheVideoFrames(FrameList frames, int round);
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
    Worker pictureWorker_;
    std::mutex pictureLock_;
    PacketList videoPackets_;
    int decodeRound_ = 0;
    // Where the picture worker last skipped to, ms.
    int64_t skipPointMs_ = std::numeric_limits<int64_t>::min();
    // Every picture of the round is in the cache: the input ended and the
    // decoder gave up what it held back.
    std::atomic<bool> picturesDone_{false};
    // The picture worker's own: the round its decoder last decoded, and
    // whether its last picture came far behind the clock.
    int decoderRound_ = -1;
    bool behind_ = false;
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
