#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <future>

// The splash's picture, decoded on a thread of its own from the moment the
// start makes it: the decoding then overlaps the start of the GL stack
// instead of delaying the splash's first frame. Shown as
// "image://splash/picture".
class SplashPicture : public QQuickImageProvider
{
public:
    static constexpr const char* kProviderId = "splash";

    explicit SplashPicture(const QString& path);
    ~SplashPicture() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::shared_future<QImage> m_picture;
};
