// The user interface's controls and dialogs under qmltestrunner, offscreen,
// on engines set up as lumetstudio sets up its own: the two kits, the view
// library's types, the translator, the program's resources, and the real
// settings object, utility object and command runner on a home of the test
// program's own, prepared as a first start prepares it (the shipped preset
// database included), so that the settings tool answers for real. Tests may
// stand in for these objects with objects of their own ids.
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>

#include "multimedia/view/registertypes.h"
#include "studio/commandhelper.h"
#include "studio/configparser.h"
#include "studio/lottie/lottieqml.h"
#include "studio/qmlcommandhelperwraper.h"
#include "studio/qmlutils.h"
#include "studio/toou2d/toou2d.h"
#include "studio/translator.h"
#include "offscreenleaks.h"

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        multimedia::registerQmlTypes();
        const QByteArray home = home_.path().toLocal8Bit();
        setenv("HOME", home.constData(), 1);
        setenv("XDG_DATA_HOME", (home + "/.local/share").constData(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
        qmlUtils_ = std::make_unique<QmlUtils>();
        qmlUtils_->appConfigInit();
        configParser_ = std::make_unique<ConfigParser>();
        commandHelper_ = std::make_unique<QmlCommandHelperWraper>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        Toou2D::create(engine);
        LottieQml::InitCompat(engine);
        Translator::getInstance()->setEngine(engine);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("translator"), Translator::getInstance());
        context->setContextProperty(QStringLiteral("fixtureDir"), QStringLiteral(LUMET_FIXTURE_DIR));
        context->setContextProperty(QStringLiteral("formatAble"), false);
        context->setContextProperty(QStringLiteral("qmlUtils"), qmlUtils_.get());
        context->setContextProperty(QStringLiteral("configParser"), configParser_.get());
        context->setContextProperty(QStringLiteral("commandHelper"), commandHelper_.get());
    }
    // Every child ends before the engine that holds their callbacks goes.
    void cleanupTestCase() { ReleaseCommandHelper(); }

private:
    QTemporaryDir home_;
    std::unique_ptr<QmlUtils> qmlUtils_;
    std::unique_ptr<ConfigParser> configParser_;
    std::unique_ptr<QmlCommandHelperWraper> commandHelper_;
};

QUICK_TEST_MAIN_WITH_SETUP(qml_ui_tests, Setup)

#include "main.moc"
