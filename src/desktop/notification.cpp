#include "desktop/notification.h"

#include "desktop/applicationid.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// The server picks the time for which a notification stays.
constexpr int serverTimeout = -1;

} // namespace

OccasionNotifier::OccasionNotifier(const QDBusConnection& bus, int timeoutMs)
    : m_bus(bus)
    , m_timeoutMs(timeoutMs)
{
}

QString OccasionNotifier::summary()
{
    return QStringLiteral("Narozeniny a svátky");
}

std::optional<QStringList> OccasionNotifier::serverCapabilities() const
{
    const QDBusMessage reply
        = m_bus.call(QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities")),
            QDBus::Block, m_timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply.arguments().isEmpty() ? QStringList() : reply.arguments().constFirst().toStringList();
}

bool OccasionNotifier::notify(const QStringList& lines) const
{
    if (lines.isEmpty() || !m_bus.isConnected())
        return false;
    // Asking first also finds out cheaply whether a server is there at all.
    const std::optional<QStringList> capabilities = serverCapabilities();
    if (!capabilities)
        return false;
    // A server that shows markup in the body would take a "&" or "<" in a
    // name for the start of a tag; one that does not would show escapes.
    const QString lineBreaks = lines.join(u'\n');
    const QString body
        = capabilities->contains(QStringLiteral("body-markup")) ? lineBreaks.toHtmlEscaped() : lineBreaks;

    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("desktop-entry"), QString(applicationId) } };
    call << QStringLiteral("Rodokal") << 0u << QString(applicationId) << summary() << body << QStringList() << hints
         << serverTimeout;
    return m_bus.call(call, QDBus::Block, m_timeoutMs).type() == QDBusMessage::ReplyMessage;
}
