#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "multimedia/view/mediatools.h"
#include "multimedia/view/registertypes.h"
#include "studio/commandhelper.h"
#include "studio/configparser.h"
#include "studio/daemonkeys.h"
#include "studio/daemonsweep.h"
#include "studio/incubationcontroller.h"
#include "studio/instancelock.h"
#include "studio/mactoolhelper.h"
#include "studio/medialibrary.h"
#include "studio/qmlcommandhelperwraper.h"
#include "studio/qmlutils.h"
#include "studio/runninginstance.h"
#include "studio/splashpicture.h"
#include "studio/startuprepair.h"
#include "studio/studiolog.h"
#include "studio/translator.h"
#include "studio/uiinspector.h"
#include "studio/lottie/lottieqml.h"
#include "studio/toou2d/toou2d.h"

namespace {

const QUrl kSplashQml(QStringLiteral("qrc:/splash.qml"));
const QUrl kMainQml(QStringLiteral("qrc:/main.qml"));
// How long the start waits for the daemons of an earlier run to end.
constexpr int kStaleWaitMs = 1000;
// How long a second start waits for the running instance to raise its window.
constexpr int kRaiseWaitMs = 3000;

QQmlApplicationEngine* g_engine = nullptr;

QWindow* rootWindow()
{
    for (QObject* root : g_engine->rootObjects()) {
        if (root->objectName() == QLatin1String("_root_window_")) {
            return qobject_cast<QWindow*>(root);
        }
    }
    return nullptr;
}

// A second start's request: the main window to the front, and the windows
// that show beside it (the splash, a dialog) above it.
void raiseWindows()
{
    QWindow* main = g_engine ? rootWindow() : nullptr;
    if (main && main->isVisible()) {
        if (main->windowStates() & Qt::WindowMinimized) {
            main->showNormal();
        }
        main->raise();
        main->requestActivate();
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window != main && window->isVisible()) {
            window->raise();
        }
    }
}

// Before any window of the program exists, the user learns why it will not
// start.
void tell(QMessageBox::Icon icon, const QString& text, const QString& detail)
{
    QMessageBox box(icon, QStringLiteral("Tarvio Veloment"), text, QMessageBox::Ok);
    box.setInformativeText(detail);
    box.exec();
}

