#pragma once

#include <QJSValue>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

// The user interface's handle on the child programs (context property
// "commandHelper"): forwards to the process-wide CommandHelper, which it
// makes when none exists, and re-emits the JSON lines of its own commands.
class QmlCommandHelperWraper : public QObject {
    Q_OBJECT
public:
    explicit QmlCommandHelperWraper(QObject* parent = nullptr);
    ~QmlCommandHelperWraper() override;

    // The command's id; 0 when its program did not start.
    Q_INVOKABLE int cmd(const QString& cmd, const QJSValue& js, bool sync = false, bool usePipe = false);
    Q_INVOKABLE void sendData(int commandId, const QString& data);
    Q_INVOKABLE void closeProcess(int commandId);
    // Stops every child of the program, whichever wrapper started it.
    Q_INVOKABLE void clearProcess();

signals:
    void sigCommandOutputJson(int commandId, QJsonObject json);
    // One of its own commands ended (exitCode -1 when it did not start):
    // after every output line of that command has been handed on.
    void sigCommandFinished(int commandId, int exitCode);

private:
    QSet<int> ids_;
};
