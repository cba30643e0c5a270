/*
 * Tries the support folders with real writes, then sets aside a damaged secrets file and swaps a
 * damaged database for the shipped one. checkFolders() has to come first: it fills unwritable_,
 * and both mend steps do nothing once that names a path. mendDatabase() turns the state found by
 * checkDatabase() into a new unwritable_, a log line, or a rename through setAside() followed by a
 * copy. Folder errors and database errors thus end up in the same field, which diskFull() reads.
 */
#include "studio/startuprepair.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "service/conf/secrets.h"
#include "studio/settingsfiles.h"
#include "studio/studiolog.h"
#include "studio/supportfolder.h"
#include "studio/uifunctions.h"

namespace {

// The tables lumetd's start requires: those lumetcfg seeds and every preset
// query reads.
const char* const kPresetTables[] = {"categroy_type",        "format_type",
                                     "format_type_item",     "format_type_item_custom",
                                     "recent_used",          "encode_base",
                                     "encode_base_video_param", "encode_base_audio_param"};
// A database another program still writes is waited for this long, as
// lumetd waits for it.
constexpr int kBusyWaitMs = 5000;
constexpr size_t kProbeBytes = 4096;

// Looks in SQLite's own schema table, so a missing table gives a count of 0 instead of an
// exception. A view or index of that name would count too.
bool tableExists(SQLite::Database& database, const char* name)
{
    SQLite::Statement query(database, "SELECT count(*) FROM sqlite_master WHERE name = ?");
    query.bind(1, name);
    return query.executeStep() && query.getColumn(0).getInt64() > 0;
}


// Matches SQLite's primary result codes; an extended code would end in the default branch as
// Unknown.
StartupRepair::DatabaseState stateOfError(int code)
{
    switch (code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StartupRepair::DatabaseState::Damaged;
    case SQLITE_FULL:
        return StartupRepair::DatabaseState::DiskFull;
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return StartupRepair::DatabaseState::Unwritable;
    default:
        // SQLITE_READONLY among them: the check only reads, and a file it may
        // write that needs a write to be read (a journal to roll back) is
        // lumetd's to open.
        return StartupRepair::DatabaseState::Unknown;
    }
}

// errno of a small written and synced file in `folder`; 0 when it went in.
int probeWrite(const QString& folder)
{
    // mkostemp writes the chosen name over the X's in this buffer, and the unlink below needs that
    // name.
    QByteArray name = QFile::encodeName(folder + QStringLiteral("/.write-probe-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // Real bytes are written because a full disk may still let an empty file be created.
    const char block[kProbeBytes] = {};
    int error = 0;
    const ssize_t written = ::write(fd, block, sizeof block);
    if (written < 0) {
        error = errno;
    } else if (static_cast<size_t>(written) != sizeof block) {
        // A short write sets no errno. If 1000 of the 4096 bytes went in, the rest is taken to
        // have found no room.
        error = ENOSPC;
    } else if (::fsync(fd) != 0) {
        // Some file systems report a lack of space or an I/O error only when the data is forced
        // out.
        error = errno;
    }
    ::close(fd);
    ::unlink(name.constData());
    // The error was saved before close and unlink, which may change errno.
    return error;
}

// rename() replaces an existing file at `to` without asking, so the caller picks a free name
// first.
bool renamed(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
        return true;
    }
    qCWarning(lcStartup).noquote() << "cannot rename" << from << "to" << to << ":" << std::strerror(errno);
    return false;
}

// exists() follows links and is false for one that points nowhere; such a link still occupies the
// name.
bool present(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

StartupRepair::StartupRepair(QObject* parent) : QObject(parent) {}

bool StartupRepair::diskFull() const
{
    // A used-up quota counts as a full disk, since both leave the user without room.
    return unwritable_.error == ENOSPC || unwritable_.error == EDQUOT;
}

void StartupRepair::checkFolders()
{
    const QString support = studio::supportFolder();
    // The parent stands first, so a fault of the whole support folder is reported there and not on
    // a subfolder.
    unwritable_ = firstUnwritable({support, support + QStringLiteral("/config"), support + QStringLiteral("/data"),
                                   support + QStringLiteral("/logs")});
    if (!unwritable_.path.isEmpty()) {
        qCWarning(lcStartup).noquote() << "cannot write" << unwritable_.path << ":"
                                       << std::strerror(unwritable_.error);
    }
}

void StartupRepair::mendSecrets()
{
    const QString path = QString::fromStdString(conf::secretsPath());
    if (!unwritable_.path.isEmpty() || !present(path)) {
        return;
    }
    std::string error;
    // Only the error text matters here; the secrets themselves are dropped.
    conf::readSecrets(path.toStdString(), error);
    if (error.empty()) {
        return;
    }
    const QString aside = setAside(path, QDateTime::currentDateTime());
    if (!aside.isEmpty()) {
        qCWarning(lcStartup).noquote() << "the secrets file is damaged (" + QString::fromStdString(error) +
                                              "): kept as"
                                       << aside << "; new secrets are made";
    }
}

void StartupRepair::mendDatabase()
{
    if (!unwritable_.path.isEmpty()) {
        return;
    }
    const QString path = studio::supportPath(QStringLiteral("data/nuvex.db"));
    QString reason;
    const DatabaseState state = checkDatabase(path, reason);
    switch (state) {
    case DatabaseState::Usable:
    case DatabaseState::Missing:
        return;
    case DatabaseState::Unwritable:
        unwritable_ = {path, EACCES};
        break;
    case DatabaseState::DiskFull:
        // The folder is named, not the file, because the lack of room is the disk's.
        unwritable_ = {QFileInfo(path).absolutePath(), ENOSPC};
        break;
    // unwritable_ stays empty here, so an inconclusive check reaches only the log.
    case DatabaseState::Unknown:
        qCWarning(lcStartup).noquote() << "the database" << path << "was not checked:" << reason;
        return;
    case DatabaseState::Damaged: {
        const QString shipped = local_file(QStringLiteral("nuvex.db"));
        // Tested before the rename: with nothing to copy, setting the file aside would leave no
        // database at all.
        if (!QFileInfo::exists(shipped)) {
            qCWarning(lcStartup).noquote() << "the database" << path << "is damaged (" + reason + ")"
                                           << "and there is no" << shipped << "to replace it";
            return;
        }
        databaseSetAside_ = setAside(path, QDateTime::currentDateTime());
        // The damaged file still holds the path, so nothing is copied; renamed() has logged why.
        if (databaseSetAside_.isEmpty()) {
            return;
        }
        ui::copyFile(shipped, path);
        qCWarning(lcStartup).noquote() << "the database was damaged (" + reason + "): kept as" << databaseSetAside_
                                       << "; the shipped one takes its place";
        return;
    }
    }
    qCWarning(lcStartup).noquote() << "cannot write the database" << path << ":" << reason;
}

// Runs from the cheap file tests to the SQLite ones and stops at the first finding. `reason` is
// filled for every state except Usable, where it keeps what the caller passed.
StartupRepair::DatabaseState StartupRepair::checkDatabase(const QString& path, QString& reason)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        // A dangling link counts as Damaged, not Missing, so that mendDatabase() moves it out of
        // the way.
        reason = info.isSymLink() ? QStringLiteral("a link to nothing") : QStringLiteral("missing");
        return info.isSymLink() ? DatabaseState::Damaged : DatabaseState::Missing;
    }
    // SQLite opens an empty file as a valid database without tables, so it is caught here with a
    // clearer reason.
    if (!info.isFile() || info.size() == 0) {
        reason = info.isFile() ? QStringLiteral("empty") : QStringLiteral("not a file");
        return DatabaseState::Damaged;
    }
    const QByteArray file = QFile::encodeName(path);
    // Asked separately because the read-only connection below would open a write-protected file
    // without complaint.
    if (::access(file.constData(), W_OK) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return DatabaseState::Unwritable;
    }
    // Read only, so that the check changes nothing of a file it may set
    // aside: a connection that writes would play or drop its journal. The
    // folder's write was tried before, as lumetd tries the file's.
    try {
        SQLite::Database database(file.toStdString(), SQLite::OPEN_READONLY, kBusyWaitMs);
        // quick_check answers with the single row "ok", or with a row for each problem, of which
        // the first becomes the reason.
        const std::string check = database.execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            reason = QString::fromStdString(check);
            return DatabaseState::Damaged;
        }
        for (const char* table : kPresetTables) {
            if (!tableExists(database, table)) {
                reason = QStringLiteral("no table %1").arg(QLatin1String(table));
                return DatabaseState::Damaged;
            }
        }
    } catch (const SQLite::Exception& e) {
        reason = QString::fromUtf8(e.what());
        return stateOfError(e.getErrorCode());
    }
    return DatabaseState::Usable;
}

