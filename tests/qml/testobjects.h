// The test objects a QML test reaches of its set-up: a real lumetd on a home
// of its own with the keys to sign its requests, and the test's files.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/lumetdharness.h"
#include "support/testhome.h"
#include "support/testsupport.h"

namespace qmltest {

// The request keys of the test's daemon, offered as the application offers
// its own: the key, and signatures made with the secret.
class TestKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appKey READ appKey CONSTANT)
    Q_PROPERTY(QString program READ program CONSTANT)
public:
    explicit TestKeys(lumettest::DaemonKeys keys) : keys_(std::move(keys)) {}
    QString appKey() const { return QString::fromStdString(keys_.appKey); }
    QString program() const { return QStringLiteral("lumetd"); }
    // Names the second it was made for, so a test sees which one was used.
    Q_INVOKABLE QString startToken(const QString& timestamp) const { return QStringLiteral("token-") + timestamp; }
    Q_INVOKABLE QString requestSign(const QString& text) const
    {
        QByteArray secret = secret_.isEmpty() ? QByteArray::fromStdString(keys_.appSecret) : secret_.toUtf8();
        return QCryptographicHash::hash(secret + text.toUtf8() + secret, QCryptographicHash::Md5).toHex();
    }
    // Signs with another secret until called with "".
    Q_INVOKABLE void useSecret(const QString& secret) { secret_ = secret; }

private:
    lumettest::DaemonKeys keys_;
    QString secret_;
};

class TestDaemon : public QObject {
    Q_OBJECT
public:
    TestDaemon() : daemon_(seeded(home_), {std::nullopt, std::nullopt, lumettest::Daemon::uniqueName()})
    {
        // A bound for a hang, not a speed check. Without an address every
        // request would go to a local file and each test would fail late
        // and far from the cause.
        url_ = QString::fromStdString(daemon_.waitForUrl(std::chrono::seconds(120)));
        if (url_.isEmpty()) {
            std::fprintf(stderr, "lumetd did not announce its address:\n%s\n", lumettest::describe(daemon_).c_str());
            std::abort();
        }
    }
    ~TestDaemon() override { daemon_.signal(SIGTERM); daemon_.waitExit(); }
    const lumettest::DaemonKeys& keys() const { return home_.keys(); }
    const lumettest::DaemonHome& home() const { return home_; }
    Q_INVOKABLE QString url() const { return url_; }
    Q_INVOKABLE int eventCount() const { return static_cast<int>(daemon_.events().size()); }
    // The daemon's events from the index-th on, as the application parses them.
    Q_INVOKABLE QVariantList eventsFrom(int index) const
    {
        QVariantList list;
        const std::vector<nlohmann::json> events = daemon_.events();
        for (size_t i = static_cast<size_t>(std::max(index, 0)); i < events.size(); ++i) {
            list.append(QJsonDocument::fromJson(QByteArray::fromStdString(events[i].dump())).toVariant());
        }
        return list;
    }
    // The route names of the signature checks seen so far with a non-zero code.
    Q_INVOKABLE int refusedSignatures() const
    {
        int refused = 0;
        for (const nlohmann::json& event : daemon_.events()) {
            if (event.value("routeName", "") == "sign" && event.value("code", 0) != 0) {
                ++refused;
            }
        }
        return refused;
    }

private:
    // The shipped preset database, as a first start of the application
    // leaves it.
    static const lumettest::DaemonHome& seeded(const lumettest::DaemonHome& home)
    {
        std::filesystem::copy_file(std::string(LUMET_BIN_DIR) + "/nuvex.db", home.databasePath(),
                                   std::filesystem::copy_options::overwrite_existing);
        return home;
    }

    lumettest::DaemonHome home_;
    lumettest::Daemon daemon_;
    QString url_;
};

// Files of a test: the generated media, folders of its own, and the few file
// operations a test needs to set a scene up or look at its outcome.
class TestFiles : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE QString fixture(const QString& name) const
    {
        return QString::fromStdString(lumettest::fixture(name.toStdString()));
    }
    // A fresh empty folder, removed with the test program.
    Q_INVOKABLE QString newFolder()
    {
        QString path = root_.path() + QStringLiteral("/%1").arg(++folders_);
        QDir().mkpath(path);
        return path;
    }
    Q_INVOKABLE bool makeFolder(const QString& path) const { return QDir().mkpath(path); }
    Q_INVOKABLE bool copy(const QString& from, const QString& to) const { return QFile::copy(from, to); }
    Q_INVOKABLE bool remove(const QString& path) const { return QFile::remove(path); }
    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    Q_INVOKABLE qint64 size(const QString& path) const { return QFileInfo(path).size(); }
    Q_INVOKABLE bool writeText(const QString& path, const QString& text) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }
    // The first `share` of a file's bytes, as a download that stopped leaves it.
    Q_INVOKABLE bool cutTo(const QString& from, const QString& to, double share) const
    {
        QFile source(from);
        QFile cut(to);
        if (!source.open(QIODevice::ReadOnly) || !cut.open(QIODevice::WriteOnly)) {
            return false;
        }
        const QByteArray bytes = source.readAll();
        return cut.write(bytes.left(static_cast<int>(bytes.size() * share))) >= 0;
    }
    // The names in a folder, sorted, hidden ones included.
    Q_INVOKABLE QStringList list(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The plain files of a folder as the utility object lists them.
    Q_INVOKABLE QString dirFiles(const QString& folder) const
    {
        QJsonArray files;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            files.append(folder + QLatin1Char('/') + name);
        }
        return QString::fromUtf8(QJsonDocument(files).toJson(QJsonDocument::Compact));
    }

    // ffprobe's streams (frames counted) and format of a file, parsed; null
    // when it cannot be read.
    Q_INVOKABLE QVariant probe(const QString& path) const
    {
        QProcess ffprobe;
        ffprobe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                  QStringLiteral("-count_frames"), QStringLiteral("-show_streams"),
                                                  QStringLiteral("-show_format"), QStringLiteral("-of"),
                                                  QStringLiteral("json"), path});
        if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) {
            return {};
        }
        return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).toVariant();
    }
    // The colour of a pixel of a picture's frame (of a GIF too), "#rrggbb";
    // "" when there is no such frame.
    Q_INVOKABLE QString pixel(const QString& path, int frame, int x, int y) const
    {
        QImageReader reader(path);
        if (!reader.jumpToImage(frame) && frame != 0) {
            for (int i = 0; i < frame && reader.canRead(); ++i) {
                reader.read();
            }
        }
        const QImage picture = reader.read();
        if (picture.isNull() || !picture.rect().contains(x, y)) {
            return {};
        }
        return picture.pixelColor(x, y).name();
    }

private:
    QTemporaryDir root_;
    int folders_ = 0;
};

}  // namespace qmltest
