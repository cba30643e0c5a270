/*
 * Passes positions from the slots straight to the player as seeks. Steps count from the last
 * position reported, so two steps taken before a new report ask for the same place.
 */
#include "multimedia/view/videoplayeritem2.h"

#include "multimedia/base/log.h"
#include "multimedia/view/videoplayer2.h"

#include <cstdio>

namespace {
// One picture at 25 a second; at other rates a step covers more or less than one.
constexpr int kFrameStepMs = 40;
}

VideoPlayerItem2::VideoPlayerItem2(QQuickItem* parent)
    : PlayerItem(std::make_unique<multimedia::VideoPlayer2>(), true, parent)
{
    multimedia::logFormat(multimedia::LogLevel::Debug, "view", "%s - %d\n", "VideoPlayerItem2", 75);
}

VideoPlayerItem2::~VideoPlayerItem2() { multimedia::logFormat(multimedia::LogLevel::Debug, "view", "%s - %d\n", "~VideoPlayerItem2", 84); }

void VideoPlayerItem2::seekPosByMS(int pos) { player().seekPos(pos); }

void VideoPlayerItem2::seekNext() { player().seekPos(lastPosition_ + kFrameStepMs); }

void VideoPlayerItem2::seekPre() { player().seekPos(lastPosition_ - kFrameStepMs); }

void VideoPlayerItem2::positionReported(int msCurTime)
{
    PlayerItem::positionReported(msCurTime);
    lastPosition_ = msCurTime;
}
