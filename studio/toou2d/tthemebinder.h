#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include "studio/toou2d/thememanager.h"

namespace Toou2D {

// A control's link to the theme: the properties a QML document declares on
// the binder take the values of the group groupName in the theme file of
// the class className, and go back to their declared values where the
// group has no such key.
//
//   TThemeBinder { id: theme; className: "EButton"; groupName: "a_button"
//                  property color textColor: "#7965FF" }
class TThemeBinder : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupNameChanged)

public:
    explicit TThemeBinder(QObject* parent = nullptr);

    QString className() const { return m_className; }
    void setClassName(const QString& className);
    QString groupName() const { return m_groupName; }
    void setGroupName(const QString& groupName);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void classNameChanged();
    void groupNameChanged();

private:
    void apply();

    QString m_className;
    QString m_groupName;
    bool m_complete = false;
    PropertyDefaults m_defaults;
    QPointer<ThemeManager> m_manager;
};

}  // namespace Toou2D
