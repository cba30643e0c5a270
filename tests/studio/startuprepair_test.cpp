/*
 * Damages the user's database and secrets file in several ways and checks what the repair at the
 * start makes of them. A repair object first runs checkFolders, whose finding decides whether the
 * mend calls act at all; these then keep a refused file under a dated name and see to a sound one
 * in its place. The damaged databases are made from the shipped one by cutting it, overwriting it
 * or running SQL on a copy.
 */
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <string>

#include <SQLiteCpp/Database.h>

#include "service/conf/secrets.h"
#include "studio/startuprepair.h"
#include "studio/supportfolder.h"
#include "studiofolders.h"
#include "support/testsupport.h"

namespace studiotest {
namespace {

// The $ demands that the six digits end the name, so the copy of a journal, with -wal after them,
// does not match.
const QRegularExpression kDatedName(QStringLiteral("\\.damaged-\\d{4}-\\d\\d-\\d\\d-\\d{6}$"));

QByteArray shippedDatabase()
{
    return readBytes(QString::fromStdString(lumettest::binDir()) + "/nuvex.db");
}

// The shipped database with everything from byte 100 on overwritten: its
// header still says SQLite.
QByteArray garbledFrom100()
{
    // SQLite's file header is 100 bytes long, and the first page's own header follows. Byte 100
    // becomes 791900 & 0xff = 92, which is no page type SQLite knows, so the damage shows as soon
    // as that page is read.
    QByteArray bytes = shippedDatabase();
    for (int i = 100; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 7919) & 0xff);
    }
    return bytes;
}

// A database SQLite takes, written by `change` on a copy of `bytes`.
QByteArray changed(const QByteArray& bytes, const char* change)
{
    const QString path = QString::fromStdString(lumettest::makeTempDir("db")) + "/nuvex.db";
    writeBytes(path, bytes);
    // The connection is a temporary and closes at the end of this statement, so the change is in
    // the file before it is read back. Empty bytes are taken as a new database.
    SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(change);
    return readBytes(path);
}

