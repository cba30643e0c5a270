/*
 * Gives the user interface its small system services: standard folders, file tests, first-start
 * setup, unpacking, digests, locale facts, settings and window tweaks. Most methods are thin calls
 * to Qt or to the ui and studio helpers, and the object itself holds no state. The longer paths
 * are appConfigInit, which makes folders before it copies default files into them, and unzip,
 * which lists an archive, refuses it if it holds a link, and then unpacks it under the same
 * deadline. The calls run on the caller's thread, so unzip and msleep block it.
 */
#include "studio/qmlutils.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QNetworkConfigurationManager>
#include <QProcess>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <cstdio>

#include "studio/configparser.h"
#include "studio/settingsfiles.h"
#include "studio/shippedmodels.h"
#include "studio/supportfolder.h"
#include "studio/studiolog.h"
#include "studio/systeminfo.h"
#include "studio/uifunctions.h"

namespace {

// One budget for listing and unpacking together: if the listing takes 5000 ms, 25000 ms remain for
// the unpacking.
constexpr int kUnzipLimitMs = 30000;

QString firstLocation(QStandardPaths::StandardLocation location)
{
    // The first entry is the preferred folder. The empty check is needed because first() must not
    // be called on an empty list; callers that append a subfolder then get a path such as
    // "/Tarvio".
    const QStringList paths = QStandardPaths::standardLocations(location);
    return paths.isEmpty() ? QString() : paths.first();
}

QString moviesFolder()
{
    return firstLocation(QStandardPaths::MoviesLocation);
}

// The folders a first start makes, in order.
QStringList startFolders()
{
    // Parents stand before their children, for example "/Tarvio" before "/Tarvio/Converter" and
    // the support folder before its "config", since appConfigInit makes the folders one at a time
    // in this order.
    const QString support = studio::supportFolder();
    return {
        moviesFolder() + QStringLiteral("/Tarvio"),
        firstLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Tarvio"),
        moviesFolder() + QStringLiteral("/Tarvio/Converter"),
        moviesFolder() + QStringLiteral("/Tarvio/Compressor"),
        support,
        support + QStringLiteral("/config"),
        support + QStringLiteral("/data"),
        support + QStringLiteral("/logs"),
        support + QStringLiteral("/tmp"),
        support + QStringLiteral("/thumb"),
    };
}

struct DefaultFile {
    const char* name;
    // Its subfolder must be among startFolders, which are made before the copying begins.
    const char* destination;  // in the application-support folder
};

constexpr DefaultFile kDefaultFiles[] = {
    {"config.ini", "config/config.ini"},
    {"compressorconfig.json", "config/compressorconfig.json"},
    {"nuvex.db", "data/nuvex.db"},
};

// An empty database file holds nothing of the user's: one that a tool made
// before the copy counts as missing, or the user never gets the presets.
bool needsCopy(const QString& destination)
{
    // A zero-byte "nuvex.db" is copied over, but a zero-byte "config.ini" stays, because the size
    // test applies to names ending in ".db". A folder of the same name counts as present.
    const QFileInfo info(destination);
    return !info.exists() || (info.isFile() && info.size() == 0 && destination.endsWith(QLatin1String(".db")));
}

// The defaults describe a program that did not start or was killed: finished stays false and
// exitCode -1. Callers test finished first, then the exit code.
struct ProcessResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
};

// Runs a program by absolute path with an argument vector; a program still
// running at the deadline is killed.
ProcessResult runBounded(const QString& program, const QStringList& arguments, const QDeadlineTimer& deadline)
{
    QProcess process;
    // Keeps error text out of the output, because archiveHoldsLink reads the listing by line
    // position and a stray warning would shift it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    ProcessResult result;
    // The clamp to 0 matters: a negative time means "wait without limit" to QProcess, and a
    // deadline that never expires reports -1.
    if (!process.waitForStarted(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0)))) {
        return result;
    }
    result.finished = process.waitForFinished(static_cast<int>(qMax<qint64>(deadline.remainingTime(), 0)));
    if (!result.finished) {
        process.kill();
        // Waits for the killed child to be collected before the QProcess object is destroyed.
        process.waitForFinished();
        return result;
    }
    // A program that crashed has ended but did not exit normally, so it is reported as not
    // finished and its exit code carries no weight.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput();
    return result;
}

