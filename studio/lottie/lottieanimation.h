#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QQuickPaintedItem>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace rlottie {
class Animation;
}

namespace LottieQml {

// Plays a Lottie JSON animation, drawn by librlottie at the item's size.
// It starts on load while autoPlay is set, plays loops times (Infinite: for
// ever) at the file's frame rate, or at frameRate when that is set, and
// stays on its last frame when done. It holds its frame while the item is
// hidden or its window hidden or minimised.
class LottieAnimation : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int loops READ loops WRITE setLoops NOTIFY loopsChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(qreal frameRate READ frameRate WRITE setFrameRate RESET resetFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY statusChanged)
    Q_PROPERTY(int currentFrame READ currentFrame WRITE setCurrentFrame NOTIFY currentFrameChanged)

public:
    enum Status { Null, Ready, Error };
    Q_ENUM(Status)
    enum Loops { Infinite = -1 };
    Q_ENUM(Loops)

    explicit LottieAnimation(QQuickItem* parent = nullptr);
    ~LottieAnimation() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    Status status() const { return m_status; }
    int loops() const { return m_loops; }
    void setLoops(int loops);
    bool running() const { return m_running; }
    void setRunning(bool running);
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool autoPlay);
    qreal frameRate() const;
    void setFrameRate(qreal rate);
    void resetFrameRate();
    int frameCount() const { return m_frameCount; }
    int currentFrame() const { return m_frame; }
    void setCurrentFrame(int frame);

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void statusChanged();
    void loopsChanged();
    void runningChanged();
    void autoPlayChanged();
    void frameRateChanged();
    void currentFrameChanged();
    void finished();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void load();
    void fail(const QString& reason);
    void advance();
    void play();
    void showFrame(int frame);
    void restartClock();
    bool shown() const;
    void followVisibility();
    void scheduleNextFrame();
    void frameOnScreen();

    QUrl m_source;
    Status m_status = Null;
    int m_loops = 1;
    bool m_running = false;
    bool m_autoPlay = true;
    qreal m_fileFrameRate = 0;
    qreal m_frameRate = 0;  // 0: the file's
    int m_frameCount = 0;
    int m_frame = 0;
    int m_pendingFrame = 0;
    int m_loopsDone = 0;
    std::unique_ptr<rlottie::Animation> m_animation;
    QTimer m_timer;
    // Set from a new frame's update() until the window has shown it.
    bool m_awaitingSwap = false;
    QElapsedTimer m_frameAsked;
    qint64 m_lastFrameMs = 0;
    QMetaObject::Connection m_swapConnection;
    QMetaObject::Connection m_windowShownConnection;
    QElapsedTimer m_clock;
    int m_clockStartFrame = 0;
    QImage m_rendered;
    int m_renderedFrame = -1;
};

}  // namespace LottieQml
