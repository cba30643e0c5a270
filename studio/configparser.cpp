/*
 * Serves settings as text or flags out of several INI files and one JSON file. The text getters
 * pass the stored QVariant through textOf and getBoolConfig passes it through flagOf, so both put
 * the caller's default in place of a missing value. Saves go straight to the INI functions, or
 * through writeWhole for the JSON file, and report nothing back to the caller. A package name,
 * once found, is kept for the whole process, so a later edit of its file shows only after a
 * restart.
 */
#include "studio/configparser.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <optional>

#include "studio/settingsfiles.h"
#include "studio/studiolog.h"

namespace {

// The names under config/ are resolved with appdata_file before use; the two bare names go as they
// are to the studio:: program functions.
const QString kCompressorFile = QStringLiteral("config/compressorconfig.json");
const QString kVideoConverterIni = QStringLiteral("videoconverter.ini");
const QString kUrlsIni = QStringLiteral("videoconverterurls.ini");
const QString kTempIni = QStringLiteral("config/tempconfig.ini");

// The two values read once per run; only the QML thread asks for them.
std::optional<bool> keptChinaPkg;
// Empty means not read yet, unlike the optional above, which can tell "not read" from a kept
// false.
QString keptPkgMinor;

// Only a null value yields the fallback; a stored empty text stays empty. A value that arrives as
// a list is joined again, so "a" and "b" give "a,b", while a plain string becomes a list of one
// and comes back unchanged.
QString textOf(const QVariant& value, const QString& fallback)
{
    if (value.isNull()) {
        return fallback;
    }
    return value.toStringList().join(QLatin1Char(','));
}

// The stored type decides. Text must be a whole decimal number: " 2 " is true, while "0", "-1",
// "true" and an empty text are false without reaching the fallback. A missing value, or one of a
// type not listed, gives the fallback.
bool flagOf(const QVariant& value, bool fallback)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() > 0;
    case QMetaType::QString: {
        bool ok = false;
        const qlonglong number = value.toString().trimmed().toLongLong(&ok, 10);
        return ok && number > 0;
    }
    default:
        return fallback;
    }
}

// QSaveFile collects the bytes in a temporary file that replaces the target at commit(), so a
// failure at any of the three steps leaves the previous file as it was. The folder must exist
// already, since QSaveFile creates none. Both callers ignore the result; the log line is the only
// trace of a failure.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcSettings).noquote() << "cannot write" << path + ":" << file.errorString();
        return false;
    }
    return true;
}

// Goes through a temporary ConfigParser, which works because the class keeps no state in its
// instances. The result is empty when the key is missing.
QString packageMinor()
{
    return ConfigParser().getConfigFromFile(local_file(QStringLiteral("config.ini")), QStringLiteral("PkgMinor"),
                                            QString(), QStringLiteral("Version"));
}

}  // namespace

ConfigParser::ConfigParser(QObject* parent) : QObject(parent) {}

QString ConfigParser::defaultCompressorConfig()
{
    const QJsonObject configure{
        {"audio", QJsonObject{{"channel", "2"}, {"code", "MAAC"}, {"sample_rate", "44100Hz"}}},
        {"bitrate_type", 1},
        {"format", "MP4"},
        {"max_quality_percentage", 100},
        {"min_quality_percentage", 20},
        {"quality_percentage", 70},
        {"same_as_source_id", "0x00100001"},
        {"video", QJsonObject{{"code", "B264"}, {"frame_rate", "AUTO"}, {"resolution", "AUTO"}}},
    };
    const QJsonObject config{
        {"compression_quality", 3},
        {"configure", configure},
        {"source_file",
         QJsonObject{{"duration", 86356}, {"in_format", "MP4"}, {"resolution", "640*480"}, {"size", 13167546}}},
    };
    return QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
}

