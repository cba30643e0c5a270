#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// What the start mends before lumetd runs, and what it has to tell the user
// (context property "startupRepair"). lumetd refuses to start on a damaged
// secrets file or database, and lumetcfg does not mend either: the
// application sets such a file aside (kept, named with the date) and the
// start puts a fresh one in its place, so a damaged file never locks the
// user out.
class StartupRepair : public QObject {
    Q_OBJECT
    // What the start cannot write in the application-support folder (the
    // deepest folder that exists on the way to it, or the database file);
    // "" when everything can be written.
    Q_PROPERTY(QString unwritablePath READ unwritablePath CONSTANT)
    // Whether that is because its disk is full.
    Q_PROPERTY(bool diskFull READ diskFull CONSTANT)
    // Where this start set a refused database aside; "" when it did not.
    Q_PROPERTY(QString databaseSetAside READ databaseSetAside CONSTANT)
public:
    // How lumetd would take a database at its start.
    enum class DatabaseState {
        Usable,
        Missing,
        Damaged,     // not a database, fails SQLite's check, or holds no presets
        Unwritable,  // read-only, or cannot be opened
        DiskFull,
        Unknown,     // another error (the file busy, an I/O error): left to lumetd
    };

    struct FolderProblem {
        QString path;   // "" when there is none
        int error = 0;  // errno of the failed write
    };

    explicit StartupRepair(QObject* parent = nullptr);

    // The folders of the application-support folder that lumetd and the
    // application write, made where missing and tried with a write.
    void checkFolders();
    // A secrets file that cannot be read as one is set aside, before anything
    // reads it: the first reader then makes new secrets.
    void mendSecrets();
    // After the first start's copies: a database lumetd would refuse is set
    // aside and the shipped one copied in its place.
    void mendDatabase();

    QString unwritablePath() const { return unwritable_.path; }
    bool diskFull() const;
    QString databaseSetAside() const { return databaseSetAside_; }

    // The checks lumetd's start makes, without changing the file: a database
    // it may write, that passes SQLite's quick check and holds the preset
    // tables.
    static DatabaseState checkDatabase(const QString& path, QString& reason);
    // The first folder that cannot be made or written.
    static FolderProblem firstUnwritable(const QStringList& folders);
    // Renames `path` (a database with its journal files) to
    // "<path>.damaged-<yyyy-MM-dd-HHmmss>"; the new path, "" when it could not
    // be renamed.
    static QString setAside(const QString& path, const QDateTime& when);

private:
    FolderProblem unwritable_;
    QString databaseSetAside_;
};
