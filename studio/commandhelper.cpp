/*
 * Keeps a table of child processes by id and routes start, input, stop and finish between callers
 * and the worker thread the processes live on. cmd chooses between a start the caller waits for
 * and a queued one; both register the process with add, wire its signals with relay, and leave
 * removal to onProcessFinished. The table has a mutex because callers look processes up on their
 * own threads. The process-wide instance is created, cleared and released by the free functions at
 * the end.
 */
#include "studio/commandhelper.h"

#include <QMetaObject>

#include <string>

#include "service/conf/secrets.h"
#include "studio/commandprocess.h"
#include "studio/studiolog.h"

namespace {

CommandHelper* g_commandHelper = nullptr;

// The map releases a process on its own thread, after whatever signal of
// the process is running has returned.
std::shared_ptr<CommandProcess> shareProcess(CommandProcess* process)
{
    return std::shared_ptr<CommandProcess>(process, [](CommandProcess* gone) { gone->deleteLater(); });
}

}  // namespace

CommandHelper::CommandHelper(const QString& signText) : signText_(signText)
{
    // sigCommandOutputJson is emitted on the worker, and queued delivery to another thread needs
    // its argument type registered.
    qRegisterMetaType<QJsonObject>("QJsonObject");
    processes_.max_load_factor(1.0f);
    worker_.setObjectName(QStringLiteral("command_worker"));
    worker_.start(QThread::InheritPriority);
    // From here on, calls queued to the helper run on the worker.
    moveToThread(&worker_);
}

CommandHelper::~CommandHelper()
{
    {
        QMutexLocker lock(&mapMutex_);
        // Dropping the references posts each process's deletion to the worker, which carries it
        // out, stopping a running child, before wait returns.
        processes_.clear();
    }
    worker_.quit();
    worker_.wait();
}

int CommandHelper::cmd(const QString& cmd, const QJSValue& js, bool sync, bool usePipe, QThread* qml_thread)
{
    // A blocking queued call from the worker to itself would deadlock, so the start runs directly.
    if (QThread::currentThread() == &worker_) {
        return startOnWorker(cmd, js, sync, usePipe, qml_thread);
    }
    // A program that cannot start takes the waiting path, whose 0 callers
    // look at; the fork of one that can would hold the caller up.
    if (!sync && CommandProcess::startable(cmd)) {
        return startInBackground(cmd, js, usePipe);
    }
    QThread* caller = QThread::currentThread();
    int id = 0;
    // Capturing by reference works because the caller stays blocked until the lambda has run.
    QMetaObject::invokeMethod(
        this, [&] { id = startOnWorker(cmd, js, sync, usePipe, caller); }, Qt::BlockingQueuedConnection);
    return id;
}

int CommandHelper::add(const std::shared_ptr<CommandProcess>& process)
{
    QMutexLocker lock(&mapMutex_);
    // Counting up first keeps 0 free as cmd's failure value.
    const int id = ++counter_;
    processes_.emplace(id, process);
    qCDebug(lcCommand) << "CommandProcess" << id << "object create" << true;
    return id;
}

void CommandHelper::relay(int commandId, CommandProcess* process)
{
    connect(process, &CommandProcess::sigOutputJson, this,
            [this, commandId](const QJsonObject& json) { emit sigCommandOutputJson(commandId, json); });
    connect(process, &CommandProcess::sigFinished, this,
            [this, commandId](int code) { onProcessFinished(commandId, code); });
}

int CommandHelper::startOnWorker(const QString& cmd, const QJSValue& js, bool sync, bool usePipe,
                                 QThread* qml_thread)
{
    std::shared_ptr<CommandProcess> process = shareProcess(new CommandProcess(cmd, js, usePipe, signText_));
    const int id = add(process);
    process->setQmlThread(qml_thread);
    // Connected before start, because a failed start emits sigFinished(-1) at once and that
    // removes the entry again. The local shared pointer keeps the process alive until this method
    // returns.
    relay(id, process.get());
    const bool ok = process->start(sync);
    return ok ? id : 0;
}