// The files of a folder whose names start with `prefix`.
QStringList named(const QString& folder, const QString& prefix)
{
    return QDir(folder).entryList({prefix + "*"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class StartupRepairTest : public StudioFolders {
protected:
    QString database() const { return supportFile("data/nuvex.db"); }
    QString secrets() const { return supportFile("config/secrets.json"); }
};

TEST_F(StartupRepairTest, ADatabaseIsJudgedAsLumetdJudgesIt)
{
    const QByteArray shipped = shippedDatabase();
    // Setting user_version makes SQLite write the first page, giving a valid database without
    // tables. The size check confirms one whole page of 4096 bytes, so this case differs from the
    // empty file further down.
    const QByteArray noTables = changed("", "PRAGMA user_version = 1");
    ASSERT_EQ(noTables.size(), 4096);
    const struct {
        const char* name;
        QByteArray bytes;
        StartupRepair::DatabaseState state;
    } cases[] = {
        {"shipped", shipped, StartupRepair::DatabaseState::Usable},
        {"garbage from byte 100", garbledFrom100(), StartupRepair::DatabaseState::Damaged},
        {"cut in half", shipped.left(shipped.size() / 2), StartupRepair::DatabaseState::Damaged},
        {"no tables", noTables, StartupRepair::DatabaseState::Damaged},
        {"a preset table missing", changed(shipped, "DROP TABLE recent_used"),
         StartupRepair::DatabaseState::Damaged},
        {"text", "not a database at all", StartupRepair::DatabaseState::Damaged},
        {"empty", "", StartupRepair::DatabaseState::Damaged},
    };
    for (const auto& c : cases) {
        QFile::remove(database());
        writeBytes(database(), c.bytes);
        QString reason;
        EXPECT_EQ(StartupRepair::checkDatabase(database(), reason), c.state) << c.name << ": " << reason.toStdString();
    }
    // No file at all is told apart from an empty one: the former is Missing, the latter was
    // Damaged above.
    QFile::remove(database());
    QString reason;
    EXPECT_EQ(StartupRepair::checkDatabase(database(), reason), StartupRepair::DatabaseState::Missing);
}

TEST_F(StartupRepairTest, ARefusedDatabaseIsKeptAsideWithItsJournalAndTheShippedOneTakesItsPlace)
{
    writeBytes(programFile("nuvex.db"), shippedDatabase());
    const QByteArray damaged = garbledFrom100();
    writeBytes(database(), damaged);
    // A journal left under the old name would be taken by SQLite as belonging to the replacement,
    // so both side files must go from there.
    writeBytes(database() + "-wal", "the damaged one's journal");
    writeBytes(database() + "-shm", "its index");

    StartupRepair repair;
    repair.checkFolders();
    repair.mendDatabase();
    // A folder problem would keep mendDatabase from acting and make the checks below meaningless.
    ASSERT_EQ(repair.unwritablePath(), "");
    EXPECT_EQ(readBytes(database()), shippedDatabase());
    const QString aside = repair.databaseSetAside();
    EXPECT_TRUE(kDatedName.match(aside).hasMatch()) << aside.toStdString();
    EXPECT_EQ(QFileInfo(aside).path(), QFileInfo(database()).path());
    EXPECT_EQ(readBytes(aside), damaged);
    // The journal keeps the name SQLite looks for beside the copy, so changes still held in it
    // stay with their database.
    EXPECT_EQ(readBytes(aside + "-wal"), "the damaged one's journal");
    EXPECT_FALSE(QFileInfo::exists(database() + "-wal"));
    EXPECT_FALSE(QFileInfo::exists(database() + "-shm"));

    // The one put in its place passes; nothing more is set aside.
    StartupRepair again;
    again.checkFolders();
    again.mendDatabase();
    EXPECT_EQ(again.databaseSetAside(), "");
    // Two files also means that the -shm index was not kept, being something SQLite can rebuild
    // from the journal.
    EXPECT_EQ(named(supportFile("data"), "nuvex.db.damaged-").size(), 2);  // the database and its journal
}

TEST_F(StartupRepairTest, ARefusedDatabaseStaysWhenNothingCanReplaceIt)
{
    // No nuvex.db is put beside the program in this test, so there is no replacement, and the
    // refused file stays under its own name.
    writeBytes(database(), "not a database");
    StartupRepair repair;
    repair.checkFolders();
    repair.mendDatabase();
    EXPECT_EQ(repair.databaseSetAside(), "");
    EXPECT_EQ(readBytes(database()), "not a database");
}

TEST_F(StartupRepairTest, ADamagedSecretsFileIsKeptAsideAndNewSecretsAreMade)
{
    const QByteArray valid =
        R"({"app_key":"ab","app_secret":"123456789012345678901","sign_text":"abcdefghijklm"})";
    // The cases run from no text, through broken JSON and JSON of the wrong kind, to a proper
    // object that lacks app_secret.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {{"emptied", ""}, {"cut in half", valid.left(valid.size() / 2)}, {"not an object", "[1,2]"},
                   {"a field missing", R"({"app_key":"ab","sign_text":"abcdefghijklm"})"}};
    for (const auto& c : damaged) {
        // The whole folder is cleared for each case; otherwise copies from earlier cases would be
        // counted and the check for exactly one would fail.
        QDir(supportFile("config")).removeRecursively();
        writeBytes(secrets(), c.bytes);
        StartupRepair repair;
        repair.checkFolders();
        repair.mendSecrets();
        const QStringList aside = named(supportFile("config"), "secrets.json.damaged-");
        ASSERT_EQ(aside.size(), 1) << c.name;
        EXPECT_TRUE(kDatedName.match(aside[0]).hasMatch()) << aside[0].toStdString();
        EXPECT_EQ(readBytes(supportFile("config/" + aside[0])), c.bytes) << c.name;
        std::string error;
        const conf::Secrets fresh = conf::loadSecrets(secrets().toStdString(), error);
        EXPECT_EQ(error, "") << c.name;
        EXPECT_EQ(fresh.appSecret.size(), 21u) << c.name;
    }

    // A sound file is left as it is.
    QDir(supportFile("config")).removeRecursively();
    writeBytes(secrets(), valid);
    StartupRepair repair;
    repair.checkFolders();
    repair.mendSecrets();
    EXPECT_EQ(readBytes(secrets()), valid);
    EXPECT_EQ(named(supportFile("config"), "secrets.json.damaged-"), QStringList());
}

TEST_F(StartupRepairTest, SetAsideNeverOverwritesAnEarlierCopy)
{
    const QDateTime when = QDateTime::currentDateTime();
    QStringList kept;
    // Both rounds pass the same time, so the dated names would be equal; the second copy has to
    // get another name for the first to survive.
    for (const char* text : {"first", "second"}) {
        writeBytes(secrets(), text);
        kept << StartupRepair::setAside(secrets(), when);
    }
    ASSERT_EQ(kept.size(), 2);
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_EQ(readBytes(kept[0]), "first");
    EXPECT_EQ(readBytes(kept[1]), "second");
}

TEST_F(StartupRepairTest, TheFolderNamedIsTheOneThatCannotBeWritten)
{
    const QString fresh = QString::fromStdString(lumettest::makeTempDir("folders")) + "/a/b";
    // The folder and its parent do not exist yet. An empty path means no problem was found, and
    // the folders have been made along the way.
    EXPECT_EQ(StartupRepair::firstUnwritable({fresh}).path, "");
    EXPECT_TRUE(QFileInfo(fresh).isDir());

    // A folder that cannot be made names the existing one that refused it.
    const StartupRepair::FolderProblem below = StartupRepair::firstUnwritable({fresh, unwritableFolder() + "/x/y"});
    // Neither x nor y exists, so the answer is the nearest folder that does, while the writable
    // one listed first is passed over.
    EXPECT_EQ(below.path, unwritableFolder());
    EXPECT_NE(below.error, 0);
    const StartupRepair::FolderProblem inside = StartupRepair::firstUnwritable({unwritableFolder()});
    EXPECT_EQ(inside.path, unwritableFolder());
    EXPECT_NE(inside.error, 0);

    // Nothing is mended in a folder that cannot be written.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // The support folder now lies below one that refuses writing. The variable is set before the
    // repair object is made, so that the object works with this place from the beginning.
    qputenv("XDG_DATA_HOME", unwritableFolder().toLocal8Bit());
    StartupRepair repair;
    repair.checkFolders();
    EXPECT_EQ(repair.unwritablePath(), unwritableFolder());
    // A refusal for want of permission is told apart from a full disk.
    EXPECT_FALSE(repair.diskFull());
    repair.mendSecrets();
    repair.mendDatabase();
    EXPECT_EQ(repair.databaseSetAside(), "");
    // The checks since the change are expectations, which let the test run on after a failure, so
    // the variable is put back even then.
    qputenv("XDG_DATA_HOME", previous);
}

}  // namespace
}  // namespace studiotest
