// The AI tools' screens and their model manager under qmltestrunner,
// offscreen, on engines set up as lumetstudio sets up its own (the kits, the
// view library's types, the real settings and utility objects), against a
// real lumetd whose home is the test program's own, and a loopback model
// server that hands out the stand-in models.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>
#include <QtQuickTest>

#include <httplib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "multimedia/view/registertypes.h"
#include "studio/configparser.h"
#include "studio/lottie/lottieqml.h"
#include "studio/qmlutils.h"
#include "studio/toou2d/toou2d.h"
#include "studio/translator.h"
#include "support/audiolevels.h"
#include "offscreenleaks.h"
#include "testobjects.h"
#include "support/lumetdharness.h"
#include "support/testhome.h"
#include "support/testsupport.h"

namespace {

// Serves the files of a folder under their names; a name can be made to
// answer 404 or other bytes. Counts the requests per path.
class ModelServer : public QObject {
    Q_OBJECT
public:
    explicit ModelServer(QString root) : root_(std::move(root))
    {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::string body;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                const QString path = QString::fromStdString(request.path);
                ++counts_[path];
                if (missing_.contains(path)) {
                    response.status = 404;
                    return;
                }
                if (replaced_.contains(path)) {
                    body = replaced_.value(path).toStdString();
                }
            }
            if (body.empty()) {
                QFile file(root_ + QString::fromStdString(request.path));
                if (request.path.find("..") != std::string::npos || !file.open(QIODevice::ReadOnly)) {
                    response.status = 404;
                    return;
                }
                body = file.readAll().toStdString();
            }
            response.set_content(body, "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~ModelServer() override
    {
        server_.stop();
        thread_.join();
    }
    Q_INVOKABLE QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    Q_INVOKABLE void setMissing(const QString& path, bool missing)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (missing) {
            missing_.insert(path);
        } else {
            missing_.remove(path);
        }
    }
    Q_INVOKABLE void replace(const QString& path, const QString& bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (bytes.isEmpty()) {
            replaced_.remove(path);
        } else {
            replaced_.insert(path, bytes.toUtf8());
        }
    }
    Q_INVOKABLE int count(const QString& path) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return counts_.value(path);
    }

private:
    QString root_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    QSet<QString> missing_;
    QHash<QString, QByteArray> replaced_;
    QHash<QString, int> counts_;
};