int CommandHelper::startInBackground(const QString& cmd, const QJSValue& js, bool usePipe)
{
    // Made on the caller's thread, which owns the script callback: its
    // copies are taken and released there, not on the worker while the
    // script engine runs.
    std::shared_ptr<CommandProcess> process = shareProcess(new CommandProcess(cmd, js, usePipe, signText_));
    process->setQmlThread(QThread::currentThread());
    // Only the thread an object lives on can push it to another, so this is done here, before add
    // makes the process visible to other threads.
    process->moveToThread(&worker_);
    const int id = add(process);
    relay(id, process.get());
    // Queued ahead of any later sendData or stop of this command, which
    // also run on the worker.
    CommandProcess* started = process.get();
    // The raw pointer is enough: the call is queued to the process itself, and Qt discards it if
    // the process is destroyed first.
    QMetaObject::invokeMethod(started, [started] { started->start(false); }, Qt::QueuedConnection);
    return id;
}

void CommandHelper::onProcessFinished(int commandId, int exitCode)
{
    qCDebug(lcCommand) << "CommandProcess" << commandId << "finished, remove process object";
    {
        // Unlocked before the emit, so that a slot run directly can call back into the helper, for
        // example runningCount, without deadlocking.
        QMutexLocker lock(&mapMutex_);
        processes_.erase(commandId);
    }
    emit sigCommandFinished(commandId, exitCode);
}

// Returning a shared pointer keeps the process alive through the caller's input or stop even if it
// finishes and leaves the map meanwhile.
std::shared_ptr<CommandProcess> CommandHelper::find(int commandId) const
{
    QMutexLocker lock(&mapMutex_);
    auto found = processes_.find(commandId);
    return found == processes_.end() ? nullptr : found->second;
}

void CommandHelper::sendData(int commandId, const QString& data)
{
    if (std::shared_ptr<CommandProcess> process = find(commandId)) {
        process->input(data);
    } else {
        qCWarning(lcCommand) << "ERROR: CommandHelper CommandID" << commandId << "not found";
    }
}

void CommandHelper::closeProcess(int commandId)
{
    if (std::shared_ptr<CommandProcess> process = find(commandId)) {
        process->stop();
    } else {
        qCInfo(lcCommand) << "Tips: CommandHelper CommandID" << commandId << "not found, maybe already closed";
    }
}

void CommandHelper::clearProcess()
{
    // Works on a copy: stop waits for the worker, where onProcessFinished takes the same mutex, so
    // holding it through the loop would deadlock.
    std::unordered_map<int, std::shared_ptr<CommandProcess>> all;
    {
        QMutexLocker lock(&mapMutex_);
        all = processes_;
    }
    for (auto& entry : all) {
        entry.second->stop();
    }
    qCInfo(lcCommand) << "clearProcess finished";
}

int CommandHelper::runningCount() const
{
    QMutexLocker lock(&mapMutex_);
    return static_cast<int>(processes_.size());
}

CommandHelper* commandHelperInstance()
{
    return g_commandHelper;
}

CommandHelper* createCommandHelper()
{
    if (!g_commandHelper) {
        std::string error;
        conf::Secrets secrets = conf::loadSecrets(conf::secretsPath(), error);
        if (!error.empty()) {
            // The children then refuse every command; the log says why.
            qCWarning(lcCommand) << "no command signing text:" << QString::fromStdString(error);
        }
        g_commandHelper = new CommandHelper(QString::fromStdString(secrets.signText));
    }
    return g_commandHelper;
}

void ReleaseCommandHelper()
{
    delete g_commandHelper;
    g_commandHelper = nullptr;
}

void ClearCommandProcess()
{
    if (g_commandHelper) {
        g_commandHelper->clearProcess();
    }
}
