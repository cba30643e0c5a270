#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>

#include "studio/configparser.h"
#include "studio/qmlutils.h"
#include "studio/settingsfiles.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

const QByteArray kAppSecret = "studiosecret000000000";
const QByteArray kSignText = "studioSign123";

QString md5Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QJsonObject lastJsonLine(const QByteArray& output)
{
    QJsonObject last;
    for (const QByteArray& line : output.split('\n')) {
        const QJsonDocument parsed = QJsonDocument::fromJson(line);
        if (parsed.isObject()) {
            last = parsed.object();
        }
    }
    return last;
}

// The application's first start, then its children on the same account: the
// settings tool lists the presets of the database the start copied, and the
// daemon opens that database and keeps its logs beside it.
class FirstStart : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(studio::supportFolder()).removeRecursively();
        studio::setProgramFolder(QString());  // the build's program folder, with its shipped files
        QmlUtils().appConfigInit();
        writeBytes(studio::supportPath("config/secrets.json"),
                   R"({"app_key":"sk","app_secret":")" + kAppSecret + R"(","sign_text":")" + kSignText + "\"}");
        QFile::setPermissions(studio::supportPath("config/secrets.json"), QFile::ReadOwner | QFile::WriteOwner);
    }
};

TEST_F(FirstStart, TheSettingsToolListsThePresetsOfTheCopiedDatabase)
{
    ASSERT_EQ(readBytes(studio::supportPath("data/nuvex.db")), readBytes(local_file("nuvex.db")));
    const QStringList args = {"list", "--params", R"({"cfg_id":"0x00100002"})"};
    QProcess tool;
    tool.start(local_file("lumetcfg"),
               QStringList{"-timestamp", QString::number(QDateTime::currentSecsSinceEpoch()), "-sign",
                           md5Hex(args.join("").toUtf8() + kSignText)} +
                   args);
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QByteArray output = tool.readAllStandardOutput();
    const QJsonObject result = lastJsonLine(output);
    ASSERT_EQ(result.value("code").toInt(-1), 0) << output.toStdString();
    const QJsonArray groups = result.value("data").toObject().value("list").toArray();
    ASSERT_GE(groups.size(), 2) << output.toStdString();
    EXPECT_EQ(groups[0].toObject().value("categoryName").toString(), "Recently");
}

// The AI models the build ships are in the model folder, with the digests
// the settings the start copied name: the model manager finds them without
// a model server.
TEST_F(FirstStart, TheAIModelsAreInPlaceWithTheDigestsTheSettingsName)
{
    const ConfigParser settings;
    const std::pair<QString, QString> models[] = {
        {"ggml-base.bin", "text_md5"},
        {"2stems/variables/variables.data-00000-of-00001", "vocal_md5"},
    };
    for (const auto& [probe, key] : models) {
        const QString expected = settings.getConfig(key, "", "ai_model");
        EXPECT_EQ(expected.size(), 32) << key.toStdString();
        EXPECT_EQ(md5Hex(readBytes(app_ai_model_data_file(probe))), expected) << probe.toStdString();
    }
    EXPECT_TRUE(QFileInfo(app_ai_model_data_file("2stems")).isDir());
}

// Starts the daemon with a fresh start token and reads its output until it
// announces its address or ends; the address, or "" when it ended first.
QString startDaemon(QProcess& daemon, const QString& program, QByteArray& output)
{
    // A little ahead of the clock: a sanitizer build on a busy machine may
    // take seconds to read it.
    const QByteArray timestamp = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 4);
    QByteArray reversed = timestamp;
    std::reverse(reversed.begin(), reversed.end());
    daemon.start(program, {"-daemonsecret", md5Hex(timestamp + kAppSecret + reversed), "-daemontimestamp",
                           QString::fromLatin1(timestamp)});
    daemon.waitForStarted();
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && daemon.state() == QProcess::Running) {
        daemon.waitForReadyRead(200);
        output += daemon.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n')) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            const QString route = event.value("route_name").toString() + event.value("routeName").toString();
            if (route == "service" && event.value("code").toInt(-1) == 0) {
                return event.value("data").toObject().value("url").toString();
            }
        }
    }
    output += daemon.readAllStandardOutput();
    return QString();
}

TEST_F(FirstStart, TheDaemonOpensTheCopiedDatabase)
{
    // A name of its own, so that no other daemon on the machine counts.
    const QString program = QString::fromStdString(lumettest::makeTempDir("daemon")) + "/lumetd-firststart";
    ASSERT_TRUE(QFile::link(local_file("lumetd"), program));
    QProcess daemon;
    QByteArray output;
    QString url = startDaemon(daemon, program, output);
    // A token that aged past its window on a loaded machine is refused
    // ("Verify lumetd"); a new one is tried.
    for (int retry = 0; url.isEmpty() && output.contains("Verify lumetd") && retry < 2; ++retry) {
        daemon.waitForFinished(30000);
        output.clear();
        url = startDaemon(daemon, program, output);
    }

    // While it runs it holds the copied database open (the shipped one is
    // journalled ahead), and its log folder is in the same place.
    const bool databaseOpen = QFile::exists(studio::supportPath("data/nuvex.db-shm"));
    daemon.terminate();
    daemon.waitForFinished(30000);
    ASSERT_TRUE(url.startsWith("http://127.0.0.1:")) << output.toStdString();
    EXPECT_TRUE(databaseOpen);
    EXPECT_FALSE(QDir(studio::supportPath("logs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
}  // namespace studiotest
