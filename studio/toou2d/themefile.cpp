/*
 * Turns INI text into groups of keys and values, together with a list of messages on what could
 * not be used. read opens the file and hands its bytes to parse, which goes through the lines
 * once, carrying the current group and whether its keys count. Failure to open gives an unreadable
 * ThemeFile, while a parsed one counts as readable even when it has errors.
 */
#include "studio/toou2d/themefile.h"

#include <QFile>
#include <QTextCodec>
#include <QUrl>

namespace Toou2D {

namespace {

QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
        return value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

// "qrc:/themes/a.ini" becomes ":/themes/a.ini", the form QFile takes for resources; text with
// neither prefix passes unchanged.
QString localThemePath(const QString& location)
{
    if (location.startsWith(QLatin1String("qrc:"))) {
        return QLatin1Char(':') + QUrl(location).path();
    }
    if (location.startsWith(QLatin1String("file:"))) {
        return QUrl(location).toLocalFile();
    }
    return location;
}

ThemeFile ThemeFile::parse(const QByteArray& text, const QString& name)
{
    ThemeFile file;
    file.m_readable = true;
    QTextCodec::ConverterState state;
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0 || text.contains('\0')) {
        file.m_errors << QStringLiteral("%1: not a text file").arg(name);
        return file;
    }
    QString group;
    bool inGroup = false;
    bool skipping = false;
    const QStringList lines = decoded.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int number = i + 1;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('['))) {
            group = line.mid(1, line.size() - 2).trimmed();
            if (!line.endsWith(QLatin1Char(']')) || group.isEmpty()) {
                file.m_errors << QStringLiteral("%1:%2: a broken group line: %3").arg(name).arg(number).arg(line);
                inGroup = false;
                // The keys up to the next good group line are dropped without a message, rather
                // than landing in the previous group.
                skipping = true;
                continue;
            }
            inGroup = true;
            skipping = false;
            // Indexing creates the entry, so hasGroup is true even for a group without keys; a
            // repeated group line adds to the first.
            file.m_groups[group];
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // -1 means no '=' and 0 an empty key; both are refused.
        if (equals <= 0) {
            file.m_errors << QStringLiteral("%1:%2: not a group, key or comment: %3").arg(name).arg(number).arg(line);
            continue;
        }
        if (skipping) {
            // The keys of a broken group: its line was reported.
            continue;
        }
        if (!inGroup) {
            file.m_errors << QStringLiteral("%1:%2: a key outside any group: %3").arg(name).arg(number).arg(line);
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = unquoted(line.mid(equals + 1).trimmed());
        Group& values = file.m_groups[group];
        // A repeated key keeps its first place in the order but takes the last value.
        if (!values.contains(key)) {
            file.m_order[group] << key;
        }
        values.insert(key, value);
    }
    return file;
}

ThemeFile ThemeFile::read(const QString& location)
{
    QFile in(localThemePath(location));
    if (!in.open(QIODevice::ReadOnly)) {
        ThemeFile missing;
        missing.m_errors << QStringLiteral("%1: cannot be read: %2").arg(location, in.errorString());
        return missing;
    }
    return parse(in.readAll(), location);
}

}  // namespace Toou2D
