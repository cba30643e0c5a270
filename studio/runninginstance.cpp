/*
 * Carries one request, Raise, between two processes over the session bus. The running instance
 * calls serve(), which exports this object and claims the bus name; a later start calls the static
 * raiseRunning(), which needs no object and blocks until a reply, an error or the timeout. The
 * incoming call lands in Raise(), which runs the callback given to the constructor.
 */
#include "studio/runninginstance.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "studio/studiolog.h"

namespace {

// The bus name and the interface (the class's D-Bus Interface) are one name.
const QString kService = QStringLiteral("example.tarvio.Veloment");
const QString kPath = QStringLiteral("/");

}  // namespace

RunningInstance::RunningInstance(std::function<void()> raise, QObject* parent)
    : QObject(parent), raise_(std::move(raise))
{
}

bool RunningInstance::serve()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is exported before the name is claimed, so a caller that finds the name owned can
    // already reach Raise.
    if (!bus.isConnected() || !bus.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots)) {
        qCWarning(lcStartup) << "a second start cannot reach this one: no session bus";
        return false;
    }
    if (!bus.registerService(kService)) {
        qCWarning(lcStartup) << "a second start cannot reach this one:" << bus.lastError().message();
        bus.unregisterObject(kPath);
        return false;
    }
    return true;
}

bool RunningInstance::raiseRunning(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kService, kPath, kService, QStringLiteral("Raise"));
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcStartup) << "the running instance did not answer:" << reply.errorMessage();
        return false;
    }
    return true;
}

void RunningInstance::Raise()
{
    qCInfo(lcStartup) << "window: raised for a second start";
    raise_();
}
