#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <optional>

// One desktop notification listing the coming occasions, sent to the
// org.freedesktop.Notifications service of the session bus. The reminder
// window is shown besides it, so a desktop without the service simply gets no
// notification: every failure gives false and nothing else.
class OccasionNotifier {
public:
    // How long each of the two calls may wait: room for a daemon that the bus
    // starts on demand at login, while a server that hangs holds the program
    // back no longer than that. A bus without the service answers at once.
    static constexpr int defaultTimeoutMs = 2000;

    explicit OccasionNotifier(
        const QDBusConnection& bus = QDBusConnection::sessionBus(), int timeoutMs = defaultTimeoutMs);

    // Sends the lines, one per line of the body. True when the service took
    // the notification; no lines send nothing and give false.
    [[nodiscard]] bool notify(const QStringList& lines) const;

    // The title of the notification.
    [[nodiscard]] static QString summary();

private:
    // nullopt when no server answers.
    [[nodiscard]] std::optional<QStringList> serverCapabilities() const;

    QDBusConnection m_bus;
    int m_timeoutMs;
};
