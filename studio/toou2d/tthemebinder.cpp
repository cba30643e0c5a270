/*
 * Copies one group of the engine's theme into the properties declared on the binder. After
 * componentComplete, a new class name, a new group name and the manager's themeChanged all end in
 * apply. Before it, apply does nothing, so the names may be set in either order.
 */
#include "studio/toou2d/tthemebinder.h"

#include <QQmlEngine>

namespace Toou2D {

TThemeBinder::TThemeBinder(QObject* parent) : QObject(parent) {}

void TThemeBinder::setClassName(const QString& className)
{
    if (className == m_className) {
        return;
    }
    m_className = className;
    emit classNameChanged();
    apply();
}

void TThemeBinder::setGroupName(const QString& groupName)
{
    if (groupName == m_groupName) {
        return;
    }
    m_groupName = groupName;
    emit groupNameChanged();
    apply();
}

void TThemeBinder::componentComplete()
{
    // Recorded before the first apply, which may overwrite the declared values.
    m_defaults = declaredDefaults(this, staticMetaObject.propertyCount());
    m_manager = ThemeManager::of(qmlEngine(this));
    if (m_manager) {
        connect(m_manager, &ThemeManager::themeChanged, this, &TThemeBinder::apply);
    }
    m_complete = true;
    apply();
}

void TThemeBinder::apply()
{
    if (!m_complete) {
        return;
    }
    // Stays empty without a manager, so applyGroup then writes the declared values back.
    ThemeFile::Group values;
    if (m_manager) {
        values = m_manager->values(m_className, m_groupName);
    }
    applyGroup(this, m_defaults, values, QStringLiteral("%1 [%2]").arg(m_className, m_groupName), m_manager);
}

}  // namespace Toou2D
