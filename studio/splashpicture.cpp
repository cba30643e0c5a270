#include "studio/splashpicture.h"

SplashPicture::SplashPicture(const QString& path) : QQuickImageProvider(QQuickImageProvider::Image)
{
    m_picture = std::async(std::launch::async, [path] {
                    // In the layout the scene graph uploads, so that the GUI
                    // thread converts nothing.
                    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                }).share();
}

// The decoding may still run when the start ends early.
SplashPicture::~SplashPicture()
{
    m_picture.wait();
}

QImage SplashPicture::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    Q_UNUSED(id);
    QImage picture = m_picture.get();
    if (requestedSize.width() > 0 && requestedSize.height() > 0 && !picture.isNull() &&
        requestedSize != picture.size()) {
        picture = picture.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (size != nullptr) {
        *size = picture.size();
    }
    return picture;
}
