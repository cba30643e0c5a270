#pragma once

#include <QString>

// The file, folder and window functions the application needs outside Qt's
// own classes, on the Linux desktop.
namespace ui {

// "file://…" becomes a percent-decoded local path; other text is returned
// unchanged, not decoded.
QString toLocalFile(QString url);
// Shows a path in the file manager: a path ending in "/" opens that folder;
// a file is shown selected in its folder where the file manager offers
// that, else its folder is opened. An empty path does nothing.
void openPath(const QString& path, bool createDir);
void openPath2(const QString& path, bool createDir);
// Makes the folder with every missing parent.
void createDir(QString path);
// Copies a file or a folder; an existing destination makes it fail.
void copyFile(QString from, QString to);
// True when the file or folder at `path` was removed.
bool removeFile(QString path);
// The working folder of the process.
QString getApplicationPath();
// A stable id of this machine for this application: a hash of the
// machine id, never the id itself. Empty when the machine has none.
QString makeUid();
// The window manager draws and owns the title bar here: these leave the
// window as it is (disabled buttons are already left out by it).
void closeContainerForWindow(unsigned long long winId);
void alphaTitleBarButton(unsigned long long winId);
void alphaTitleBarButton2(unsigned long long winId, bool bClose, bool bMin, bool bZoom);

}  // namespace ui
