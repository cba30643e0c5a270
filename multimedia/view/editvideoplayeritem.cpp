/*
 * Plays one edited file as a Qt Quick item by driving a picture generator and a sound generator
 * and merging their reports into one state, one time and one answer per seek. play opens the file
 * on a worker thread; calls made meanwhile wait in a list that openEnded runs on the GUI thread.
 * Each play or stop raises a generation number, which makes an older open give up. Edit operations
 * go on to the generators, and two readers deliver timeline thumbnails and volumes.
 */
#include "multimedia/view/editvideoplayeritem.h"
#include "multimedia/base/log.h"

#include "multimedia/base/platform.h"
#include "multimedia/base/worker.h"
#include "multimedia/io/iointerrupt.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/view/editsettings.h"
#include "multimedia/view/framegenerator.h"
#include "multimedia/view/playeritem.h"
#include "multimedia/view/sourceprobe.h"
#include "multimedia/view/thumbnailreader.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStandardPaths>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

using multimedia::FrameGenerator;
using multimedia::ThumbnailReader;
namespace editsettings = multimedia::editsettings;

namespace {

// The buffer below holds 1000 x 1000 pixels of 3 bytes, which is 3000000; change the two together.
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
    // mkdir makes one level only, so it fails when the parent folder is missing. The second look
    // accepts a folder that another process made in between.
    if (mkdir(path.c_str(), S_IRWXU) == 0 || QDir(folder).exists()) return path;
    return multimedia::privateTempDir();
}

}  // namespace

// The state behind the item, shared by the GUI thread, the opener and the painting. stateMutex
// guards the two states and the merged flags; seekMutex guards the seek phases, the step count and
// seekPending.
struct EditVideoPlayerItem::Content {
    std::mutex stateMutex;
    // The generators' state numbers: 0 is stopped, 2 playing, 3 paused and 4 a paused seek that is
    // settling.
    int videoState = 0;
    int audioState = 0;
    // Whether a stream counts in the merged state. Both are false after a file with neither
    // stream.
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
    // Must stay above the two readers, whose initialisers use it.
    std::string folder = thumbnailFolder();
    ThumbnailReader thumbnails{ThumbnailReader::TYPE_THUMBNAIL, folder};
    ThumbnailReader volumes{ThumbnailReader::TYPE_PCM, folder};
    QString filePath;
    // Set by play as well, so that painting starts a file by itself only when nothing else has.
    bool played = false;
    int paintX = 0;
    int paintY = 0;
    int paintWidth = 0;
    int paintHeight = 0;
    // -1 means that no caller waits for a callback, so -1 cannot serve as a real userdata.
    int stopUserData = -1;
    int seekUserData = -1;
    // The last time reported to listeners, in milliseconds; the single steps of seekNext and
    // seekPre start from it.
    int lastPosition = 0;
    // Written by the opener, read by the slots.
    std::atomic<bool> hasVideo{false};
    std::atomic<bool> hasAudio{false};
    int64_t duration = -1;
    // The last reported states, for the seek bookkeeping and the painting. Unlike videoState and
    // audioState, they are not reset by the opener.
    int videoStateCopy = 0;
    int audioStateCopy = 0;
    // Held for a whole state report, including the signals it emits, so a directly connected
    // listener must not lead back into stateReported.
    std::mutex slotMutex;
    bool autoFit = false;
    // Counts the plays and stops: an open whose number is no longer the
    // last gives up, also while FFmpeg waits on the network.
    std::atomic<int> playGeneration{0};
    // A play's open has not ended yet; the calls that need it wait in
    // afterOpen. GUI thread only, as durationOwed.
    bool opening = false;
    std::vector<std::function<void()>> afterOpen;
    // getDuration answered 0 while the file opened.
    bool durationOwed = false;
    std::unique_ptr<multimedia::SourceProbe> probe;
    // Runs the plays' probes and starts; waited for before the generators go.
    multimedia::Worker opener;

