#pragma once

#include <QByteArray>
#include <QString>

// The MD5 digest of RFC 1321 that signs child command lines and the
// daemon's start token.
class MD5 {
public:
    // 32 lower-case hexadecimal digits.
    static QString hex(const QByteArray& bytes);
};
