#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/base/log.h"

#include "multimedia/io/mediainfo.h"
#include "multimedia/base/platform.h"
#include "multimedia/view/editsettings.h"
#include "multimedia/view/framegenerator.h"
#include "multimedia/view/playeritem.h"
#include "multimedia/view/thumbnailreader.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStandardPaths>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

using multimedia::FrameGenerator;
using multimedia::ThumbnailReader;
namespace editsettings = multimedia::editsettings;

namespace {

constexpr int kBlackSide = 1000;

// One shared black picture: every stop shows it without a fresh allocation.
// Deep-copied wherever used, so no image refers to the buffer itself.
QImage blackPicture()
{
    static std::vector<uchar> buffer(3000000, 0);
    static std::once_flag filled;
    std::call_once(filled, [] { std::memset(buffer.data(), 0, buffer.size()); });
    return QImage(buffer.data(), kBlackSide, kBlackSide, kBlackSide * 3, QImage::Format_RGB888).copy();
}

// The folder of the timeline thumbnails: "thumb_tmp" in the folder beside the
// application data folder when that exists, made for this user only; else a
// folder of this process alone (never a predictable name in the shared
// temporary folder, where a planted link would be written through).
std::string thumbnailFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    base = base.left(base.lastIndexOf(QChar('/')));
    const QString folder = base + "/Tarvio Corvanta/thumb_tmp/";
    const std::string path = folder.toStdString();
    if (QDir(folder).exists()) return path;
    if (mkdir(path.c_str(), S_IRWXU) == 0 || QDir(folder).exists()) return path;
    return multimedia::privateTempDir();
}

}  // namespace

struct EditVideoPlayerItem::Content {
    std::mutex stateMutex;
    int videoState = 0;
    int audioState = 0;
    bool mergedHasVideo = true;
    bool mergedHasAudio = true;
    std::mutex seekMutex;
    int videoSeekPhase = 0;
    int audioSeekPhase = 0;
    int b_seek_count_ = 0;
    bool seekPending = false;
    QImage currentImage;
    FrameGenerator video{FrameGenerator::kVideo};
    FrameGenerator audio{FrameGenerator::kAudio};
    std::string folder = thumbnailFolder();
    ThumbnailReader thumbnails{ThumbnailReader::TYPE_THUMBNAIL, folder};
    ThumbnailReader volumes{ThumbnailReader::TYPE_PCM, folder};
    QString filePath;
    bool played = false;
    int paintX = 0;
    int paintY = 0;
    int paintWidth = 0;
    int paintHeight = 0;
    int stopUserData = -1;
    int seekUserData = -1;
    int lastPosition = 0;
    bool hasVideo = false;
    bool hasAudio = false;
    int64_t duration = -1;
    int videoStateCopy = 0;
    int audioStateCopy = 0;
    std::mutex slotMutex;
    bool autoFit = false;

    // Empty when the two sides disagree or neither takes part.
    std::optional<int> mergedState()
    {
        std::lock_guard<std::mutex> guard(stateMutex);
        if (mergedHasVideo && mergedHasAudio) {
            if (videoState == audioState) return videoState;
            return std::nullopt;
        }
        if (mergedHasVideo) return videoState;
        if (mergedHasAudio) return audioState;
        return std::nullopt;
    }

    // Every stream taking part plays, pauses or settles a paused seek: the
    // two may disagree for a moment, and a pause or resume still reaches them.
    bool running()
    {
        std::lock_guard<std::mutex> guard(stateMutex);
        auto runs = [](int state) { return state >= 2 && state <= 4; };
        if (!mergedHasVideo && !mergedHasAudio) return false;
        return (!mergedHasVideo || runs(videoState)) && (!mergedHasAudio || runs(audioState));
    }

    // The generator that holds the clips QML reads: video when the file has
    // it, else audio; none for a file with neither.
    FrameGenerator* clipSource()
    {
        if (hasVideo) return &video;
        if (hasAudio) return &audio;
        return nullptr;
    }
};

