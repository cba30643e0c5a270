#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace studiotest {

// A test on an application-support folder that does not exist yet and a
// program folder of its own (empty), so that tests run in one process do
// not see each other's files.
class StudioFolders : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString programFile(const QString& name) const { return program_ + "/" + name; }
    QString supportFile(const QString& name) const;

    QString program_;
};

QByteArray readBytes(const QString& path);
// Writes the bytes, making the folder first.
void writeBytes(const QString& path, const QByteArray& bytes);

// A folder no file can be made in, whoever runs the test (root too).
QString unwritableFolder();

// A zip archive of stored entries, made on Unix; a link entry holds its
// target as its data.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool link = false;
};
QByteArray zipArchive(const std::vector<ZipEntry>& entries);

}  // namespace studiotest
