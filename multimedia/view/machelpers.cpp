/*
 * Answers platform questions with fixed results or from an environment setting, and shows a path
 * in the desktop's file manager. `openPath` first turns a URL into a plain path, then asks the
 * file manager over the session bus, and falls back to Qt's own opener when that brings no reply.
 */
#include "multimedia/view/machelpers.h"

#include "multimedia/base/log.h"

#include <QCameraInfo>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include <cstdlib>
#include <utility>

namespace multimedia {

namespace {

const char kFileScheme[] = "file://";

std::pair<int, int> compatVersion()
{
    const char* setting = std::getenv("LUMET_COMPAT_MACOS_VERSION");
    int major = 0;
    int minor = 0;
    // One parsed number is enough: "13" counts as 13.0.
    if (setting == nullptr || std::sscanf(setting, "%d.%d", &major, &minor) < 1 || major <= 0) return {12, 0};
    return {major, minor};
}

bool showInFileManager(const QString& localPath)
{
    const char service[] = "org.freedesktop.FileManager1";
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr || !bus.interface()->isServiceRegistered(service)) {
        return false;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, "/org/freedesktop/FileManager1", service, "ShowItems");
    call << QStringList{QUrl::fromLocalFile(localPath).toString()} << QString();
    // Blocks for up to 5000 ms. An error or a timeout is not a reply message, so `openPath` goes
    // on to its fallback.
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

bool checkVersion(int major, int minor)
{
    std::pair<int, int> running = compatVersion();
    // Pairs compare the major number first: 12.0 passes a gate for 11.5 but not one for 12.3.
    return running >= std::make_pair(major, minor);
}

bool checkCapturePermission(bool) { return true; }

bool requestAVCaptureDevicePermission(bool) { return true; }

bool checkScreenCapturePermission() { return true; }

void requestScreenCapturePermission() {}

int getScreenIndex(QScreen* screen)
{
    // Screens are numbered after the cameras: with two cameras the first screen is 2.
    return QCameraInfo::availableCameras().size() + QGuiApplication::screens().indexOf(screen);
}

QString toLocalFile(QString text)
{
    // A plain path is not decoded, so a percent sign in a file name survives.
    if (!text.startsWith(kFileScheme)) return text;
    text.remove(kFileScheme);
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The folder is made at the converted path: made from a "file://" URL as
// given, it would land in a folder named "file:".
void openPath(const QString& path, bool create)
{
    if (path.isEmpty()) return;
    QString local = toLocalFile(path);
    if (create && !QDir().mkpath(local)) printError("error creating directory: " + local.toStdString());
    if (showInFileManager(local)) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(local).absolutePath()));
}

}  // namespace multimedia