// Only a missing file is created. One that cannot be opened or parsed is left on disk untouched
// and the default is returned in its place, so a damaged file stays until the next save. The
// default is also returned when writing it fails.
QString ConfigParser::getCompressorGlobalConfig() const
{
    const QString path = appdata_file(kCompressorFile);
    QFile file(path);
    if (!file.exists()) {
        const QString fallback = defaultCompressorConfig();
        writeWhole(path, fallback.toUtf8());
        return fallback;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << "cannot read" << path + ":" << file.errorString();
        return defaultCompressorConfig();
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first NUL byte. Bytes after the closing brace would make the parser
    // reject the whole document, so {"a":1} followed by NUL and leftovers is cut back to {"a":1}.
    const int end = bytes.indexOf('\0');
    if (end >= 0) {
        bytes.truncate(end);
    }
    // A valid document that is not an object, such as [1], is turned down as well.
    if (!QJsonDocument::fromJson(bytes).isObject()) {
        qCWarning(lcSettings).noquote() << path << "holds no JSON object; the default settings serve";
        return defaultCompressorConfig();
    }
    return QString::fromUtf8(bytes);
}

// The text is stored unchecked. If it is not a JSON object, the save succeeds but the next
// getCompressorGlobalConfig() answers with the default.
void ConfigParser::setCompressorGlobalConfig(const QString& config) const
{
    writeWhole(appdata_file(kCompressorFile), config.toUtf8());
}

QString ConfigParser::getVideoConverterConfig(const QString& strKey, const QString& strDefault,
                                              const QString& strSession) const
{
    return textOf(studio::programDataFromIni(strKey, kVideoConverterIni, strSession), strDefault);
}

void ConfigParser::saveVideoConverterConfig(const QString& strKey, const QString& strValue,
                                            const QString& strSession) const
{
    studio::saveToProgramIni(strKey, strValue, kVideoConverterIni, strSession);
}

QString ConfigParser::getUrlsConfig(const QString& strKey, const QString& strDefault, const QString& strSession) const
{
    return textOf(studio::programDataFromIni(strKey, kUrlsIni, strSession), strDefault);
}

void ConfigParser::saveUrlsConfig(const QString& strKey, const QString& strValue, const QString& strSession) const
{
    studio::saveToProgramIni(strKey, strValue, kUrlsIni, strSession);
}

QString ConfigParser::getTempConfig(const QString& strKey, const QString& strDefault, const QString& strSession) const
{
    // The number of arguments selects the lookup, because every parameter is a string: with the
    // path this reads one file, and without it the call would still compile but become the lookup
    // getConfig uses. The same holds for saveToIni.
    return textOf(dataFromIni(strKey, appdata_file(kTempIni), strSession), strDefault);
}

void ConfigParser::saveTempConfig(const QString& strKey, const QString& strValue, const QString& strSession) const
{
    saveToIni(strKey, strValue, appdata_file(kTempIni), strSession);
}

QString ConfigParser::getConfig(const QString& strKey, const QString& strDefault, const QString& strSession) const
{
    return textOf(dataFromIni(strKey, strSession), strDefault);
}

QString ConfigParser::getConfigFromFile(const QString& file, const QString& strKey, const QString& strDefault,
                                        const QString& strSession) const
{
    return textOf(dataFromIni(strKey, file, strSession), strDefault);
}

bool ConfigParser::getBoolConfig(const QString& strKey, bool bDefault, const QString& strSession) const
{
    return flagOf(dataFromIni(strKey, strSession), bDefault);
}

void ConfigParser::saveConfig(const QString& strKey, const QString& strValue, const QString& strSession) const
{
    saveToIni(strKey, strValue, strSession);
}

// Writes digits because flagOf reads text as a number; the word "true" would be read back as
// false.
void ConfigParser::saveBoolConfig(const QString& strKey, bool bValue, const QString& strSession) const
{
    saveConfig(strKey, bValue ? QStringLiteral("1") : QStringLiteral("0"), strSession);
}

QString ConfigParser::getAliUid() const
{
    return getConfig(QStringLiteral("AliUid"), QString(), QStringLiteral("UE"));
}

bool ConfigParser::isJoinUE() const
{
    return getBoolConfig(QStringLiteral("isJoin"), false, QStringLiteral("UE"));
}

// A missing package name counts as false, and that answer is kept too. The match ignores case and
// accepts the word anywhere in the name.
bool ConfigParser::isChinaPkg() const
{
    if (!keptChinaPkg) {
        keptChinaPkg = packageMinor().toLower().contains(QLatin1String("china"));
    }
    return *keptChinaPkg;
}

QString ConfigParser::pkgMinorName() const
{
    // An empty name is not kept, so the file is asked again on the next call.
    if (keptPkgMinor.isEmpty()) {
        keptPkgMinor = packageMinor();
    }
    return keptPkgMinor;
}

QString ConfigParser::getappdata_file(const QString& name) const
{
    return appdata_file(name);
}

QString ConfigParser::getapp_ai_model_data_file(const QString& name) const
{
    return app_ai_model_data_file(name);
}

bool ConfigParser::isWin32Platform() const
{
    return false;
}

QString ConfigParser::getLanguage() const
{
    return getConfig(QStringLiteral("lang"), QStringLiteral("English"), QString());
}

QString ConfigParser::getAliyunConfig(const QString& key) const
{
    return getConfig(key, QString(), QStringLiteral("Config"));
}

// The stored flag has the opposite sense of the answer: "1" means do not show and returns false,
// "0" returns true, and with nothing stored the question is shown.
bool ConfigParser::getVideoEditorApplyToAllShowAgain() const
{
    const QVariant stored = studio::programDataFromIni(QStringLiteral("applyToAllNotShowAgain"),
                                                       QStringLiteral("config.ini"), QStringLiteral("video_editor"));
    return stored.isNull() || !stored.toBool();
}

// Inverts the flag to match the getter: true is stored as "0", which reads back as true. Change
// both together.
void ConfigParser::saveVideoEditorApplyToAllShowAgain(bool bDefault) const
{
    studio::saveToProgramIni(QStringLiteral("applyToAllNotShowAgain"), bDefault ? QStringLiteral("0") : QStringLiteral("1"),
                             QStringLiteral("config.ini"), QStringLiteral("video_editor"));
}
