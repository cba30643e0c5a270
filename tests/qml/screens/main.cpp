// The tool screens under qmltestrunner, offscreen, on engines set up as
// lumetstudio sets up its own (the kits, the view library's types, the
// translator and the program's resources) and with a real lumetd to talk to.
// A QML warning fails the run.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QtQuickTest>

#include <cstdio>
#include <memory>

#include "multimedia/view/registertypes.h"
#include "studio/lottie/lottieqml.h"
#include "studio/toou2d/toou2d.h"
#include "studio/translator.h"
#include "offscreenleaks.h"
#include "testobjects.h"

namespace {

// The engines' warnings during the run (errors of bindings, types and
// scripts): any one fails the run, so that every screen is seen to load and
// work cleanly, also where the engine reports a fault only after the test
// function that caused it.
int qmlWarningCount = 0;

}  // namespace

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        lumettest::useFreshHome();
        multimedia::registerQmlTypes();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!daemon_) {
            daemon_ = std::make_unique<qmltest::TestDaemon>();
            keys_ = std::make_unique<qmltest::TestKeys>(daemon_->keys());
            files_ = std::make_unique<qmltest::TestFiles>();
        }
        Toou2D::create(engine);
        LottieQml::InitCompat(engine);
        Translator::getInstance()->setEngine(engine);
        QObject::connect(engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            qmlWarningCount += warnings.size();
        });
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("translator"), Translator::getInstance());
        context->setContextProperty(QStringLiteral("formatAble"), false);
        context->setContextProperty(QStringLiteral("daemonKeys"), keys_.get());
        context->setContextProperty(QStringLiteral("testDaemon"), daemon_.get());
        context->setContextProperty(QStringLiteral("testFiles"), files_.get());
    }

private:
    std::unique_ptr<qmltest::TestDaemon> daemon_;
    std::unique_ptr<qmltest::TestKeys> keys_;
    std::unique_ptr<qmltest::TestFiles> files_;
};

int main(int argc, char** argv)
{
    Setup setup;
    int status = quick_test_main_with_setup(argc, argv, "qml_screen_tests", QUICK_TEST_SOURCE_DIR, &setup);
    if (status == 0 && qmlWarningCount > 0) {
        std::fprintf(stderr, "FAIL: %d QML warning(s) above\n", qmlWarningCount);
        return 1;
    }
    return status;
}

#include "main.moc"
