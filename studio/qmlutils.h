#pragma once

#include <QObject>
#include <QString>

class QLocale;

// The utility object behind the context property "qmlUtils": folders, file
// tests, the first-start preparation of the application-support folder,
// unpacking, digests, locale facts, the usage-event settings, window
// tweaks (qmlutils.cpp), and text pictures, colour choice and the size
// estimate (qmlutilspictures.cpp). It keeps no state; every method runs on
// the calling (QML) thread.
class QmlUtils : public QObject {
    Q_OBJECT
public:
    explicit QmlUtils(QObject* parent = nullptr);

    Q_INVOKABLE QString getHomePath() const;
    Q_INVOKABLE QString getDesktopPath() const;
    // The default output folders, under the user's videos folder.
    Q_INVOKABLE QString getSaveMoviePath() const;
    Q_INVOKABLE QString getSaveCompressedPath() const;
    Q_INVOKABLE QString getAppConfigPath() const;
    // Makes the folders, copies the program's default files where missing,
    // puts the shipped AI models in place (shippedmodels.h) and stores the
    // user id; main calls it once at start.
    Q_INVOKABLE void appConfigInit() const;

    Q_INVOKABLE bool isFileExist(const QString& filePath) const;
    Q_INVOKABLE void mkdir(const QString& dir) const;
    Q_INVOKABLE void mkPath(const QString& dir) const;
    // JSON array text of path + "/" + name for each plain, visible file.
    Q_INVOKABLE QString getDirFiles(const QString& path) const;
    Q_INVOKABLE QString readAllFrameConfig() const;
    Q_INVOKABLE void openPath(const QString& filePath) const;
    Q_INVOKABLE void openPath2(const QString& filePath) const;
    Q_INVOKABLE bool openUrl(const QString& path) const;
    Q_INVOKABLE bool openEmailClient(const QString& email) const;
    Q_INVOKABLE void copyText(const QString& text) const;
    Q_INVOKABLE QString toLocalFile(const QString& url) const;
    Q_INVOKABLE QString urlDecode(const QString& strPath) const;
    // 32 lower-case hexadecimal digits; "" when the file cannot be read.
    Q_INVOKABLE QString getMd5FromFile(const QString& filename) const;
    // The system's unzip into savePath, at most 30 s; true when it succeeded.
    Q_INVOKABLE bool unzip(const QString& filename, const QString& savePath) const;
    Q_INVOKABLE void msleep(int msec) const;
    // QT_AUTO_SCREEN_SCALE_FACTOR=1 and QSG_RENDER_LOOP=basic for the process.
    Q_INVOKABLE void loadScaleFactor() const;
    Q_INVOKABLE QString makeUid() const;
    Q_INVOKABLE QString getUserId() const;
    Q_INVOKABLE QString getCurrentLanguage() const;
    Q_INVOKABLE QString getinstallLange() const;
    Q_INVOKABLE QString getUserCountry() const;
    Q_INVOKABLE QString getUserTimeZone() const;
    Q_INVOKABLE bool isChinaUser() const;
    Q_INVOKABLE bool isNetWorkOnline() const;
    // A value of "AliyunConfig.ini" beside the program.
    Q_INVOKABLE QString getLogstoreValue(const QString& key) const;
    Q_INVOKABLE bool isInternationalVersion() const;
    Q_INVOKABLE bool isInternationalAdVersion() const;
    Q_INVOKABLE bool isBaseVersion() const;
    Q_INVOKABLE qint8 getVersionType() const;
    Q_INVOKABLE void closeMacContainerForWindow(QObject* pObjWin) const;
    Q_INVOKABLE void alphaTitleBarButton(QObject* pObjWin) const;
    Q_INVOKABLE void alphaTitleBarButton(QObject* pObjWin, bool bClose, bool bMin, bool bZoom) const;

    // Pictures in the application-support "tmp" folder, named imgName (one
    // path component) or "tmp_image": the path, "" when none was written.
    Q_INVOKABLE QString textToImage(const QString& text, int pix_size, bool bold, bool italic, bool underline,
                                    const QString& color, const QString& fontName, int width, int height,
                                    const QString& imgName = QString()) const;
    Q_INVOKABLE QString textToImageVector(const QString& text, int pix_size, bool bold, bool italic,
                                          bool underline, const QString& color, const QString& fontName,
                                          int width, int height, const QString& imgName = QString()) const;
    Q_INVOKABLE QString svg2png(const QString& svgPath, int width, int height, const QString& imgName) const;
    // The colour dialog: "#rrggbb", or curColor when the user cancels.
    Q_INVOKABLE QString selectColor(const QString& curColor, const QString& selTitle) const;
    // Estimated output bytes of an edited video of `duration` milliseconds.
    Q_INVOKABLE qint64 getEstimatedBitrateForEdit(const QString& size, const QString& type, qint64 duration) const;

    // The language name for a locale ("English" for any language without a
    // translation of its own).
    static QString installLanguageFor(const QLocale& locale);
    // The rule of isChinaUser for a zone offset (whole hours) and a locale.
    static bool chinaUserFor(int offsetHours, const QLocale& locale);
};