EditVideoPlayerItem::EditVideoPlayerItem(QQuickItem* parent)
    : QQuickItem(parent), content_(std::make_unique<Content>())
{
    setFlag(ItemHasContents, true);
    Content& c = *content_;
    connect(&c.video, &FrameGenerator::updatePairFrameSig, this, &EditVideoPlayerItem::updatePairFrameSlot);
    connect(&c.video, &FrameGenerator::updateCurrentTimeSig, this, &EditVideoPlayerItem::updateCurrentTimeSlot);
    connect(&c.video, &FrameGenerator::updateCurrentTimeRangeSig, this,
            &EditVideoPlayerItem::updateCurrentTimeRangeSlot);
    connect(&c.video, &FrameGenerator::statusChanged, this, &EditVideoPlayerItem::stateChangedSlot,
            Qt::QueuedConnection);
    connect(&c.video, &FrameGenerator::eventNotifySig, this, &EditVideoPlayerItem::eventNotifySlot,
            Qt::QueuedConnection);
    connect(&c.video, &FrameGenerator::errorNotifySig, this, &EditVideoPlayerItem::errorNotifySlot);
    connect(&c.audio, &FrameGenerator::updateCurrentTimeSig, this, &EditVideoPlayerItem::updateCurrentTimeAudioSlot);
    connect(&c.audio, &FrameGenerator::updateCurrentTimeRangeSig, this,
            &EditVideoPlayerItem::updateCurrentTimeRangeAudioSlot);
    connect(&c.audio, &FrameGenerator::statusChanged, this, &EditVideoPlayerItem::stateChangedAudioSlot,
            Qt::QueuedConnection);
    connect(&c.audio, &FrameGenerator::eventNotifySig, this, &EditVideoPlayerItem::eventNotifyAudioSlot,
            Qt::QueuedConnection);
    connect(&c.audio, &FrameGenerator::errorNotifySig, this, &EditVideoPlayerItem::errorNotifyAudioSlot);
    connect(&c.thumbnails, &ThumbnailReader::pushNextThumbnail, this, &EditVideoPlayerItem::pushNextThumbnailSlot,
            Qt::QueuedConnection);
    connect(&c.thumbnails, &ThumbnailReader::pushAllThumbnail, this, &EditVideoPlayerItem::pushAllThumbnailSlot,
            Qt::QueuedConnection);
    connect(&c.thumbnails, &ThumbnailReader::pushThumbnail, this, &EditVideoPlayerItem::pushThumbnailSlot,
            Qt::QueuedConnection);
    connect(&c.volumes, &ThumbnailReader::pushPcmInfo, this, &EditVideoPlayerItem::pushPcmInfoSlot,
            Qt::QueuedConnection);
    connect(&c.volumes, &ThumbnailReader::pushPcmInfo2, this, &EditVideoPlayerItem::pushPcmInfo2Slot,
            Qt::QueuedConnection);
}

// The captures are asked to end first, so that a long capture does not hold
// the destruction; the generators then stop themselves.
EditVideoPlayerItem::~EditVideoPlayerItem()
{
    content_->volumes.stop();
    content_->thumbnails.stop();
}

void EditVideoPlayerItem::setFilename(QString filename) { content_->filePath = filename; }

QString EditVideoPlayerItem::filename() { return content_->filePath; }

void EditVideoPlayerItem::refresh() { update(); }

void EditVideoPlayerItem::setAutoFitImage(bool af) { content_->autoFit = af; }

void EditVideoPlayerItem::updateFrameSlot(QImage image)
{
    emit updateOrgFrameSig(image.copy());
    content_->currentImage = std::move(image);
    update();
}

void EditVideoPlayerItem::updatePairFrameSlot(QImage srcImage, QImage effectImage)
{
    emit updateOrgFrameSig(srcImage);
    content_->currentImage = std::move(effectImage);
    update();
}

void EditVideoPlayerItem::setWindowsSize(int width, int height)
{
    content_->paintWidth = width;
    content_->paintHeight = height;
    update();
}

void EditVideoPlayerItem::setWindowsSize2(int x, int y, int width, int height)
{
    content_->paintX = x;
    content_->paintY = y;
    setWindowsSize(width, height);
}

void EditVideoPlayerItem::setBackground(QString filename)
{
    content_->currentImage = PlayerItem::backgroundPicture(filename, content_->paintWidth, content_->paintHeight);
    update();
}

