#include "studiofolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include "studio/settingsfiles.h"
#include "studio/supportfolder.h"
#include "support/testsupport.h"

namespace studiotest {

void StudioFolders::SetUp()
{
    QDir(studio::supportFolder()).removeRecursively();
    program_ = QString::fromStdString(lumettest::makeTempDir("program"));
    studio::setProgramFolder(program_);
}

void StudioFolders::TearDown()
{
    studio::setProgramFolder(QString());
}

QString StudioFolders::supportFile(const QString& name) const
{
    return studio::supportPath(name);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString unwritableFolder()
{
    // procfs refuses new files even to root, where a mode of 0555 would not.
    return QStringLiteral("/proc/self");
}

namespace {

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xff)).append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

}  // namespace

QByteArray zipArchive(const std::vector<ZipEntry>& entries)
{
    QByteArray body;
    QByteArray directory;
    for (const ZipEntry& entry : entries) {
        const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()), entry.data.size());
        const quint32 offset = body.size();
        QByteArray common;
        put16(common, 0);  // flags
        put16(common, 0);  // stored
        put16(common, 0);  // time
        put16(common, 0x21);  // date: 1980-01-01
        put32(common, crc);
        put32(common, entry.data.size());
        put32(common, entry.data.size());
        put16(common, entry.name.size());
        put16(common, 0);  // extra

        put32(body, 0x04034b50);
        put16(body, 10);
        body += common + entry.name + entry.data;

        put32(directory, 0x02014b50);
        put16(directory, 0x0300 | 20);  // made on Unix, so the mode counts
        put16(directory, 10);
        directory += common;
        put16(directory, 0);  // comment
        put16(directory, 0);  // disk
        put16(directory, 0);  // internal attributes
        const quint32 mode = entry.link ? 0120777 : (entry.name.endsWith('/') ? 040755 : 0100644);
        put32(directory, mode << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    QByteArray archive = body + directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, entries.size());
    put16(archive, entries.size());
    put32(archive, directory.size());
    put32(archive, body.size());
    put16(archive, 0);
    return archive;
}

}  // namespace studiotest
