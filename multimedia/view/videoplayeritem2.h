#pragma once

#include "multimedia/view/playeritem.h"

// The QML type VideoItem2: plays a file with the frame-cache player, which
// adds seeking by milliseconds and stepping by frames.
class VideoPlayerItem2 : public PlayerItem {
    Q_OBJECT
public:
    explicit VideoPlayerItem2(QQuickItem* parent = nullptr);
    ~VideoPlayerItem2() override;

public slots:
    void seekPosByMS(int pos);
    void seekNext();
    void seekPre();

protected:
    void positionReported(int msCurTime) override;

private:
    int lastPosition_ = 0;
};