void EditVideoPlayerItem::play(QString filePath, bool bPaused, QString config, qlonglong seektime)
{
    Content& c = *content_;
    {
        // After a file with neither stream the item may play again.
        std::lock_guard<std::mutex> guard(c.stateMutex);
        const bool noStream = !c.mergedHasVideo && !c.mergedHasAudio;
        const bool stopped = c.mergedHasVideo && c.mergedHasAudio ? c.videoState == 0 && c.audioState == 0
                             : c.mergedHasVideo                   ? c.videoState == 0
                                                                  : c.audioState == 0;
        if (!noStream && !stopped) return;
        c.mergedHasVideo = c.mergedHasAudio = true;
        c.videoState = c.audioState = 0;
    }
    c.duration = -1;
    c.hasVideo = c.hasAudio = false;
    c.videoStateCopy = c.audioStateCopy = 0;
    c.filePath = filePath;
    multimedia::MediaInfo probe(filePath.toUtf8().toStdString());
    const multimedia::MediaInfoDetail detail = probe.getInfo();
    c.hasVideo = detail.hasVideo != 0;
    c.hasAudio = detail.hasAudio != 0;
    const auto start = std::chrono::steady_clock::now();
    if (detail.format != 1) {
        {
            std::lock_guard<std::mutex> guard(c.stateMutex);
            c.mergedHasVideo = c.hasVideo;
            c.mergedHasAudio = c.hasAudio;
            c.videoState = c.audioState = 0;
        }
        if (c.hasVideo) {
            c.video.setStartPointTime(start);
            // A video alone keeps its own clock, also after a file with both.
            c.video.setSyncMode(c.hasAudio ? 1 : 0, c.hasAudio ? &c.audio : nullptr);
        }
        if (c.hasAudio) {
            c.audio.setStartPointTime(start);
            if (c.hasVideo) c.audio.setSyncMode(1, nullptr);
        }
        startGenerators(c.hasVideo, c.hasAudio, bPaused, config, seektime);
        // Nothing to play is an error the screens must hear of.
        if (!c.hasVideo && !c.hasAudio) emit errorNotifySig(0);
    } else {
        {
            std::lock_guard<std::mutex> guard(c.stateMutex);
            c.mergedHasVideo = false;
            c.mergedHasAudio = true;
            c.videoState = c.audioState = 0;
        }
        c.audio.setStartPointTime(start);
        c.audio.play(filePath, bPaused, config, seektime);
        c.hasVideo = false;
    }
    c.played = true;
}

// Starts the generators of the streams the file has. A generator's start
// waits for its start task, so its state tells at once whether the stream
// started. One that failed is the item's error: the other stream is not
// played alone, or its sound would go on under an item that reports the
// stop, refuses a pause and refuses the next file.
void EditVideoPlayerItem::startGenerators(bool video, bool audio, bool paused, const QString& config, qint64 seektime)
{
    Content& c = *content_;
    if (video) {
        c.video.play(c.filePath, paused, config, seektime);
        if (c.video.state() == FrameGenerator::kStopped) return;
    }
    if (audio) {
        c.audio.play(c.filePath, paused, config, seektime);
        if (video && c.audio.state() == FrameGenerator::kStopped) c.video.stop(true);
    }
}

void EditVideoPlayerItem::breakPlay(QString, qlonglong) {}

void EditVideoPlayerItem::stop()
{
    content_->video.stop(true);
    content_->audio.stop(true);
    content_->thumbnails.stop();
    content_->volumes.stop();
}

void EditVideoPlayerItem::stop2(int userdata)
{
    content_->stopUserData = userdata;
    content_->video.stop(false);
    content_->audio.stop(false);
    content_->thumbnails.stop();
    content_->volumes.stop();
}

void EditVideoPlayerItem::pause(bool bPause)
{
    if (!content_->mergedState() && !content_->running()) return;
    content_->video.pause(bPause);
    content_->audio.pause(bPause);
}

void EditVideoPlayerItem::setSpeed(float speed)
{
    if (!content_->mergedState()) return;
    content_->video.setSpeed(speed, false);
    content_->audio.setSpeed(speed, false);
}

// The bookkeeping of a seek: each paused stream steps 3 -> 4 -> 3 before the
// seek counts as done. A playing stream does not change state for a seek,
// so it is not waited for; a seek with nothing to wait for is done at once.
void EditVideoPlayerItem::startSeek(int userdata)
{
    Content& c = *content_;
    c.seekUserData = userdata;
    bool doneNow = false;
    {
        std::lock_guard<std::mutex> guard(c.seekMutex);
        c.videoSeekPhase = 3;
        c.audioSeekPhase = 3;
        c.b_seek_count_ = 0;
        if (c.hasVideo && c.videoStateCopy == 3) c.b_seek_count_ += 2;
        if (c.hasAudio && c.audioStateCopy == 3) c.b_seek_count_ += 2;
        c.seekPending = c.b_seek_count_ > 0;
        doneNow = !c.seekPending;
    }
    if (doneNow && c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        QMetaObject::invokeMethod(
            this, [this, data] { emit seekCallbackSig(data); }, Qt::QueuedConnection);
    }
}