    // Empty when the two sides disagree or neither takes part.
    std::optional<int> mergedState()
    {
        std::lock_guard<std::mutex> guard(stateMutex);
        if (mergedHasVideo && mergedHasAudio) {
            // Video 3 with audio 3 gives 3. Video 4 with audio 3 gives nothing, and most calls are
            // dropped until the two agree again.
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
        // A stream that takes no part does not block the answer. Video 2 with audio 3 counts as
        // running, although mergedState is empty for it.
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

// What an open hands back to the GUI thread, through the promise while play still waits and
// through a queued call in either case.
struct EditVideoPlayerItem::Opened {
    bool nothingToPlay = false;
    int64_t duration = -1;  // -1 when the probe did not open the file
};

EditVideoPlayerItem::EditVideoPlayerItem(QQuickItem* parent)
    : QQuickItem(parent), content_(std::make_unique<Content>())
{
    // Qt Quick calls updatePaintNode only for items that set this flag.
    setFlag(ItemHasContents, true);
    Content& c = *content_;
    // The queued call brings the answer to the item's thread. The path travels with it because the
    // file may have changed by the time it is handled.
    c.probe = std::make_unique<multimedia::SourceProbe>([this](const multimedia::SourceProbe::Answer& answer) {
        QMetaObject::invokeMethod(
            this, [this, path = answer.path] { durationFound(path); }, Qt::QueuedConnection);
    });
    connect(&c.video, &FrameGenerator::updatePairFrameSig, this, &EditVideoPlayerItem::updatePairFrameSlot);
    connect(&c.video, &FrameGenerator::updateCurrentTimeSig, this, &EditVideoPlayerItem::updateCurrentTimeSlot);
    connect(&c.video, &FrameGenerator::updateCurrentTimeRangeSig, this,
            &EditVideoPlayerItem::updateCurrentTimeRangeSlot);
    // Queued even when raised on the GUI thread, so a state report runs from the event loop and
    // not in the middle of the generator call that caused it.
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

// An open under way gives up, and the captures are asked to end, so that
// neither holds the destruction.
EditVideoPlayerItem::~EditVideoPlayerItem()
{
    // The probe's callback uses the item, so the probe goes while the item is still whole.
    content_->probe.reset();
    halt(true);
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
    // Listeners get the first picture, while the item paints the second.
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
    // The picture is made for the present paint size, so the size must be set beforehand; a later
    // resize does not remake it.
    content_->currentImage = PlayerItem::backgroundPicture(filename, content_->paintWidth, content_->paintHeight);
    update();
}

void EditVideoPlayerItem::play(QString filePath, bool bPaused, QString config, qlonglong seektime)
{
    Content& c = *content_;
    // A file still opening gives way to the next.
    if (c.opening) halt(true);
    {
        // After a file with neither stream the item may play again.
        std::lock_guard<std::mutex> guard(c.stateMutex);
        const bool noStream = !c.mergedHasVideo && !c.mergedHasAudio;
        // Only the streams of the last file are asked: after a file with sound alone, the audio
        // state decides.
        const bool stopped = c.mergedHasVideo && c.mergedHasAudio ? c.videoState == 0 && c.audioState == 0
                             : c.mergedHasVideo                   ? c.videoState == 0
                                                                  : c.audioState == 0;
        // A play over a running file is dropped without a signal. State 0 arrives through a queued
        // report, so after a stop the event loop must deliver it before the next play is accepted.
        if (!noStream && !stopped) return;
        // Both streams count again until the opener knows which ones the file has.
        c.mergedHasVideo = c.mergedHasAudio = true;
        c.videoState = c.audioState = 0;
    }
    c.duration = -1;
    c.durationOwed = false;
    c.probe->reset();
    c.hasVideo = c.hasAudio = false;
    c.videoStateCopy = c.audioStateCopy = 0;
    c.filePath = filePath;
    c.afterOpen.clear();
    // Raised before the task is queued, so the task carries the current number and only a later
    // play or stop can outdate it.
    const int generation = ++c.playGeneration;
    auto ended = std::make_shared<std::promise<Opened>>();
    std::future<Opened> outcome = ended->get_future();
    c.opener.invoke(std::packaged_task<void()>([this, ended, generation, filePath, bPaused, config, seektime] {
        const Opened opened = openAndStart(generation, filePath, bPaused, config, seektime);
        ended->set_value(opened);
        QMetaObject::invokeMethod(
            this, [this, generation, opened] { openEnded(generation, opened); }, Qt::QueuedConnection);
    }));
    // Setting this after the task was queued is in time, because openEnded runs on this thread
    // only, either below or from the event loop.
    c.opening = true;
    c.played = true;
    const std::string path = filePath.toUtf8().toStdString();
    // A file that opens quickly is finished before play returns. Otherwise play returns with
    // opening still set, and later calls are put off until the queued openEnded.
    if (outcome.wait_for(multimedia::SourceProbe::callerWait(path)) == std::future_status::ready) {
        openEnded(generation, outcome.get());
    }
}

// On the opener: the probe, then the generators of the streams it found.
EditVideoPlayerItem::Opened EditVideoPlayerItem::openAndStart(int generation, const QString& filePath, bool paused,
                                                              const QString& config, qint64 seektime)
{
    Content& c = *content_;
    // Asked from the opener while the GUI thread raises the number; the counter is atomic, so no
    // lock is needed.
    auto cancelled = [&c, generation] { return c.playGeneration != generation; };
    Opened opened;
    multimedia::MediaInfoDetail detail;
    {
        // The check is in force for this block only, so it covers the probe and not the generators
        // started later.
        multimedia::IoInterrupt::Scope giveUp(std::make_shared<const multimedia::IoInterrupt::Check>(cancelled));
        multimedia::MediaInfo probe(filePath.toUtf8().toStdString());
        detail = probe.getInfo();
        // The duration stays -1 for a file that did not open, and getDuration then asks the probe
        // instead.
        if (probe.isValid()) opened.duration = detail.duration;
    }
    // Leaves before any shared field is written, so an outdated open cannot overwrite what a newer
    // play has set.
    if (cancelled()) return opened;
    const bool hasVideo = detail.hasVideo != 0;
    const bool hasAudio = detail.hasAudio != 0;
    // Published before a generator starts, because the audio time slots test hasVideo to decide
    // whose time counts.
    c.hasVideo = hasVideo;
    c.hasAudio = hasAudio;
    // One instant is taken for both generators, so that picture and sound count from the same
    // start.
    const auto start = std::chrono::steady_clock::now();
    if (detail.format != 1) {
        {
            std::lock_guard<std::mutex> guard(c.stateMutex);
            // From here the merged state follows the streams the file really has, so a file with
            // sound alone does not wait for a video state.
            c.mergedHasVideo = hasVideo;
            c.mergedHasAudio = hasAudio;
            c.videoState = c.audioState = 0;
        }
        if (hasVideo) {
            c.video.setStartPointTime(start);
            // A video alone keeps its own clock, also after a file with both.
            c.video.setSyncMode(hasAudio ? 1 : 0, hasAudio ? &c.audio : nullptr);
        }
        if (hasAudio) {
            c.audio.setStartPointTime(start);
            if (hasVideo) c.audio.setSyncMode(1, nullptr);
        }
        startGenerators(filePath, hasVideo, hasAudio, paused, config, seektime, cancelled);
        // Nothing to play is an error the screens must hear of.
        opened.nothingToPlay = !hasVideo && !hasAudio;
    } else {
        {
            std::lock_guard<std::mutex> guard(c.stateMutex);
            // In this branch only the sound takes part, whatever video stream the probe found.
            c.mergedHasVideo = false;
            c.mergedHasAudio = true;
            c.videoState = c.audioState = 0;
        }
        c.audio.setStartPointTime(start);
        if (!cancelled()) c.audio.play(filePath, paused, config, seektime);
        c.hasVideo = false;
    }
    return opened;
}

// On the GUI thread, once for each play that was not given up: at once when
// the open ended while the play waited, else through the event queue.
void EditVideoPlayerItem::openEnded(int generation, const Opened& opened)
{
    Content& c = *content_;
    // Drops an open that a later play or stop has outdated, and also the second delivery when play
    // already handled the first.
    if (generation != c.playGeneration || !c.opening) return;
    c.opening = false;
    c.duration = opened.duration;
    if (opened.nothingToPlay) emit errorNotifySig(0);
    // getDuration answered 0 during the open. opening is false by now, so it can give the real
    // length, or ask the probe if the open brought none.
    if (c.durationOwed) {
        c.durationOwed = false;
        emit durationChangedSig(getDuration());
    }
    // The list is moved out before it runs, because a call may lead to another play, which clears
    // afterOpen.
    std::vector<std::function<void()>> calls = std::move(c.afterOpen);
    c.afterOpen.clear();
    for (const std::function<void()>& call : calls) call();
}

// Puts a call off while a file opens. True means that it was stored and the caller must return at
// once; openEnded later repeats the stored calls in the order they came. A stop or a new play
// drops them without running them.
bool EditVideoPlayerItem::whenOpen(std::function<void()> call)
{
    Content& c = *content_;
    if (!c.opening) return false;
    c.afterOpen.push_back(std::move(call));
    return true;
}

// Starts the generators of the streams the file has. A generator's start
// waits for its start task, so its state tells at once whether the stream
// started. One that failed is the item's error: the other stream is not
// played alone, or its sound would go on under an item that reports the
// stop, refuses a pause and refuses the next file.
void EditVideoPlayerItem::startGenerators(const QString& filePath, bool video, bool audio, bool paused,
                                          const QString& config, qint64 seektime,
                                          const std::function<bool()>& cancelled)
{
    Content& c = *content_;
    if (video) {
        // Asked before each start, since a stop can arrive while the other generator is opening.
        if (cancelled()) return;
        c.video.play(filePath, paused, config, seektime);
        if (c.video.state() == FrameGenerator::kStopped) return;
    }
    if (audio) {
        if (cancelled()) return;
        c.audio.play(filePath, paused, config, seektime);
        if (video && c.audio.state() == FrameGenerator::kStopped) c.video.stop(true);
    }
}

void EditVideoPlayerItem::breakPlay(QString, qlonglong) {}

void EditVideoPlayerItem::stop() { halt(true); }

void EditVideoPlayerItem::stop2(int userdata)
{
    // Stored before the halt, because the reports of the stop decide by it whether to emit
    // stopCallbackSig or a plain state 0.
    content_->stopUserData = userdata;
    halt(false);
}

// An open under way gives up first: a generator still opening stops at its
// next look at the network, and the opener starts nothing more.
void EditVideoPlayerItem::halt(bool now)
{
    Content& c = *content_;
    // Raised before anything is stopped, so the opener's checks already fail and a queued
    // openEnded of this play is ignored.
    ++c.playGeneration;
    c.opening = false;
    c.afterOpen.clear();
    c.video.stop(now);
    c.audio.stop(now);
    // The opener may pass its last check just before the number changes and still start a
    // generator. Only after this wait can that no longer happen, which is why both stops are
    // repeated below.
    c.opener.wait();
    // One the opener started before it saw the stop.
    c.video.stop(now);
    c.audio.stop(now);
    c.thumbnails.stop();
    c.volumes.stop();
}

void EditVideoPlayerItem::pause(bool bPause)
{
    if (whenOpen([=] { pause(bPause); })) return;
    // mergedState alone would lose a pause while the streams disagree, such as video 2 with audio
    // 3; running lets it through.
    if (!content_->mergedState() && !content_->running()) return;
    content_->video.pause(bPause);
    content_->audio.pause(bPause);
}

void EditVideoPlayerItem::setSpeed(float speed)
{
    if (whenOpen([=] { setSpeed(speed); })) return;
    // An agreed state of 0 passes as well; the call is dropped only while the streams disagree or
    // when the file has neither.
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
    // A userdata still waiting here is overwritten, so that earlier seek gets no callback.
    c.seekUserData = userdata;
    bool doneNow = false;
    {
        std::lock_guard<std::mutex> guard(c.seekMutex);
        c.videoSeekPhase = 3;
        c.audioSeekPhase = 3;
        c.b_seek_count_ = 0;
        // Each paused stream owes two steps, from 3 to 4 and back. With both paused the count
        // starts at 4, with one paused at 2, and with both playing at 0, which counts as done.
        if (c.hasVideo && c.videoStateCopy == 3) c.b_seek_count_ += 2;
        if (c.hasAudio && c.audioStateCopy == 3) c.b_seek_count_ += 2;
        c.seekPending = c.b_seek_count_ > 0;
        doneNow = !c.seekPending;
    }
    if (doneNow && c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        // Queued, so the callback arrives after the seek function has handed the target to the
        // generators and returned.
        QMetaObject::invokeMethod(
            this, [this, data] { emit seekCallbackSig(data); }, Qt::QueuedConnection);
    }
}

void EditVideoPlayerItem::seekPos(double pos, int userdata)
{
    if (whenOpen([=] { seekPos(pos, userdata); })) return;
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    const qint64 videoDuration = c.hasVideo ? c.video.getDuration() : 0;
    const qint64 audioDuration = c.hasAudio ? c.audio.getDuration() : 0;
    // pos is a percentage of the longer stream: 25 with a video of 60000 ms and a sound of 58000
    // ms sends both to 15000.
    const auto target = static_cast<qint64>(static_cast<double>(std::max(videoDuration, audioDuration)) * pos / 100.0);
    if (c.hasVideo) c.video.seekPos(target, nullptr);
    if (c.hasAudio) c.audio.seekPos(target, nullptr);
}

void EditVideoPlayerItem::seekPosByMS(qlonglong pos, int userdata)
{
    if (whenOpen([=] { seekPosByMS(pos, userdata); })) return;
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    if (c.hasVideo) c.video.seekPos(pos, nullptr);
    if (c.hasAudio) c.audio.seekPos(pos, nullptr);
}

void EditVideoPlayerItem::seekPosByMSRange(int index, qlonglong offset, int userdata)
{
    if (whenOpen([=] { seekPosByMSRange(index, offset, userdata); })) return;
    Content& c = *content_;
    if (!c.mergedState()) return;
    startSeek(userdata);
    // An offset of 0 goes out as 1, so the generators are not asked for the exact start of a clip.
    const qlonglong at = offset == 0 ? 1 : offset;
    if (c.hasVideo) c.video.seekPos(index, at, nullptr);
    if (c.hasAudio) c.audio.seekPos(index, at, nullptr);
}

void EditVideoPlayerItem::seekNext()
{
    if (whenOpen([=] { seekNext(); })) return;
    Content& c = *content_;
    if (!c.mergedState()) return;
    // 40 ms is one picture at 25 per second, whatever rate the file has. The base is the last
    // reported time, so two calls before the next report aim at the same place. There is no
    // startSeek here, so no callback follows.
    c.video.seekPos(c.lastPosition + 40, nullptr);
    c.audio.seekPos(c.lastPosition + 40, nullptr);
}

void EditVideoPlayerItem::seekPre()
{
    if (whenOpen([=] { seekPre(); })) return;
    Content& c = *content_;
    if (!c.mergedState()) return;
    c.video.seekPos(c.lastPosition - 40, nullptr);
    c.audio.seekPos(c.lastPosition - 40, nullptr);
}

void EditVideoPlayerItem::setMute(bool muted)
{
    if (whenOpen([=] { setMute(muted); })) return;
    if (!content_->mergedState()) return;
    content_->video.setMute(muted);
    content_->audio.setMute(muted);
}

void EditVideoPlayerItem::setVolume(double value)
{
    if (whenOpen([=] { setVolume(value); })) return;
    if (!content_->mergedState()) return;
    content_->video.setVolume(static_cast<float>(value));
    content_->audio.setVolume(static_cast<float>(value));
}

// A file that has not opened by the time the caller may wait counts 0 for
// now; durationChangedSig tells its length later.
qlonglong EditVideoPlayerItem::getDuration()
{
    Content& c = *content_;
    // -1 stands for not known yet, so a known length of 0 is also answered from here.
    if (c.duration != -1) return c.duration;
    // While a play opens the file, the probe is not asked; the open brings the length itself.
    const std::optional<multimedia::SourceProbe::Answer> answer =
        c.opening ? std::nullopt : c.probe->answer(c.filePath.toUtf8().toStdString());
    if (!answer) {
        c.durationOwed = true;
        return 0;
    }
    // A file that did not open is neither remembered nor owed a signal, so the next call asks
    // again.
    if (!answer->opened) return 0;
    c.duration = answer->detail.duration;
    return c.duration;
}

void EditVideoPlayerItem::durationFound(const std::string& path)
{
    Content& c = *content_;
    // An answer for a file that has since been replaced is ignored. While an open is under way,
    // openEnded settles the owed length instead.
    if (!c.durationOwed || c.opening || path != c.filePath.toUtf8().toStdString()) return;
    c.durationOwed = false;
    emit durationChangedSig(getDuration());
}

void EditVideoPlayerItem::updateCurrentTimeSlot(int msCurTime)
{
    emit updateCurrentTimeSig(msCurTime);
    content_->lastPosition = msCurTime;
}

void EditVideoPlayerItem::updateCurrentTimeAudioSlot(int msCurTime)
{
    // With a video stream its time leads; passing on the sound's time too would mix two clocks in
    // one signal.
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

// Takes one state report from either generator. It stores the state, moves a pending seek on, and
// tells listeners only what holds for the whole item. The states are stored first, because the
// steps after that compare them with the other stream's.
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
                // A paused stream reports 4 when its seek begins and 3 when it has settled, and
                // each step lowers the count by one. A repeated 3 or a 2 changes nothing.
                if (phase == 4 && state == 3) {
                    phase = 3;
                    --c.b_seek_count_;
                } else if (phase == 3 && state == 4) {
                    phase = 4;
                    --c.b_seek_count_;
                }
            }
        }
        // When both streams go from 2 to 3, the first report finds the other still at 2 and stays
        // silent; the second finds 3 and is passed on, so listeners hear one change.
        if (!otherPresent || otherState == state) emit stateChangedSig(state);
        // Called after the block above has released seekMutex, because seekEndCheck locks it again
        // and a std::mutex is not recursive.
        seekEndCheck();
    }
    // A stream the file lacks keeps its copy at 0 from play on, so a file with sound alone counts
    // as stopped on the audio report.
    if (state == 0 && otherState == 0) {
        if (c.stopUserData == -1) {
            emit stateChangedSig(0);
        } else {
            const int data = c.stopUserData;
            c.stopUserData = -1;
            emit stopCallbackSig(data);
        }
    }
    // Depends on the video alone, so the last picture disappears even if the sound has not
    // reported its stop yet.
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
        // Cleared under the lock, so the end of a seek is noticed once. The signal goes out after
        // the lock is released, since a listener may start the next seek, which takes it again.
        c.seekPending = false;
    }
    if (c.seekUserData != -1) {
        const int data = c.seekUserData;
        // Reset before the signal, so a userdata set by a seek that the listener starts is not
        // wiped out afterwards.
        c.seekUserData = -1;
        emit seekCallbackSig(data);
    }
}

