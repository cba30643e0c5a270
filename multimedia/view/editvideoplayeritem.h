#pragma once

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <string>

// The edit preview for QML (EditVideoItem): plays one file through the edit
// settings with a video and an audio frame generator on one clock, merges
// their states into one, reports seeks and stops, shows the processed
// pictures, hands the unprocessed ones on (updateOrgFrameSig), and relays the
// timeline thumbnails and volume levels of its two readers.
//
// Threads: every slot runs on the GUI thread; the engines emit from their
// workers and reach the item queued. A play's probe and the generators'
// starts run on the item's opener worker: the slot waits for them only as
// long as a source of its kind may take (not at all for a network address),
// and what comes later arrives as the usual signals. Locks: the slot mutex serialises the
// state slots; then the state mutex (merged-state record) and the seek mutex
// (seek bookkeeping), never both at once.
class EditVideoPlayerItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename)
public:
    explicit EditVideoPlayerItem(QQuickItem* parent = nullptr);
    ~EditVideoPlayerItem() override;

    struct Content;

signals:
    void updateCurrentTimeSig(int msCurTime);
    void updateCurrentTimeRangeSig(int index, int offset);
    void stateChangedSig(int state);
    void errorNotifySig(int errorNo);
    void stopCallbackSig(int userdata);
    void seekCallbackSig(int userdata);
    void updateOrgFrameSig(QImage image);
    void pushNextThumbnail(qlonglong pos, int index, qlonglong timeoffset, QString filepath, int factor,
                           QString userdata, int picIndex);
    void pushAllThumbnail(QList<QString> datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushThumbnail(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfo(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfo2(QList<int> datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    // The duration that getDuration answered 0 for while the file opened is
    // known now.
    void durationChangedSig(qlonglong msDuration);

public slots:
    void setFilename(QString filename);
    QString filename();
    void refresh();
    void setAutoFitImage(bool af);
    void updateFrameSlot(QImage image);
    void updatePairFrameSlot(QImage srcImage, QImage effectImage);
    void setWindowsSize(int width, int height);
    void setWindowsSize2(int x, int y, int width, int height);
    void setBackground(QString filename);
    void play(QString filePath, bool bPaused = false, QString config = "", qlonglong seektime = 0);
    void breakPlay(QString newUrl, qlonglong duration = 0);
    void stop();
    void stop2(int userdata);
    void pause(bool bPause = true);
    void setSpeed(float speed);
    void seekPos(double pos, int userdata = -1);
    void seekPosByMS(qlonglong pos, int userdata = -1);
    void seekPosByMSRange(int index, qlonglong offset, int userdata = -1);
    void seekNext();
    void seekPre();
    void setMute(bool muted);
    void setVolume(double value);
    qlonglong getDuration();

    void updateCurrentTimeSlot(int msCurTime);
    void updateCurrentTimeAudioSlot(int msCurTime);
    void updateCurrentTimeRangeSlot(int index, int offset);
    void updateCurrentTimeRangeAudioSlot(int index, int offset);
    void stateChangedSlot(int state);
    void stateChangedAudioSlot(int state);
    void eventNotifySlot(int event);
    void eventNotifyAudioSlot(int event);
    void errorNotifySlot(int errorNo);
    void errorNotifyAudioSlot(int errorNo);

    // Edit operations and captures.
    int setVideoCrop(QString str);
    int setVideoEffect(QString str);
    int setAudioEffect(QString str);
    int waterMarkResize(QString str);
    int setWatermark(QString str);
    int setSubtitle(QString str);
    int setCut(QString str);
    int timeRangeAdd(int index, qlonglong start, qlonglong end);
    QString timeRangeGet(int index);
    int timeRangeRemove(int index);
    int timeRangeSplitGlobal(qlonglong globalpts);
    int timeRangeSplit(int index, qlonglong offset);
    int timeRangeMove(int index, int newIndex);
    int timeRangeUpdate(int index, qlonglong start, qlonglong end);
    QString timeRangeGetAll();
    qlonglong timeRangeGetTotalDuration();
    int thumbnailCaptureStop();
    int pcmCaptureStop();
    int thumbnailCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata = "");
    int pcmCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata = "");
    int thumbnailOriginalCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata = "");
    int pcmOriginalCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata = "");
    void pushNextThumbnailSlot(qlonglong pos, int index, qlonglong timeoffset, QString filepath, int factor,
                               QString userdata, int picIndex);
    void pushAllThumbnailSlot(QList<QString> datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushThumbnailSlot(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfoSlot(QString datalist, qlonglong start, qlonglong end, int factor, QString userdata);
    void pushPcmInfo2Slot(QList<int> datalist, qlonglong start, qlonglong end, int factor, QString userdata);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    struct Opened;
    Opened openAndStart(int generation, const QString& filePath, bool paused, const QString& config,
                        qint64 seektime);
    void openEnded(int generation, const Opened& opened);
    // While a play's source opens, a call that needs it runs once it has.
    bool whenOpen(std::function<void()> call);
    void halt(bool now);
    void durationFound(const std::string& path);
    void startGenerators(const QString& filePath, bool video, bool audio, bool paused, const QString& config,
                         qint64 seektime, const std::function<bool()>& cancelled);
    void startSeek(int userdata);
    void stateReported(bool video, int state);
    void seekEndCheck();
    void logClips(const char* operation);
    std::unique_ptr<Content> content_;
};
