/*
 * Loads a theme's INI files and writes their values into the properties that QML objects declare.
 * load drops the old theme, takes the first folder with a main.ini, reads the class files it lists
 * and then emits themeChanged, whether or not it succeeded, so that listeners fetch their groups
 * again through palette or values. Objects first record their declared values with
 * declaredDefaults, and applyGroup combines these with a group's texts, converted to the
 * property's type. Faults found on the way go through report, which passes on a given message once
 * per load.
 */
#include "studio/toou2d/thememanager.h"

#include <QColor>
#include <QFileInfo>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QUrl>

Q_LOGGING_CATEGORY(lcToou2D, "lumet.toou2d")

namespace Toou2D {

namespace {

const QString kManagerName = QStringLiteral("Toou2D.ThemeManager");

// Theme and class file names are joined to a folder path, so separators and dot names, which could
// lead out of that folder, are refused.
bool isOnePathComponent(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

// The theme text as a value of the property's type; an invalid QVariant when
// it is none.
QVariant typedValue(const QString& text, int type)
{
    bool ok = true;
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QVariant:
        return text;
    case QMetaType::QColor:
        return QColor::isValidColor(text) ? QVariant(QColor(text)) : QVariant();
    case QMetaType::QUrl:
        return QUrl(text);
    case QMetaType::Int: {
        const int value = text.toInt(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case QMetaType::Double: {
        const double value = text.toDouble(&ok);
        return ok ? QVariant(value) : QVariant();
    }
    case QMetaType::Bool:
        // Only these four lower-case spellings count; "yes" or "True" gives no value.
        if (text == QLatin1String("true") || text == QLatin1String("1")) {
            return true;
        }
        if (text == QLatin1String("false") || text == QLatin1String("0")) {
            return false;
        }
        return QVariant();
    default: {
        QVariant value(text);
        return value.convert(type) ? value : QVariant();
    }
    }
}

}  // namespace

ThemeManager* ThemeManager::of(QQmlEngine* engine)
{
    if (engine == nullptr) {
        return nullptr;
    }
    auto* manager = engine->findChild<ThemeManager*>(kManagerName, Qt::FindDirectChildrenOnly);
    if (manager == nullptr) {
        // The parent link and the name set below are what finds the manager again, so later calls
        // for this engine return the same one.
        manager = new ThemeManager(engine);
        manager->setObjectName(kManagerName);
    }
    return manager;
}

void ThemeManager::load(const QStringList& themePaths, const QString& theme)
{
    m_loaded = false;
    m_theme = theme;
    m_main = ThemeFile();
    m_classes.clear();
    m_errors.clear();
    // Forgetting the old messages lets a fault that persists be reported for this load too.
    m_reported.clear();
    if (!isOnePathComponent(theme)) {
        report(QStringLiteral("theme \"%1\": not a theme name; the controls keep their built-in look").arg(theme));
        emit themeChanged();
        return;
    }
    for (const QString& path : themePaths) {
        // "themes" and "themes/" both give "themes/dark" for the theme dark.
        const QString folder = path.endsWith(QLatin1Char('/')) ? path + theme : path + QLatin1Char('/') + theme;
        const QString main = folder + QStringLiteral("/main.ini");
        if (!QFileInfo::exists(localThemePath(main))) {
            continue;
        }
        m_main = ThemeFile::read(main);
        for (const QString& error : m_main.errors()) {
            report(error);
        }
        m_loaded = m_main.readable();
        if (m_loaded) {
            readClasses(folder);
        }
        // The first folder with a main.ini decides: later paths are not tried even when this one
        // cannot be read.
        break;
    }
    // A main.ini that exists but cannot be read has left its own message, so this one is for none
    // found.
    if (!m_main.readable() && m_main.errors().isEmpty()) {
        report(QStringLiteral("theme %1: no main.ini in %2; the controls keep their built-in look")
                   .arg(theme, themePaths.join(QStringLiteral(", "))));
    }
    qCInfo(lcToou2D) << "theme" << theme << (m_loaded ? "loaded" : "not loaded") << "with" << m_classes.size()
                     << "control classes";
    emit themeChanged();
}

void ThemeManager::readClasses(const QString& folder)
{
    const ThemeFile::Group classes = m_main.group(QStringLiteral("classes"));
    // The hash has no order of its own; keys gives the order of the file, and the messages follow
    // it.
    for (const QString& className : m_main.keys(QStringLiteral("classes"))) {
        const QString fileName = classes.value(className);
        if (!isOnePathComponent(fileName)) {
            report(QStringLiteral("%1/main.ini: the file of class %2 is not a file name: %3")
                       .arg(folder, className, fileName));
            continue;
        }
        ThemeFile file = ThemeFile::read(folder + QLatin1Char('/') + fileName);
        for (const QString& error : file.errors()) {
            report(error);
        }
        // Kept even when unreadable, so that values can tell a class whose file failed, already
        // reported, from one that has no file.
        m_classes.insert(className, file);
    }
}

ThemeFile::Group ThemeManager::palette() const
{
    return m_main.group(QStringLiteral("palette"));
}

ThemeFile::Group ThemeManager::values(const QString& className, const QString& group)
{
    // A binder whose names are not both set, or the lack of a loaded theme, is no fault here and
    // goes unreported.
    if (!m_loaded || className.isEmpty() || group.isEmpty()) {
        return {};
    }
    const auto file = m_classes.constFind(className);
    if (file == m_classes.constEnd()) {
        report(QStringLiteral("theme %1 has no file for the class %2").arg(m_theme, className));
        return {};
    }
    if (!file->hasGroup(group)) {
        if (file->readable()) {
            report(QStringLiteral("theme %1: the class %2 has no group [%3]").arg(m_theme, className, group));
        }
        return {};
    }
    return file->group(group);
}

void ThemeManager::report(const QString& message)
{
    if (m_reported.contains(message)) {
        return;
    }
    m_reported.insert(message);
    m_errors << message;
    qCWarning(lcToou2D).noquote() << message;
}

PropertyDefaults declaredDefaults(const QObject* target, int firstDeclared)
{
    PropertyDefaults defaults;
    const QMetaObject* meta = target->metaObject();
    for (int i = firstDeclared; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        defaults.insert(QString::fromLatin1(property.name()), property.read(target));
    }
    return defaults;
}

void applyGroup(QObject* target, const PropertyDefaults& defaults, const ThemeFile::Group& values,
                const QString& where, ThemeManager* manager)
{
    const QMetaObject* meta = target->metaObject();
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(it.key().toLatin1().constData()));
        // Starting from the default puts the declared value back when the new theme lacks the key
        // or its text does not convert.
        QVariant value = it.value();
        const auto text = values.constFind(it.key());
        if (text != values.constEnd()) {
            const QVariant themed = typedValue(*text, property.userType());
            if (themed.isValid()) {
                value = themed;
            } else if (manager != nullptr) {
                manager->report(QStringLiteral("%1 %2: \"%3\" is not a value of type %4")
                                    .arg(where, it.key(), *text, QString::fromLatin1(property.typeName())));
            }
        }
        if (property.read(target) != value) {
            property.write(target, value);
        }
    }
}

}  // namespace Toou2D
