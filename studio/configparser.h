#pragma once

#include <QObject>
#include <QString>

// The user interface's settings object (the context property
// "configParser"): its settings in the INI files of settingsfiles.h, the
// compressor settings file, the values shipped beside the program, and the
// machine's facts. It holds no state of its own, so any number of instances
// behave alike; two values read once per run are kept process-wide.
class ConfigParser : public QObject {
    Q_OBJECT
public:
    explicit ConfigParser(QObject* parent = nullptr);

    // "config/compressorconfig.json"; the default is written where the file
    // is missing, and is the answer where the file holds no JSON object.
    Q_INVOKABLE QString getCompressorGlobalConfig() const;
    Q_INVOKABLE void setCompressorGlobalConfig(const QString& config) const;

    // "videoconverter.ini" and "videoconverterurls.ini" of the program folder.
    Q_INVOKABLE QString getVideoConverterConfig(const QString& strKey, const QString& strDefault = QString(),
                                                const QString& strSession = QString()) const;
    Q_INVOKABLE void saveVideoConverterConfig(const QString& strKey, const QString& strValue,
                                              const QString& strSession = QString()) const;
    Q_INVOKABLE QString getUrlsConfig(const QString& strKey, const QString& strDefault = QString(),
                                      const QString& strSession = QString()) const;
    Q_INVOKABLE void saveUrlsConfig(const QString& strKey, const QString& strValue,
                                    const QString& strSession = QString()) const;

    // "config/tempconfig.ini" of the application-support folder.
    Q_INVOKABLE QString getTempConfig(const QString& strKey, const QString& strDefault = QString(),
                                      const QString& strSession = QString()) const;
    Q_INVOKABLE void saveTempConfig(const QString& strKey, const QString& strValue,
                                    const QString& strSession = QString()) const;

    // The layered lookup; saves go to the user's "config/config.ini".
    Q_INVOKABLE QString getConfig(const QString& strKey, const QString& strDefault = QString(),
                                  const QString& strSession = QString()) const;
    Q_INVOKABLE QString getConfigFromFile(const QString& file, const QString& strKey,
                                          const QString& strDefault = QString(),
                                          const QString& strSession = QString()) const;
    // A number above 0 is true; any other text is false; no value is bDefault.
    Q_INVOKABLE bool getBoolConfig(const QString& strKey, bool bDefault = false,
                                   const QString& strSession = QString()) const;
    Q_INVOKABLE void saveConfig(const QString& strKey, const QString& strValue,
                                const QString& strSession = QString()) const;
    Q_INVOKABLE void saveBoolConfig(const QString& strKey, bool bValue, const QString& strSession = QString()) const;

    Q_INVOKABLE QString getAliUid() const;
    Q_INVOKABLE bool isJoinUE() const;
    // Whether "PkgMinor" of the program's config.ini names the mainland
    // edition; read once per run.
    Q_INVOKABLE bool isChinaPkg() const;
    Q_INVOKABLE QString pkgMinorName() const;

    // The machine (configparsersystem.cpp).
    Q_INVOKABLE QString getMaxDiskPath() const;
    Q_INVOKABLE bool checkDirPerPermission(const QString& dir) const;
    Q_INVOKABLE QString osType() const;
    Q_INVOKABLE QString osDetail() const;
    Q_INVOKABLE QString osLanguage() const;
    Q_INVOKABLE QString cpuNum() const;
    Q_INVOKABLE QString memory() const;
    Q_INVOKABLE QString cpu() const;
    Q_INVOKABLE QString country() const;
    Q_INVOKABLE QString timezone() const;
    Q_INVOKABLE QString getInstallSoft() const;

    Q_INVOKABLE QString getappdata_file(const QString& name) const;
    // The AI model folder for "", else a file in it.
    Q_INVOKABLE QString getapp_ai_model_data_file(const QString& name) const;
    Q_INVOKABLE bool isWin32Platform() const;
    Q_INVOKABLE QString getLanguage() const;
    Q_INVOKABLE QString getAliyunConfig(const QString& key) const;

    // "Don't show this again" of the editor's apply-to-all question.
    Q_INVOKABLE bool getVideoEditorApplyToAllShowAgain() const;
    Q_INVOKABLE void saveVideoEditorApplyToAllShowAgain(bool bDefault = true) const;

    // The compact default text of the compressor settings file.
    static QString defaultCompressorConfig();
};
