#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "studio/configparser.h"
#include "studio/settingsfiles.h"
#include "studio/systeminfo.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

TEST(SystemInfo, VersionComesFromTheOsReleaseVersionId)
{
    struct Case {
        QByteArray osRelease;
        QString version;
    };
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n", "12.0.0"},
        {"VERSION_ID=13.4.1\n", "13.4.1"},
        {"VERSION_ID='14.0'\nNAME=x\n", "14.0.0"},
        {"VERSION_ID=\"22.04\"\n", "22.4.0"},
        {"PRETTY_NAME=\"rolling\"\n", "0.0.0"},
        {"", "0.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.osRelease.toStdString());
        int major = -1;
        int minor = -1;
        int patch = -1;
        studio::versionNumbers(studio::osReleaseField(c.osRelease, "VERSION_ID"), major, minor, patch);
        EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch), c.version);
    }
    EXPECT_EQ(studio::osReleaseField("ID=debian\nNAME=\"Debian GNU/Linux\"\n", "NAME"), "Debian GNU/Linux");
    EXPECT_EQ(studio::osReleaseField("PRETTY_NAME=\"x\"\n", "NAME"), "");
}

TEST(SystemInfo, ProcessorAndMemoryTexts)
{
    EXPECT_EQ(studio::processorName("processor\t: 0\nvendor_id\t: GenuineIntel\n"
                                    "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nflags\t: fpu\n"),
              "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
    EXPECT_EQ(studio::processorName("processor\t: 0\nBogoMIPS\t: 48.00\n\nHardware\t: BCM2835\nModel\t: Pi\n"),
              "BCM2835");
    EXPECT_EQ(studio::processorName("processor : 0\n"), "");

    const int64_t gib = int64_t(1) << 30;
    EXPECT_EQ(studio::memoryText(8 * gib), "8 GB");
    EXPECT_EQ(studio::memoryText(16 * gib), "16 GB");
    EXPECT_EQ(studio::memoryText(12 * gib + gib / 2), "12 GB");
    EXPECT_EQ(studio::memoryText(gib - 1), "0 GB");
}

TEST(SystemInfo, TheSettingsObjectAnswersForThisMachine)
{
    ConfigParser parser;
    EXPECT_EQ(parser.osType(), "Linux");
    EXPECT_TRUE(QRegularExpression("^.+ \\(\\d+\\.\\d+\\.\\d+\\)$").match(parser.osDetail()).hasMatch())
        << parser.osDetail().toStdString();
    EXPECT_EQ(parser.cpuNum().toLong(), sysconf(_SC_NPROCESSORS_ONLN));
    EXPECT_TRUE(QRegularExpression("^[1-9]\\d* GB$").match(parser.memory()).hasMatch()) << parser.memory().toStdString();
    EXPECT_EQ(parser.osLanguage(), QString::number(QLocale::system().language()));
    EXPECT_EQ(parser.getInstallSoft(), "");
}

class FolderChecks : public StudioFolders {
protected:
    ConfigParser parser_;
};

TEST_F(FolderChecks, WritableFolderLeavesNothingBehind)
{
    const QString folder = QString::fromStdString(lumettest::makeTempDir("writable"));
    // A user's file of any name survives the probe.
    writeBytes(folder + "/0", "mine");
    EXPECT_TRUE(parser_.checkDirPerPermission(folder));
    EXPECT_TRUE(parser_.checkDirPerPermission(folder + "/"));
    EXPECT_TRUE(parser_.checkDirPerPermission(QString(folder).replace('/', '\\')));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"0"});
    EXPECT_EQ(readBytes(folder + "/0"), "mine");
}

TEST_F(FolderChecks, MissingFolderIsProbedAndRemovedAgain)
{
    const QString base = QString::fromStdString(lumettest::makeTempDir("missing"));
    EXPECT_TRUE(parser_.checkDirPerPermission(base + "/a/b/c"));
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(FolderChecks, FolderThatCannotTakeAFileIsRefused)
{
    const QString base = QString::fromStdString(lumettest::makeTempDir("refused"));
    writeBytes(base + "/file", "x");
    EXPECT_FALSE(parser_.checkDirPerPermission(unwritableFolder()));
    EXPECT_FALSE(parser_.checkDirPerPermission(unwritableFolder() + "/new"));
    EXPECT_FALSE(parser_.checkDirPerPermission(base + "/file"));
    EXPECT_FALSE(parser_.checkDirPerPermission(base + "/file/sub"));
    EXPECT_EQ(readBytes(base + "/file"), "x");
}

class CacheFolder : public testing::Test {
protected:
    void SetUp() override
    {
        temp_ = QString::fromStdString(lumettest::makeTempDir("tmpdir"));
        previous_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp_.toLocal8Bit());
    }
    void TearDown() override { qputenv("TMPDIR", previous_); }
    QString temp_;
    QByteArray previous_;
    ConfigParser parser_;
};

TEST_F(CacheFolder, IsMadeInTheTemporaryFolderAndKept)
{
    ASSERT_EQ(temp_file(""), temp_ + "/");
    const QString path = parser_.getMaxDiskPath();
    EXPECT_EQ(path, temp_ + "/PellicorCache");
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(parser_.getMaxDiskPath(), path);
    struct stat facts {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0700u);
}

TEST_F(CacheFolder, ANameHeldByAnotherGivesWayToThisUsersOwn)
{
    // A link someone left in the shared folder is never followed.
    const QString elsewhere = QString::fromStdString(lumettest::makeTempDir("elsewhere"));
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), QFile::encodeName(temp_ + "/PellicorCache").constData()),
              0);
    const QString path = parser_.getMaxDiskPath();
    EXPECT_EQ(path, temp_ + "/PellicorCache-" + QString::number(geteuid()));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
}  // namespace studiotest
