#include "LogindInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDebug>

namespace {
// A bus that hangs must not hold up the window that asked.
constexpr int kCallTimeoutMs = 2000;
} // namespace

bool LogindInhibitor::Hold(const QString& reason)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        qWarning() << "KeepAwake: no system bus, the machine may sleep:" << bus.lastError().message();
        return false;
    }
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), bus);
    manager.setTimeout(kCallTimeoutMs);
    const QDBusReply<QDBusUnixFileDescriptor> reply =
        manager.call(QStringLiteral("Inhibit"), QStringLiteral("sleep:idle"), QCoreApplication::applicationName(),
                     reason, QStringLiteral("block"));
    if (!reply.isValid()) {
        qWarning() << "KeepAwake: logind did not grant an inhibitor, the machine may sleep:" << reply.error().message();
        return false;
    }
    m_lock = reply.value();
    return true;
}

void LogindInhibitor::Release()
{
    // Closing the last copy of the descriptor ends the inhibitor.
    m_lock = QDBusUnixFileDescriptor();
}
