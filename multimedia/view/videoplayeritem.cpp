#include "multimedia/view/videoplayeritem.h"

#include "multimedia/view/videoplayer.h"

#include <cstdio>

VideoPlayerItem::VideoPlayerItem(QQuickItem* parent)
    : PlayerItem(std::make_unique<multimedia::VideoPlayer>(), false, parent)
{
    std::fprintf(stderr, "%s - %d\n", "VideoPlayerItem", 74);
}

VideoPlayerItem::~VideoPlayerItem() { std::fprintf(stderr, "%s - %d\n", "~VideoPlayerItem", 83); }
