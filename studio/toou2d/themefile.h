#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Toou2D {

// One theme INI file: "[group]" lines open a group, "key = value" lines fill
// it, lines starting with ';' or '#' are comments. A value may be quoted to
// keep its outer blanks. Every line that is none of these is reported with
// its line number and skipped, so a damaged file still gives what it can.
class ThemeFile {
public:
    using Group = QHash<QString, QString>;

    // Parses text; name is used in the messages only.
    static ThemeFile parse(const QByteArray& text, const QString& name);
    // Reads a local path, ":/resource" path or "qrc:"/"file:" URL.
    static ThemeFile read(const QString& location);

    bool readable() const { return m_readable; }
    const QStringList& errors() const { return m_errors; }
    bool hasGroup(const QString& group) const { return m_groups.contains(group); }
    Group group(const QString& group) const { return m_groups.value(group); }
    // The keys of a group in file order.
    QStringList keys(const QString& group) const { return m_order.value(group); }

private:
    bool m_readable = false;
    QStringList m_errors;
    QHash<QString, Group> m_groups;
    QHash<QString, QStringList> m_order;
};

// A path QFile opens for a theme location given as a URL or a path.
QString localThemePath(const QString& location);

}  // namespace Toou2D
