/*
 * Carries pictures and reports from a player engine into a Quick scene, and the scene's commands
 * back to the engine. A picture signal ends in updateFrameSlot, which stores the image and asks
 * for a repaint; updatePaintNode later turns the stored image into a texture. Durations can also
 * come from a separate probe, whose answers count only for the file name now set, so setFilename
 * resets the probe whenever the name changes hands.
 */
#include "multimedia/view/playeritem.h"

#include "multimedia/base/log.h"
#include "multimedia/view/playerengine.h"
#include "multimedia/view/sourceprobe.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <cstdio>

struct PlayerItem::Content {
    QImage picture;
    std::unique_ptr<multimedia::PlayerEngine> player;
    QString fileName;
    bool started = false;
    // The paint rectangle in the item's coordinates. It is kept apart from the item's own width
    // and height, which the drawing code does not consult.
    int paintX = 0;
    int paintY = 0;
    int paintWidth = 100;
    int paintHeight = 100;
    // -1 means that no stop2 call is waiting for its stopped report.
    int stopUserData = -1;
    // getDuration answered 0 while the file still opened; its probe's end
    // is announced.
    bool durationOwed = false;
    // Last: its worker ends before the rest goes.
    std::unique_ptr<multimedia::SourceProbe> probe;
};

PlayerItem::PlayerItem(std::unique_ptr<multimedia::PlayerEngine> player, bool queued, QQuickItem* parent)
    : QQuickItem(parent), content_(std::make_unique<Content>())
{
    setFlag(ItemHasContents, true);
    content_->player = std::move(player);
    content_->probe = std::make_unique<multimedia::SourceProbe>([this](const multimedia::SourceProbe::Answer& answer) {
        const int duration = answer.opened ? static_cast<int>(answer.detail.duration) : 0;
        // Queued, so durationFound runs on the item's thread and not inside the probe's callback.
        // With `this` as context, Qt drops a call still pending when the item is destroyed.
        QMetaObject::invokeMethod(
            this, [this, path = answer.path, duration] { durationFound(path, duration); }, Qt::QueuedConnection);
    });
    multimedia::PlayerEngine* engine = content_->player.get();
    // Frames and states use the same connection type. An automatic connection calls the slot
    // directly when the signal is emitted on the item's thread and queues it otherwise.
    Qt::ConnectionType pictures = queued ? Qt::QueuedConnection : Qt::AutoConnection;
    connect(engine, &multimedia::PlayerEngine::updateFrameSig, this, &PlayerItem::updateFrameSlot, pictures);
    connect(engine, &multimedia::PlayerEngine::updateCurrentTimeSig, this, &PlayerItem::updateCurrentTimeSlot);
    connect(engine, &multimedia::PlayerEngine::statusChanged, this, &PlayerItem::stateChangedSlot, pictures);
    connect(engine, &multimedia::PlayerEngine::errorNotifySig, this, &PlayerItem::errorNotifySlot);
}

// The engine stops (and waits for its workers) before the item goes; so does
// a probe under way, which gives up at once.
PlayerItem::~PlayerItem()
{
    // Both are reset while `content_` is still whole, because a report arriving during the
    // engine's stop may run slots that use it.
    content_->probe.reset();
    content_->player.reset();
}

multimedia::PlayerEngine& PlayerItem::player() { return *content_->player; }

QRect PlayerItem::fitRect(const QRect& paint, const QSize& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    const int x = paint.x();
    const int y = paint.y();
    const int W = paint.width();
    const int H = paint.height();
    // Also keeps the divisions below from dividing by zero.
    if (w == 0 || h == 0 || W == 0 || H == 0) return paint;
    float aspect = static_cast<float>(w) / static_cast<float>(h);
    // A relatively wider picture takes the full width and is centred vertically: 200x100 in a
    // 100x100 rectangle at (0, 0) has aspect 2, giving height 50 and y 25. Otherwise the height is
    // filled: 100x200 gives width 50 and x 25. Fractions are cut off.
    if (aspect > static_cast<float>(W) / static_cast<float>(H)) {
        return QRect(x, static_cast<int>((H - W / aspect) * 0.5f + y), W, static_cast<int>(W / aspect));
    }
    return QRect(static_cast<int>((W - aspect * H) * 0.5f + x), y, static_cast<int>(aspect * H), H);
}

