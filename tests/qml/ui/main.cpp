// The user interface's controls and dialogs under qmltestrunner, offscreen,
// on engines set up as lumetstudio sets up its own: the two kits, the view
// library's types, the translator and the program's resources. Tests stand
// in for the settings objects they need with objects of their own ids.
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "multimedia/view/registertypes.h"
#include "studio/lottie/lottieqml.h"
#include "studio/toou2d/toou2d.h"
#include "studio/translator.h"

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends, and the software scene graph its textures of pictures (from the
// pixmap cache) with the test window that the runner never deletes; nothing
// else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQuickImage::updatePaintNode\n";
}

// Deep stacks, so that the suppressions above meet the Qt frames they name.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() { multimedia::registerQmlTypes(); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Toou2D::create(engine);
        LottieQml::InitCompat(engine);
        Translator::getInstance()->setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("translator"), Translator::getInstance());
        engine->rootContext()->setContextProperty(QStringLiteral("fixtureDir"), QStringLiteral(LUMET_FIXTURE_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qml_ui_tests, Setup)

#include "main.moc"
