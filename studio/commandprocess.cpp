/*
 * Runs one child program through QProcess: builds its signed command line, writes to its standard
 * input, passes on its output and stops it. start launches the child, after which QProcess's
 * signals drive onOutput, readLines and onFinished. With a script callback each line goes to the
 * script as text; without one, lines are parsed as JSON and objects leave through sigOutputJson.
 * setQmlThread belongs before start, so that callbacks travel through CommandJSCaller. input and
 * stop carry themselves over to the object's own thread.
 */
#include "studio/commandprocess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QProcessEnvironment>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <exception>

#include "service/conf/quitdeadline.h"
#include "studio/commandjscaller.h"
#include "studio/daemonkeys.h"
#include "studio/md5.h"
#include "studio/studiolog.h"

namespace {

// Upper bounds for blocking waits; while one runs, the worker serves no other command.
constexpr int kStartWaitMs = 30000;
constexpr int kWriteWaitMs = 2000;
constexpr int kTerminateWaitMs = 1000;
// lumetd stops its jobs before it ends, within its own deadline.
constexpr int kDaemonTerminateWaitMs = static_cast<int>(
    std::chrono::milliseconds(conf::kDaemonQuitDeadline + conf::kDaemonQuitMargin).count());
// Were the wait no longer than the daemon's own deadline, stop could kill it in the middle of an
// orderly end.
static_assert(kDaemonTerminateWaitMs > std::chrono::milliseconds(conf::kDaemonQuitDeadline).count());
constexpr int kLogLineLimit = 1023;

// The limit counts bytes, line end included: 1023 are logged, 1024 are replaced.
QString loggable(const QByteArray& line)
{
    return line.size() > kLogLineLimit ? QStringLiteral("(Large Data ...)") : QString::fromUtf8(line).trimmed();
}

// A program is named by one path component and started from the
// application's folder: QProcess would look a bare name up in PATH first.
bool isProgramName(const QString& name)
{
    // absoluteFilePath returns a name such as "/bin/x" unchanged, so without the slash check a
    // command could start a program outside the application's folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

}  // namespace

// process_ is a child of this object so that moveToThread takes it along. callable_ is kept apart
// from callback_ because setQmlThread empties the callback, while readLines and helpOutput still
// need to know there was one.
CommandProcess::CommandProcess(const QString& cmd, const QJSValue& js, bool usePipe, const QString& signText)
    : process_(new QProcess(this)),
      command_(cmd),
      signText_(signText),
      callback_(js),
      callable_(js.isCallable()),
      usePipe_(usePipe)
{
    const QString folder = QCoreApplication::applicationDirPath();
    process_->setWorkingDirectory(folder);
    // The daemon then ends when its standard input, held here, ends: when
    // this process ends, a kill included. The other tools do not look.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUMET_END_WITH_STDIN"), QStringLiteral("1"));
    process_->setProcessEnvironment(environment);
    qCDebug(lcCommand) << "MM module command working directory:" << folder;
    connect(process_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &CommandProcess::onFinished);
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        qCInfo(lcCommand).noquote() << "QProcess::errorOccurred error enum val = "
                                    << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error) << "\n"
                                    << process_->errorString();
    });
    // In pipe mode no output line reaches the script or the JSON signal; errors and the finish are
    // still handled.
    if (!usePipe_) {
        connect(process_, &QProcess::readyReadStandardOutput, this, [this] { onOutput(0); });
        connect(process_, &QProcess::readyReadStandardError, this, [this] { onOutput(1); });
    }
}

CommandProcess::~CommandProcess()
{
    // The waits below would otherwise run this object's handlers, and emit its signals, in the
    // middle of its destruction.
    disconnect(process_, nullptr, this, nullptr);
    if (process_->state() != QProcess::NotRunning) {
        qCInfo(lcCommand).noquote() << "CommandProcess(" << pid_ << "):" << studio::redactedCommand(command_)
                                    << "|isRunning, stop it ...";
        // A child that reads its input gets the chance to end by itself before stop terminates it.
        input(QStringLiteral("stop\n"));
        stop();
        process_->close();
    }
    // Destroyed on the worker thread, never inside one of the process's own
    // signals, so the process can go at once.
    delete process_;
    // Queued behind the output lines already on their way to the script: a
    // plain deleteLater can run first (event loops that flush deferred
    // deletes on their own, as QTest::qWait does) and drop those lines.
    if (caller_) {
        QMetaObject::invokeMethod(caller_, &QObject::deleteLater, Qt::QueuedConnection);
    }
}

