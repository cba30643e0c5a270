#pragma once

#include <QJSValue>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class CommandJSCaller;
class QThread;

// One child program: its signed argument list, its standard input, its
// output read line by line and its exit report. Lives on the command
// helper's worker thread (made elsewhere, it is moved there before it
// starts); input() and stop() called from elsewhere run there, the caller
// waiting.
class CommandProcess : public QObject {
    Q_OBJECT
public:
    CommandProcess(const QString& cmd, const QJSValue& js, bool usePipe, const QString& signText);
    ~CommandProcess() override;

    // Hands the script callback to a caller on `thread`, once.
    void setQmlThread(QThread* thread);
    // True when the child started; with `sync` returns once it has ended.
    bool start(bool sync);
    // Whether start() can succeed as far as can be told without starting:
    // the command names an executable file beside the application.
    static bool startable(const QString& cmd);
    void input(const QString& text);
    // SIGTERM, then SIGKILL when the child is still running a second later.
    void stop();

    qint64 pid() const { return pid_; }

    // The program (resolved in the application's folder) and the argument
    // list it receives: -timestamp, -sign, then the command's own arguments.
    struct Invocation {
        QString program;
        QStringList arguments;
        QString error;  // why the command cannot run; empty when it can
    };
    static Invocation invocation(const QString& cmd, const QString& signText, qint64 unixSeconds);
    static QString signature(const QStringList& ownArguments, const QString& signText);

signals:
    void sigOutputJson(QJsonObject json);
    void sigFinished(int exitCode);

public slots:
    void onFinished(int code, QProcess::ExitStatus status);

private:
    void onOutput(int channel);
    void readLines();
    void onOutputLine(const QString& text);
    void helpOutput(int code, const QString& message);
    bool callable() const { return callable_; }
    bool onWorker() const;

    QProcess* process_;
    QString command_;
    QString signText_;
    QJSValue callback_;  // only until a caller on the QML thread takes it
    bool callable_;
    bool usePipe_;
    qint64 pid_ = 0;
    CommandJSCaller* caller_ = nullptr;
};
