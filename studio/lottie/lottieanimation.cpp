/*
 * Renders a Lottie file frame by frame into an image and paints that image as a Qt Quick item.
 * load reads the file and play starts the clock; from then on advance works out the due frame from
 * the elapsed time, showFrame asks for a repaint, and scheduleNextFrame sets the timer for the
 * next one, normally after frameOnScreen has noted the swap. The due frame is the clock's start
 * frame plus the frames elapsed since, so a jump or a new rate during play has to go through
 * restartClock.
 */
#include "studio/lottie/lottieanimation.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlContext>
#include <QQmlFile>
#include <QQuickWindow>
#include <QtMath>

#include <rlottie.h>

#include <cmath>

Q_LOGGING_CATEGORY(lcLottie, "lumet.lottie")

namespace LottieQml {

namespace {

// Without a frame reaching the screen (a window that is not exposed), the
// animation still goes on this often.
constexpr int kUnshownFrameMs = 250;

}  // namespace

LottieAnimation::LottieAnimation(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    // Each shot is set by hand, because the delay depends on how long the last frame took.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LottieAnimation::advance);
}

// Defined here, where rlottie::Animation is a complete type, as the unique_ptr needs to delete it.
LottieAnimation::~LottieAnimation() = default;

void LottieAnimation::setSource(const QUrl& source)
{
    if (source == m_source) {
        return;
    }
    m_source = source;
    emit sourceChanged();
    // During creation the load is left to componentComplete, when the document's other initial
    // properties are set.
    if (isComponentComplete()) {
        load();
    }
}

void LottieAnimation::setLoops(int loops)
{
    if (loops == m_loops) {
        return;
    }
    // Read at the end of each pass, so a change also counts for an animation already playing.
    m_loops = loops;
    emit loopsChanged();
}

void LottieAnimation::setAutoPlay(bool autoPlay)
{
    if (autoPlay == m_autoPlay) {
        return;
    }
    // Looked at only in load: a change afterwards neither starts nor stops the current animation.
    m_autoPlay = autoPlay;
    emit autoPlayChanged();
}

qreal LottieAnimation::frameRate() const
{
    return m_frameRate > 0 ? m_frameRate : m_fileFrameRate;
}

void LottieAnimation::setFrameRate(qreal rate)
{
    // The negated test refuses NaN as well as negative rates; 0 goes back to the file's rate.
    if (rate == m_frameRate || !(rate >= 0)) {
        return;
    }
    m_frameRate = rate;
    // Time already counted would otherwise be converted at the new rate: 2 s at 30 fps is frame
    // 60, but at 60 fps it would jump to 120.
    if (m_running) {
        restartClock();
    }
    emit frameRateChanged();
}

void LottieAnimation::resetFrameRate()
{
    setFrameRate(0);
}

void LottieAnimation::setRunning(bool running)
{
    if (running == m_running) {
        return;
    }
    // After a failed load there is nothing to play until a load succeeds.
    if (running && m_status == Error) {
        return;
    }
    if (running && m_status != Ready) {
        // Remembered until a file is there: autoPlay may be off.
        m_running = true;
        emit runningChanged();
        return;
    }
    m_running = running;
    if (running) {
        play();
    } else {
        m_timer.stop();
    }
    emit runningChanged();
}

void LottieAnimation::play()
{
    m_loopsDone = 0;
    // From the last frame it begins again; from an earlier one it goes on where it stands.
    if (m_frame >= m_frameCount - 1) {
        showFrame(0);
    }
    restartClock();
}

void LottieAnimation::setCurrentFrame(int frame)
{
    if (m_frameCount == 0) {
        // Shown once a file is there.
        m_pendingFrame = frame;
        return;
    }
    showFrame(qBound(0, frame, m_frameCount - 1));
    // Without a new start point the next advance would go back to the frame the old clock gives.
    if (m_running) {
        restartClock();
    }
}

void LottieAnimation::start()
{
    setRunning(true);
}

void LottieAnimation::stop()
{
    setRunning(false);
    // Unlike setting running to false, which holds the current frame, this rewinds.
    if (m_frameCount > 0) {
        showFrame(0);
    }
}

void LottieAnimation::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    load();
}

