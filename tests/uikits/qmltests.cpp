// Runs the QML tests of qml/ on engines set up as lumetstudio sets up its
// own: the two kits and the translator.
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "studio/lottie/lottieqml.h"
#include "studio/toou2d/toou2d.h"
#include "studio/translator.h"

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Toou2D::create(engine);
        LottieQml::InitCompat(engine);
        Translator::getInstance()->setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("translator"), Translator::getInstance());
    }
};

QUICK_TEST_MAIN_WITH_SETUP(uikits, Setup)

#include "qmltests.moc"
