#pragma once

#include <QByteArray>

namespace multimedia {

// The bytes before the first NUL: what the C string interfaces these files
// came from see of a text.
inline QByteArray untilNul(QByteArray bytes)
{
    int nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    return bytes;
}

}  // namespace multimedia
