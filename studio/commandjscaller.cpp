/*
 * Moves script calls to the thread that owns the callback: call emits a signal, and since this
 * object lives on that thread, the connection runs invoke there.
 */
#include "studio/commandjscaller.h"

#include <QThread>

#include "studio/studiolog.h"

CommandJSCaller::CommandJSCaller(QJSValue js, QThread* thread) : thread_(thread), callback_(std::move(js))
{
    qRegisterMetaType<QJSValueList>("QJSValueList");
    moveToThread(thread_);
    // With the default connection type, an emit from another thread is queued, while one from the
    // callback's own thread runs at once.
    connect(this, &CommandJSCaller::onJSCall, this, [this](const QJSValueList& params) {
        invoke(params);
        return QJSValue();
    });
}

QJSValue CommandJSCaller::call(const QJSValueList& params)
{
    emit onJSCall(params);
    return QJSValue();
}

void CommandJSCaller::invoke(const QJSValueList& params)
{
    QJSValue result = callback_.call(params);
    // A script exception comes back as an error value; it is logged and goes no further.
    if (result.isError()) {
        qCWarning(lcCommand).noquote() << callback_.toString() << "call failed:" << result.toString();
    }
}
