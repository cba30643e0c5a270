// The settings object's answers about the machine and its folders.

#include "studio/configparser.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

#include "studio/settingsfiles.h"
#include "studio/systeminfo.h"

namespace {

QString wide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// A folder of this user alone: made where missing, refused when the name is
// taken by something else (another user's folder, a link).
bool ownFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat facts {};
    return ::lstat(name.constData(), &facts) == 0 && S_ISDIR(facts.st_mode) && facts.st_uid == ::geteuid();
}

// The folders of `path` that do not exist yet, deepest first.
QStringList missingFolders(const QString& path)
{
    QStringList missing;
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(folder)) {
        missing << folder;
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    return missing;
}

}  // namespace

QString ConfigParser::getMaxDiskPath() const
{
    // The temporary folder is shared by every user: a name someone else holds
    // gives way to one with this user's id.
    const QString shared = temp_file(QString()) + QStringLiteral("PellicorCache");
    for (const QString& path : {shared, shared + QLatin1Char('-') + QString::number(::geteuid())}) {
        if (ownFolder(path)) {
            return path;
        }
    }
    return QString();
}

bool ConfigParser::checkDirPerPermission(const QString& dir) const
{
    QString path = dir;
    const bool rootLike = path == QLatin1String("//") || path == QLatin1String("\\") || path == QLatin1String("\\\\");
    if (!rootLike && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\'))) {
        path += QLatin1Char('/');
    }
    path = correct_path(path);

    const QStringList created = missingFolders(path);
    QDir().mkpath(path);
    bool writable = false;
    if (QFileInfo(path).isDir()) {
        // A fresh name opened exclusively: the probe never touches a user's file.
        QTemporaryFile probe(path + QStringLiteral("XXXXXXXX"));
        writable = probe.open();
    }
    for (const QString& folder : created) {
        QDir().rmdir(folder);
    }
    return writable;
}

QString ConfigParser::osType() const
{
    return QStringLiteral("Linux");
}

QString ConfigParser::osDetail() const
{
    const OS_INFO info = GetOsInfo();
    return wide(info.name) + QStringLiteral(" (") + wide(info.version) + QLatin1Char(')');
}

QString ConfigParser::osLanguage() const
{
    return QString::number(GetOsInfo().language);
}

QString ConfigParser::cpuNum() const
{
    return QString::number(GetOsInfo().processorCount);
}

QString ConfigParser::memory() const
{
    return wide(GetOsInfo().memoryText);
}

QString ConfigParser::cpu() const
{
    return wide(GetOsInfo().processor);
}

QString ConfigParser::country() const
{
    return wide(GetUserCountryAndTimeZone().first);
}

QString ConfigParser::timezone() const
{
    return wide(GetUserCountryAndTimeZone().second);
}

QString ConfigParser::getInstallSoft() const
{
    return QString();
}
