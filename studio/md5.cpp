/*
 * Hashes a byte array and returns the digest as hexadecimal text.
 */
#include "studio/md5.h"

#include <QCryptographicHash>

QString MD5::hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