// What the AI tests read of their files beyond the common ones: the
// stand-in models, the settings' digests, the outcome's bytes, sound levels
// and frames, and the screenshots.
class AiFiles : public qmltest::TestFiles {
    Q_OBJECT
public:
    explicit AiFiles(QString home) : home_(std::move(home)) {}
    Q_INVOKABLE QString modelFixture(const QString& name) const
    {
        return QStringLiteral(LUMET_FIXTURE_DIR "/models/ortam/model/") + name;
    }
    // The stand-in models' digests by key (text_md5, vocal_md5, vocal_zip_md5).
    Q_INVOKABLE QString digest(const QString& key) const
    {
        QFile file(QStringLiteral(LUMET_FIXTURE_DIR "/models/digests.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith(key.toUtf8() + '=')) {
                return QString::fromUtf8(line.mid(key.size() + 1)).trimmed();
            }
        }
        return {};
    }
    // A copy that makes its folder and replaces what was there.
    Q_INVOKABLE bool place(const QString& from, const QString& to) const
    {
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        return QFile::copy(from, to);
    }
    Q_INVOKABLE bool removeAll(const QString& path) const
    {
        return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path) || !QFileInfo::exists(path);
    }
    Q_INVOKABLE bool writeBytes(const QString& path, const QString& text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }
    // The file's bytes as UTF-8 text.
    Q_INVOKABLE QString readText(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    Q_INVOKABLE QString md5(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()
                                              : QString();
    }
    // Where a test's screenshot of the given name goes.
    Q_INVOKABLE QString screenshot(const QString& name) const
    {
        QDir().mkpath(QStringLiteral(LUMET_SCREENSHOT_DIR));
        return QStringLiteral(LUMET_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    }
    // What the recording xdg-open was asked to open, one entry a call.
    Q_INVOKABLE QStringList opened() const
    {
        QFile file(home_ + QStringLiteral("/xdg-open.log"));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The mean difference of the grey levels of two videos' frames at a time,
    // one value per pixel row (a subtitle burnt in shows as the rows it
    // covers).
    Q_INVOKABLE QVariantList rowDifferences(const QString& a, const QString& b, double seconds) const
    {
        const QByteArray first = greyFrame(a, seconds);
        const QByteArray second = greyFrame(b, seconds);
        QVariantList rows;
        const int width = 160;
        if (first.size() != second.size() || first.isEmpty() || first.size() % width != 0) {
            return rows;
        }
        for (int row = 0; row < first.size() / width; ++row) {
            double sum = 0;
            for (int x = 0; x < width; ++x) {
                sum += std::abs(static_cast<unsigned char>(first[row * width + x]) -
                                static_cast<unsigned char>(second[row * width + x]));
            }
            rows.append(sum / width);
        }
        return rows;
    }
    // Levels in decibels of b against a, as the daemon's own tests measure a
    // separation: the amplitude of one frequency on the left channel, and
    // the loudness of the right channel.
    Q_INVOKABLE double toneRatioDb(const QString& a, const QString& b, double frequency) const
    {
        return lumettest::decibels(lumettest::toneLevel(lumettest::channelsOf(b.toStdString()).first, frequency) /
                                   lumettest::toneLevel(lumettest::channelsOf(a.toStdString()).first, frequency));
    }
    Q_INVOKABLE double rightRatioDb(const QString& a, const QString& b) const
    {
        return lumettest::decibels(lumettest::rms(lumettest::channelsOf(b.toStdString()).second) /
                                   lumettest::rms(lumettest::channelsOf(a.toStdString()).second));
    }

private:
    // One frame scaled to 160 pixels wide, as grey bytes.
    static QByteArray greyFrame(const QString& path, double seconds)
    {
        QProcess process;
        process.start(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
                       QString::number(seconds), QStringLiteral("-i"), path, QStringLiteral("-frames:v"),
                       QStringLiteral("1"), QStringLiteral("-vf"), QStringLiteral("scale=160:120"),
                       QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                       QStringLiteral("gray"), QStringLiteral("-")});
        process.waitForFinished(60000);
        return process.readAllStandardOutput();
    }

    QString home_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        lumettest::useFreshHome();
        daemon_ = std::make_unique<qmltest::TestDaemon>();
        const lumettest::DaemonHome& home = daemon_->home();
        // The application and the daemon share one support folder.
        setenv("HOME", home.home().c_str(), 1);
        setenv("XDG_DATA_HOME", home.dataHome().c_str(), 1);
        std::filesystem::create_directories(home.supportDir() + "/config");
        // What the application opens goes to a recording xdg-open.
        const std::string bin = home.home() + "/bin";
        std::filesystem::create_directories(bin);
        {
            std::ofstream opener(bin + "/xdg-open");
            opener << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" << home.home() << "/xdg-open.log\"\n";
        }
        std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
        setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
        multimedia::registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!keys_) {
            keys_ = std::make_unique<qmltest::TestKeys>(daemon_->keys());
            server_ = std::make_unique<ModelServer>(QStringLiteral(LUMET_FIXTURE_DIR "/models"));
            files_ = std::make_unique<AiFiles>(QString::fromStdString(daemon_->home().home()));
            configParser_ = std::make_unique<ConfigParser>();
            qmlUtils_ = std::make_unique<QmlUtils>();
        }
        Toou2D::create(engine);
        LottieQml::InitCompat(engine);
        Translator::getInstance()->setEngine(engine);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("translator"), Translator::getInstance());
        context->setContextProperty(QStringLiteral("formatAble"), false);
        context->setContextProperty(QStringLiteral("daemonKeys"), keys_.get());
        context->setContextProperty(QStringLiteral("testDaemon"), daemon_.get());
        context->setContextProperty(QStringLiteral("modelServer"), server_.get());
        context->setContextProperty(QStringLiteral("testFiles"), files_.get());
        context->setContextProperty(QStringLiteral("configParser"), configParser_.get());
        context->setContextProperty(QStringLiteral("qmlUtils"), qmlUtils_.get());
    }
    void cleanupTestCase()
    {
        qmlUtils_.reset();
        configParser_.reset();
        files_.reset();
        server_.reset();
        keys_.reset();
        daemon_.reset();
    }

private:
    std::unique_ptr<qmltest::TestDaemon> daemon_;
    std::unique_ptr<qmltest::TestKeys> keys_;
    std::unique_ptr<ModelServer> server_;
    std::unique_ptr<AiFiles> files_;
    std::unique_ptr<ConfigParser> configParser_;
    std::unique_ptr<QmlUtils> qmlUtils_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(qml_ai_tests, Setup)

#include "main.moc"