void EditVideoPlayerItem::eventNotifySlot(int event)
{
    Content& c = *content_;
    // Event 0 answers a waiting seek without the state steps, provided the sound is stopped or
    // paused. Resetting seekUserData keeps seekEndCheck from answering it a second time.
    if (event == 0 && (c.audioStateCopy == 0 || c.audioStateCopy == 3) && c.seekUserData != -1) {
        const int data = c.seekUserData;
        c.seekUserData = -1;
        emit seekCallbackSig(data);
    }
}

void EditVideoPlayerItem::eventNotifyAudioSlot(int event)
{
    Content& c = *content_;
    // The same for the sound; here the video must be stopped or paused.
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
    // Qt runs this while the GUI thread is blocked, so the picture and paint fields that the slots
    // write can be used without a lock.
    Content& c = *content_;
    if (c.filePath.length() >= 11 && !c.played) {
        // On the opener: the render thread does not wait for the network.
        c.played = true;
        // Taken now, so a play or stop that comes before the task runs, or between its two starts,
        // ends it. The path is copied into the task because setFilename may change it meanwhile.
        const int generation = c.playGeneration;
        c.opener.invoke(std::packaged_task<void()>([&c, generation, file = c.filePath] {
            if (c.playGeneration != generation) return;
            c.video.play(file, false, "", -1);
            if (c.playGeneration != generation) return;
            c.audio.play(file, false, "", -1);
        }));
    }
    if (window() == nullptr) return oldNode;
    auto* node = dynamic_cast<QSGImageNode*>(oldNode);
    // True on the first call, where oldNode is null, and for a node of another type; deleting a
    // null pointer does nothing.
    if (node == nullptr) {
        delete oldNode;
        node = window()->createImageNode();
        // The node then frees its old texture whenever a new one is set, which happens at every
        // paint.
        node->setOwnsTexture(true);
    }
    if (c.videoStateCopy != 0) {
        node->setTexture(window()->createTextureFromImage(c.currentImage));
        node->setFiltering(QSGTexture::Linear);
        const QRect paint(c.paintX, c.paintY, c.paintWidth, c.paintHeight);
        // With autoFit the picture fills the whole paint rectangle; otherwise fitRect picks the
        // rectangle from the picture's size.
        node->setRect(c.autoFit ? paint : PlayerItem::fitRect(paint, c.currentImage.size()));
    } else {
        c.currentImage = blackPicture();
        node->setTexture(window()->createTextureFromImage(c.currentImage));
        node->setFiltering(QSGTexture::Linear);
        // With a threaded render loop this is emitted from the render thread, so receivers on the
        // GUI thread get it through their event queue.
        emit updateOrgFrameSig(c.currentImage.copy());
    }
    return node;
}

