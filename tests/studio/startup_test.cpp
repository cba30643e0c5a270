/*
 * Checks the helpers a start relies on: the lock that admits one instance, the sweep of daemons
 * left running, the daemon's name and signatures, and the file functions. The lock and sweep tests
 * fork real processes and judge them by their wait status. Since there is no fixture, tests that
 * change environment variables unset them at the end, and children are reaped by the test that
 * started them.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "studio/daemonkeys.h"
#include "studio/daemonsweep.h"
#include "studio/instancelock.h"
#include "studio/md5.h"
#include "studio/uifunctions.h"

namespace {

// A child that sleeps under the program name `name` (a link to sleep).
pid_t startNamed(const QString& folder, const QString& name)
{
    const QString link = folder + "/" + name;
    QFile::link(QStringLiteral("/bin/sleep"), link);
    // The path is converted before the fork, leaving the child nothing to do but exec. If that
    // fails it leaves through _exit, which skips the exit handlers copied from the test program.
    const QByteArray path = link.toLocal8Bit();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(path.constData(), path.constData(), "30", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

// The child's status once it has ended, reaping it; -1 while it runs.
int endedStatus(pid_t pid)
{
    // waitpid gives 0 for a running child and an error for one already reaped; both come out as
    // -1, so an end can be learned just once for each pid.
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == pid ? status : -1;
}

}  // namespace

TEST(InstanceLock, OneHolderPerUserAndAForeignFileIsRefused)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EXPECT_EQ(InstanceLock::path(), runtime.path() + "/tarvio_nuvex_lockfile");
    // A second process of the same user is told another instance holds it.
    ASSERT_EQ(InstanceLock::acquire(), InstanceLock::Outcome::Taken);
    // The child reports through its exit status, as a failed expectation inside it would not reach
    // this process's results.
    pid_t other = ::fork();
    if (other == 0) {
        ::_exit(InstanceLock::acquire() == InstanceLock::Outcome::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    qunsetenv("XDG_RUNTIME_DIR");
    // Without a runtime folder the file lies in /tmp, which users share, so the user id in the
    // name keeps their locks apart.
    EXPECT_EQ(InstanceLock::path(), QStringLiteral("/tmp/tarvio_nuvex_lockfile_%1").arg(::getuid()));
    // A link planted in its place is not followed, and the failure says why.
    QTemporaryDir elsewhere;
    qputenv("XDG_RUNTIME_DIR", elsewhere.path().toLocal8Bit());
    // path() follows the variable and now lies in the second folder. The link's target does not
    // exist, so opening through the link with creation would make it, which the check for victim
    // would show.
    ASSERT_TRUE(QFile::link(runtime.path() + "/victim", InstanceLock::path()));
    QString reason;
    EXPECT_EQ(InstanceLock::acquire(&reason), InstanceLock::Outcome::Failed);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(runtime.path() + "/victim"));
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(DaemonSweep, EndsThisUsersProcessesOfExactlyTheNamesAndWaitsForThem)
{
    QTemporaryDir folder;
    // The process id makes the name this run's own. With 4321 the three are lumetdsw4321,
    // lumetdsw4321x and lumetdsw432, so a match on a mere prefix, in either direction, would end a
    // wrong child.
    const QString name = QStringLiteral("lumetdsw%1").arg(::getpid());
    const pid_t stale = startNamed(folder.path(), name);
    const pid_t longer = startNamed(folder.path(), name + "x");
    const pid_t shorter = startNamed(folder.path(), name.left(name.size() - 1));
    ASSERT_GT(stale, 0);
    // Only once the children run under their names.
    for (pid_t pid : {stale, longer, shorter}) {
        QString seen;
        for (int i = 0; i < 2000 && seen.isEmpty(); ++i) {
            seen = DaemonSweep::processName(pid);
            // Between fork and exec a child still bears the test program's name. Linux keeps 15
            // characters of a process name, hence the cut form; either form means waiting on, up
            // to 2000 rounds of a millisecond.
            if (seen == QLatin1String("lumet_studio_te") || seen.startsWith(QLatin1String("studio_tests"))) {
                seen.clear();
            }
            if (seen.isEmpty()) ::usleep(1000);
        }
        ASSERT_FALSE(seen.isEmpty());
    }
    EXPECT_EQ(DaemonSweep::endStale({QStringLiteral("lumetconvd"), name}, 5000), 1);
    // It was waited for: ended (a zombie until reaped here) on return.
    const int status = endedStatus(stale);
    ASSERT_NE(status, -1);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(endedStatus(longer), -1);
    EXPECT_EQ(endedStatus(shorter), -1);
    EXPECT_EQ(DaemonSweep::endStale({name}, 100), 0);
    // The two survivors would sleep on for the rest of their 30 seconds, so they are killed and
    // reaped here.
    for (pid_t pid : {longer, shorter}) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

TEST(DaemonKeys, TheDaemonNameIsOneComponentBesideTheApplication)
{
    // A null value stands for an unset variable. Unset, empty, or anything that would lead out of
    // the folder gives the default name; a plain name is taken as it is.
    struct Case {
        const char* value;
        const char* name;
    } cases[] = {{nullptr, "lumetd"}, {"", "lumetd"},          {"lumetd-42", "lumetd-42"},
                 {"../x", "lumetd"},  {"/bin/sh", "lumetd"},   {"..", "lumetd"}};
    for (const Case& c : cases) {
        if (c.value) {
            qputenv("LUMET_DAEMON_NAME", c.value);
        } else {
            qunsetenv("LUMET_DAEMON_NAME");
        }
        EXPECT_EQ(DaemonKeys::programName().toStdString(), c.name) << (c.value ? c.value : "(unset)");
    }
    qunsetenv("LUMET_DAEMON_NAME");
}

TEST(DaemonKeys, TokenAndSignatureUseTheSecretOfTheSecretsFile)
{
    DaemonKeys keys;  // makes the secrets file of this fresh home
    ASSERT_TRUE(keys.valid());
    QFile file(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Tarvio_Nuvex/config/secrets.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The secret is cut from the raw text, independently of the code under test. This needs the
    // file written without a space after the colon and a secret of 21 characters.
    const QString secret = QString::fromUtf8(text).section(QLatin1String("\"app_secret\":\""), 1).left(21);
    // The token is the MD5 of the time, the secret and the time's digits reversed: 1700000123
    // becomes 3210000071. A request's signature has the secret on both sides of the text instead.
    EXPECT_EQ(keys.startToken("1700000123"), MD5::hex(("1700000123" + secret + "3210000071").toUtf8()));
    EXPECT_EQ(keys.requestSign("&appKey=k&timestamp=1"), MD5::hex((secret + "&appKey=k&timestamp=1" + secret).toUtf8()));
    EXPECT_EQ(keys.appKey().size(), 2);
}

TEST(UiFunctions, LocalFilesFromUrls)
{
    EXPECT_EQ(ui::toLocalFile("file:///Users/a/My%20Movie.mp4"), "/Users/a/My Movie.mp4");
    EXPECT_EQ(ui::toLocalFile("/Users/a/My%20Movie.mp4"), "/Users/a/My%20Movie.mp4");
    EXPECT_EQ(ui::toLocalFile("file:///tmp/%C3%9F%2F.mkv"), QString::fromUtf8("/tmp/ß/.mkv"));
    EXPECT_EQ(ui::toLocalFile("FILE:///x%20y"), "FILE:///x%20y");
}

TEST(UiFunctions, FilesAndFoldersAreCopiedAndRemoved)
{
    QTemporaryDir root;
    const QString tree = root.path() + "/a/b/c";
    ui::createDir(tree);
    ASSERT_TRUE(QDir(tree).exists());
    QFile file(tree + "/f.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The destination takes the place of the folder a itself, so a/b/c/f.txt arrives as
    // copy/b/c/f.txt.
    ui::copyFile(root.path() + "/a", root.path() + "/copy");
    EXPECT_TRUE(QFile::exists(root.path() + "/copy/b/c/f.txt"));
    // An existing destination is left as it is.
    ui::copyFile(tree + "/f.txt", root.path() + "/copy/b/c/f.txt");
    EXPECT_TRUE(ui::removeFile(root.path() + "/copy"));
    EXPECT_FALSE(QFile::exists(root.path() + "/copy"));
    // Removing what is no longer there reports false.
    EXPECT_FALSE(ui::removeFile(root.path() + "/copy"));
    EXPECT_TRUE(ui::removeFile(tree + "/f.txt"));
}

TEST(UiFunctions, TheUserIdIsStableAndHidesTheMachineId)
{
    QFile machine(QStringLiteral("/etc/machine-id"));
    if (!machine.open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(ui::makeUid().isEmpty());
        return;
    }
    const QString raw = QString::fromLatin1(machine.readAll().trimmed());
    const QString id = ui::makeUid();
    EXPECT_EQ(id, ui::makeUid());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(id).hasMatch()) << id.toStdString();
    // The dashes are taken out so that they cannot split a run of the machine id and hide it, and
    // case is ignored because the user id is in capitals.
    EXPECT_FALSE(QString(id).remove(QLatin1Char('-')).contains(raw.left(8), Qt::CaseInsensitive));
}
