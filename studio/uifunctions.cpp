#include "studio/uifunctions.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrl>

#include "studio/studiolog.h"

namespace ui {

namespace {

const QString kFilePrefix = QStringLiteral("file://");

// Calls itself for each entry of a folder, hidden ones included, and stops at the first failure.
// The destination's parent must exist, since mkdir makes one level only.
bool copyItem(const QString& from, const QString& to)
{
    const QFileInfo source(from);
    if (QFileInfo::exists(to)) {
        return false;
    }
    if (!source.isDir()) {
        return QFile::copy(from, to);
    }
    if (!QDir().mkdir(to)) {
        return false;
    }
    const QDir folder(from);
    for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!copyItem(folder.filePath(name), QDir(to).filePath(name))) {
            return false;
        }
    }
    return true;
}

// Asks the desktop's file manager to show `file` selected; opens its folder
// when no file manager answers.
void showSelected(const QString& file, const QString& folder)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first, because the bus interface is only usable on a live
    // connection.
    if (!bus.isConnected() ||
        !bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.FileManager1")).value()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        return;
    }
    // The call does not block the GUI thread. Its error arrives later, so the lambda holds its own
    // copy of the folder, and the watcher, having no parent, deletes itself.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* done) {
        if (done->isError()) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        }
        done->deleteLater();
    });
}

}  // namespace

QString toLocalFile(QString url)
{
    if (!url.startsWith(kFilePrefix)) {
        return url;
    }
    url.remove(kFilePrefix);
    return QUrl::fromPercentEncoding(url.toUtf8());
}

void openPath(const QString& path, bool createDir)
{
    if (path.isEmpty()) {
        return;
    }
    const QString local = toLocalFile(path);
    const QString folder = QFileInfo(local).absolutePath();
    if (createDir) {
        ui::createDir(local);
    }
    if (path.endsWith(QLatin1Char('/'))) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(local));
        return;
    }
    showSelected(local, folder);
}

void openPath2(const QString&, bool)
{
}

void createDir(QString path)
{
    qCDebug(lcStartup).noquote() << "createDir:" << path << "\n";
    if (!QDir().mkpath(path)) {
        qCWarning(lcStartup).noquote() << "error creating directory:" << path;
    }
}

void copyFile(QString from, QString to)
{
    if (!copyItem(from, to)) {
        qCDebug(lcStartup).noquote() << "copy failed:" << from << "to" << to;
    }
}

bool removeFile(QString path)
{
    const QFileInfo item(path);
    // exists() follows links, so a link whose target is gone needs the second test to be
    // removable.
    if (!item.exists() && !item.isSymLink()) {
        return false;
    }
    // A link to a folder is removed as a link; the folder it points to keeps its contents.
    if (item.isDir() && !item.isSymLink()) {
        return QDir(path).removeRecursively();
    }
    return QFile::remove(path);
}

QString getApplicationPath()
{
    return QDir::currentPath();
}

QString makeUid()
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty()) {
        return QString();
    }
    // The first 16 of the 32 hash bytes give 32 hex digits, cut below into groups of 8, 4, 4, 4
    // and 12.
    const QByteArray digest =
        QCryptographicHash::hash("Tarvio Veloment user id:" + machine, QCryptographicHash::Sha256).left(16);
    const QString hex = QString::fromLatin1(digest.toHex()).toUpper();
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(hex.mid(0, 8), hex.mid(8, 4), hex.mid(12, 4), hex.mid(16, 4), hex.mid(20, 12));
}

void closeContainerForWindow(unsigned long long)
{
}

void alphaTitleBarButton(unsigned long long)
{
}

void alphaTitleBarButton2(unsigned long long, bool, bool, bool)
{
}

}  // namespace ui