StartupRepair::FolderProblem StartupRepair::firstUnwritable(const QStringList& folders)
{
    for (const QString& folder : folders) {
        // mkpath also succeeds for a folder that already exists, so the probe decides whether it
        // can be written.
        if (QDir().mkpath(folder)) {
            const int error = probeWrite(folder);
            if (error != 0) {
                return {folder, error};
            }
            continue;
        }
        // The folder that refused the new one is the one to name.
        QString existing = QFileInfo(folder).absolutePath();
        // With only /a present, a refused /a/b/data climbs from /a/b to /a and probes there. The
        // root ends the climb.
        while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
            existing = QFileInfo(existing).absolutePath();
        }
        const int error = probeWrite(existing);
        // If that folder takes a write, permission and space are not the obstacle; something such
        // as a plain file holding the name is, hence ENOTDIR on the folder asked for.
        return error != 0 ? FolderProblem{existing, error} : FolderProblem{folder, ENOTDIR};
    }
    return {};
}

QString StartupRepair::setAside(const QString& path, const QDateTime& when)
{
    const QString base = path + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = base;
    // Two calls within one second share the same base; the second gets "-2", the next "-3", so an
    // earlier kept file is not overwritten.
    for (int n = 2; present(target); ++n) {
        target = base + QStringLiteral("-%1").arg(n);
    }
    // The main file moves first: if that fails, its journals stay beside it and the set remains
    // whole.
    if (!renamed(path, target)) {
        return QString();
    }
    // A journal left beside a new database would be played into it; beside
    // the old one it still belongs to that one.
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        if (present(path + journal)) {
            renamed(path + journal, target + journal);
        }
    }
    // The shared-memory file is only an index that SQLite rebuilds from the -wal file, so it need
    // not be kept.
    QFile::remove(path + QStringLiteral("-shm"));
    return target;
}
