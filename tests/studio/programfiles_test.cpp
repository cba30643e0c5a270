/*
 * Checks that the files installed beside the programs agree with the version, the languages and
 * the defaults the code expects. The settings are read through ConfigParser and QmlUtils, the same
 * classes the application uses, so a missing file or key shows up as an empty default that fails
 * the comparison. The last test runs lumetupdate as a child process against a loopback server and
 * reads the JSON on its first output line.
 */
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <unistd.h>

#include "studio/configparser.h"
#include "studio/qmlutils.h"
#include "studio/settingsfiles.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"
#include "update/loopbackserver.h"

namespace studiotest {
namespace {

// These spellings are lookup keys in both the address settings and the frame configuration, so a
// language added here needs an entry in each.
const QStringList kLanguages = {"English", "Japanese", "German",      "French", "Portuguese",
                                "Spanish", "Italian",  "ChineseTrad", "Korean", "ChineseSimp"};

// The files the build installs beside the programs, as the application and
// the update checker read them.
class ProgramFiles : public testing::Test {
protected:
    // The program folder is set through a free function and outlives a test, so a folder chosen by
    // an earlier test is cleared first.
    void SetUp() override { studio::setProgramFolder(QString()); }
    ConfigParser parser_;
};

TEST_F(ProgramFiles, CompressorDefaultsAreTheDefaultTextByteForByte)
{
    EXPECT_EQ(readBytes(local_file("compressorconfig.json")), ConfigParser::defaultCompressorConfig().toUtf8());
}

TEST_F(ProgramFiles, EveryVersionIsTheProjects)
{
    EXPECT_EQ(parser_.getVideoConverterConfig("Product_Version", "", "VERSION"), LUMET_VERSION);
    EXPECT_EQ(parser_.getConfigFromFile(local_file("installConfig.ini"), "VersionNum", "", "Version"), LUMET_VERSION);
    for (const char* group : {"supportUrl", "onlineHelpUrl", "aboutUrl", "videoDownloaderUrl", "checkNewVersionUrl"}) {
        for (const QString& language : kLanguages) {
            // The version is part of the key: German is looked up as Mac.<LUMET_VERSION>.German.
            // Raising the version without renaming the keys gives the empty default, which fails
            // the prefix check.
            const QString url = parser_.getUrlsConfig(QString("Mac.%1.%2").arg(LUMET_VERSION, language), "", group);
            EXPECT_TRUE(url.startsWith("https://")) << group << " " << language.toStdString();
        }
    }
    const QString revision = parser_.getConfigFromFile(local_file("bulid_svn_revision.ini"), "RevisionID", "",
                                                       "BuildRevision");
    // toUInt() gives 0 both for "0" and for text that is no number, so the flag decides; an empty
    // revision fails too.
    bool number = false;
    revision.toUInt(&number);
    EXPECT_TRUE(number) << revision.toStdString();
}

TEST_F(ProgramFiles, TheInternationalEditionServesEveryLanguage)
{
    // The check runs in a child process, and _exit() leaves it without running the exit handlers
    // and static destructors copied from the parent.
    EXPECT_EXIT(_exit(parser_.isChinaPkg() || parser_.pkgMinorName() != "international" ? 1 : 0),
                testing::ExitedWithCode(0), "");
    const QJsonObject frame = QJsonDocument::fromJson(QmlUtils().readAllFrameConfig().toUtf8()).object();
    const QJsonObject sections = frame.value("lumetupdate").toObject().value("languageToIniSession").toObject();
    for (const QString& language : kLanguages) {
        EXPECT_TRUE(sections.value(language).isString()) << language.toStdString();
    }
}

// lumetupdate reads the installed version and the language's section from
// the files beside it.
TEST_F(ProgramFiles, TheUpdateCheckerComparesWithTheInstalledVersion)
{
    // The route reads this string when a request arrives, so it has to be filled before the first
    // check() and declared before the server that refers to it.
    std::string description;
    lumettest::LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/update.ini", [&](const httplib::Request&, httplib::Response& response) {
            response.set_content(description, "text/plain");
        });
    });
    const QByteArray signText = "programSign12";
    writeBytes(studio::supportPath("config/secrets.json"),
               R"({"app_key":"pk","app_secret":"programsecret00000000","sign_text":")" + signText + "\"}");
    QFile::setPermissions(studio::supportPath("config/secrets.json"), QFile::ReadOwner | QFile::WriteOwner);

    auto check = [&](const QString& language) {
        const QStringList args = {"--url", QString::fromStdString(server.url("/update.ini")), "--language", language};
        // The digest covers the arguments joined without separators, then the sign text: "--url",
        // the address, "--language", "German", "programSign12". The timestamp is not part of it.
        const QString sign = QString::fromLatin1(
            QCryptographicHash::hash(args.join("").toUtf8() + signText, QCryptographicHash::Md5).toHex());
        QProcess checker;
        checker.start(local_file("lumetupdate"),
                      QStringList{"-timestamp", QString::number(QDateTime::currentSecsSinceEpoch()), "-sign", sign} +
                          args);
        EXPECT_TRUE(checker.waitForFinished(60000));
        const QByteArray line = checker.readAllStandardOutput().split('\n').first();
        return QJsonDocument::fromJson(line).object();
    };

    description = std::string("[VERSION]\nProduct Version = ") + LUMET_VERSION +
                  "\nDescription = same\nURL = https://example.org/same\n"
                  "[German]\nProduct Version = 999.0\nDescription = neu\nURL = https://example.org/neu\n";
    const QJsonObject english = check("English");
    // The fallbacks -1 and true are the failing answers, so a missing field cannot pass for a good
    // one.
    ASSERT_EQ(english.value("code").toInt(-1), 0) << QJsonDocument(english).toJson().toStdString();
    EXPECT_FALSE(english.value("data").toObject().value("newVersion").toBool(true));
    const QJsonObject german = check("German");
    EXPECT_TRUE(german.value("data").toObject().value("newVersion").toBool());
    EXPECT_EQ(german.value("data").toObject().value("versionNum").toString(), "999.0");
}

}  // namespace
}  // namespace studiotest