void EditVideoPlayerItem::seekPos(double pos, int userdata)
{
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    const qint64 videoDuration = c.hasVideo ? c.video.getDuration() : 0;
    const qint64 audioDuration = c.hasAudio ? c.audio.getDuration() : 0;
    const auto target = static_cast<qint64>(static_cast<double>(std::max(videoDuration, audioDuration)) * pos / 100.0);
    if (c.hasVideo) c.video.seekPos(target, nullptr);
    if (c.hasAudio) c.audio.seekPos(target, nullptr);
}

void EditVideoPlayerItem::seekPosByMS(qlonglong pos, int userdata)
{
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    if (c.hasVideo) c.video.seekPos(pos, nullptr);
    if (c.hasAudio) c.audio.seekPos(pos, nullptr);
}

void EditVideoPlayerItem::seekPosByMSRange(int index, qlonglong offset, int userdata)
{
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    const qlonglong at = offset == 0 ? 1 : offset;
    if (c.hasVideo) c.video.seekPos(index, at, nullptr);
    if (c.hasAudio) c.audio.seekPos(index, at, nullptr);
}

void EditVideoPlayerItem::seekNext()
{
    Content& c = *content_;
    if (!c.mergedState()) return;
    c.video.seekPos(c.lastPosition + 40, nullptr);
    c.audio.seekPos(c.lastPosition + 40, nullptr);
}

void EditVideoPlayerItem::seekPre()
{
    Content& c = *content_;
    if (!c.mergedState()) return;
    c.video.seekPos(c.lastPosition - 40, nullptr);
    c.audio.seekPos(c.lastPosition - 40, nullptr);
}

void EditVideoPlayerItem::setMute(bool muted)
{
    if (!content_->mergedState()) return;
    content_->video.setMute(muted);
    content_->audio.setMute(muted);
}

void EditVideoPlayerItem::setVolume(double value)
{
    if (!content_->mergedState()) return;
    content_->video.setVolume(static_cast<float>(value));
    content_->audio.setVolume(static_cast<float>(value));
}

qlonglong EditVideoPlayerItem::getDuration()
{
    Content& c = *content_;
    if (c.duration != -1) return c.duration;
    multimedia::MediaInfo probe(c.filePath.toUtf8().toStdString());
    if (!probe.isValid()) return 0;
    c.duration = probe.getInfo().duration;
    return c.duration;
}

void EditVideoPlayerItem::updateCurrentTimeSlot(int msCurTime)
{
    emit updateCurrentTimeSig(msCurTime);
    content_->lastPosition = msCurTime;
}

void EditVideoPlayerItem::updateCurrentTimeAudioSlot(int msCurTime)
{
    if (content_->hasVideo) return;
    emit updateCurrentTimeSig(msCurTime);
    content_->lastPosition = msCurTime;
}

void EditVideoPlayerItem::updateCurrentTimeRangeSlot(int index, int offset)
{
    emit updateCurrentTimeRangeSig(index, offset);
}

void EditVideoPlayerItem::updateCurrentTimeRangeAudioSlot(int index, int offset)
{
    if (!content_->hasVideo) emit updateCurrentTimeRangeSig(index, offset);
}

void EditVideoPlayerItem::stateChangedSlot(int state) { stateReported(true, state); }

void EditVideoPlayerItem::stateChangedAudioSlot(int state) { stateReported(false, state); }

void EditVideoPlayerItem::stateReported(bool video, int state)
{
    Content& c = *content_;
    std::lock_guard<std::mutex> slot(c.slotMutex);
    (video ? c.videoStateCopy : c.audioStateCopy) = state;
    {
        std::lock_guard<std::mutex> guard(c.stateMutex);
        (video ? c.videoState : c.audioState) = state;
    }
    const bool otherPresent = video ? c.hasAudio : c.hasVideo;
    const int otherState = video ? c.audioStateCopy : c.videoStateCopy;
    if (state >= 1 && state <= 4) {
        {
            std::lock_guard<std::mutex> guard(c.seekMutex);
            if (c.seekPending) {
                int& phase = video ? c.videoSeekPhase : c.audioSeekPhase;
                if (phase == 4 && state == 3) {
                    phase = 3;
                    --c.b_seek_count_;
                } else if (phase == 3 && state == 4) {
                    phase = 4;
                    --c.b_seek_count_;
                }
            }
        }
        if (!otherPresent || otherState == state) emit stateChangedSig(state);
        seekEndCheck();
    }
    if (state == 0 && otherState == 0) {
        if (c.stopUserData == -1) {
            emit stateChangedSig(0);
        } else {
            const int data = c.stopUserData;
            c.stopUserData = -1;
            emit stopCallbackSig(data);
        }
    }
    if (video && state == 0) {
        c.currentImage = blackPicture();
        emit updateOrgFrameSig(c.currentImage.copy());
        update();
    }
}

