// The user interface's script libraries under qmltestrunner, offscreen. The
// set-up hands the tests a real lumetd on a home of its own, a loopback
// server that records what reaches it, and a stand-in for the command runner
// that records command lines and replays output lines.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "support/lumetdharness.h"
#include "support/testhome.h"
#include "support/testsupport.h"

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends; nothing else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n";
}

namespace {

// What the command runner would be asked, and the output lines it would hand
// back to the command's callback.
class CommandRecorder : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE int cmd(const QString& command, const QJSValue& callback, bool sync)
    {
        lastCommand_ = command;
        lastSync_ = sync;
        callback_ = callback;
        return ++count_;
    }
    Q_INVOKABLE QString lastCommand() const { return lastCommand_; }
    Q_INVOKABLE bool lastSync() const { return lastSync_; }
    Q_INVOKABLE void reply(const QString& line)
    {
        if (callback_.isCallable()) {
            callback_.call({QJSValue(line)});
        }
    }
    // The arguments the command runner makes of a command text.
    Q_INVOKABLE QStringList split(const QString& command) const { return QProcess::splitCommand(command); }

private:
    QString lastCommand_;
    bool lastSync_ = false;
    QJSValue callback_;
    int count_ = 0;
};

// The request keys of the test's daemon, offered as the application offers
// its own: the key, and signatures made with the secret.
class TestKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appKey READ appKey CONSTANT)
public:
    explicit TestKeys(lumettest::DaemonKeys keys) : keys_(std::move(keys)) {}
    QString appKey() const { return QString::fromStdString(keys_.appKey); }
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

// A loopback server that answers every GET with an empty success and keeps
// the targets it was sent.
class RecordingServer : public QObject {
    Q_OBJECT
public:
    RecordingServer()
    {
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex_);
            targets_.append(QString::fromStdString(request.target));
            response.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~RecordingServer() override
    {
        server_.stop();
        thread_.join();
    }
    Q_INVOKABLE QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    Q_INVOKABLE QStringList targets() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }
    Q_INVOKABLE void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.clear();
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    QStringList targets_;
};

class TestDaemon : public QObject {
    Q_OBJECT
public:
    TestDaemon() : daemon_(seeded(home_), {std::nullopt, std::nullopt, lumettest::Daemon::uniqueName()})
    {
        url_ = QString::fromStdString(daemon_.waitForUrl());
    }
    ~TestDaemon() override { daemon_.signal(SIGTERM); daemon_.waitExit(); }
    const lumettest::DaemonKeys& keys() const { return home_.keys(); }
    Q_INVOKABLE QString url() const { return url_; }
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

private:
    QTemporaryDir root_;
    int folders_ = 0;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { lumettest::useFreshHome(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!daemon_) {
            daemon_ = std::make_unique<TestDaemon>();
            keys_ = std::make_unique<TestKeys>(daemon_->keys());
            commands_ = std::make_unique<CommandRecorder>();
            server_ = std::make_unique<RecordingServer>();
            files_ = std::make_unique<TestFiles>();
        }
        engine->rootContext()->setContextProperty("formatAble", false);
        engine->rootContext()->setContextProperty("commandHelper", commands_.get());
        engine->rootContext()->setContextProperty("daemonKeys", keys_.get());
        engine->rootContext()->setContextProperty("testDaemon", daemon_.get());
        engine->rootContext()->setContextProperty("recordingServer", server_.get());
        engine->rootContext()->setContextProperty("testFiles", files_.get());
    }

private:
    std::unique_ptr<TestDaemon> daemon_;
    std::unique_ptr<TestKeys> keys_;
    std::unique_ptr<CommandRecorder> commands_;
    std::unique_ptr<RecordingServer> server_;
    std::unique_ptr<TestFiles> files_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(qml_tests, Setup)

#include "main.moc"
