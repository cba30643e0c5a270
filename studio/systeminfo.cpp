/*
 * Collects facts about the machine and its user from os-release, /proc/cpuinfo, the kernel and
 * Qt's locale and time-zone classes. Small helpers read the files, the parsers in namespace studio
 * work on the text alone, and the global functions join the two and convert to std::wstring.
 * GetOsInfo() and GetUserCountryAndTimeZone() without arguments keep their results in two statics
 * that have no lock, so they belong to one thread; the overloads taking references read afresh at
 * each call.
 */
#include "studio/systeminfo.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTimeZone>

#include <cstdio>

#include <sys/sysinfo.h>
#include <unistd.h>

#include "studio/studiolog.h"

namespace {

// Only the QML thread asks; both are filled on first use.
OS_INFO keptOsInfo;
std::pair<std::wstring, std::wstring> keptCountryAndZone;

QByteArray readSmallFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.read(1 << 20);
}

QByteArray osRelease()
{
    // os-release(5): the second path serves where the first is missing.
    QByteArray text = readSmallFile("/etc/os-release");
    return text.isEmpty() ? readSmallFile("/usr/lib/os-release") : text;
}

}  // namespace

namespace studio {

QString osReleaseField(const QByteArray& osRelease, const QByteArray& field)
{
    for (const QByteArray& rawLine : osRelease.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        // With the '=' in the prefix, VERSION does not match a VERSION_ID= line; the first match
        // ends the search.
        if (!line.startsWith(field + '=')) {
            continue;
        }
        QByteArray value = line.mid(field.size() + 1);
        // The length check keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')) && value.endsWith(value[0])) {
            value = value.mid(1, value.size() - 2);
        }
        return QString::fromUtf8(value);
    }
    return QString();
}

void versionNumbers(const QString& text, int& major, int& minor, int& patch)
{
    short parts[3] = {0, 0, 0};
    // %hd reads decimal, so "22.04" gives 22, 4 and 0; parts that sscanf does not reach keep their
    // zeros.
    std::sscanf(text.toLocal8Bit().constData(), "%hd.%hd.%hd", &parts[0], &parts[1], &parts[2]);
    major = parts[0];
    minor = parts[1];
    patch = parts[2];
}

// The field names form the outer loop, so a "model name" anywhere in the text wins over an earlier
// "Processor" line; an empty value lets the search go on.
QString processorName(const QByteArray& cpuInfo)
{
    // x86 names the model; other processors name the processor or the board.
    for (const char* field : {"model name", "Processor", "Hardware"}) {
        for (const QByteArray& line : cpuInfo.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed() == field) {
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (!value.isEmpty()) {
                    return QString::fromUtf8(value);
                }
            }
        }
    }
    return QString();
}

QString memoryText(int64_t bytes)
{
    // 16500000000 bytes are about 15.37 GiB and give "15 GB".
    const double gibibytes = static_cast<double>(bytes) / 1024 / 1024 / 1024;
    return QString::number(static_cast<int64_t>(gibibytes)) + QStringLiteral(" GB");
}

}  // namespace studio

OS_INFO GetOsInfo()
{
    if (keptOsInfo.name.empty()) {
        GetOsInfo(keptOsInfo);
    }
    return keptOsInfo;
}

void GetOsInfo(OS_INFO& info)
{
    info.name = GetMacSysName();
    info.version = GetSystemVersion();
    info.language = QLocale::system().language();
    GetMacOSHardWareInfo(info);
}

std::wstring GetMacSysName()
{
    QString name = studio::osReleaseField(osRelease(), "NAME");
    // GetOsInfo() takes an empty name as not yet filled, so the fallback also keeps it from
    // reading everything again at each call.
    if (name.isEmpty()) {
        name = QStringLiteral("Linux");
    }
    qCDebug(lcSystemInfo).noquote() << "GetMacSysName " + name;
    return name.toStdWString();
}

std::wstring GetSystemVersion()
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    getMacOSVersionFromScript(major, minor, patch);
    const QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    qCDebug(lcSystemInfo).noquote() << "GetSystemVersion " + text;
    return text.toStdWString();
}

// Takes the numbers from VERSION_ID in os-release; no script runs.
void getMacOSVersionFromScript(int& major, int& minor, int& patch)
{
    studio::versionNumbers(studio::osReleaseField(osRelease(), "VERSION_ID"), major, minor, patch);
}

std::wstring GetCPUInfo()
{
    const QString text = studio::processorName(readSmallFile("/proc/cpuinfo"));
    qCDebug(lcSystemInfo).noquote() << "GetCPUInfo " + text;
    return text.toStdWString();
}

void GetMacOSHardWareInfo(OS_INFO& info)
{
    struct sysinfo facts {};
    if (sysinfo(&facts) == 0) {
        // totalram counts units of mem_unit bytes; the cast comes first so that the product is
        // formed in 64 bits. If sysinfo fails, memoryBytes keeps the caller's value.
        info.memoryBytes = static_cast<int64_t>(facts.totalram) * facts.mem_unit;
    }
    info.memoryText = studio::memoryText(info.memoryBytes).toStdWString();
    info.processor = GetCPUInfo();
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on failure, which would turn into a huge unsigned count.
    info.processorCount = online > 0 ? static_cast<uint32_t>(online) : 0;
}

std::pair<std::wstring, std::wstring> GetUserCountryAndTimeZone()
{
    if (keptCountryAndZone.first.empty()) {
        GetUserCountryAndTimeZone(keptCountryAndZone.first, keptCountryAndZone.second);
    }
    return keptCountryAndZone;
}

void GetUserCountryAndTimeZone(std::wstring& country, std::wstring& timeZone)
{
    const QTimeZone zone = QDateTime::currentDateTime().timeZone();
    // Without a valid zone the country is left as it was; in the kept pair it stays empty, so the
    // next call tries again.
    if (zone.isValid()) {
        const QLocale locale = QLocale::system();
        qCDebug(lcSystemInfo) << "Current QLocale: " << locale;
        qCDebug(lcSystemInfo) << "Current QTimeZone: " << zone;
        qCDebug(lcSystemInfo) << "Current QLocale::nativeCountryName: " << locale.nativeCountryName();
        qCDebug(lcSystemInfo) << "Current QLocale::name: " << locale.name();
        qCDebug(lcSystemInfo) << "Current QLocale::nativeLanguageName: " << locale.nativeLanguageName();
        // For a German system locale this gives "Deutschland_de_DE_Deutsch".
        country = (locale.nativeCountryName() + QLatin1Char('_') + locale.name() + QLatin1Char('_') +
                   locale.nativeLanguageName())
                      .toStdWString();
    }
    timeZone = zone.isValid() ? zone.comment().toStdWString() : std::wstring();
}