void EditVideoPlayerItem::seekEndCheck()
{
    Content& c = *content_;
    {
        std::lock_guard<std::mutex> guard(c.seekMutex);
        if (!c.seekPending || c.b_seek_count_ != 0) return;
        c.seekPending = false;
    }
    if (c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        emit seekCallbackSig(data);
    }
}

void EditVideoPlayerItem::eventNotifySlot(int event)
{
    Content& c = *content_;
    if (event == 0 && (c.audioStateCopy == 0 || c.audioStateCopy == 3) && c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        emit seekCallbackSig(data);
    }
}

void EditVideoPlayerItem::eventNotifyAudioSlot(int event)
{
    Content& c = *content_;
    if (event == 0 && (c.videoStateCopy == 0 || c.videoStateCopy == 3) && c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        emit seekCallbackSig(data);
    }
}

void EditVideoPlayerItem::errorNotifySlot(int errorNo) { emit errorNotifySig(errorNo); }

void EditVideoPlayerItem::errorNotifyAudioSlot(int errorNo) { emit errorNotifySig(errorNo); }

QSGNode* EditVideoPlayerItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    Content& c = *content_;
    if (c.filePath.length() >= 11 && !c.played) {
        c.video.play(c.filePath, false, "", -1);
        c.audio.play(c.filePath, false, "", -1);
        c.played = true;
    }
    if (window() == nullptr) return oldNode;
    auto* node = dynamic_cast<QSGImageNode*>(oldNode);
    if (node == nullptr) {
        delete oldNode;
        node = window()->createImageNode();
        node->setOwnsTexture(true);
    }
    if (c.videoStateCopy != 0) {
        node->setTexture(window()->createTextureFromImage(c.currentImage));
        node->setFiltering(QSGTexture::Linear);
        const QRect paint(c.paintX, c.paintY, c.paintWidth, c.paintHeight);
        node->setRect(c.autoFit ? paint : PlayerItem::fitRect(paint, c.currentImage.size()));
    } else {
        c.currentImage = blackPicture();
        node->setTexture(window()->createTextureFromImage(c.currentImage));
        node->setFiltering(QSGTexture::Linear);
        emit updateOrgFrameSig(c.currentImage.copy());
    }
    return node;
}

// ---- edit operations ----

int EditVideoPlayerItem::setVideoCrop(QString str)
{
    return content_->video.setVideoCrop(editsettings::normaliseItemCrop(str.toUtf8().toStdString()), false);
}

