#pragma once

#include "multimedia/view/playerengine.h"

#include <list>
#include <mutex>

namespace multimedia {

// The player behind VideoItem: the read loop fills one packet queue per
// stream, and each decode loop decodes its queue and hands the frames out
// when the clock reaches them.
//
// Locking: each queue's lock guards that queue alone.
class VideoPlayer : public PlayerEngine {
    Q_OBJECT
public:
    VideoPlayer();
    // Stops first when still playing.
    ~VideoPlayer() override;

private:
    struct PacketQueue {
        std::mutex lock;
        PacketList packets;
        void clear();
        void push(PacketPtr packet);
        PacketPtr pop();
        size_t size();
    };

    void clearStreams() override;
    void startLoops() override;
    void requestSeek(qint64 ms) override;

    void readPass();
    void performSeek();
    void videoPass();
    void audioPass();
    void syncWait(Channel& channel, int64_t pts);
    bool beforeSeekTarget(Channel& channel, int64_t pts);
    // Frames decoded from packets of an earlier seek round are left out.
    void showVideoFrames(FrameList frames, int round);
    void playAudioFrames(FrameList frames);

    PacketQueue videoPackets_;
    PacketQueue audioPackets_;
    int64_t currentSecond_ = 0;
    int64_t previousSecond_ = 0;
    // Counts the seeks performed: a picture decoded from a packet read before
    // a seek must not end that seek in place of the target's picture.
    std::atomic<int> seekRound_{0};
    int decoderRound_ = 0;  // video decode worker only
};

}  // namespace multimedia