// The full path means the PATH variable has no say in which program runs.
const QString kUnzip = QStringLiteral("/usr/bin/unzip");

// unzip drops "../" and a leading "/" from the names it writes, but a link in
// the archive would carry a later entry (or a later archive) anywhere: an
// archive with a link is refused. The listing's entry lines start with the
// entry's mode, "l" for a link.
bool archiveHoldsLink(const QByteArray& listing)
{
    const QList<QByteArray> lines = listing.split('\n');
    if (lines.size() < 2) {
        return true;
    }
    const QByteArray countMark = "number of entries:";
    const int at = lines[1].indexOf(countMark);
    bool ok = false;
    // For a second line ending in "number of entries: 3" this gives 3, and the listing must then
    // have at least 5 lines. Without the mark, ok stays false and the archive is refused.
    const int entries = at < 0 ? -1 : lines[1].mid(at + countMark.size()).trimmed().toInt(&ok);
    if (!ok || lines.size() < entries + 2) {
        return true;
    }
    for (int i = 2; i < entries + 2; ++i) {
        if (lines[i].startsWith('l')) {
            return true;
        }
    }
    return false;
}

QString decodeThreeTimes(const QString& text)
{
    // Each round decodes the bytes of the round before, so the text must have been encoded three
    // times. The result ends at the first zero byte, if there is one; empty text stays empty.
    QByteArray bytes = text.toUtf8();
    for (int round = 0; round < 3; ++round) {
        bytes = QByteArray::fromBase64(bytes);
    }
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

QQuickWindow* quickWindow(QObject* object)
{
    // Gives null for a null object or one that is not a Quick window, and the window methods below
    // then do nothing.
    return qobject_cast<QQuickWindow*>(object);
}

}  // namespace

QmlUtils::QmlUtils(QObject* parent) : QObject(parent) {}

QString QmlUtils::getHomePath() const
{
    return firstLocation(QStandardPaths::HomeLocation);
}

QString QmlUtils::getDesktopPath() const
{
    return firstLocation(QStandardPaths::DesktopLocation);
}

QString QmlUtils::getSaveMoviePath() const
{
    return moviesFolder() + QStringLiteral("/Tarvio/Converter");
}

QString QmlUtils::getSaveCompressedPath() const
{
    return moviesFolder() + QStringLiteral("/Tarvio/Compressor");
}

QString QmlUtils::getAppConfigPath() const
{
    return studio::supportFolder();
}

void QmlUtils::appConfigInit() const
{
    // Folders come first, because the copies below go into "config" and "data". Existing folders
    // are left alone, so a repeated call is harmless to them.
    for (const QString& folder : startFolders()) {
        if (!QFileInfo::exists(folder)) {
            ui::createDir(folder);
        }
    }
    for (const DefaultFile& file : kDefaultFiles) {
        const QString source = local_file(QString::fromLatin1(file.name));
        const QString destination = studio::supportPath(QString::fromLatin1(file.destination));
        // A default file that is absent from the program's side is skipped, and a destination the
        // user already has is kept.
        if (QFileInfo::exists(source) && needsCopy(destination)) {
            // needsCopy also accepts an empty database, which is still a file at the destination;
            // it is removed so that the copy finds the name free.
            QFile::remove(destination);
            ui::copyFile(source, destination);
        }
    }
    studio::installShippedModels();
    qCDebug(lcUtils).noquote() << "program folder:" << studio::programFolder()
                                  << "application-support folder:" << studio::supportFolder();
    // Stays after the copy loop: a "config/config.ini" made by an earlier step would count as
    // present and keep the default one from being copied.
    ConfigParser().saveConfig(QStringLiteral("AliUid"), ui::makeUid(), QStringLiteral("UE"));
}

bool QmlUtils::isFileExist(const QString& filePath) const
{
    // True for folders as well as files; a symbolic link counts by its target.
    return QFileInfo::exists(filePath);
}

void QmlUtils::mkdir(const QString& dir) const
{
    if (!QFileInfo::exists(dir)) {
        ui::createDir(dir);
    }
}

void QmlUtils::mkPath(const QString& dir) const
{
    if (!QFileInfo::exists(dir)) {
        // Unlike a plain mkdir, mkpath also makes the missing parents of the folder.
        QDir().mkpath(dir);
    }
}

