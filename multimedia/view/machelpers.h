#pragma once

#include <QString>

class QScreen;

// The platform questions the screens ask, answered for this system: no
// capture permission is needed here, and version gates take the path for a
// current system.
namespace multimedia {

// The running system counts as the version in LUMET_COMPAT_MACOS_VERSION
// ("major.minor", 12.0 when unset or unreadable).
bool checkVersion(int major, int minor);
bool checkCapturePermission(bool video);
bool requestAVCaptureDevicePermission(bool video);
bool checkScreenCapturePermission();
void requestScreenCapturePermission();
// Cameras + muxed devices (none here) + the screen's place in Qt's list.
int getScreenIndex(QScreen* screen);
QString toLocalFile(QString text);
// Shows the path's folder in the desktop's file manager; never a shell.
void openPath(const QString& path, bool create);

}  // namespace multimedia