// False when the program must not start: another instance of this user runs
// (its window is raised, or the user told), or the lock cannot be taken
// (the user told which file).
bool startsAlone()
{
    QString reason;
    switch (InstanceLock::acquire(&reason)) {
    case InstanceLock::Outcome::Taken:
        return true;
    case InstanceLock::Outcome::HeldElsewhere:
        if (RunningInstance::raiseRunning(kRaiseWaitMs)) {
            qCInfo(lcStartup) << "already running: its window was raised";
        } else {
            qCInfo(lcStartup) << "already running: said so";
            tell(QMessageBox::Information,
                 QCoreApplication::translate("main", "Tarvio Veloment is already running."),
                 QCoreApplication::translate("main", "Use its window, or quit it before you start the program again."));
        }
        return false;
    case InstanceLock::Outcome::Failed:
        qCWarning(lcStartup).noquote() << "cannot take the lock" << InstanceLock::path() << ":" << reason;
        tell(QMessageBox::Warning,
             QCoreApplication::translate("main", "Tarvio Veloment cannot take its lock file %1 (%2).")
                 .arg(InstanceLock::path(), reason),
             QCoreApplication::translate("main",
                                         "The file may belong to another user. Remove it, then start the "
                                         "program again."));
        return false;
    }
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
    // Straight to the window: the window system drops its own close request
    // while a modal dialog shows, and every dialog is modal.
    if (QWindow* window = rootWindow()) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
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
    // Decoded while the rest of the start and the GL stack's own run.
    auto splashPicture = std::make_unique<SplashPicture>(QStringLiteral(":/images/common/splash_bg.png"));

    // The language the screens will show (the one chosen in the language
    // menu, else the system's) is loaded first, so that what the start tells
    // and the main document's first texts are already translated.
    auto configParser = std::make_unique<ConfigParser>();
    const QString chosen =
        configParser->getTempConfig(QStringLiteral("language"), QString(), QStringLiteral("common"));
    const QString language = chosen.isEmpty() ? QmlUtils::installLanguageFor(QLocale::system()) : chosen;
    Translator* translator = Translator::getInstance();
    translator->loadLanguage(language);

    if (!startsAlone()) {
        return 0;
    }
    // The splash first, on its own: its first frame waits for nothing but
    // itself. The rest of the start (the folders, the secrets, the media
    // library, main.qml) follows that frame, within the splash's time.
    qCDebug(lcStartup) << "before qml engine";
    // Outlives the engine; set before the splash, whose window would
    // otherwise lend the engine a controller that goes with it.
    IncubationController incubation;
    auto engine = std::make_unique<QQmlApplicationEngine>();
    g_engine = engine.get();
    engine->setIncubationController(&incubation);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("formatAble"), false);
    context->setContextProperty(QStringLiteral("configParser"), configParser.get());
    translator->setEngine(engine.get());
    context->setContextProperty(QStringLiteral("translator"), translator);
    context->setContextProperty(QStringLiteral("startLanguage"), language);
    engine->addImageProvider(QLatin1String(SplashPicture::kProviderId), splashPicture.release());

    RunningInstance runningInstance(raiseWindows);
    runningInstance.serve();
    UiInspector::installFromEnvironment(&app);

    auto qmlUtils = std::make_unique<QmlUtils>();
    // Sets the render loop: before the first window.
    qmlUtils->loadScaleFactor();
    context->setContextProperty(QStringLiteral("qmlUtils"), qmlUtils.get());
    const int versionType = qmlUtils->getVersionType();
    context->setContextProperty(QStringLiteral("VERSION_TYPE"), versionType);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_MAINLAND"), (versionType & 1) != 0);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_AD"), (versionType & 2) != 0);
    context->setContextProperty(QStringLiteral("VERSION_TYPE_FREE"), true);
    qCDebug(lcStartup) << "before Touou2D helper";
    Toou2D::create(engine.get());

    QObject::connect(
        engine.get(), &QQmlApplicationEngine::objectCreated, &app,
        [](QObject* root, const QUrl& url) {
            if (!root && (url == kMainQml || url == kSplashQml)) {
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);

    // The quit route is in place before the splash can show: a quit request
    // that came before it would end the program without its exit sequence.
    // One that comes before main.qml exists waits for it.
    bool mainLoaded = false;
    bool quitPending = false;
    auto* macToolHelper = new MacToolHelper(&app);
    context->setContextProperty(QStringLiteral("macToolHelper"), macToolHelper);
    QObject::connect(macToolHelper, &MacToolHelper::quitSig, qApp, [&mainLoaded, &quitPending] {
        if (mainLoaded) {
            handleQuitSig();
        } else {
            quitPending = true;
        }
    });

    qCDebug(lcStartup) << "before load splash.qml";
    logTime();
    engine->load(kSplashQml);
    auto* splash = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    context->setContextProperty(QStringLiteral("splashScreenDialog"), splash);
    if (splash) {
        // Its time over, it goes: hidden, it still answered the
        // accessibility bus ahead of the main window, under the same name.
        // Queued: main.qml's own handlers of its end run first.
        QObject::connect(
            splash, &QWindow::visibleChanged, &app,
            [splash = QPointer<QQuickWindow>(splash), context](bool visible) {
                if (!visible && splash) {
                    context->setContextProperty(QStringLiteral("splashScreenDialog"), nullptr);
                    splash->deleteLater();
                }
            },
            Qt::QueuedConnection);
    }

    std::unique_ptr<StartupRepair> startupRepair;
    std::unique_ptr<QmlCommandHelperWraper> commandHelper;
    std::unique_ptr<DaemonKeys> daemonKeys;
    auto loadMain = [&] {
        QString error;
        if (!MediaLibrary::load(&error)) {
            // As when the system could not start a program linked to it.
            qCCritical(lcStartup).noquote() << "cannot load the view library:" << error;
            QCoreApplication::exit(1);
            return;
        }
        // Reading every picture of the icon file held the splash's first
        // frame back; the splash, frameless, shows no icon.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images2/logo.icns")));
        // What an earlier run left behind ends before this run's lumetd starts.
        DaemonSweep::endStale({QStringLiteral("lumetconvd"), DaemonKeys::programName()}, kStaleWaitMs);

        // Before anything reads the secrets or starts lumetd.
        startupRepair = std::make_unique<StartupRepair>();
        startupRepair->checkFolders();
        startupRepair->mendSecrets();

        qCDebug(lcStartup) << "before command helper";
        commandHelper = std::make_unique<QmlCommandHelperWraper>();
        context->setContextProperty(QStringLiteral("commandHelper"), commandHelper.get());
        multimedia::MediaTools::sdkInit();

        daemonKeys = std::make_unique<DaemonKeys>();
        context->setContextProperty(QStringLiteral("daemonKeys"), daemonKeys.get());

        // The application-support folder and its default files, before
        // anything of the main document reads them.
        qmlUtils->appConfigInit();
        startupRepair->mendDatabase();
        context->setContextProperty(QStringLiteral("startupRepair"), startupRepair.get());

        qCDebug(lcStartup) << "before player helper";
        multimedia::registerQmlTypes();
        LottieQml::InitCompat(engine.get());

        qCDebug(lcStartup) << "before load main.qml helper";
        logTime();
        const QString folder = QCoreApplication::applicationDirPath();
        qCDebug(lcStartup) << "qml path:" << folder;
        engine->addImportPath(folder + QStringLiteral("/../Resources/qml"));
        engine->load(kMainQml);
        logTime();
        mainLoaded = true;
        if (quitPending) {
            emit macToolHelper->quitSig();
        }
    };
    if (splash && splash->property("started").toBool()) {
        // After the frame's own handlers, once: a second frame may be queued
        // behind the first.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(
            splash, &QQuickWindow::frameSwapped, &app,
            [connection, loadMain] {
                if (!*connection) {
                    return;
                }
                QObject::disconnect(*connection);
                *connection = QMetaObject::Connection();
                loadMain();
            },
            Qt::QueuedConnection);
    } else {
        QTimer::singleShot(0, &app, loadMain);
    }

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
