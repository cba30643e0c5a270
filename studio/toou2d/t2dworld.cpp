/*
 * Passes the theme paths and name set in QML to the engine's ThemeManager and writes the palette
 * it reads into the declared properties. Until componentComplete has found the manager, the
 * setters only store their values. From then on a changed path list or name loads at once, and the
 * manager's themeChanged leads back to applyPalette.
 */
#include "studio/toou2d/t2dworld.h"

#include <QQmlEngine>

namespace Toou2D {

T2DWorld::T2DWorld(QObject* parent) : QObject(parent) {}

void T2DWorld::setAppThemePaths(const QStringList& paths)
{
    if (paths == m_themePaths) {
        return;
    }
    m_themePaths = paths;
    emit appThemePathsChanged();
    load();
}

void T2DWorld::setAppStartupTheme(const QString& theme)
{
    if (theme == m_theme) {
        return;
    }
    m_theme = theme;
    emit appStartupThemeChanged();
    load();
}

void T2DWorld::setMouseAreaCursorShape(int shape)
{
    if (shape == m_cursorShape) {
        return;
    }
    m_cursorShape = shape;
    emit mouseAreaCursorShapeChanged();
}

QStringList T2DWorld::themeErrors() const
{
    return m_manager ? m_manager->errors() : QStringList();
}

void T2DWorld::componentComplete()
{
    // Taken before the first load, while the properties still hold their declared values; later
    // they could hold a theme's values.
    m_defaults = declaredDefaults(this, staticMetaObject.propertyCount());
    m_manager = ThemeManager::of(qmlEngine(this));
    if (m_manager == nullptr) {
        qCWarning(lcToou2D) << "T2DWorld outside a QML engine: no theme";
        return;
    }
    connect(m_manager, &ThemeManager::themeChanged, this, &T2DWorld::applyPalette);
    m_complete = true;
    load();
}

void T2DWorld::load()
{
    if (m_complete) {
        m_manager->load(m_themePaths, m_theme);
    }
}

void T2DWorld::applyPalette()
{
    applyGroup(this, m_defaults, m_manager->palette(), QStringLiteral("palette of theme %1").arg(m_theme),
               m_manager);
    emit themeErrorsChanged();
}

}  // namespace Toou2D