void LottieAnimation::fail(const QString& reason)
{
    qCWarning(lcLottie).noquote() << "LottieAnimation:" << m_source.toString() << reason;
    m_status = Error;
    emit statusChanged();
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
    update();
}

void LottieAnimation::load()
{
    m_timer.stop();
    m_animation.reset();
    m_rendered = QImage();
    m_renderedFrame = -1;
    m_frameCount = 0;
    m_fileFrameRate = 0;
    m_frame = 0;
    if (m_source.isEmpty()) {
        if (m_running) {
            m_running = false;
            emit runningChanged();
        }
        m_status = Null;
        emit statusChanged();
        update();
        return;
    }
    const QUrl url = qmlContext(this) != nullptr ? qmlContext(this)->resolvedUrl(m_source) : m_source;
    QFile file(QQmlFile::urlToLocalFileOrQrc(url));
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot be read: %1").arg(file.errorString()));
        return;
    }
    const QByteArray json = file.readAll();
    // No cache: every item owns its copy, and a changed file is read anew.
    m_animation = rlottie::Animation::loadFromData(json.toStdString(), std::string(), std::string(), false);
    // The rate later divides 1000 to give the timer's delay, so it must be above zero.
    if (!m_animation || m_animation->totalFrame() == 0 || !(m_animation->frameRate() > 0)) {
        m_animation.reset();
        fail(QStringLiteral("is not a Lottie animation"));
        return;
    }
    m_frameCount = static_cast<int>(m_animation->totalFrame());
    m_fileFrameRate = m_animation->frameRate();
    m_status = Ready;
    m_frame = qBound(0, m_pendingFrame, m_frameCount - 1);
    m_pendingFrame = 0;
    if (qmlContext(this) != nullptr && qmlContext(this)->contextProperty(QStringLiteral("lottieQmlDebug")).toBool()) {
        qCInfo(lcLottie) << "LottieAnimation: loaded" << url << m_frameCount << "frames at" << m_fileFrameRate
                         << "fps";
    }
    emit statusChanged();
    emit frameRateChanged();
    emit currentFrameChanged();
    update();
    // running set before the file was there, or autoPlay, starts it now.
    if (m_running || m_autoPlay) {
        // If running was set before the load, its change was already announced.
        const bool changed = !m_running;
        m_running = true;
        play();
        if (changed) {
            emit runningChanged();
        }
    }
}

void LottieAnimation::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // The item may move to another window, and the old one's swaps must no longer drive it.
        disconnect(m_swapConnection);
        disconnect(m_windowShownConnection);
        if (value.window != nullptr) {
            // Queued because the swap can be signalled from the render thread, while the timer
            // belongs to this object's thread.
            m_swapConnection = connect(value.window, &QQuickWindow::frameSwapped, this,
                                       &LottieAnimation::frameOnScreen, Qt::QueuedConnection);
            m_windowShownConnection = connect(value.window, &QWindow::visibilityChanged, this,
                                              &LottieAnimation::followVisibility);
        }
    }
    if (change == ItemVisibleHasChanged || change == ItemSceneChange) {
        followVisibility();
    }
}

