#pragma once

#include <QJSValue>
#include <QJSValueList>
#include <QObject>

class QThread;

// Carries one command's script callback onto the thread that started the
// command (the QML thread): the worker emits, the call runs there, queued,
// one call per output line in the order of the lines.
class CommandJSCaller : public QObject {
    Q_OBJECT
public:
    CommandJSCaller(QJSValue js, QThread* thread);

    // Queues one call of the callback with `params`; the result stays
    // undefined since the call happens later on the callback's thread.
    QJSValue call(const QJSValueList& params);

signals:
    QJSValue onJSCall(QJSValueList params);

private:
    void invoke(const QJSValueList& params);

    QThread* thread_;
    QJSValue callback_;
};
