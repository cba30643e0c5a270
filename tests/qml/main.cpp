// The user interface's script libraries under qmltestrunner, offscreen. The
// set-up hands the tests a real lumetd on a home of its own, a loopback
// server that records what reaches it, and a stand-in for the command runner
// that records command lines and replays output lines, and a loopback server
// that never answers.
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
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "testobjects.h"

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

using qmltest::TestDaemon;
using qmltest::TestFiles;
using qmltest::TestKeys;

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
        ++count_;
        if (refuseNext_) {
            refuseNext_ = false;
            return 0;
        }
        return count_;
    }
    // The next command's program does not start: its id is 0.
    Q_INVOKABLE void refuseNextStart() { refuseNext_ = true; }
    // The last command's program ends with the exit code.
    Q_INVOKABLE void finish(int exitCode) { emit sigCommandFinished(count_, exitCode); }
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

signals:
    void sigCommandFinished(int commandId, int exitCode);

private:
    QString lastCommand_;
    bool lastSync_ = false;
    bool refuseNext_ = false;
    QJSValue callback_;
    int count_ = 0;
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

// A loopback server that takes every request and answers none, as a lumetd
// that has been stopped, until answerAll, as that lumetd running again: keeps
// the request line of each ("POST /x"), in the order they came.
class SilentServer : public QObject {
    Q_OBJECT
public:
    SilentServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                sockets_.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    Q_INVOKABLE QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    Q_INVOKABLE QStringList requests() const { return requests_; }
    Q_INVOKABLE void clear() { requests_.clear(); }
    // Every request held so far is answered with HTTP 200 and `body`.
    Q_INVOKABLE void answerAll(const QString& body)
    {
        const QByteArray content = body.toUtf8();
        for (const QPointer<QTcpSocket>& socket : std::exchange(sockets_, {})) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
                continue;
            }
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                          "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
            socket->disconnectFromHost();
        }
    }

private:
    void readRequests(QTcpSocket* socket)
    {
        static const QRegularExpression requestLine(QStringLiteral("^([A-Z]+ \\S+) HTTP/1\\.[01]$"));
        while (socket->canReadLine()) {
            const QRegularExpressionMatch match = requestLine.match(QString::fromLatin1(socket->readLine().trimmed()));
            if (match.hasMatch()) {
                requests_.append(match.captured(1));
            }
        }
    }

    QTcpServer server_;
    QStringList requests_;
    QList<QPointer<QTcpSocket>> sockets_;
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
            silent_ = std::make_unique<SilentServer>();
            files_ = std::make_unique<TestFiles>();
        }
        engine->rootContext()->setContextProperty("formatAble", false);
        engine->rootContext()->setContextProperty("commandHelper", commands_.get());
        engine->rootContext()->setContextProperty("daemonKeys", keys_.get());
        engine->rootContext()->setContextProperty("testDaemon", daemon_.get());
        engine->rootContext()->setContextProperty("recordingServer", server_.get());
        engine->rootContext()->setContextProperty("silentServer", silent_.get());
        engine->rootContext()->setContextProperty("testFiles", files_.get());
    }

private:
    std::unique_ptr<TestDaemon> daemon_;
    std::unique_ptr<TestKeys> keys_;
    std::unique_ptr<CommandRecorder> commands_;
    std::unique_ptr<RecordingServer> server_;
    std::unique_ptr<SilentServer> silent_;
    std::unique_ptr<TestFiles> files_;
};

}  // namespace

QUICK_TEST_MAIN_WITH_SETUP(qml_tests, Setup)

#include "main.moc"
