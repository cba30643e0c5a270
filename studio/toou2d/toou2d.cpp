/*
 * Registers the QML types once per process, through the initializer of a function-local static,
 * and makes sure the engine passed in has its theme manager.
 */
#include "studio/toou2d/toou2d.h"

#include <QQmlEngine>

#include "studio/toou2d/t2dworld.h"
#include "studio/toou2d/thememanager.h"
#include "studio/toou2d/tthemebinder.h"

namespace Toou2D {

void create(QQmlEngine* engine)
{
    static const bool registered = [] {
        qmlRegisterType<T2DWorld>("Toou2D", 1, 0, "T2DWorld");
        qmlRegisterType<TThemeBinder>("Toou2D", 1, 0, "TThemeBinder");
        return true;
    }();
    Q_UNUSED(registered);
    ThemeManager::of(engine);
}

}  // namespace Toou2D