bool LottieAnimation::shown() const
{
    if (!isVisible() || window() == nullptr) {
        return false;
    }
    const QWindow::Visibility visibility = window()->visibility();
    return visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

void LottieAnimation::followVisibility()
{
    // The screens keep every page alive, and a hidden or minimised window
    // keeps its items: an animation no one sees holds its frame and costs no
    // timer, and goes on from there when shown again.
    if (!m_running) {
        return;
    }
    const bool shown = this->shown();
    // An active timer is left alone, since a restart would drop the part of a frame already
    // elapsed.
    if (shown && !m_timer.isActive()) {
        restartClock();
    } else if (!shown) {
        m_timer.stop();
    }
}

void LottieAnimation::restartClock()
{
    m_clockStartFrame = m_frame;
    m_clock.start();
    m_awaitingSwap = false;
    if (shown()) {
        m_timer.start(qMax(1, qRound(1000.0 / frameRate())));
    }
}

// The next frame is asked a beat after the last one reached the screen, and
// no sooner than that frame took to draw: on a fixed beat, frames slower
// than the beat (a software GL on a busy machine) kept the GUI thread
// drawing without a pause, and input and other events waited behind them.
void LottieAnimation::scheduleNextFrame()
{
    if (!m_running || !shown()) {
        return;
    }
    // The requested frame has not been swapped yet; this slow shot keeps the animation going if no
    // swap comes, and frameOnScreen replaces it if one does.
    if (m_awaitingSwap) {
        m_timer.start(kUnshownFrameMs);
        return;
    }
    const int beat = qMax(1, qRound(1000.0 / frameRate()));
    // At 30 fps the beat is 33 ms: a frame that took 80 ms puts the next off by 80, and one that
    // took 400 by 250.
    m_timer.start(static_cast<int>(qBound<qint64>(beat, m_lastFrameMs, kUnshownFrameMs)));
}

void LottieAnimation::frameOnScreen()
{
    // Other items make the window swap too; those swaps say nothing about this frame.
    if (!m_awaitingSwap) {
        return;
    }
    m_awaitingSwap = false;
    m_lastFrameMs = m_frameAsked.elapsed();
    scheduleNextFrame();
}

void LottieAnimation::advance()
{
    // Frames follow the clock, so a busy GUI thread skips frames instead of
    // slowing the animation down.
    const qreal rate = frameRate();
    // At 30 fps, 500 ms give 15 frames, counted from the clock's start frame.
    const qint64 elapsedFrames = static_cast<qint64>(std::floor(m_clock.elapsed() * rate / 1000.0));
    qint64 frame = m_clockStartFrame + elapsedFrames;
    while (frame >= m_frameCount) {
        ++m_loopsDone;
        // The count is compared after a pass ends, so 0 loops still plays once, as 1 does.
        if (m_loops != Infinite && m_loopsDone >= m_loops) {
            showFrame(m_frameCount - 1);
            m_timer.stop();
            m_running = false;
            emit runningChanged();
            emit finished();
            return;
        }
        frame -= m_frameCount;
        // The start moves back with the frame, so the clock runs on: with 60 frames, 64 elapsed
        // from 0 show frame 4 and the start becomes -60; 65 elapsed then give 5.
        m_clockStartFrame -= m_frameCount;
    }
    const int before = m_frame;
    showFrame(static_cast<int>(frame));
    // An unchanged frame asks for no repaint, so there may be no swap to wait for.
    m_awaitingSwap = m_frame != before;
    if (m_awaitingSwap) {
        m_frameAsked.start();
    }
    scheduleNextFrame();
}

void LottieAnimation::showFrame(int frame)
{
    if (frame == m_frame) {
        return;
    }
    m_frame = frame;
    emit currentFrameChanged();
    update();
}

void LottieAnimation::paint(QPainter* painter)
{
    if (!m_animation || width() <= 0 || height() <= 0) {
        return;
    }
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    // Device pixels, rounded up: a width of 100.5 at ratio 1.5 gives 151.
    const QSize size(qCeil(width() * ratio), qCeil(height() * ratio));
    // A repaint of the same frame at the same size reuses the image.
    if (m_rendered.size() != size || m_renderedFrame != m_frame) {
        if (m_rendered.size() != size) {
            m_rendered = QImage(size, QImage::Format_ARGB32_Premultiplied);
        }
        m_rendered.fill(Qt::transparent);
        // rlottie writes premultiplied ARGB straight into the image's memory, hence the image's
        // format.
        rlottie::Surface surface(reinterpret_cast<uint32_t*>(m_rendered.bits()), static_cast<size_t>(size.width()),
                                 static_cast<size_t>(size.height()), static_cast<size_t>(m_rendered.bytesPerLine()));
        m_animation->renderSync(static_cast<size_t>(m_frame), surface);
        m_renderedFrame = m_frame;
        m_rendered.setDevicePixelRatio(ratio);
    }
    painter->drawImage(QRectF(0, 0, width(), height()), m_rendered);
}

}  // namespace LottieQml
