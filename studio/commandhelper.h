#pragma once

#include <QJSValue>
#include <QJsonObject>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>
#include <unordered_map>

class CommandProcess;

// Runs every child program of the application on one worker thread: hands
// out command ids from 1, signs each command line, writes to a child's
// standard input, stops children, and turns their output lines into script
// callbacks on the caller's thread or JSON object signals. cmd, sendData,
// closeProcess and clearProcess may be called from any thread and reach the
// worker in the order they were made; the caller waits while the worker does
// the work, except for the start of a background command.
class CommandHelper : public QObject {
    Q_OBJECT
public:
    // `signText` is the 13-character text every child checks its -sign by.
    explicit CommandHelper(const QString& signText);
    ~CommandHelper() override;

    // The command's id, or 0 when its program did not start. The calling
    // thread runs the script callback `js`; `qml_thread` is only used when
    // the call is made on the worker thread itself. A background command
    // (not `sync`) of another thread whose program exists is started after
    // the call returns: a start that fails then is told by
    // sigCommandFinished(id, -1) alone.
    int cmd(const QString& cmd, const QJSValue& js, bool sync = false, bool usePipe = false,
            QThread* qml_thread = nullptr);
    void sendData(int commandId, const QString& data);
    void closeProcess(int commandId);
    void clearProcess();

    // Commands whose child has not finished yet.
    int runningCount() const;

signals:
    void sigCommandOutputJson(int commandId, QJsonObject json);
    void sigCommandFinished(int commandId, int exitCode);

private:
    int startOnWorker(const QString& cmd, const QJSValue& js, bool sync, bool usePipe, QThread* qml_thread);
    int startInBackground(const QString& cmd, const QJSValue& js, bool usePipe);
    int add(const std::shared_ptr<CommandProcess>& process);
    void relay(int commandId, CommandProcess* process);
    std::shared_ptr<CommandProcess> find(int commandId) const;
    void onProcessFinished(int commandId, int exitCode);

    QString signText_;
    mutable QMutex mapMutex_;  // guards processes_ and counter_
    std::unordered_map<int, std::shared_ptr<CommandProcess>> processes_;
    int counter_ = 0;
    QThread worker_;
};

// The process-wide runner, made by the first QML command wrapper.
CommandHelper* commandHelperInstance();
// Makes the process-wide runner unless one exists; its signing text comes
// from the per-install secrets file.
CommandHelper* createCommandHelper();
// Deletes the process-wide runner (stopping every child) and clears it.
void ReleaseCommandHelper();
void ClearCommandProcess();