QImage PlayerItem::backgroundPicture(const QString& filename, int width, int height)
{
    QImage picture(filename);
    if (!picture.isNull() && width > 0 && height > 0) {
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return picture.copy();
}

void PlayerItem::setFilename(QString filename)
{
    content_->fileName = filename;
    content_->probe->reset();
    content_->durationOwed = false;
}

QString PlayerItem::filename() { return content_->fileName; }

void PlayerItem::refresh() { update(); }

void PlayerItem::updateFrameSlot(QImage image)
{
    // Only the latest picture is kept, so of several arriving before a repaint just the last is
    // drawn.
    content_->picture = std::move(image);
    update();
}

void PlayerItem::setWindowsSize(int width, int height)
{
    content_->paintWidth = width;
    content_->paintHeight = height;
    update();
}

void PlayerItem::setWindowsSize2(int x, int y, int width, int height)
{
    content_->paintX = x;
    content_->paintY = y;
    setWindowsSize(width, height);
}

void PlayerItem::setBackground(QString filename)
{
    // Shares its place with the video frames, so the next frame replaces it. A file that does not
    // load leaves a null picture, and the next paint pass then draws nothing.
    content_->picture = backgroundPicture(filename, content_->paintWidth, content_->paintHeight);
    update();
    multimedia::logFormat(multimedia::LogLevel::Debug, "view", "setBackground:%s\n", filename.toUtf8().constData());
}

void PlayerItem::play(QString filePath)
{
    setFilename(filePath);
    player().play(filePath, -1);
}

void PlayerItem::breakPlay(QString, qlonglong) {}

// A probe under way gives up too: nothing is left waiting on the source.
void PlayerItem::stop()
{
    content_->probe->reset();
    player().stop();
}

void PlayerItem::stop2(int userdata)
{
    // Stored before the stop, since the stopped report that consumes it can arrive before stop()
    // returns.
    content_->stopUserData = userdata;
    stop();
}

void PlayerItem::pause(bool bPause) { player().pause(bPause); }

void PlayerItem::setSpeed(float speed) { player().setSpeed(speed); }

void PlayerItem::seekPos(double pos)
{
    // Stopped at the end, the engine has let go of the file and its duration.
    int duration = player().getDuration();
    if (duration <= 0) duration = getDuration();
    // `pos` is a percentage: 25 of a 60000 ms file seeks to 15000 ms.
    player().seekPos(static_cast<qint64>(duration * pos / 100));
}

void PlayerItem::setMute(bool muted) { player().setMute(muted); }

void PlayerItem::setVolume(double value) { player().setVolume(static_cast<float>(value)); }

// Probed on a worker: a file that has not opened by the time the caller may
// wait counts 0 for now, and durationChangedSig tells its length later.
int PlayerItem::getDuration()
{
    const std::optional<multimedia::SourceProbe::Answer> answer =
        content_->probe->answer(content_->fileName.toStdString());
    // No answer yet differs from an answer that the file did not open: both return 0, but only the
    // first leaves a signal owed.
    if (!answer) {
        content_->durationOwed = true;
        return 0;
    }
    return answer->opened ? static_cast<int>(answer->detail.duration) : 0;
}

void PlayerItem::durationFound(const std::string& path, int duration)
{
    // The name may have changed while the call was queued, hence the comparison. Clearing the flag
    // announces an owed duration once, as 0 if the file did not open.
    if (!content_->durationOwed || path != content_->fileName.toStdString()) return;
    content_->durationOwed = false;
    emit durationChangedSig(duration);
}

// Goes through the virtual positionReported, so a subclass can treat positions differently without
// a new connection.
void PlayerItem::updateCurrentTimeSlot(int msCurTime) { positionReported(msCurTime); }

void PlayerItem::positionReported(int msCurTime) { emit updateCurrentTimeSig(msCurTime); }

void PlayerItem::stateChangedSlot(int state)
{
    if (state == multimedia::PlayerEngine::kStopped && content_->stopUserData != -1) {
        int userdata = content_->stopUserData;
        // Cleared before the signal goes out, so a receiver that calls stop2 again keeps its new
        // value. This stop is reported by stopCallbackSig alone, without stateChangedSig.
        content_->stopUserData = -1;
        emit stopCallbackSig(userdata);
        return;
    }
    emit stateChangedSig(state);
}

void PlayerItem::errorNotifySlot(int errorNo) { emit errorNotifySig(errorNo); }

QSGNode* PlayerItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (content_->fileName.length() > 10 && !content_->started) {
        // Never lowered again, so painting starts playback at most once per item.
        content_->started = true;
        player().play(content_->fileName, -1);
    }
    if (content_->picture.isNull() || window() == nullptr) {
        // The old node is this method's to dispose of: returning null without deleting it would
        // leak it.
        delete oldNode;
        return nullptr;
    }
    auto* node = dynamic_cast<QSGImageNode*>(oldNode);
    if (node == nullptr) {
        delete oldNode;
        node = window()->createImageNode();
        // Every pass creates a new texture; with ownership the node deletes the previous one when
        // it is replaced.
        node->setOwnsTexture(true);
    }
    node->setTexture(window()->createTextureFromImage(content_->picture));
    node->setFiltering(QSGTexture::Linear);
    QRect paint(content_->paintX, content_->paintY, content_->paintWidth, content_->paintHeight);
    node->setRect(fitRect(paint, content_->picture.size()));
    return node;
}
