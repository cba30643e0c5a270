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

#include <SQLiteCpp/Database.h>

#include "studio/configparser.h"
#include "studio/qmlutils.h"
#include "studio/settingsfiles.h"
#include "studio/startuprepair.h"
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

// Starts the daemon under a name of its own, so that no other daemon on the
// machine counts, and retries a token that aged past its window on a loaded
// machine ("Verify lumetd"); its address, or "" when it ended first.
QString runDaemon(QProcess& daemon, QByteArray& output)
{
    const QString program = QString::fromStdString(lumettest::makeTempDir("daemon")) + "/lumetd-firststart";
    if (!QFile::link(local_file("lumetd"), program)) {
        return QString();
    }
    QString url = startDaemon(daemon, program, output);
    for (int retry = 0; url.isEmpty() && output.contains("Verify lumetd") && retry < 2; ++retry) {
        daemon.waitForFinished(30000);
        output.clear();
        url = startDaemon(daemon, program, output);
    }
    return url;
}

TEST_F(FirstStart, TheDaemonOpensTheCopiedDatabase)
{
    QProcess daemon;
    QByteArray output;
    const QString url = runDaemon(daemon, output);

    // While it runs it holds the copied database open (the shipped one is
    // journalled ahead), and its log folder is in the same place.
    const bool databaseOpen = QFile::exists(studio::supportPath("data/nuvex.db-shm"));
    daemon.terminate();
    daemon.waitForFinished(30000);
    ASSERT_TRUE(url.startsWith("http://127.0.0.1:")) << output.toStdString();
    EXPECT_TRUE(databaseOpen);
    EXPECT_FALSE(QDir(studio::supportPath("logs")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// The start sets aside exactly the databases lumetd would refuse: one it
// keeps would lock the user out, one it sets aside loses the user's presets.
TEST_F(FirstStart, TheStartRefusesTheDatabasesLumetdRefuses)
{
    const QByteArray shipped = readBytes(local_file("nuvex.db"));
    QByteArray garbled = shipped;
    for (int i = 100; i < garbled.size(); ++i) {
        garbled[i] = static_cast<char>((i * 7919) & 0xff);
    }
    // A database SQLite takes, written by `change` on a copy of `bytes`.
    auto changed = [](const QByteArray& bytes, const char* change) {
        const QString path = QString::fromStdString(lumettest::makeTempDir("db")) + "/nuvex.db";
        writeBytes(path, bytes);
        SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(change);
        return readBytes(path);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"shipped", shipped},
                 {"garbage from byte 100", garbled},
                 {"cut in half", shipped.left(shipped.size() / 2)},
                 {"no tables", changed("", "PRAGMA user_version = 1")},
                 {"a preset table missing", changed(shipped, "DROP TABLE recent_used")},
                 {"text", "not a database at all"}};
    const QString database = studio::supportPath("data/nuvex.db");
    for (const auto& c : cases) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(database + suffix);
        }
        writeBytes(database, c.bytes);
        QString reason;
        const bool usable = StartupRepair::checkDatabase(database, reason) == StartupRepair::DatabaseState::Usable;

        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(database + suffix);
        }
        writeBytes(database, c.bytes);
        QProcess daemon;
        QByteArray output;
        const QString url = runDaemon(daemon, output);
        daemon.terminate();
        daemon.waitForFinished(30000);
        EXPECT_EQ(usable, !url.isEmpty()) << c.name << ": " << reason.toStdString() << "\n" << output.toStdString()
                                          << daemon.readAllStandardError().toStdString();
    }
}

}  // namespace
}  // namespace studiotest
