/*
 * Tests the runner that starts helper programs for the application and brings their output back to
 * script callbacks or Qt signals. Commands go through CommandHelper::cmd to real child programs
 * beside the test, mainly lumet_cmdchild, whose first own argument picks its behaviour. Results
 * arrive through the event loop, so a test must wait with waitFor or process events before it
 * looks at LineRecorder or Reports. The last tests cover the QML wrapper, which shares one runner
 * between its instances, and the redaction of logged commands.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include <memory>

#include "multimedia/base/platform.h"
#include "studio/commandhelper.h"
#include "studio/commandprocess.h"
#include "studio/qmlcommandhelperwraper.h"
#include "studio/studiolog.h"
#include "tests/studio/qtwait.h"

namespace {

// Any fixed text serves here; the digests expected below were computed with exactly this one.
const QString kSignText = QStringLiteral("abcdefghijklm");

// A script callback that records every line it is called with, and the
// thread it ran on.
class LineRecorder {
public:
    LineRecorder()
    {
        engine_.evaluate(QStringLiteral("var lines = []; function record(line) { lines.push(line); }"));
        // Set in the body and not in an initializer, because engine_ is declared after callback
        // and does not exist before the body runs.
        callback = engine_.globalObject().property(QStringLiteral("record"));
    }
    QStringList lines()
    {
        // Copies the script array, so a list taken earlier does not grow with later calls.
        return engine_.globalObject().property(QStringLiteral("lines")).toVariant().toStringList();
    }
    bool waitForLines(int count)
    {
        // At least count lines end the wait; tests that need an exact number compare the list
        // afterwards.
        return lumettest::waitFor([&] { return lines().size() >= count; });
    }

    QJSValue callback;

private:
    QJSEngine engine_;
};

// The runner's reports, received on the test's thread as the application
// receives them.
class Reports {
public:
    // Connect this before the commands whose ends matter, since earlier signals are not replayed.
    explicit Reports(CommandHelper& helper)
    {
        // context_ is the receiver, so a signal emitted on another thread is queued to the test's
        // thread and the vectors need no lock. The connection also ends with context_, before the
        // lambda could use a destroyed object.
        QObject::connect(&helper, &CommandHelper::sigCommandFinished, &context_,
                         [this](int id, int code) { finished.push_back({id, code}); });
        QObject::connect(&helper, &CommandHelper::sigCommandOutputJson, &context_,
                         [this](int id, const QJsonObject& json) { objects.push_back({id, json}); });
    }
    bool waitForFinished(size_t count)
    {
        return lumettest::waitFor([&] { return finished.size() >= count; });
    }

    std::vector<std::pair<int, int>> finished;
    std::vector<std::pair<int, QJsonObject>> objects;

private:
    QObject context_;
};

// Has no line feed, unlike real output lines, and carries the code as a string; the signal for a
// crash without a callback uses the number 999 instead.
QString crashLine()
{
    return QStringLiteral("{\"code\":\"999\", \"message\":\"process crashed\", \"data\":{}}");
}

}  // namespace

TEST(CommandProcess, ArgumentsAreTheSignedPairThenTheCommandsOwn)
{
    // The program is resolved to a full path in the application's own folder, not searched for on
    // PATH.
    const QString child = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("lumetcfg");
    struct Case {
        // The first and third commands differ only in blanks and tabs and must give the same
        // arguments and the same signature. The bare program name signs the text alone, as there
        // are no arguments to join.
        QString cmd;
        QStringList own;
        QString sign;  // md5 of the own arguments joined, then the signing text
    } cases[] = {
        {"lumetcfg list --params \"{}\"", {"list", "--params", "{}"}, "82f1bb631e9cb8ba3a688a9ffa4bdb2b"},
        {"lumetcfg", {}, "22aebdd14e72f6b379476a146347d546"},
        {"  lumetcfg\tlist   --params  \"{}\"  ", {"list", "--params", "{}"}, "82f1bb631e9cb8ba3a688a9ffa4bdb2b"},
    };
    for (const Case& c : cases) {
        // The time is passed in, so the whole vector can be predicted. It does not enter the
        // signature.
        CommandProcess::Invocation call = CommandProcess::invocation(c.cmd, kSignText, 1700000000);
        EXPECT_TRUE(call.error.isEmpty()) << call.error.toStdString();
        EXPECT_EQ(call.program, child);
        EXPECT_EQ(call.arguments, (QStringList{"-timestamp", "1700000000", "-sign", c.sign} + c.own))
            << c.cmd.toStdString();
    }
    // Quoting as Qt splits a command: quoted blanks stay, """ is one quote.
    CommandProcess::Invocation quoted =
        CommandProcess::invocation("lumetcfg \"a b\" \"\"\"x\"\"\" c", kSignText, 1);
    // Skips the four entries of the signed pair to compare only the command's own arguments.
    EXPECT_EQ(quoted.arguments.mid(4), (QStringList{"a b", "\"x\"", "c"}));
}

TEST(CommandProcess, OnlyAProgramNameBesideTheApplicationIsStarted)
{
    // Anything with a path separator is refused, as are the lone dot and commands without a
    // program name.
    for (const char* cmd : {"/bin/sh -c true", "../lumetcfg list", "sub/lumetcfg", ".", "", "   "}) {
        EXPECT_FALSE(CommandProcess::invocation(cmd, kSignText, 1).error.isEmpty()) << cmd;
    }
}

TEST(CommandHelper, IdsCountFromOneAndFailedStartsTakeOneWithoutAnyCallback)
{
    CommandHelper helper(kSignText);
    LineRecorder ok, missing, path;
    Reports reports(helper);
    EXPECT_EQ(helper.cmd("lumet_cmdchild exit 0", ok.callback), 1);
    // A start that fails at once returns 0 but still uses up a number: these two take 2 and 3, so
    // the next command gets 4.
    EXPECT_EQ(helper.cmd("lumet_no_such_program", missing.callback), 0);
    EXPECT_EQ(helper.cmd("/bin/echo hello", path.callback), 0);
    EXPECT_EQ(helper.cmd("lumet_cmdchild exit 0", ok.callback), 4);
    ASSERT_TRUE(ok.waitForLines(2));
    ASSERT_TRUE(reports.waitForFinished(4));
    EXPECT_TRUE(missing.lines().isEmpty());
    EXPECT_TRUE(path.lines().isEmpty());
    // Children end in any order, so the reports are sorted by id before comparing. The failed
    // starts are reported as ended with -1.
    std::sort(reports.finished.begin(), reports.finished.end());
    EXPECT_EQ(reports.finished, (std::vector<std::pair<int, int>>{{1, 0}, {2, -1}, {3, -1}, {4, 0}}));
    EXPECT_EQ(helper.runningCount(), 0);
}

TEST(CommandHelper, ChildReceivesTheSignedArgumentVector)
{
    CommandHelper helper(kSignText);
    LineRecorder recorder;
    // The times before and after the call enclose the timestamp the runner puts in, whatever
    // second it falls into.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    ASSERT_GT(helper.cmd("lumet_cmdchild argv \"two words\" {}", recorder.callback), 0);
    ASSERT_TRUE(recorder.waitForLines(1));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QJsonArray argv = QJsonDocument::fromJson(recorder.lines().at(0).toUtf8()).object().value("argv").toArray();
    // Four entries for the signed pair and three of the command's own; the child leaves out its
    // program name.
    ASSERT_EQ(argv.size(), 7);
    EXPECT_EQ(argv.at(0).toString(), "-timestamp");
    const qint64 timestamp = argv.at(1).toString().toLongLong();
    EXPECT_GE(timestamp, before);
    EXPECT_LE(timestamp, after);
    EXPECT_EQ(argv.at(2).toString(), "-sign");
    // md5("argvtwo words{}abcdefghijklm")
    EXPECT_EQ(argv.at(3).toString(), "5e45f0cb690404d56f02af0be793db22");
    EXPECT_EQ(argv.at(4).toString(), "argv");
    EXPECT_EQ(argv.at(5).toString(), "two words");
    EXPECT_EQ(argv.at(6).toString(), "{}");
}

// Every child is asked to end with the application: lumetd watches for the
// end of its standard input, which the runner holds.
TEST(CommandHelper, EveryChildIsAskedToEndWithTheApplication)
{
    CommandHelper helper(kSignText);
    LineRecorder recorder;
    ASSERT_GT(helper.cmd("lumet_cmdchild env LUMET_END_WITH_STDIN", recorder.callback), 0);
    ASSERT_TRUE(recorder.waitForLines(1));
    // The callback receives the line feed as part of the line.
    EXPECT_EQ(recorder.lines().at(0), "{\"env\":\"1\"}\n");
}

// The real settings tool checks the signature with the per-install text.
TEST(CommandHelper, SettingsToolAcceptsTheSignatureMadeWithTheInstallsText)
{
    const QString data = QString::fromStdString(multimedia::applicationSupportDir()) + "/data";
    ASSERT_TRUE(QDir().mkpath(data));
    // QFile::copy does not overwrite, so a database from an earlier run has to go first.
    QFile::remove(data + "/nuvex.db");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/nuvex.db", data + "/nuvex.db"));

    // The shared runner signs with the text of this installation, the other with a wrong one;
    // everything else about the two commands is equal.
    CommandHelper* shared = createCommandHelper();
    CommandHelper wrongText(QStringLiteral("0000000000000"));
    LineRecorder good, bad;
    // After splitting, the tripled quotes become single ones and the argument reads
    // {"cfg_id":"0x00100002"}.
    const QString list = QStringLiteral("lumetcfg list --params \"{\"\"\"cfg_id\"\"\":\"\"\"0x00100002\"\"\"}\"");
    ASSERT_GT(shared->cmd(list, good.callback), 0);
    ASSERT_GT(wrongText.cmd(list, bad.callback), 0);
    // Picks the first line that is a JSON object with a code, so log lines around the answer do
    // not matter. An empty object means that no answer has come yet.
    auto resultOf = [](const QStringList& lines) {
        for (const QString& line : lines) {
            QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
            if (object.contains("code")) return object;
        }
        return QJsonObject();
    };
    // The answer may follow other lines, written apart.
    ASSERT_TRUE(lumettest::waitFor([&] { return !resultOf(good.lines()).isEmpty(); })) << good.lines().join("").toStdString();
    ASSERT_TRUE(lumettest::waitFor([&] { return !resultOf(bad.lines()).isEmpty(); })) << bad.lines().join("").toStdString();
    // The default of -99 keeps a missing or non-numeric code from passing as 0.
    EXPECT_EQ(resultOf(good.lines()).value("code").toInt(-99), 0) << good.lines().join("").toStdString();
    EXPECT_EQ(resultOf(bad.lines()).value("message").toString(), "Sign failed");
    ReleaseCommandHelper();
}

TEST(CommandHelper, CallbacksGetWholeLinesInOrderOnTheCallersThread)
{
    CommandHelper helper(kSignText);
    LineRecorder split, lines;
    const int splitId = helper.cmd("lumet_cmdchild split", split.callback);
    ASSERT_GT(splitId, 0);
    // The half line was written before "ready": it must not come alone.
    ASSERT_TRUE(split.waitForLines(1));
    EXPECT_EQ(split.lines(), QStringList{"ready\n"});
    // The child is blocked reading its stdin; this line lets it write the rest, which joins the
    // buffered half.
    helper.sendData(splitId, "go\n");
    ASSERT_TRUE(split.waitForLines(2));
    EXPECT_EQ(split.lines().at(1), "{\"half\":\"whole\"}\n");

    // Two lines of one write are two calls; CR LF stays; a last fragment
    // without a line feed is never delivered.
    Reports reports(helper);
    ASSERT_GT(helper.cmd("lumet_cmdchild lines", lines.callback), 0);
    ASSERT_TRUE(reports.waitForFinished(1));
    ASSERT_TRUE(lines.waitForLines(2));
    // Gives a wrongly delivered third line the chance to arrive before the exact comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(lines.lines(), (QStringList{"one\n", "two\r\n"}));
}

TEST(CommandHelper, SyncReturnsAfterTheChildEndedAndItsLinesFollow)
{
    CommandHelper helper(kSignText);
    LineRecorder recorder;
    // The third argument makes cmd block until the child has ended.
    const int id = helper.cmd("lumet_cmdchild lines", recorder.callback, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(helper.runningCount(), 0);  // already finished and gone
    // The lines were queued to this thread and no event loop has run since, so the callback cannot
    // have been called yet.
    EXPECT_TRUE(recorder.lines().isEmpty());
    ASSERT_TRUE(recorder.waitForLines(2));
    EXPECT_EQ(recorder.lines(), (QStringList{"one\n", "two\r\n"}));
}

// A sync command holds the worker until its child ends; a background
// command of the GUI thread must not wait for that.
TEST(CommandHelper, ABackgroundCommandReturnsWhileTheWorkerIsBusy)
{
    CommandHelper helper(kSignText);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString gate = folder.filePath("gate");
    // This call blocks its own thread until the gate file exists. It passes an empty callback, so
    // no script engine is used from a second thread.
    std::thread busy([&] { helper.cmd("lumet_cmdchild gate " + gate, QJSValue(), true); });
    // Waiting for the first child fixes the order of the ids: it has 1, and the next command must
    // get 2.
    ASSERT_TRUE(lumettest::waitFor([&] { return helper.runningCount() == 1; }));
    LineRecorder recorder;
    const int id = helper.cmd("lumet_cmdchild exit 0", recorder.callback);
    // The gated child still runs: cmd did not wait for the worker.
    EXPECT_EQ(helper.runningCount(), 2);
    EXPECT_EQ(id, 2);
    // Opening for writing creates the file, which the gated child polls for every 10 ms.
    QFile(gate).open(QIODevice::WriteOnly);
    // The thread uses helper, so it must be finished before helper is destroyed at the end of the
    // test.
    busy.join();
    ASSERT_TRUE(recorder.waitForLines(1));
    EXPECT_EQ(recorder.lines(), QStringList{"bye\n"});
    ASSERT_TRUE(lumettest::waitFor([&] { return helper.runningCount() == 0; }));
}

// A program that exists but cannot be run fails after cmd has returned
// its id: the end report tells it, and no line reaches the callback.
TEST(CommandHelper, ABackgroundStartThatFailsLaterIsReportedAsEndedWithMinusOne)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("lumet_not_a_program");
    QFile notProgram(path);
    ASSERT_TRUE(notProgram.open(QIODevice::WriteOnly));
    notProgram.write("neither a program nor a script\n");
    notProgram.close();
    // With the execute bit the file passes the check made before cmd returns; the failure shows
    // only when the system tries to run it.
    ASSERT_TRUE(notProgram.setPermissions(notProgram.permissions() | QFileDevice::ExeOwner));
    CommandHelper helper(kSignText);
    Reports reports(helper);
    LineRecorder recorder;
    const int id = helper.cmd("lumet_not_a_program", recorder.callback);
    // A valid id comes back, unlike for a missing program, where cmd returns 0.
    EXPECT_EQ(id, 1);
    ASSERT_TRUE(reports.waitForFinished(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.finished, (std::vector<std::pair<int, int>>{{1, -1}}));
    EXPECT_TRUE(recorder.lines().isEmpty());
    EXPECT_EQ(helper.runningCount(), 0);
    QFile::remove(path);
}

TEST(CommandHelper, ACrashIsOneExactLineAndANonZeroExitNone)
{
    CommandHelper helper(kSignText);
    LineRecorder crashed, exited;
    Reports reports(helper);
    ASSERT_GT(helper.cmd("lumet_cmdchild crash", crashed.callback), 0);
    // A non-zero status is an ordinary end: the callback sees only the child's own "bye", and no
    // crash line is added.
    ASSERT_GT(helper.cmd("lumet_cmdchild exit 3", exited.callback), 0);
    ASSERT_TRUE(reports.waitForFinished(2));
    ASSERT_TRUE(crashed.waitForLines(2));
    ASSERT_TRUE(exited.waitForLines(1));
    QCoreApplication::processEvents();
    // The crash line comes after the last output of the child, so nothing it wrote is lost or
    // reordered.
    EXPECT_EQ(crashed.lines(), (QStringList{"dying\n", crashLine()}));
    EXPECT_EQ(exited.lines(), QStringList{"bye\n"});
    EXPECT_EQ(helper.runningCount(), 0);
}

TEST(CommandHelper, WithoutACallbackOnlyJsonObjectLinesAreSignalled)
{
    CommandHelper helper(kSignText);
    Reports reports(helper);
    const int id = helper.cmd("lumet_cmdchild json", QJSValue());
    ASSERT_GT(id, 0);
    ASSERT_TRUE(reports.waitForFinished(1));
    // The child writes plain text, an empty line, an array and an object; only the object is
    // signalled.
    ASSERT_EQ(reports.objects.size(), 1u);
    EXPECT_EQ(reports.objects.at(0).first, id);
    EXPECT_EQ(reports.objects.at(0).second, (QJsonObject{{"code", 0}, {"route_name", "service"}}));

    // A crash without a callback is an object with a numeric code.
    ASSERT_GT(helper.cmd("lumet_cmdchild crash", QJSValue()), 0);
    ASSERT_TRUE(reports.waitForFinished(2));
    ASSERT_EQ(reports.objects.size(), 2u);
    EXPECT_EQ(reports.objects.at(1).second,
              (QJsonObject{{"code", 999}, {"message", "process crashed"}, {"data", QJsonObject()}}));
}

TEST(CommandHelper, StopSendsTermAndKillsAChildThatIgnoresItASecondLater)
{
    CommandHelper helper(kSignText);
    LineRecorder recorder;
    Reports reports(helper);
    const int id = helper.cmd("lumet_cmdchild stubborn", recorder.callback);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(recorder.waitForLines(1));  // its handler is in place
    QElapsedTimer elapsed;
    elapsed.start();
    helper.closeProcess(id);
    // closeProcess blocks through the whole grace time, and on return the child is gone and no
    // longer counted.
    EXPECT_GE(elapsed.elapsed(), 1000);
    EXPECT_EQ(helper.runningCount(), 0);
    ASSERT_TRUE(recorder.waitForLines(3));
    // "term" proves that the polite signal came first. Death by SIGKILL is then treated like any
    // crash, hence the last line.
    EXPECT_EQ(recorder.lines(), (QStringList{"ready\n", "term\n", crashLine()}));
    // A second stop of the finished command only logs.
    helper.closeProcess(id);
    helper.sendData(id, "x\n");
    ASSERT_TRUE(reports.waitForFinished(1));
    QCoreApplication::processEvents();
    // The extra stop and the write to a finished command must not produce a second end report.
    EXPECT_EQ(reports.finished.size(), 1u);
}

// lumetd is given its own quit deadline and a margin before the kill: it
// removes the partial output of the job it stops on its way out.
TEST(CommandHelper, StopGivesTheDaemonItsQuitDeadlineAndAMarginBeforeTheKill)
{
    const QByteArray before = qgetenv("LUMET_DAEMON_NAME");
    // Names the test child as the daemon, so the runner applies the daemon's longer grace time to
    // it.
    qputenv("LUMET_DAEMON_NAME", "lumet_cmdchild");
    CommandHelper helper(kSignText);
    LineRecorder recorder;
    const int id = helper.cmd("lumet_cmdchild stubborn", recorder.callback);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(recorder.waitForLines(1));
    QElapsedTimer elapsed;
    elapsed.start();
    helper.closeProcess(id);
    // At least five seconds must pass here, against one second for other programs.
    EXPECT_GE(elapsed.elapsed(), 5000);
    EXPECT_EQ(helper.runningCount(), 0);
    ASSERT_TRUE(recorder.waitForLines(3));
    EXPECT_EQ(recorder.lines(), (QStringList{"ready\n", "term\n", crashLine()}));
    // The environment belongs to the whole process, so later tests need the earlier name back.
    qputenv("LUMET_DAEMON_NAME", before);
}

TEST(CommandHelper, ClearProcessEndsEveryChildOnce)
{
    CommandHelper helper(kSignText);
    LineRecorder recorders[3];
    QList<qint64> pids;
    for (LineRecorder& recorder : recorders) {
        ASSERT_GT(helper.cmd("lumet_cmdchild echo", recorder.callback), 0);
    }
    ASSERT_GT(helper.cmd("lumet_cmdchild stubborn", recorders[0].callback), 0);
    // The echo child on the same recorder has been sent nothing, so this first line is the "ready"
    // of the stubborn one. Without the wait, the signal could arrive before its handler is set.
    ASSERT_TRUE(recorders[0].waitForLines(1));
    EXPECT_EQ(helper.runningCount(), 4);
    // Connected only now, so the four reports counted below all belong to clearProcess.
    Reports reports(helper);
    helper.clearProcess();
    EXPECT_EQ(helper.runningCount(), 0);
    ASSERT_TRUE(reports.waitForFinished(4));
    QCoreApplication::processEvents();
    std::vector<int> ids;
    for (const auto& report : reports.finished) ids.push_back(report.first);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    // With no child left waitpid gives -1; it would give 0 for one still running and a process id
    // for one that ended but was not reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);  // every child reaped
}

TEST(CommandHelper, DestroyingItStopsTheChildrenStillRunning)
{
    // Held by pointer so that the runner can be destroyed in the middle of the test, while the
    // recorders live on.
    auto helper = std::make_unique<CommandHelper>(kSignText);
    LineRecorder echo, stubborn;
    const int echoId = helper->cmd("lumet_cmdchild echo", echo.callback);
    ASSERT_GT(echoId, 0);
    ASSERT_GT(helper->cmd("lumet_cmdchild stubborn", stubborn.callback), 0);
    helper->sendData(echoId, "hello\n");
    ASSERT_TRUE(echo.waitForLines(1));
    // Both children have answered, so they are fully running, and the stubborn one already ignores
    // SIGTERM when the runner goes.
    ASSERT_TRUE(stubborn.waitForLines(1));
    EXPECT_EQ(echo.lines(), QStringList{"hello\n"});
    helper.reset();
    // Nothing is left: the echo child ended on its "stop" line, the other
    // by SIGKILL; both were reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(QmlCommandHelperWraper, WrappersShareOneRunnerAndEachRelaysItsOwnObjectsAndEnds)
{
    auto first = std::make_unique<QmlCommandHelperWraper>();
    auto second = std::make_unique<QmlCommandHelperWraper>();
    // The spies are set up before any command, one pair for each wrapper, so a signal relayed by
    // the wrong wrapper would be counted.
    QSignalSpy firstObjects(first.get(), &QmlCommandHelperWraper::sigCommandOutputJson);
    QSignalSpy secondObjects(second.get(), &QmlCommandHelperWraper::sigCommandOutputJson);
    QSignalSpy firstEnds(first.get(), &QmlCommandHelperWraper::sigCommandFinished);
    QSignalSpy secondEnds(second.get(), &QmlCommandHelperWraper::sigCommandFinished);
    const int firstId = first->cmd("lumet_cmdchild json", QJSValue());
    const int secondEcho = second->cmd("lumet_cmdchild echo", QJSValue());
    ASSERT_GT(firstId, 0);
    // Consecutive ids show that both wrappers draw from the same runner.
    ASSERT_EQ(secondEcho, firstId + 1);
    ASSERT_TRUE(lumettest::waitFor([&] { return firstObjects.size() == 1; }));
    // The echo child sends the line back, and being a JSON object it returns as a signal of the
    // second wrapper.
    second->sendData(secondEcho, "{\"mine\":true}\n");
    ASSERT_TRUE(lumettest::waitFor([&] { return secondObjects.size() == 1; }));
    EXPECT_EQ(firstObjects.at(0).at(0).toInt(), firstId);
    EXPECT_EQ(secondObjects.at(0).at(1).toJsonObject(), (QJsonObject{{"mine", true}}));
    // Either wrapper's clearProcess stops the other's child.
    first->clearProcess();
    // The runner is shared, so the second wrapper's echo child is stopped too.
    EXPECT_EQ(commandHelperInstance()->runningCount(), 0);
    // The object echoed for the second wrapper must not have reached the first.
    EXPECT_EQ(firstObjects.size(), 1);
    // Each wrapper tells of its own command's end, and of no other.
    ASSERT_TRUE(lumettest::waitFor([&] { return firstEnds.size() == 1 && secondEnds.size() == 1; }));
    EXPECT_EQ(firstEnds.at(0).at(0).toInt(), firstId);
    EXPECT_EQ(secondEnds.at(0).at(0).toInt(), secondEcho);
    // A program that does not start answers 0 and tells of no end: its
    // end was posted before cmd returned.
    EXPECT_EQ(first->cmd("lumet_no_such_program", QJSValue()), 0);
    // Lets the posted end of the failed start arrive; the first wrapper must not pass it on, so
    // its count stays at 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(firstEnds.size(), 1);
    first.reset();
    second.reset();
    EXPECT_NE(commandHelperInstance(), nullptr);  // left to the program's end
    // Destroying the wrappers leaves the shared runner in place, so it is released here to keep
    // its ids and children out of later tests.
    ReleaseCommandHelper();
}

// Only the value of the token option is replaced, in both the separate and the equals form. A
// quoted value is taken as a whole, so "0123 abcd" leaves nothing behind after its blank, and
// commands without the option stay unchanged.
TEST(StudioLog, TheStartTokenIsRedacted)
{
    struct Case {
        const char* line;
        const char* logged;
    } cases[] = {
        {"lumetd -daemonsecret 0123abcd -daemontimestamp 17", "lumetd -daemonsecret <redacted> -daemontimestamp 17"},
        {"lumetd --daemonsecret=\"0123 abcd\" x", "lumetd --daemonsecret=<redacted> x"},
        {"lumetcfg list --params \"{}\"", "lumetcfg list --params \"{}\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(studio::redactedCommand(c.line).toStdString(), c.logged);
    }
}
