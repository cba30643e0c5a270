/*
 * Exercises QmlUtils on real files: the folders and defaults made at start, file listing, digests,
 * unpacking, settings, and the language and zone rules. Tests write their input into the program
 * folder, the support folder or a temporary folder, make the call, and then read the files back or
 * ask ConfigParser for the stored value. Program files have to be in place before appConfigInit(),
 * because that call does the copying. Environment variables are shared by the whole process, so
 * the tests that change them put them back.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cstdlib>
#include <ctime>

#include "studio/configparser.h"
#include "studio/qmlutils.h"
#include "studio/supportfolder.h"
#include "studio/uifunctions.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

class QmlUtilsTest : public StudioFolders {
protected:
    // Deletes the entire movie and picture folders, so that folders left by an earlier test cannot
    // satisfy the checks. This relies on main() having moved to a fresh home before the tests run.
    void SetUp() override
    {
        StudioFolders::SetUp();
        videos_ = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        pictures_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QDir(videos_).removeRecursively();
        QDir(pictures_).removeRecursively();
    }

    // Kept out of SetUp() so that a test can also start with nothing beside the program.
    void shipDefaults()
    {
        writeBytes(programFile("config.ini"), "[Version]\nPkgMinor=international\n");
        writeBytes(programFile("compressorconfig.json"), ConfigParser::defaultCompressorConfig().toUtf8());
        // The length is given because the text contains a NUL at which a plain C string would end.
        // The 24 bytes are 15 characters, that NUL, 7 more characters and the literal's closing
        // NUL.
        writeBytes(programFile("nuvex.db"), QByteArray("SQLite format 3\0 seeded", 24));
    }

    QStringList startFolders() const
    {
        return {videos_ + "/Tarvio",
                pictures_ + "/Tarvio",
                videos_ + "/Tarvio/Converter",
                videos_ + "/Tarvio/Compressor",
                studio::supportFolder(),
                supportFile("config"),
                supportFile("data"),
                supportFile("logs"),
                supportFile("tmp"),
                supportFile("thumb")};
    }

    QmlUtils utils_;
    QString videos_;
    QString pictures_;
};

TEST_F(QmlUtilsTest, FirstStartMakesTheFoldersAndCopiesTheDefaults)
{
    shipDefaults();
    // If the folder existed already, the checks after the start would prove nothing about who made
    // it.
    ASSERT_FALSE(QFileInfo::exists(studio::supportFolder()));
    utils_.appConfigInit();

    for (const QString& folder : startFolders()) {
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
    // This file is checked by one key, whereas the two below must equal the shipped files byte for
    // byte.
    EXPECT_EQ(ConfigParser().getConfigFromFile(supportFile("config/config.ini"), "PkgMinor", "", "Version"),
              "international");
    EXPECT_EQ(readBytes(supportFile("config/compressorconfig.json")), readBytes(programFile("compressorconfig.json")));
    EXPECT_EQ(readBytes(supportFile("data/nuvex.db")), readBytes(programFile("nuvex.db")));
    EXPECT_EQ(utils_.getSaveMoviePath(), videos_ + "/Tarvio/Converter");
    EXPECT_EQ(utils_.getSaveCompressedPath(), videos_ + "/Tarvio/Compressor");
    EXPECT_EQ(utils_.getAppConfigPath(), studio::supportFolder());

    // The id is made here a second time, after the start, so makeUid() has to give the same answer
    // on repeated calls.
    const QString uid = ui::makeUid();
    EXPECT_EQ(utils_.getUserId(), uid);
    EXPECT_EQ(ConfigParser().getConfig("AliUid", "", "UE"), uid);
}

TEST_F(QmlUtilsTest, LaterStartsKeepTheUsersFilesAndRestoreTheUserId)
{
    shipDefaults();
    utils_.appConfigInit();
    writeBytes(supportFile("config/compressorconfig.json"), R"({"compression_quality":1})");
    writeBytes(supportFile("data/nuvex.db"), "the user's presets");
    // The two settings changed here have opposite fates at the next start: the foreign user id is
    // replaced by makeUid()'s value, while the chosen language stays.
    ConfigParser().saveConfig("AliUid", "someone-else", "UE");
    ConfigParser().saveConfig("lang", "German");

    utils_.appConfigInit();
    EXPECT_EQ(readBytes(supportFile("config/compressorconfig.json")), R"({"compression_quality":1})");
    EXPECT_EQ(readBytes(supportFile("data/nuvex.db")), "the user's presets");
    EXPECT_EQ(utils_.getUserId(), ui::makeUid());
    EXPECT_EQ(utils_.getCurrentLanguage(), "German");
}

TEST_F(QmlUtilsTest, AnEmptyDatabaseIsReplacedAndADamagedOneKept)
{
    shipDefaults();
    // A file of zero bytes exists but is treated like a missing one. Content is what protects a
    // database: the 7 bytes of "garbage" further down survive the next start.
    writeBytes(supportFile("data/nuvex.db"), "");
    utils_.appConfigInit();
    EXPECT_EQ(readBytes(supportFile("data/nuvex.db")), readBytes(programFile("nuvex.db")));

    // Damaged or not, a database with content is kept here: the start's
    // repair decides whether lumetd would take it.
    writeBytes(supportFile("data/nuvex.db"), "garbage");
    utils_.appConfigInit();
    EXPECT_EQ(readBytes(supportFile("data/nuvex.db")), "garbage");
}

TEST_F(QmlUtilsTest, StartWithoutTheProgramFilesOrAWritableHomeGoesOn)
{
    // Nothing beside the program: nothing is copied, the folders are made.
    utils_.appConfigInit();
    EXPECT_TRUE(QFileInfo(supportFile("data")).isDir());
    EXPECT_FALSE(QFileInfo::exists(supportFile("data/nuvex.db")));
    EXPECT_FALSE(QFileInfo::exists(supportFile("config/compressorconfig.json")));
    EXPECT_EQ(utils_.getCurrentLanguage(), "English");

    // A data folder that cannot be made: the start goes on without it.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // An ordinary file stands where the data home should be, so no folder can be created below it.
    // Unlike a folder without write permission, this stops root as well.
    const QString blocked = QString::fromStdString(lumettest::makeTempDir("blocked")) + "/file";
    writeBytes(blocked, "not a folder");
    qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
    // With the program files now present, the missing target folder is the one obstacle left to
    // the copying.
    shipDefaults();
    utils_.appConfigInit();
    EXPECT_FALSE(QFileInfo(studio::supportFolder()).isDir());
    EXPECT_EQ(utils_.getCurrentLanguage(), "English");
    // Support paths follow this variable, so later tests in the process would otherwise still
    // point below the blocking file.
    qputenv("XDG_DATA_HOME", previous);
}

TEST_F(QmlUtilsTest, DirFilesListsThePlainVisibleFiles)
{
    const QString folder = QString::fromStdString(lumettest::makeTempDir("listing"));
    writeBytes(folder + "/a.mp4", "a");
    // Quotes, a space and a non-ASCII letter must survive the trip through JSON; unescaped quotes
    // would make the list unparsable and leave the array empty.
    writeBytes(folder + "/b \"quoted\" é.mov", "b");
    writeBytes(folder + "/.hidden", "h");
    QDir().mkpath(folder + "/sub");

    const QJsonArray files = QJsonDocument::fromJson(utils_.getDirFiles(folder).toUtf8()).array();
    QStringList names;
    for (const QJsonValue& file : files) {
        names << file.toString();
    }
    // Sorting keeps the test independent of the order in which the files are listed.
    names.sort();
    EXPECT_EQ(names, (QStringList{folder + "/a.mp4", folder + QString::fromUtf8("/b \"quoted\" é.mov")}));

    const QJsonArray slashed = QJsonDocument::fromJson(utils_.getDirFiles(folder + "/sub/").toUtf8()).array();
    EXPECT_TRUE(slashed.isEmpty());
    writeBytes(folder + "/sub/c.wav", "c");
    // A slash is put between folder and name even when the folder already ends in one, hence
    // "sub//c.wav". Comparing the raw text also fixes the compact JSON form.
    EXPECT_EQ(utils_.getDirFiles(folder + "/sub/"), "[\"" + folder + "/sub//c.wav\"]");
    // A missing folder, or a file given in place of a folder, yields an empty JSON array and not
    // empty text, so callers can parse the answer as usual.
    EXPECT_EQ(utils_.getDirFiles(folder + "/missing"), "[]");
    EXPECT_EQ(utils_.getDirFiles(folder + "/sub/c.wav"), "[]");
}

TEST_F(QmlUtilsTest, Md5OfAFileIsItsRfc1321Digest)
{
    const QString folder = QString::fromStdString(lumettest::makeTempDir("digest"));
    struct Case {
        QByteArray content;
        QString digest;
    };
    // The fixed digests check the result independently of Qt. An empty digest asks the loop to
    // compute the expected value from the whole content at once, used for the 3145728 bytes that
    // test reading in pieces.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {QByteArray(3 << 20, 'a'), QString()},  // bigger than one read
    };
    for (const Case& c : cases) {
        writeBytes(folder + "/f", c.content);
        const QString expected = c.digest.isEmpty()
                                     ? QString::fromLatin1(QCryptographicHash::hash(c.content, QCryptographicHash::Md5).toHex())
                                     : c.digest;
        EXPECT_EQ(utils_.getMd5FromFile(folder + "/f"), expected);
    }
    // Failure gives empty text, which differs from the digest of an empty file, the first case
    // above.
    EXPECT_EQ(utils_.getMd5FromFile(folder + "/missing"), "");
    EXPECT_EQ(utils_.getMd5FromFile(folder), "");
}

class Unzip : public QmlUtilsTest {
protected:
    void SetUp() override
    {
        QmlUtilsTest::SetUp();
        base_ = QString::fromStdString(lumettest::makeTempDir("unzip"));
    }
    // The counter gives each archive its own name, a0.zip then a1.zip, so a test can prepare
    // several before unpacking the first.
    QString archive(const std::vector<ZipEntry>& entries)
    {
        const QString path = base_ + "/a" + QString::number(count_++) + ".zip";
        writeBytes(path, zipArchive(entries));
        return path;
    }
    QStringList everything() const
    {
        QStringList found;
        QDir folder(base_);
        for (const QString& name : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            found << name;
        }
        return found;
    }
    QString base_;
    int count_ = 0;
};

TEST_F(Unzip, AValidArchiveUnpacksIntoAMissingFolder)
{
    // The name ending in a slash with no content is an entry for the folder itself. The second
    // archive leaves it out and so depends on the folder being there already or being made for the
    // file.
    const QString zip = archive({{"2stems/", ""}, {"2stems/model.index", "index"}, {"2stems/checkpoint", "cp"}});
    const QString target = base_ + "/model";
    ASSERT_TRUE(utils_.unzip(zip, target));
    EXPECT_EQ(readBytes(target + "/2stems/model.index"), "index");
    EXPECT_EQ(readBytes(target + "/2stems/checkpoint"), "cp");

    // Unpacking again overwrites without asking.
    const QString newer = archive({{"2stems/model.index", "newer"}});
    ASSERT_TRUE(utils_.unzip(newer, target));
    EXPECT_EQ(readBytes(target + "/2stems/model.index"), "newer");
}

TEST_F(Unzip, DamagedOrMissingArchivesFail)
{
    QByteArray damaged = zipArchive({{"a.txt", "hello"}});
    // A zip file ends with a record of at least 22 bytes that leads to its table of entries.
    // Cutting 10 bytes breaks that record while the data of a.txt stays intact, so the last check
    // shows that nothing was salvaged from it.
    damaged.chop(10);
    writeBytes(base_ + "/damaged.zip", damaged);
    writeBytes(base_ + "/text.zip", "this is no archive");
    for (const char* name : {"damaged.zip", "text.zip", "missing.zip"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(utils_.unzip(base_ + "/" + name, base_ + "/out"));
    }
    EXPECT_FALSE(QFileInfo::exists(base_ + "/out/a.txt"));
}

TEST_F(Unzip, NothingIsWrittenOutsideTheTargetFolder)
{
    // The folder must exist beforehand; otherwise a stray write could fail for lack of a folder
    // and go unnoticed.
    const QString outside = base_ + "/outside";
    QDir().mkpath(outside);
    const QString target = base_ + "/target";
    // A link, then a file through it; a climbing name; an absolute name.
    const QString linked = archive({{"escape", outside.toUtf8(), true}, {"escape/planted", "x"}});
    const QString climbing = archive({{"../outside/climbed", "x"}});
    const QString absolute = archive({{(outside + "/absolute").toUtf8(), "x"}});

    EXPECT_FALSE(utils_.unzip(linked, target));
    // For the climbing and the absolute name the return value is left open; the test asks that the
    // outside folder stays empty. The link archive must be refused outright, and the link must not
    // remain either.
    utils_.unzip(climbing, target);
    utils_.unzip(absolute, target);
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_FALSE(QFileInfo(target + "/escape").isSymLink());
}

TEST_F(QmlUtilsTest, FrameConfigIsReadFromTheProgramFolder)
{
    // Without the file the answer is an empty JSON object, so parsing still works. The second call
    // sees the file written in between, so the first answer must not be remembered.
    EXPECT_EQ(utils_.readAllFrameConfig(), "{}");
    writeBytes(programFile("frameConfig.json"), QString::fromUtf8(R"({"a":"ü"})").toUtf8());
    EXPECT_EQ(utils_.readAllFrameConfig(), QString::fromUtf8(R"({"a":"ü"})"));
}

TEST_F(QmlUtilsTest, UsageEventSettingsDecodeTheirThreeTimesEncodedValues)
{
    // Each round lengthens the text: the 15 bytes of "log.example.org" become 20, 28 and then 40.
    // The last round ends in "==", so the settings reader must not split a value at a later equals
    // sign.
    auto encoded = [](QByteArray text) {
        for (int round = 0; round < 3; ++round) {
            text = text.toBase64();
        }
        return text;
    };
    // The store name is 10 bytes with a NUL after the fifth, and the decoded value has to end
    // there, giving "store". The last two entries are plain and must come back undecoded, the
    // comma included.
    writeBytes(programFile("AliyunConfig.ini"), "[Config]\nLOGENDPOINT=" + encoded("log.example.org") +
                                                    "\nPROJECTNAME=" + encoded("veloment") + "\nLOGSTORENAME=" +
                                                    encoded(QByteArray("store\0tail", 10)) +
                                                    "\nuseTestLogstore=0\nlist=a,b\n");
    EXPECT_EQ(utils_.getLogstoreValue("LOGENDPOINT"), "log.example.org");
    EXPECT_EQ(utils_.getLogstoreValue("PROJECTNAME"), "veloment");
    EXPECT_EQ(utils_.getLogstoreValue("LOGSTORENAME"), "store");
    EXPECT_EQ(utils_.getLogstoreValue("useTestLogstore"), "0");
    EXPECT_EQ(utils_.getLogstoreValue("list"), "a,b");
    EXPECT_EQ(utils_.getLogstoreValue("absent"), "");

    // Removing the file after successful reads shows that values are not kept from earlier calls.
    QFile::remove(programFile("AliyunConfig.ini"));
    EXPECT_EQ(utils_.getLogstoreValue("LOGENDPOINT"), "");
}

TEST(QmlUtilsLocale, InstallLanguageOfTheSystemLocale)
{
    struct Case {
        const char* locale;
        const char* language;
    };
    // For Chinese the region decides between the two scripts, while for the other languages the
    // region makes no difference, as fr_CA and de_AT show. Dutch and the C locale have no language
    // of their own here and fall back to English.
    for (const Case& c : {Case{"zh_CN", "ChineseSimp"}, Case{"zh_SG", "ChineseSimp"}, Case{"zh_TW", "ChineseTrad"},
                          Case{"zh_HK", "ChineseTrad"}, Case{"fr_CA", "French"}, Case{"de_AT", "German"},
                          Case{"it_IT", "Italian"}, Case{"ja_JP", "Japanese"}, Case{"ko_KR", "Korean"},
                          Case{"pt_BR", "Portuguese"}, Case{"es_MX", "Spanish"}, Case{"en_US", "English"},
                          Case{"nl_NL", "English"}, Case{"C", "English"}}) {
        EXPECT_EQ(QmlUtils::installLanguageFor(QLocale(c.locale)), c.language) << c.locale;
    }
}

// The offset of the system zone on 2 January 1970, in whole hours.
TEST(QmlUtilsLocale, ChinaUserNeedsAnEightHourZoneAndTheChineseLanguage)
{
    const QByteArray previous = qgetenv("TZ");
    struct Case {
        const char* zone;
        const char* printed;
    };
    // Kolkata lies 5 hours 30 minutes ahead and is expected as 6, so a half hour is rounded and
    // not cut off.
    for (const Case& c : {Case{"Asia/Shanghai", "time zone=8\n"}, Case{"Asia/Tokyo", "time zone=9\n"},
                          Case{"UTC", "time zone=0\n"}, Case{"America/New_York", "time zone=-5\n"},
                          Case{"Asia/Kolkata", "time zone=6\n"}}) {
        SCOPED_TRACE(c.zone);
        qputenv("TZ", c.zone);
        // The C library keeps the zone it has read; tzset() makes it take up the changed variable.
        tzset();
        testing::internal::CaptureStdout();
        const bool china = QmlUtils().isChinaUser();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        // "time zone=" is 10 characters long, so atoi() starts at the number and stops at the
        // newline: "time zone=-5" gives -5. The expected answer uses the system's locale and thus
        // holds on machines of different languages.
        EXPECT_EQ(china, QmlUtils::chinaUserFor(std::atoi(c.printed + 10), QLocale::system()));
    }
    // A null array means the variable was not set. It is then removed again, because an empty TZ
    // would select UTC and not the system's zone.
    previous.isNull() ? qunsetenv("TZ") : qputenv("TZ", previous);
    tzset();

    EXPECT_TRUE(QmlUtils::chinaUserFor(8, QLocale("zh_CN")));
    EXPECT_TRUE(QmlUtils::chinaUserFor(8, QLocale("zh_TW")));
    EXPECT_FALSE(QmlUtils::chinaUserFor(8, QLocale("en_US")));
    EXPECT_FALSE(QmlUtils::chinaUserFor(9, QLocale("zh_CN")));
}

TEST_F(QmlUtilsTest, PathsAndTextHelpers)
{
    EXPECT_EQ(utils_.urlDecode("My%20Movie%E2%82%AC.mp4"), QString::fromUtf8("My Movie€.mp4"));
    // Decoding applies to file URLs; a plain path is returned as it is, because "%20" may really
    // be part of a file name.
    EXPECT_EQ(utils_.toLocalFile("file:///home/a/My%20Movie.mp4"), "/home/a/My Movie.mp4");
    EXPECT_EQ(utils_.toLocalFile("/home/a/My%20Movie.mp4"), "/home/a/My%20Movie.mp4");
    EXPECT_EQ(utils_.getHomePath(), QDir::homePath());

    const QString base = QString::fromStdString(lumettest::makeTempDir("made"));
    // Both calls must create the missing parent as well, since neither "a" nor "c" exists yet.
    utils_.mkdir(base + "/a/b");
    utils_.mkPath(base + "/c/d");
    EXPECT_TRUE(QFileInfo(base + "/a/b").isDir());
    EXPECT_TRUE(QFileInfo(base + "/c/d").isDir());
    EXPECT_TRUE(utils_.isFileExist(base + "/a"));
    EXPECT_FALSE(utils_.isFileExist(base + "/e"));
}

}  // namespace
}  // namespace studiotest
