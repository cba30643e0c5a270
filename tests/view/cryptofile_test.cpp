/*
 * Checks that texts written through CryptoFile come back unchanged, and that a missing or damaged
 * file reads as an empty text. Each test writes into a folder from makeTempDir and looks at the
 * raw bytes where the text read back would prove too little. The keys come from the file at
 * conf::secretsPath(), which the last test deletes between two writes.
 */
#include <gtest/gtest.h>

#include "multimedia/view/cryptofile.h"
#include "service/conf/secrets.h"
#include "support/testsupport.h"

#include <filesystem>

namespace {

TEST(CryptoFile, TextsRoundTripUpToTheLimitAndLongerOnesAreRefused)
{
    CryptoFile crypto;
    std::string folder = lumettest::makeTempDir("crypto");
    QString path = QString::fromStdString(folder + "/word.bin");
    crypto.writeFile(path, "hello");
    // Five bytes are padded to one 16-byte block, which leaves no room for a stored IV or a
    // header.
    EXPECT_EQ(std::filesystem::file_size(path.toStdString()), 16u);
    EXPECT_NE(lumettest::readFile(path.toStdString()).find("hello"), 0u);
    EXPECT_EQ(crypto.readFile(path).toStdString(), "hello");

    // 15 leaves one byte for padding, 16 ends exactly on a block boundary, and the last size is
    // the longest text accepted.
    for (int size : {15, 16, 1024, 4096, CryptoFile::kMaxTextBytes}) {
        QString text(size, QChar('a' + size % 26));
        crypto.writeFile(path, text);
        EXPECT_EQ(crypto.readFile(path).size(), size) << size;
    }
    QString unicode = QString::fromUtf8("vidéo 测试");
    crypto.writeFile(path, unicode);
    EXPECT_EQ(crypto.readFile(path), unicode);

    // The refusal shows in the file itself: it must still hold the text of the write before,
    // neither emptied nor cut short.
    crypto.writeFile(path, QString(CryptoFile::kMaxTextBytes + 1, 'x'));
    EXPECT_EQ(crypto.readFile(path), unicode);
}

TEST(CryptoFile, MissingDamagedAndForeignFilesReadAsEmpty)
{
    CryptoFile crypto;
    std::string folder = lumettest::makeTempDir("crypto");
    EXPECT_EQ(crypto.readFile(QString::fromStdString(folder + "/missing.bin")), "");

    std::string damaged = folder + "/damaged.bin";
    crypto.writeFile(QString::fromStdString(damaged), "a text long enough for two blocks");
    std::string bytes = lumettest::readFile(damaged);
    // 33 characters and 15 bytes of padding make three blocks; the flip below relies on this
    // layout.
    ASSERT_EQ(bytes.size(), 48u);
    // In CBC a flip in the block before the last flips the same byte of the last plain block: the
    // padding length 15 becomes 0x55, always invalid. A flip in the last block itself leaves valid
    // padding about once in 256 keys.
    bytes[bytes.size() - 17] ^= 0x5a;
    lumettest::writeFile(damaged, bytes);
    EXPECT_EQ(crypto.readFile(QString::fromStdString(damaged)), "");

    lumettest::writeFile(folder + "/plain.txt", "0123456789abcdef");
    EXPECT_EQ(crypto.readFile(QString::fromStdString(folder + "/plain.txt")), "");
}

TEST(CryptoFile, KeysArePerInstallSecrets)
{
    std::string error;
    conf::Secrets secrets = conf::loadSecrets(conf::secretsPath(), error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(secrets.fileKey.size(), 32u);

    CryptoFile crypto;
    std::string folder = lumettest::makeTempDir("crypto");
    QString path = QString::fromStdString(folder + "/a.bin");
    crypto.writeFile(path, "same text");
    std::string first = lumettest::readFile(path.toStdString());
    std::filesystem::remove(conf::secretsPath());
    // The same object writes the same text, so different bytes mean that new key material was
    // taken up after the removal.
    crypto.writeFile(path, "same text");
    EXPECT_NE(lumettest::readFile(path.toStdString()), first);
}

}  // namespace
