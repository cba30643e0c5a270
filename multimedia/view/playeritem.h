#pragma once

#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <QString>

#include <memory>
#include <string>

namespace multimedia {
class PlayerEngine;
}

// What VideoItem and VideoItem2 share: a Quick item that owns one player
// engine, draws its latest picture fitted into the paint rectangle and
// passes the engine's reports on as its own signals.
class PlayerItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
public:
    ~PlayerItem() override;

    // The picture's place in the paint rectangle, aspect ratio kept.
    static QRect fitRect(const QRect& paint, const QSize& picture);
    // A picture file, scaled to exactly width x height (aspect ratio
    // ignored) when both are above 0; null when it does not load.
    static QImage backgroundPicture(const QString& filename, int width, int height);

signals:
    void updateCurrentTimeSig(int msCurTime);
    void stateChangedSig(int state);
    void errorNotifySig(int errorNo);
    void stopCallbackSig(int userdata);
    // The duration that getDuration answered 0 for while the file opened
    // is known now.
    void durationChangedSig(int msDuration);

public slots:
    void setFilename(QString filename);
    QString filename();
    void refresh();
    void updateFrameSlot(QImage image);
    void setWindowsSize(int width, int height);
    void setWindowsSize2(int x, int y, int width, int height);
    void setBackground(QString filename);
    void play(QString filePath);
    void breakPlay(QString newUrl, qlonglong duration = 0);
    void stop();
    void stop2(int userdata);
    void pause(bool bPause = true);
    void setSpeed(float speed);
    void seekPos(double pos);

protected:
    // `queued`: frames and states arrive through the event queue.
    PlayerItem(std::unique_ptr<multimedia::PlayerEngine> player, bool queued, QQuickItem* parent);
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    multimedia::PlayerEngine& player();

    // The engine's reports; also slots of the item's meta-object.
    virtual void positionReported(int msCurTime);

public slots:
    void setMute(bool muted);
    void setVolume(double value);
    int getDuration();
    void updateCurrentTimeSlot(int msCurTime);
    void stateChangedSlot(int state);
    void errorNotifySlot(int errorNo);

private:
    void durationFound(const std::string& path, int duration);
    struct Content;
    std::unique_ptr<Content> content_;
};
