#include "multimedia/view/videoplayeritem2.h"

#include "multimedia/view/videoplayer2.h"

#include <cstdio>

namespace {
constexpr int kFrameStepMs = 40;
}

VideoPlayerItem2::VideoPlayerItem2(QQuickItem* parent)
    : PlayerItem(std::make_unique<multimedia::VideoPlayer2>(), true, parent)
{
    std::fprintf(stderr, "%s - %d\n", "VideoPlayerItem2", 75);
}

VideoPlayerItem2::~VideoPlayerItem2() { std::fprintf(stderr, "%s - %d\n", "~VideoPlayerItem2", 84); }

void VideoPlayerItem2::seekPosByMS(int pos) { player().seekPos(pos); }

void VideoPlayerItem2::seekNext() { player().seekPos(lastPosition_ + kFrameStepMs); }

void VideoPlayerItem2::seekPre() { player().seekPos(lastPosition_ - kFrameStepMs); }

void VideoPlayerItem2::positionReported(int msCurTime)
{
    PlayerItem::positionReported(msCurTime);
    lastPosition_ = msCurTime;
}
