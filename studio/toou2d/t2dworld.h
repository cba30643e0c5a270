#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>

#include "studio/toou2d/thememanager.h"

namespace Toou2D {

// The application's theme: loads the theme appStartupTheme from the first
// of appThemePaths that has it, and fills the properties its QML document
// declares (the palette) from the [palette] group of the theme's main.ini.
// The pointer shape of the mouse areas is kept here for the controls.
class T2DWorld : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList appThemePaths READ appThemePaths WRITE setAppThemePaths NOTIFY appThemePathsChanged)
    Q_PROPERTY(QString appStartupTheme READ appStartupTheme WRITE setAppStartupTheme NOTIFY appStartupThemeChanged)
    Q_PROPERTY(int mouseAreaCursorShape READ mouseAreaCursorShape WRITE setMouseAreaCursorShape NOTIFY
                   mouseAreaCursorShapeChanged)
    Q_PROPERTY(QStringList themeErrors READ themeErrors NOTIFY themeErrorsChanged)

public:
    explicit T2DWorld(QObject* parent = nullptr);

    QStringList appThemePaths() const { return m_themePaths; }
    void setAppThemePaths(const QStringList& paths);
    QString appStartupTheme() const { return m_theme; }
    void setAppStartupTheme(const QString& theme);
    int mouseAreaCursorShape() const { return m_cursorShape; }
    void setMouseAreaCursorShape(int shape);
    QStringList themeErrors() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void appThemePathsChanged();
    void appStartupThemeChanged();
    void mouseAreaCursorShapeChanged();
    void themeErrorsChanged();

private:
    void load();
    void applyPalette();

    QStringList m_themePaths;
    QString m_theme;
    int m_cursorShape = Qt::ArrowCursor;
    bool m_complete = false;
    PropertyDefaults m_defaults;
    QPointer<ThemeManager> m_manager;
};

}  // namespace Toou2D