bool CommandProcess::onWorker() const
{
    return QThread::currentThread() == thread();
}

void CommandProcess::setQmlThread(QThread* thread)
{
    // The first thread given stays. Without a thread the callback is kept here, and onOutputLine
    // calls it directly.
    if (caller_ || !thread) {
        return;
    }
    if (callable_) {
        // Made without a parent, since a QObject cannot have one on another thread; the destructor
        // queues its deletion instead.
        caller_ = new CommandJSCaller(callback_, thread);
    }
    // The copy here would otherwise be released on the worker thread, away
    // from the engine that owns it, while that engine runs.
    callback_ = QJSValue();
}

QString CommandProcess::signature(const QStringList& ownArguments, const QString& signText)
{
    // Joined without separators: "-a" and "b" hash as "-ab" followed by signText. The program name
    // and the options that invocation puts in front are not part of it.
    return MD5::hex((ownArguments.join(QString()) + signText).toUtf8());
}

CommandProcess::Invocation CommandProcess::invocation(const QString& cmd, const QString& signText,
                                                      qint64 unixSeconds)
{
    Invocation result;
    QStringList tokens = QProcess::splitCommand(cmd);
    if (tokens.isEmpty()) {
        result.error = QStringLiteral("empty command");
        return result;
    }
    const QString name = tokens.takeFirst();
    if (!isProgramName(name)) {
        result.error = QStringLiteral("not a program name: ") + name;
        return result;
    }
    result.program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name);
    // These four come before the command's own arguments, so the signature sits at index 3, where
    // start reads it. "tool run x" becomes -timestamp, the seconds, -sign, the hash, run, x.
    result.arguments << QStringLiteral("-timestamp") << QString::number(unixSeconds) << QStringLiteral("-sign")
                     << signature(tokens, signText);
    result.arguments += tokens;
    return result;
}

bool CommandProcess::startable(const QString& cmd)
{
    // Only the error and the program path are looked at, so the signing text and the time do not
    // matter here.
    const Invocation call = invocation(cmd, QString(), 0);
    if (!call.error.isEmpty()) {
        return false;
    }
    const QFileInfo program(call.program);
    return program.isFile() && program.isExecutable();
}

bool CommandProcess::start(bool sync)
{
    Invocation call = invocation(command_, signText_, QDateTime::currentSecsSinceEpoch());
    if (call.error.isEmpty()) {
        std::printf("md5: %s\n", call.arguments.at(3).toUtf8().constData());
        std::fflush(stdout);
        process_->start(call.program, call.arguments, QIODevice::ReadWrite);
    }
    // The error is tested first, so that no wait is made for a process that was never launched. A
    // failure is told twice: by the return value, and by sigFinished(-1), which makes the helper
    // drop its entry and is all a background caller hears.
    if (!call.error.isEmpty() || !process_->waitForStarted(kStartWaitMs)) {
        qCWarning(lcCommand).noquote() << "QProcess start failed, program:"
                                       << (call.program.isEmpty() ? call.error : call.program);
        emit sigFinished(-1);
        return false;
    }
    // Kept because QProcess reports 0 once the child has ended, and onFinished still logs the
    // number.
    pid_ = process_->processId();
    qCInfo(lcCommand) << "Process" << pid_ << "start success";
    if (sync) {
        // Waits without a time limit. Output and finish signals are still emitted meanwhile, so
        // the helper may have removed the command before its id is returned.
        process_->waitForFinished(-1);
    }
    return true;
}

void CommandProcess::onOutput(int channel)
{
    // canReadLine and readLine work on the current channel only, so it is switched for the read
    // and put back afterwards.
    const QProcess::ProcessChannel previous = process_->readChannel();
    process_->setReadChannel(channel == 0 ? QProcess::StandardOutput : QProcess::StandardError);
    qCDebug(lcCommand) << "onOutput() process:" << pid_ << "channel:" << channel << "has"
                       << process_->bytesAvailable() << "bytes can be read";
    // Qt does not support exceptions thrown out of a slot, so they end here and are reported to
    // the receiver as code 999.
    try {
        readLines();
    } catch (const std::exception& error) {
        qCWarning(lcCommand) << "ERROR: read output failed:" << error.what();
        helpOutput(999, QStringLiteral("exception"));
    } catch (...) {
        qCWarning(lcCommand) << "ERROR: read ouput data error, maybe memory low.";
        helpOutput(999, QStringLiteral("memory exception"));
    }
    process_->setReadChannel(previous);
}