QString QmlUtils::getDirFiles(const QString& path) const
{
    QJsonArray files;
    // Does not descend into subfolders, and the order of the names is not fixed. A missing or
    // empty folder gives "[]".
    const QStringList names = QDir(path).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& name : names) {
        files.append(path + QLatin1Char('/') + name);
    }
    return QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact));
}

QString QmlUtils::readAllFrameConfig() const
{
    QFile file(local_file(QStringLiteral("frameConfig.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        // An empty object, so that a caller parsing the result gets valid JSON even without the
        // file.
        return QStringLiteral("{}");
    }
    return QString::fromUtf8(file.readAll());
}

void QmlUtils::openPath(const QString& filePath) const
{
    ui::openPath(filePath, false);
}

void QmlUtils::openPath2(const QString&) const {}

bool QmlUtils::openUrl(const QString& path) const
{
    return QDesktopServices::openUrl(QUrl(path));
}

bool QmlUtils::openEmailClient(const QString& email) const
{
    // The text is used as a URL as it stands, so the caller supplies the "mailto:" scheme.
    return QDesktopServices::openUrl(QUrl(email));
}

void QmlUtils::copyText(const QString& text) const
{
    QGuiApplication::clipboard()->setText(text);
}

QString QmlUtils::toLocalFile(const QString& url) const
{
    return ui::toLocalFile(url);
}

QString QmlUtils::urlDecode(const QString& strPath) const
{
    // Turns "%20" into a space, but leaves "+" as it is.
    return QUrl::fromPercentEncoding(strPath.toUtf8());
}

QString QmlUtils::getMd5FromFile(const QString& filename) const
{
    QFile file(filename);
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The hash reads the file through its device, not as one block in memory. The last test
    // catches a read error midway, which would otherwise give the digest of a part of the file. An
    // empty file is no error and has a digest.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file) || file.error() != QFileDevice::NoError) {
        return QString();
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool QmlUtils::unzip(const QString& filename, const QString& savePath) const
{
    const QDeadlineTimer deadline(kUnzipLimitMs);
    const ProcessResult listing = runBounded(kUnzip, {QStringLiteral("-Z"), filename}, deadline);
    if (!listing.finished || listing.exitCode != 0) {
        qCWarning(lcUtils).noquote() << "unzip: cannot list" << filename;
        return false;
    }
    if (archiveHoldsLink(listing.output)) {
        qCWarning(lcUtils).noquote() << "unzip: refused" << filename << "- it holds a link";
        return false;
    }
    // "-o" overwrites existing files without asking; a question would wait for an answer that
    // nobody can give and run into the deadline.
    const ProcessResult unpacked =
        runBounded(kUnzip, {QStringLiteral("-o"), filename, QStringLiteral("-d"), savePath}, deadline);
    return unpacked.finished && unpacked.exitCode == 0;
}

void QmlUtils::msleep(int msec) const
{
    // Negative values become 0, since converted to unsigned they would mean an enormous wait.
    QThread::msleep(static_cast<unsigned long>(qMax(msec, 0)));
}

void QmlUtils::loadScaleFactor() const
{
    // Qt reads the first variable while it builds the application object and the second when it
    // sets up its first Quick window, so the call has to come before both. Child programs started
    // later inherit the two values.
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
    qputenv("QSG_RENDER_LOOP", "basic");
}

QString QmlUtils::makeUid() const
{
    return ui::makeUid();
}

QString QmlUtils::getUserId() const
{
    return ConfigParser().getAliUid();
}

QString QmlUtils::getCurrentLanguage() const
{
    return ConfigParser().getConfig(QStringLiteral("lang"), QStringLiteral("English"), QString());
}

QString QmlUtils::installLanguageFor(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Chinese is the one language split by script: a zh_TW system has the traditional script
        // and gets "ChineseTrad".
        return locale.script() == QLocale::SimplifiedHanScript ? QStringLiteral("ChineseSimp")
                                                               : QStringLiteral("ChineseTrad");
    case QLocale::French:
        return QStringLiteral("French");
    case QLocale::German:
        return QStringLiteral("German");
    case QLocale::Italian:
        return QStringLiteral("Italian");
    case QLocale::Japanese:
        return QStringLiteral("Japanese");
    case QLocale::Korean:
        return QStringLiteral("Korean");
    case QLocale::Portuguese:
        return QStringLiteral("Portuguese");
    case QLocale::Spanish:
        return QStringLiteral("Spanish");
    default:
        return QStringLiteral("English");
    }
}

QString QmlUtils::getinstallLange() const
{
    const QLocale locale = QLocale::system();
    qCInfo(lcUtils).noquote() << QStringLiteral("QLocale language is [ %1 ]").arg(QLocale::languageToString(locale.language()));
    qCInfo(lcUtils).noquote() << QStringLiteral("QLocale country is [ %1 ]").arg(QLocale::countryToString(locale.country()));
    qCInfo(lcUtils).noquote() << QStringLiteral("QLocale script is [ %1 ]").arg(QLocale::scriptToString(locale.script()));
    return installLanguageFor(locale);
}

QString QmlUtils::getUserCountry() const
{
    std::wstring country;
    std::wstring zone;
    GetUserCountryAndTimeZone(country, zone);
    return QString::fromStdWString(country);
}

QString QmlUtils::getUserTimeZone() const
{
    std::wstring country;
    std::wstring zone;
    GetUserCountryAndTimeZone(country, zone);
    return QString::fromStdWString(zone);
}

bool QmlUtils::chinaUserFor(int offsetHours, const QLocale& locale)
{
    // Both must hold: a Chinese locale in another zone, or another language at offset 8, gives
    // false.
    return offsetHours == 8 && locale.language() == QLocale::Chinese;
}

bool QmlUtils::isChinaUser() const
{
    // The offset of the system's zone on 2 January 1970, in whole hours.
    const QDateTime secondDay(QDate(1970, 1, 2), QTime(0, 0), Qt::LocalTime);
    const auto seconds = static_cast<quint64>(secondDay.toSecsSinceEpoch());
    // Local midnight at UTC+8 is 16:00 UTC on 1 January, 57600 seconds, so 24 - 16 = 8. At UTC-5
    // it is 104400 seconds, so 24 - 29 = -5. Taking the second day keeps the seconds positive for
    // zones east of Greenwich, which the unsigned type requires.
    const int offset = 24 - static_cast<int>(seconds / 3600);
    std::printf("time zone=%d\n", offset);
    std::fflush(stdout);
    return chinaUserFor(offset, QLocale::system());
}

bool QmlUtils::isNetWorkOnline() const
{
    // Qt marks this class as deprecated; the warning is silenced for this one statement.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QNetworkConfigurationManager().isOnline();
    QT_WARNING_POP
}

QString QmlUtils::getLogstoreValue(const QString& key) const
{
    const QVariant value = dataFromIni(key, local_file(QStringLiteral("AliyunConfig.ini")), QStringLiteral("Config"));
    // A value that arrives as a list is joined again, so the parts "a" and "b" give "a,b". A
    // missing value becomes empty text.
    const QString text = value.isNull() ? QString() : value.toStringList().join(QLatin1Char(','));
    // These three keys are stored encoded; other keys are returned as read.
    if (key == QLatin1String("LOGENDPOINT") || key == QLatin1String("PROJECTNAME") ||
        key == QLatin1String("LOGSTORENAME")) {
        return decodeThreeTimes(text);
    }
    return text;
}

bool QmlUtils::isInternationalVersion() const
{
    return true;
}

bool QmlUtils::isInternationalAdVersion() const
{
    return false;
}

bool QmlUtils::isBaseVersion() const
{
    return false;
}

qint8 QmlUtils::getVersionType() const
{
    return 4;
}

void QmlUtils::closeMacContainerForWindow(QObject* pObjWin) const
{
    if (QQuickWindow* window = quickWindow(pObjWin)) {
        ui::closeContainerForWindow(window->winId());
    }
}

void QmlUtils::alphaTitleBarButton(QObject* pObjWin) const
{
    if (QQuickWindow* window = quickWindow(pObjWin)) {
        ui::alphaTitleBarButton(window->winId());
    }
}

void QmlUtils::alphaTitleBarButton(QObject* pObjWin, bool bClose, bool bMin, bool bZoom) const
{
    if (QQuickWindow* window = quickWindow(pObjWin)) {
        ui::alphaTitleBarButton2(window->winId(), bClose, bMin, bZoom);
    }
}
