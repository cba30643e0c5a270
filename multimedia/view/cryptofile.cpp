/*
 * Keeps a short text as a file of AES-128-CBC ciphertext. Both directions load the key and IV anew
 * from the settings secrets and share one cipher helper, which a flag turns to encrypting or
 * decrypting. Writing encrypts in full before it opens and truncates the file, so a key or cipher
 * failure leaves the old content in place.
 */
#include "multimedia/view/cryptofile.h"

#include "multimedia/base/log.h"
#include "service/conf/secrets.h"

#include "multimedia/view/textbytes.h"

#include <QFile>

#include <openssl/evp.h>

#include <memory>

namespace {

// PKCS#7 pads a text of 65535 bytes by one to 65536, which fills this limit exactly.
constexpr qint64 kMaxFileBytes = 65536;

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

struct FileKeys {
    QByteArray key;
    QByteArray iv;
    // Both stay empty when the secrets cannot be loaded, so this also reports a load error.
    bool valid() const { return key.size() == 16 && iv.size() == 16; }
};

FileKeys loadKeys()
{
    std::string error;
    conf::Secrets secrets = conf::loadSecrets(conf::secretsPath(), error);
    FileKeys keys;
    if (!error.empty()) {
        multimedia::printError("[crypto_file]" + error);
        return keys;
    }
    keys.key = QByteArray::fromHex(QByteArray::fromStdString(secrets.fileKey));
    keys.iv = QByteArray::fromHex(QByteArray::fromStdString(secrets.fileIv));
    return keys;
}

// Runs the cipher over `input`; false when the padding does not check out.
bool crypt(bool encrypt, const FileKeys& keys, const QByteArray& input, QByteArray& output)
{
    std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    auto* key = reinterpret_cast<const unsigned char*>(keys.key.constData());
    auto* iv = reinterpret_cast<const unsigned char*>(keys.iv.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) return false;
    // Padding adds at most one block of 16 bytes; the true length is set after the final step.
    output.resize(input.size() + 16);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int length = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), out, &length, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size()) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + length, &tail) != 1) {
        return false;
    }
    output.resize(length + tail);
    return true;
}

}  // namespace

QString CryptoFile::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QByteArray cipher = file.read(kMaxFileBytes);
    file.close();
    FileKeys keys = loadKeys();
    QByteArray plain;
    // The key check comes first because OpenSSL reads 16 bytes from each pointer, whatever the
    // arrays hold.
    if (!keys.valid() || !crypt(false, keys, cipher, plain)) return QString();
    return QString::fromUtf8(multimedia::untilNul(plain));
}

void CryptoFile::writeFile(const QString& path, const QString& content)
{
    QByteArray plain = multimedia::untilNul(content.toUtf8());
    // The limit counts UTF-8 bytes, not characters.
    if (plain.size() > kMaxTextBytes) {
        multimedia::printError("[crypto_file]text too long to store: " + std::to_string(plain.size()) + " bytes");
        return;
    }
    FileKeys keys = loadKeys();
    QByteArray cipher;
    if (!keys.valid() || !crypt(true, keys, plain, cipher)) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(cipher);
}