void CommandProcess::readLines()
{
    // Takes complete lines only; the start of an unfinished one stays in QProcess's buffer until
    // more output arrives.
    while (process_->canReadLine()) {
        QByteArray line = process_->readLine();
        if (callable_) {
            // The script's text ends before the first NUL byte; a line without one keeps its
            // newline.
            const int nul = line.indexOf('\0');
            onOutputLine(QString::fromUtf8(nul < 0 ? line : line.left(nul)));
            continue;
        }
        QJsonParseError error{};
        QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error == QJsonParseError::DocumentTooLarge) {
            qCWarning(lcCommand) << "Json parse error:" << error.errorString();
            helpOutput(999, QStringLiteral("memory exception"));
            return;
        }
        // A line that is not JSON, such as a child's plain log text, is only logged.
        if (error.error != QJsonParseError::NoError) {
            qCDebug(lcCommand).noquote() << "[RawData]:" << loggable(line);
            continue;
        }
        qCDebug(lcCommand).noquote() << "[JsonData]:" << loggable(line);
        // An array is valid JSON too, but the signal carries objects only.
        if (document.isObject()) {
            emit sigOutputJson(document.object());
        } else {
            qCWarning(lcCommand) << "ERROR: json document error(not object)";
        }
    }
}

void CommandProcess::onOutputLine(const QString& text)
{
    const QJSValueList params{QJSValue(text)};
    // Queued to the script's thread when there is a caller; otherwise the callback runs right
    // here, on the current thread.
    if (caller_) {
        caller_->call(params);
    } else if (callable_) {
        callback_.call(params);
    }
}

// The script gets the code as a string, "999", while the JSON signal carries the number 999. The
// message goes into the script's text unescaped, so it must hold no quotes or backslashes.
void CommandProcess::helpOutput(int code, const QString& message)
{
    if (callable_) {
        onOutputLine(QStringLiteral("{\"code\":\"%1\", \"message\":\"%2\", \"data\":{}}").arg(code).arg(message));
        return;
    }
    emit sigOutputJson(QJsonObject{{"code", code}, {"message", message}, {"data", QJsonObject()}});
}

void CommandProcess::onFinished(int code, QProcess::ExitStatus status)
{
    qCInfo(lcCommand) << "Process" << pid_ << "finished with code:" << code
                      << QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status);
    // Reported before sigFinished, on which the helper forgets the command. On Unix a child ended
    // by a signal, stop's kill included, counts as crashed.
    if (status == QProcess::CrashExit) {
        helpOutput(999, QStringLiteral("process crashed"));
    }
    emit sigFinished(code);
}

void CommandProcess::input(const QString& text)
{
    // Called from another thread, it repeats itself on the object's thread and blocks until that
    // is done, which needs that thread's event loop to be running.
    if (!onWorker()) {
        QMetaObject::invokeMethod(this, [this, text] { input(text); }, Qt::BlockingQueuedConnection);
        return;
    }
    qCDebug(lcCommand).noquote() << "Input:" << studio::redactedCommand(text);
    if (usePipe_) {
        return;
    }
    const qint64 written = process_->write(text.toUtf8());
    qCDebug(lcCommand) << "write bytes:" << written;
    // Pushes the bytes out now instead of on a later event loop pass; a timeout is logged but not
    // told to the caller.
    const bool done = process_->waitForBytesWritten(kWriteWaitMs);
    qCDebug(lcCommand) << "Input finished, written:" << (done ? "true" : "false");
}

void CommandProcess::stop()
{
    if (!onWorker()) {
        QMetaObject::invokeMethod(this, [this] { stop(); }, Qt::BlockingQueuedConnection);
        return;
    }
    qCInfo(lcCommand) << "Process" << this << "call terminate";
    if (process_->state() == QProcess::NotRunning) {
        return;
    }
    process_->terminate();
    // The daemon is recognised by its file name alone and gets the longer wait.
    const bool daemon = QFileInfo(process_->program()).fileName() == DaemonKeys::programName();
    // waitForFinished also returns false for a process that has already ended, so the state
    // decides whether a kill is needed.
    if (!process_->waitForFinished(daemon ? kDaemonTerminateWaitMs : kTerminateWaitMs) &&
        process_->state() != QProcess::NotRunning) {
        process_->kill();
        qCInfo(lcCommand) << this << "waitForFinished failed, force killed it!";
        // A killed child ends at once; its end is reported like any other.
        process_->waitForFinished(kTerminateWaitMs);
    }
}
