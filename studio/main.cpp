#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTime>
#include <QUrl>

#include <memory>

#include "multimedia/view/mediatools.h"
#include "multimedia/view/registertypes.h"
#include "studio/commandhelper.h"
#include "studio/configparser.h"
#include "studio/daemonkeys.h"
#include "studio/daemonsweep.h"
#include "studio/instancelock.h"
#include "studio/mactoolhelper.h"
#include "studio/qmlcommandhelperwraper.h"
#include "studio/qmlutils.h"
#include "studio/studiolog.h"
#include "studio/translator.h"
#include "studio/lottie/lottieqml.h"
#include "studio/toou2d/toou2d.h"

namespace {

const QUrl kMainQml(QStringLiteral("qrc:/main.qml"));
// How long the start waits for the daemons of an earlier run to end.
constexpr int kStaleWaitMs = 1000;

QQmlApplicationEngine* g_engine = nullptr;

// True when the program must not start: another instance of this user
// runs, or the lock cannot be taken. Otherwise ends what an earlier run
// left behind.
bool Running()
{
    if (!InstanceLock::acquire()) {
        return true;
    }
    DaemonSweep::endStale({QStringLiteral("lumetconvd"), DaemonKeys::programName()}, kStaleWaitMs);
    return false;
}

void logTime()
{
    qCDebug(lcStartup).noquote() << "||||||||||||||||||||||||||||||CurrentTime:"
                                 << QTime::currentTime().toString(QStringLiteral("HH:mm:ss:zzz"));
}

// The system's quit request closes the main window; its own closing logic
// decides whether the application quits.
void handleQuitSig()
{
    for (QObject* root : g_engine->rootObjects()) {
        if (root->objectName() == QLatin1String("_root_window_")) {
            // Straight to the window: the window system drops its own close
            // request while a modal dialog shows, and every dialog is modal.
            if (auto* window = qobject_cast<QWindow*>(root)) {
                QCloseEvent close;
                QCoreApplication::sendEvent(window, &close);
            }
            return;
        }
    }
}

void useOpenGlBugList()
{
    const QString list =
        QStandardPaths::locate(QStandardPaths::ConfigLocation, QStringLiteral("opengl-blacklist.json"));
    if (!list.isEmpty()) {
        qputenv("QT_OPENGL_BUGLIST", list.toLocal8Bit());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvio Veloment"));
    QApplication::setOrganizationDomain(QStringLiteral("tarvio.example"));
    // The exit sequence ends the run (after the daemon has quit), not the
    // main window's closing.
    QApplication::setQuitOnLastWindowClosed(false);
    useOpenGlBugList();
    // The dialogs have rounded, see-through corners, so their windows carry
    // an alpha channel. Where the scene graph renders every window with one
    // shared context (software GL picks that loop), a window of another
    // pixel format cannot be drawn and stays black: every window gets one.
    QQuickWindow::setDefaultAlphaBuffer(true);

    if (Running()) {
        return 0;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images2/logo.icns")));

    qCDebug(lcStartup) << "before qml engine";
    auto engine = std::make_unique<QQmlApplicationEngine>();
    g_engine = engine.get();
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("formatAble"), false);

    auto configParser = std::make_unique<ConfigParser>();
    context->setContextProperty(QStringLiteral("configParser"), configParser.get());
    // The saved language is loaded before the main document exists, so that
    // its first texts are already translated.
    const QString language =
        configParser->getConfig(QStringLiteral("lang"), QStringLiteral("English"), QString());
    Translator* translator = Translator::getInstance();
    translator->setEngine(engine.get());
    translator->loadLanguage(language);
    context->setContextProperty(QStringLiteral("translator"), translator);

    qCDebug(lcStartup) << "before command helper";
    auto commandHelper = std::make_unique<QmlCommandHelperWraper>();
    context->setContextProperty(QStringLiteral("commandHelper"), commandHelper.get());
    multimedia::MediaTools::sdkInit();
    qCDebug(lcStartup) << "before command helper";

    auto daemonKeys = std::make_unique<DaemonKeys>();
    context->setContextProperty(QStringLiteral("daemonKeys"), daemonKeys.get());

    // The application-support folder and its default files, before anything
    // of the user interface reads them.
    auto qmlUtils = std::make_unique<QmlUtils>();
    qmlUtils->appConfigInit();
    qmlUtils->loadScaleFactor();
    context->setContextProperty(QStringLiteral("qmlUtils"), qmlUtils.get());
    const int versionType = qmlUtils->getVersionType();
    context->setContextProperty(QStringLiteral("VERSION_TYPE"), versionType);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_MAINLAND"), (versionType & 1) != 0);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_AD"), (versionType & 2) != 0);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_FREE"), true);

    qCDebug(lcStartup) << "before Touou2D helper";
    Toou2D::create(engine.get());
    qCDebug(lcStartup) << "before player helper";
    multimedia::registerQmlTypes();
    LottieQml::InitCompat(engine.get());

    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, &app,
        [](QObject* root, const QUrl& url) {
            if (!root && url == kMainQml) {
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);

    // The quit route is in place before the splash can show: a quit request
    // that came before it would end the program without its exit sequence.
    auto* macToolHelper = new MacToolHelper(&app);
    context->setContextProperty(QStringLiteral("macToolHelper"), macToolHelper);
    QObject::connect(macToolHelper, &MacToolHelper::quitSig, qApp, handleQuitSig);

    qCDebug(lcStartup) << "before load main.qml helper";
    logTime();
    const QString folder = QCoreApplication::applicationDirPath();
    qCDebug(lcStartup) << "qml path:" << folder;
    engine->addImportPath(folder + QStringLiteral("/../Resources/qml"));
    engine->load(kMainQml);
    logTime();

    const int status = app.exec();
    // Every child ends before the engine that holds their callbacks goes.
    ReleaseCommandHelper();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_engine = nullptr;
    // The documents go while the objects their bindings read still exist: a
    // binding re-evaluated on a deleted context object logs a TypeError.
    engine.reset();
    return status;
}