// ---- edit operations ----

int EditVideoPlayerItem::setVideoCrop(QString str)
{
    // A call that is put off returns 0 at once. What the generator answers later is lost, as
    // openEnded ignores the results; the other edit operations do the same.
    if (whenOpen([=] { setVideoCrop(str); })) return 0;
    return content_->video.setVideoCrop(editsettings::normaliseItemCrop(str.toUtf8().toStdString()), false);
}

int EditVideoPlayerItem::setVideoEffect(QString str)
{
    if (whenOpen([=] { setVideoEffect(str); })) return 0;
    return content_->video.setVideoEffect(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setAudioEffect(QString str)
{
    if (whenOpen([=] { setAudioEffect(str); })) return 0;
    return content_->audio.setAudioEffect(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::waterMarkResize(QString) { return 0; }

int EditVideoPlayerItem::setWatermark(QString str)
{
    if (whenOpen([=] { setWatermark(str); })) return 0;
    return content_->video.setWatermark(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setSubtitle(QString str)
{
    if (whenOpen([=] { setSubtitle(str); })) return 0;
    return content_->video.setSubtitle(str.toUtf8().toStdString(), false);
}

int EditVideoPlayerItem::setCut(QString str)
{
    if (whenOpen([=] { setCut(str); })) return 0;
    // Playback is paused before the clips change. Both generators then get the same list, so that
    // an index names the same clip in picture and sound.
    pause(true);
    const std::string text = str.toUtf8().toStdString();
    content_->video.setCut(text, true, true);
    content_->audio.setCut(text, true, true);
    logClips("setCut");
    return 0;
}

int EditVideoPlayerItem::timeRangeAdd(int index, qlonglong start, qlonglong end)
{
    if (whenOpen([=] { timeRangeAdd(index, start, end); })) return 0;
    pause(true);
    content_->video.timeRangeAdd(index, start, end);
    content_->audio.timeRangeAdd(index, start, end);
    logClips("timeRangeAdd");
    return 0;
}

QString EditVideoPlayerItem::timeRangeGet(int index)
{
    FrameGenerator* source = content_->clipSource();
    // Reading is not put off, because the caller needs an answer now. Before a stream is known,
    // this gives a range from 0 to 0.
    if (source == nullptr) return QString::fromStdString(editsettings::timeRangeJson({0, 0}));
    auto [code, clip] = source->timeRangeGet(index);
    // A failed lookup gives an empty string, which differs from the zero range above.
    if (code != 0) return QString();
    return QString::fromStdString(editsettings::timeRangeJson(clip));
}

int EditVideoPlayerItem::timeRangeRemove(int index)
{
    if (whenOpen([=] { timeRangeRemove(index); })) return 0;
    pause(true);
    content_->video.timeRangeRemove(index);
    content_->audio.timeRangeRemove(index);
    logClips("timeRangeRemove");
    return 0;
}

int EditVideoPlayerItem::timeRangeSplitGlobal(qlonglong globalpts)
{
    if (whenOpen([=] { timeRangeSplitGlobal(globalpts); })) return 0;
    pause(true);
    Content& c = *content_;
    // The reports of the pause above come through the event loop, so this still tests the state
    // from before it.
    if (!c.mergedState()) return -1;
    // Both streams are split whatever the first one answers. The result returned is the video's
    // when the file has a video, else the sound's.
    const int videoResult = c.video.timeRangeSplit(static_cast<qint64>(globalpts));
    const int audioResult = c.audio.timeRangeSplit(static_cast<qint64>(globalpts));
    logClips("timeRangeSplitGlobal");
    return c.hasVideo ? videoResult : audioResult;
}

int EditVideoPlayerItem::timeRangeSplit(int index, qlonglong offset)
{
    if (whenOpen([=] { timeRangeSplit(index, offset); })) return 0;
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
    if (whenOpen([=] { timeRangeMove(index, newIndex); })) return 0;
    pause(true);
    // Both generators need the same move; otherwise later indices would name different clips in
    // picture and sound.
    content_->video.timeRangeMove(index, newIndex);
    content_->audio.timeRangeMove(index, newIndex);
    logClips("timeRangeMove");
    return 0;
}

int EditVideoPlayerItem::timeRangeUpdate(int index, qlonglong start, qlonglong end)
{
    if (whenOpen([=] { timeRangeUpdate(index, start, end); })) return 0;
    pause(true);
    content_->video.timeRangeUpdate(index, start, end);
    content_->audio.timeRangeUpdate(index, start, end);
    logClips("timeRangeUpdate");
    return 0;
}

QString EditVideoPlayerItem::timeRangeGetAll()
{
    FrameGenerator* source = content_->clipSource();
    // The list form has its own answer for a file without streams: an empty array, not a zero
    // range.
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
    // The temporary byte array lives until the whole call ends, so the pointer stays valid while
    // the line is written.
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s: %s\n", operation,
                          timeRangeGetAll().toUtf8().constData());
}

int EditVideoPlayerItem::thumbnailCaptureStop() { return content_->thumbnails.stop(); }

int EditVideoPlayerItem::pcmCaptureStop() { return content_->volumes.stop(); }

int EditVideoPlayerItem::thumbnailCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata)
{
    if (whenOpen([=] { thumbnailCapture(start, end, count, factor, userdata); })) return 0;
    Content& c = *content_;
    // The present clips are handed over before the restart, so the capture works on the cut as it
    // is now.
    c.thumbnails.updateTimeRanges(c.video.timeRangeGetAll());
    c.thumbnails.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, false);
    return 0;
}

int EditVideoPlayerItem::pcmCapture(qlonglong start, qlonglong end, int count, int factor, QString userdata)
{
    if (whenOpen([=] { pcmCapture(start, end, count, factor, userdata); })) return 0;
    Content& c = *content_;
    // The volumes follow the sound generator's clips, where the thumbnails follow the video's.
    c.volumes.updateTimeRanges(c.audio.timeRangeGetAll());
    c.volumes.restart(c.filePath.toUtf8().toStdString(), start, end, count, factor, userdata, false);
    return 0;
}

int EditVideoPlayerItem::thumbnailOriginalCapture(qlonglong start, qlonglong end, int count, int factor,
                                                  QString userdata)
{
    Content& c = *content_;
    // No clips are handed over, and the call is not put off: this form needs only the file path,
    // so it also works while the file opens.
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
    // The constructor connects the readers with queued connections, so listeners get these signals
    // on the item's own thread.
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
    // Volumes can arrive as text here or as a list of numbers in the slot below; which signal is
    // sent is up to the reader.
    emit pushPcmInfo(datalist, start, end, factor, userdata);
}

void EditVideoPlayerItem::pushPcmInfo2Slot(QList<int> datalist, qlonglong start, qlonglong end, int factor,
                                           QString userdata)
{
    emit pushPcmInfo2(datalist, start, end, factor, userdata);
}
