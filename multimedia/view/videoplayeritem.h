#pragma once

#include "multimedia/view/playeritem.h"

// The QML type VideoItem: plays a file with the packet-queue player.
class VideoPlayerItem : public PlayerItem {
    Q_OBJECT
public:
    explicit VideoPlayerItem(QQuickItem* parent = nullptr);
    ~VideoPlayerItem() override;
};
