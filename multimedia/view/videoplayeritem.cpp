/*
 * Hands the shared item base a packet-queue player and the flag false; beyond that, construction
 * and destruction each write one debug line.
 */
#include "multimedia/view/videoplayeritem.h"

#include "multimedia/base/log.h"
#include "multimedia/view/videoplayer.h"

#include <cstdio>

VideoPlayerItem::VideoPlayerItem(QQuickItem* parent)
    : PlayerItem(std::make_unique<multimedia::VideoPlayer>(), false, parent)
{
    multimedia::logFormat(multimedia::LogLevel::Debug, "view", "%s - %d\n", "VideoPlayerItem", 74);
}

VideoPlayerItem::~VideoPlayerItem() { multimedia::logFormat(multimedia::LogLevel::Debug, "view", "%s - %d\n", "~VideoPlayerItem", 83); }
