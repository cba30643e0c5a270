/*
 * Makes the Lottie item available to an engine's documents; to be called before a document that
 * imports it is loaded.
 */
#include "studio/lottie/lottieqml.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "studio/lottie/lottieanimation.h"

namespace LottieQml {

void InitCompat(QQmlEngine* engine)
{
    // The type is registered once per process, the path and property on each engine passed in.
    static const bool registered = [] {
        qmlRegisterType<LottieAnimation>("LottieCompat", 1, 0, "LottieAnimation");
        return true;
    }();
    Q_UNUSED(registered);
    engine->addImportPath(QStringLiteral("qrc:/lottieqml/imports"));
    engine->rootContext()->setContextProperty(QStringLiteral("lottieQmlDebug"),
                                              !qEnvironmentVariableIsEmpty("LOTTIE_QML_DEBUG"));
}

}  // namespace LottieQml
