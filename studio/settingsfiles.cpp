#include "studio/settingsfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextCodec>

#include <unistd.h>

#include "multimedia/base/platform.h"
#include "studio/studiolog.h"
#include "studio/supportfolder.h"

namespace {

const QString kSeparator = QStringLiteral("/");

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString valuePath(const QString& key, const QString& group)
{
    return (group.isEmpty() ? QStringLiteral("default") : group) + kSeparator + key;
}

QVariant readIni(const QString& file, const QString& path)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    return settings.value(path, QVariant());
}

// The text codec of a file written in UTF-16: by its byte-order mark, else
// by the zero bytes of ASCII text; null for any other file.
QTextCodec* utf16CodecOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        return QTextCodec::codecForName("UTF-16");
    }
    if (bytes.size() >= 2 && bytes.size() % 2 == 0) {
        if (bytes[0] != '\0' && bytes[1] == '\0') {
            return QTextCodec::codecForName("UTF-16LE");
        }
        if (bytes[0] == '\0' && bytes[1] != '\0') {
            return QTextCodec::codecForName("UTF-16BE");
        }
    }
    return nullptr;
}

// Qt's INI reader takes its names byte by byte, so a file written in UTF-16
// is read from a UTF-8 copy in this process's private folder.
QVariant readUtf16Ini(const QString& file, const QString& path)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        return QVariant();
    }
    const QByteArray bytes = source.readAll();
    QTextCodec* codec = utf16CodecOf(bytes);
    if (codec == nullptr) {
        return QVariant();
    }
    // Only now: the private folder is the engine's, whose libraries a
    // start that reads its language before the splash has not loaded yet.
    const QString privateFolder = QString::fromStdString(multimedia::privateTempDir());
    if (privateFolder.isEmpty()) {
        return QVariant();
    }
    QTemporaryFile copy(privateFolder + QStringLiteral("/utf16-XXXXXX.ini"));
    if (!copy.open()) {
        return QVariant();
    }
    copy.write(codec->toUnicode(bytes).toUtf8());
    copy.close();
    return readIni(copy.fileName(), path);
}

bool canWrite(const QString& file)
{
    const QFileInfo info(file);
    // Qt writes through a lock file and a new file beside the old one.
    if (::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) != 0) {
        return false;
    }
    return !info.exists() || ::access(QFile::encodeName(file).constData(), W_OK) == 0;
}

void removeFromIni(const QString& key, const QString& file, const QString& group)
{
    if (!QFileInfo::exists(file)) {
        return;
    }
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.remove(valuePath(key, group));
}

}  // namespace

QString correct_path(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString local_file(const QString& name)
{
    const QString folder = studio::programFolder();
    qCDebug(lcSettings).noquote() << "************ strDir=" + folder;
    return folder + kSeparator + name;
}

QString appdata_file(const QString& name)
{
    const QString folder = studio::supportFolder();
    qCDebug(lcSettings).noquote() << "appdata_file" << folder;
    return folder + kSeparator + name;
}

QString app_ai_model_data_file(const QString& name)
{
    const QString folder = studio::supportPath(QStringLiteral("model"));
    qCDebug(lcSettings).noquote() << "app_ai_model_data_file" << folder;
    return name.isEmpty() ? folder : folder + kSeparator + name;
}

QString temp_file(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + kSeparator + name;
}

QString local_config()
{
    return local_file(QStringLiteral("config.ini"));
}

QString appdata_config()
{
    return appdata_file(QStringLiteral("config/config.ini"));
}

QString net_config()
{
    const QString file = appdata_file(QStringLiteral("pellicor_netconfig.ini"));
    return QFileInfo::exists(file) ? file : QString();
}

QVariant dataFromIni(const QString& key, const QString& file, const QString& group)
{
    const QString path = valuePath(key, group);
    qCDebug(lcSettings).noquote() << "************ datFromIni:key=" + path + ",file=" + file;
    QVariant value = readIni(file, path);
    if (!value.isValid()) {
        value = readUtf16Ini(file, path);
    }
    return value;
}

QVariant dataFromIni(const QString& key, const QString& group)
{
    QVariant value;
    const QString net = net_config();
    if (!net.isEmpty()) {
        value = dataFromIni(key, net, group);
    }
    if (value.isNull()) {
        value = dataFromIni(key, appdata_config(), group);
    }
    if (value.isNull()) {
        value = dataFromIni(key, local_config(), group);
    }
    return value;
}

bool saveToIni(const QString& key, const QString& value, const QString& file, const QString& group)
{
    const QString path = valuePath(key, group);
    const QString target = correct_path(file);
    // Qt keeps a write it could not save in its cache of the file, where later
    // reads of this run would find it: a file that cannot be written is not
    // tried.
    if (!canWrite(target)) {
        qCWarning(lcSettings).noquote() << "cannot write" << path << "to" << target;
        return false;
    }
    QSettings settings(target, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue(path, value);
    settings.sync();
    qCDebug(lcSettings).noquote() << "**SaveToIni*****key:" + path + "  value:" + value + " file:" + target;
    return settings.status() == QSettings::NoError;
}

bool saveToIni(const QString& key, const QString& value, const QString& group)
{
    return saveToIni(key, value, appdata_config(), group);
}

namespace studio {

QString programFolder()
{
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setProgramFolder(const QString& folder)
{
    programFolderOverride() = folder;
}

QVariant programDataFromIni(const QString& key, const QString& name, const QString& group)
{
    QVariant value = dataFromIni(key, appdata_file(QStringLiteral("config/") + name), group);
    if (value.isNull()) {
        value = dataFromIni(key, local_file(name), group);
    }
    return value;
}

void saveToProgramIni(const QString& key, const QString& value, const QString& name, const QString& group)
{
    const QString programFile = local_file(name);
    const QString userFile = appdata_file(QStringLiteral("config/") + name);
    if (saveToIni(key, value, programFile, group)) {
        // An earlier value kept for a read-only install would hide this one.
        removeFromIni(key, userFile, group);
        return;
    }
    qCWarning(lcSettings).noquote() << "keeping" << valuePath(key, group) << "in" << userFile << "instead";
    saveToIni(key, value, userFile, group);
}

}  // namespace studio
