/*
 * Passes child-program commands from the user interface to the one shared CommandHelper and
 * filters what comes back. That helper signals for the commands of every wrapper, so cmd records
 * its ids in ids_ and the two connections drop signals whose id is not there. The other calls go
 * straight to the helper, without a look at ids_.
 */
#include "studio/qmlcommandhelperwraper.h"

#include "studio/commandhelper.h"
#include "studio/studiolog.h"

QmlCommandHelperWraper::QmlCommandHelperWraper(QObject* parent) : QObject(parent)
{
    ids_.reserve(16);
    CommandHelper* helper = createCommandHelper();
    // With this as context object, Qt drops the connection when the wrapper is destroyed, so the
    // lambda cannot outlive ids_.
    connect(helper, &CommandHelper::sigCommandOutputJson, this, [this](int commandId, const QJsonObject& json) {
        if (ids_.contains(commandId)) {
            emit sigCommandOutputJson(commandId, json);
        }
    });
    connect(helper, &CommandHelper::sigCommandFinished, this, [this](int commandId, int exitCode) {
        if (ids_.contains(commandId)) {
            emit sigCommandFinished(commandId, exitCode);
        }
    });
}

QmlCommandHelperWraper::~QmlCommandHelperWraper()
{
    qCDebug(lcCommand) << "~QmlCommandHelperWraper()";
}

int QmlCommandHelperWraper::cmd(const QString& cmd, const QJSValue& js, bool sync, bool usePipe)
{
    CommandHelper* helper = commandHelperInstance();
    if (!helper) {
        return 0;
    }
    const int id = helper->cmd(cmd, js, sync, usePipe);
    ids_.insert(id);
    return id;
}

void QmlCommandHelperWraper::sendData(int commandId, const QString& data)
{
    if (CommandHelper* helper = commandHelperInstance()) {
        helper->sendData(commandId, data);
    }
}

void QmlCommandHelperWraper::closeProcess(int commandId)
{
    if (CommandHelper* helper = commandHelperInstance()) {
        helper->closeProcess(commandId);
    }
}

void QmlCommandHelperWraper::clearProcess()
{
    if (CommandHelper* helper = commandHelperInstance()) {
        helper->clearProcess();
    }
}