int EditVideoPlayerItem::setVideoEffect(QString str)
{
    return content_->video.setVideoEffect(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setAudioEffect(QString str)
{
    return content_->audio.setAudioEffect(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::waterMarkResize(QString) { return 0; }

int EditVideoPlayerItem::setWatermark(QString str)
{
    return content_->video.setWatermark(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setSubtitle(QString str)
{
    return content_->video.setSubtitle(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setCut(QString str)
{
    pause(true);
    const std::string text = str.toUtf8().toStdString();
    content_->video.setCut(text, true, true);
    content_->audio.setCut(text, true, true);
    logClips("setCut");
    return 0;
}

int EditVideoPlayerItem::timeRangeAdd(int index, qlonglong start, qlonglong end)
{
    pause(true);
    content_->video.timeRangeAdd(index, start, end);
    content_->audio.timeRangeAdd(index, start, end);
    logClips("timeRangeAdd");
    return 0;
}

QString EditVideoPlayerItem::timeRangeGet(int index)
{
    FrameGenerator* source = content_->clipSource();
    if (source == nullptr) return QString::fromStdString(editsettings::timeRangeJson({0, 0}));
    auto [code, clip] = source->timeRangeGet(index);
    if (code != 0) return QString();
    return QString::fromStdString(editsettings::timeRangeJson(clip));
}

int EditVideoPlayerItem::timeRangeRemove(int index)
{
    pause(true);
    content_->video.timeRangeRemove(index);
    content_->audio.timeRangeRemove(index);
    logClips("timeRangeRemove");
    return 0;
}

int EditVideoPlayerItem::timeRangeSplitGlobal(qlonglong globalpts)
{
    pause(true);
    Content& c = *content_;
    if (!c.mergedState()) return -1;
    const int videoResult = c.video.timeRangeSplit(static_cast<qint64>(globalpts));
    const int audioResult = c.audio.timeRangeSplit(static_cast<qint64>(globalpts));
    logClips("timeRangeSplitGlobal");
    return c.hasVideo ? videoResult : audioResult;
}

int EditVideoPlayerItem::timeRangeSplit(int index, qlonglong offset)
{
    pause(true);
    Content& c = *content_;
    if (!c.mergedState()) return -1;
    const int videoResult = c.video.timeRangeSplit(index, offset);
    const int audioResult = c.audio.timeRangeSplit(index, offset);
    logClips("timeRangeSplit");
    return c.hasVideo ? videoResult : audioResult;
}

int EditVideoPlayerItem::timeRangeMove(int index, int newIndex)
{
    pause(true);
    content_->video.timeRangeMove(index, newIndex);
    content_->audio.timeRangeMove(index, newIndex);
    logClips("timeRangeMove");
    return 0;
}

int EditVideoPlayerItem::timeRangeUpdate(int index, qlonglong start, qlonglong end)
{
    pause(true);
    content_->video.timeRangeUpdate(index, start, end);
    content_->audio.timeRangeUpdate(index, start, end);
    logClips("timeRangeUpdate");
    return 0;
}

QString EditVideoPlayerItem::timeRangeGetAll()
{
    FrameGenerator* source = content_->clipSource();
    if (source == nullptr) return "[]";
    return QString::fromStdString(editsettings::timeRangeListJson(source->timeRangeGetAll()));
}

qlonglong EditVideoPlayerItem::timeRangeGetTotalDuration()
{
    FrameGenerator* source = content_->clipSource();
    return source == nullptr ? 0 : source->timeRangeGetTotalDuration();
}

void EditVideoPlayerItem::logClips(const char* operation)
{
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s: %s\n", operation,
                          timeRangeGetAll().toUtf8().constData());
}

int EditVideoPlayerItem::thumbnailCaptureStop() { return content_->thumbnails.stop(); }

int EditVideoPlayerItem::pcmCaptureStop() { return content_->volumes.stop(); }

int EditVideoPlayerItem::thumbnailCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata)
{
    Content& c = *content_;
    c.thumbnails.updateTimeRanges(c.video.timeRangeGetAll());
    c.thumbnails.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, false);
    return 0;
}

int EditVideoPlayerItem::pcmCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata)
{
    Content& c = *content_;
    c.volumes.updateTimeRanges(c.audio.timeRangeGetAll());
    c.volumes.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, false);
    return 0;
}

int EditVideoPlayerItem::thumbnailOriginalCapture(qlonglong start, qlonglong end, int count, int factor,
                                                  QString userdata)
{
    Content& c = *content_;
    c.thumbnails.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, true);
    return 0;
}

int EditVideoPlayerItem::pcmOriginalCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata)
{
    Content& c = *content_;
    c.volumes.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, true);
    return 0;
}

void EditVideoPlayerItem::pushNextThumbnailSlot(qlonglong pos, int index, qlonglong timeoffset, QString filepath,
                                                int factor, QString userdata, int picIndex)
{
    emit pushNextThumbnail(pos, index, timeoffset, filepath, factor, userdata, picIndex);
}

void EditVideoPlayerItem::pushAllThumbnailSlot(QList<QString> datalist, qlonglong start, qlonglong end, int factor,
                                               QString userdata)
{
    emit pushAllThumbnail(datalist, start, end, factor, userdata);
}

void EditVideoPlayerItem::pushThumbnailSlot(QString datalist, qlonglong start, qlonglong end, int factor,
                                            QString userdata)
{
    emit pushThumbnail(datalist, start, end, factor, userdata);
}

void EditVideoPlayerItem::pushPcmInfoSlot(QString datalist, qlonglong start, qlonglong end, int factor,
                                          QString userdata)
{
    emit pushPcmInfo(datalist, start, end, factor, userdata);
}

void EditVideoPlayerItem::pushPcmInfo2Slot(QList<int> datalist, qlonglong start, qlonglong end, int factor,
                                           QString userdata)
{
    emit pushPcmInfo2(datalist, start, end, factor, userdata);
}
