#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "studio/toou2d/themefile.h"

class QQmlEngine;

Q_DECLARE_LOGGING_CATEGORY(lcToou2D)

namespace Toou2D {

// The theme one QML engine shows: "<path>/<theme>/main.ini" from the first
// theme path that has it, its [palette] group, and the file of each control
// class that its [classes] group lists. Binders read their groups from here
// and re-read them when the theme changes. Without a theme, or for what the
// theme lacks, the controls keep the values their QML declares.
class ThemeManager : public QObject {
    Q_OBJECT

public:
    // The manager of engine, made on first use and owned by the engine.
    static ThemeManager* of(QQmlEngine* engine);

    void load(const QStringList& themePaths, const QString& theme);

    bool loaded() const { return m_loaded; }
    const QString& themeName() const { return m_theme; }
    // What was wrong with the theme's files, one message each.
    const QStringList& errors() const { return m_errors; }

    ThemeFile::Group palette() const;
    // The values of a group of a control class; what is missing is said once.
    ThemeFile::Group values(const QString& className, const QString& group);

    // Reports a fault of the theme once: in the log and in errors().
    void report(const QString& message);

signals:
    void themeChanged();

private:
    explicit ThemeManager(QObject* parent) : QObject(parent) {}
    void readClasses(const QString& folder);

    bool m_loaded = false;
    QString m_theme;
    ThemeFile m_main;
    QHash<QString, ThemeFile> m_classes;
    QStringList m_errors;
    QSet<QString> m_reported;
};

// The values a QML object declared for its own properties (those after the
// C++ type's), to put back where a theme group leaves a key out.
using PropertyDefaults = QHash<QString, QVariant>;
PropertyDefaults declaredDefaults(const QObject* target, int firstDeclared);

// Writes the group's values into target's declared properties and the
// defaults into the rest; a value that does not fit its property's type is
// reported and leaves the default. where names the group in messages.
void applyGroup(QObject* target, const PropertyDefaults& defaults, const ThemeFile::Group& values,
                const QString& where, ThemeManager* manager);

}  // namespace Toou2D
