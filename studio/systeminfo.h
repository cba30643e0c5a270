#pragma once

// The machine's facts the settings object hands out: the system's name and
// version (from os-release), the processor (from /proc/cpuinfo), the memory
// and processor count (sysinfo, sysconf), and the user's country and time
// zone (Qt's locale and time-zone services). Each is read once per process.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <utility>

struct OS_INFO {
    std::wstring name;
    std::wstring version;
    int language = 0;  // QLocale::Language of the system locale
    std::wstring processor;
    std::wstring memoryText;  // whole GiB + " GB"
    uint32_t processorCount = 0;
    int64_t memoryBytes = 0;
};

// The kept record, filled first while its name is empty.
OS_INFO GetOsInfo();
void GetOsInfo(OS_INFO& info);
std::wstring GetMacSysName();
// "major.minor.patch"; "0.0.0" when the system does not say.
std::wstring GetSystemVersion();
void getMacOSVersionFromScript(int& major, int& minor, int& patch);
std::wstring GetCPUInfo();
void GetMacOSHardWareInfo(OS_INFO& info);

// The kept country and time-zone texts, filled first while the country is
// empty.
std::pair<std::wstring, std::wstring> GetUserCountryAndTimeZone();
void GetUserCountryAndTimeZone(std::wstring& country, std::wstring& timeZone);

namespace studio {

// The readers behind the functions above, on the text of the file.
// A field of an os-release text, without its quotes; empty when absent.
QString osReleaseField(const QByteArray& osRelease, const QByteArray& field);
// A version text read as "%hd.%hd.%hd": parts that are missing stay 0.
void versionNumbers(const QString& text, int& major, int& minor, int& patch);
// The processor's name in a /proc/cpuinfo text; empty when it has none.
QString processorName(const QByteArray& cpuInfo);
// Bytes as whole gibibytes, truncated, followed by " GB".
QString memoryText(int64_t bytes);

}  // namespace studio
