/*
 * OccasionNotifier is tested against a small notification server on a private session bus.
 * RunningServer registers the server on its own connection and runs it in a second thread; a test
 * calls notify, then reads the calls the server recorded, which a mutex guards between the two
 * threads. The failing cases use a server that refuses, a bus without a server and a connection
 * that never opened, and notify must return false in each. Tests that use the session bus are
 * skipped unless it is a private one.
 */
#include "desktop/notification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {

// The fields stand in the order of Notify's arguments, because Notify fills the struct by
// position. Swapping two strings would still compile and would mix up the recorded values.
struct Received {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

// A stand-in for the desktop's notification server. It runs in a thread of its
// own, because the program waits for the reply in the test's thread.
class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServer(const QStringList& capabilities, bool refuse)
        : m_capabilities(capabilities)
        , m_refuse(refuse)
    {
    }

    [[nodiscard]] QList<Received> received() const
    {
        // Notify appends in the server's thread while the test's thread reads here. The copy is
        // made before the lock is released.
        const QMutexLocker lock(&m_mutex);
        return m_received;
    }

public slots:
    // The slot names are the method names seen on the bus and must keep their spelling. No lock is
    // needed, since the list is set in the constructor and not changed later.
    QStringList GetCapabilities() { return m_capabilities; }

    // The argument types make up the D-Bus signature: uint, QStringList and QVariantMap travel as
    // u, as and a{sv}. Another type here would keep the caller's message from finding this slot.
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        if (m_refuse) {
            // Once an error reply is sent, the value returned below is not sent as a second reply.
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("no notifications now"));
            return 0;
        }
        const QMutexLocker lock(&m_mutex);
        m_received.append({ appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout });
        // The size after appending serves as the id, so the first notification gets 1 and none
        // gets 0.
        return static_cast<uint>(m_received.size());
    }

private:
    QStringList m_capabilities;
    bool m_refuse;
    // Mutable so that the const received() can lock it.
    mutable QMutex m_mutex;
    QList<Received> m_received;
};

// Owns org.freedesktop.Notifications on a connection of its own to the
// private session bus for the life of a test.
class RunningServer {
public:
    RunningServer(const QStringList& capabilities, bool refuse)
        : m_connection(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
        , m_server(new NotificationServer(capabilities, refuse))
    {
        // The server has no parent, since an object with one cannot be moved to another thread. It
        // is moved before it is registered, so calls from the bus are handled in its thread from
        // the start.
        m_server->moveToThread(&m_thread);
        // The deferred deletion is carried out as the thread ends, so the server is deleted in the
        // thread it lives in.
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
        // True only if both the name and the object were registered. Tests check registered()
        // first, because otherwise a failed setup would look like a failure of notify.
        m_registered = m_connection.registerService(service)
            && m_connection.registerObject(
                QStringLiteral("/org/freedesktop/Notifications"), m_server, QDBusConnection::ExportAllSlots);
    }
    ~RunningServer()
    {
        // The object and the name are withdrawn first, so no new call arrives while the server
        // goes away.
        m_connection.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        m_connection.unregisterService(service);
        m_thread.quit();
        // The thread must have ended before its QThread is destroyed; waiting also lets the
        // server's deletion finish.
        m_thread.wait();
        // Frees the connection's name, which is fixed and used again by the next test.
        QDBusConnection::disconnectFromBus(connectionName);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    [[nodiscard]] bool registered() const { return m_registered; }
    [[nodiscard]] QList<Received> received() const { return m_server->received(); }

private:
    // Connections are looked up by this name, so two RunningServer objects must not exist at the
    // same time.
    static inline const QString connectionName = QStringLiteral("notification server");
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");

    QDBusConnection m_connection;
    QThread m_thread;
    NotificationServer* m_server; // deleted in its thread as the thread ends
    bool m_registered = false;
};

// The test owns the service name, which must not happen on the user's own
// session bus; CTest runs it under dbus-run-session and says so.
bool onPrivateBus()
{
    // The variable is tested first, so the session bus is not even opened when the test runs
    // outside its private environment.
    return qEnvironmentVariableIsSet("RODOKAL_PRIVATE_SESSION_BUS") && QDBusConnection::sessionBus().isConnected();
}

const QStringList twoOccasions { QStringLiteral("Dnes Malá Eva svátek"),
    QStringLiteral("17. prosince Novák Jan 43 let") };

} // namespace

class TestNotification : public QObject {
    Q_OBJECT

private slots:
    void sent_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("body");

        QTest::newRow("lines joined") << QStringList { QStringLiteral("body") } << twoOccasions
                                      << QStringLiteral("Dnes Malá Eva svátek\n17. prosince Novák Jan 43 let");
        QTest::newRow("one line") << QStringList() << QStringList { QStringLiteral("Zítra Malá Eva 3 roky") }
                                  << QStringLiteral("Zítra Malá Eva 3 roky");
        // The server announces body-markup, so & must arrive as &amp; and <syn> as &lt;syn&gt;.
        // The next row sends the same line without that capability and expects it unchanged.
        QTest::newRow("markup escaped where it is shown")
            << QStringList { QStringLiteral("body"), QStringLiteral("body-markup") }
            << QStringList { QStringLiteral("Dnes Novák & <syn> svátek") }
            << QStringLiteral("Dnes Novák &amp; &lt;syn&gt; svátek");
        QTest::newRow("markup kept as text elsewhere")
            << QStringList { QStringLiteral("body") } << QStringList { QStringLiteral("Dnes Novák & <syn> svátek") }
            << QStringLiteral("Dnes Novák & <syn> svátek");
    }
    void sent()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(QStringList, lines);
        QFETCH(QString, body);
        if (!onPrivateBus())
            QSKIP("needs a private session bus (dbus-run-session)");
        RunningServer server(capabilities, false);
        QVERIFY(server.registered());

        // notify reports success after the server's reply, and the call was recorded before that
        // reply, so the list can be read at once without waiting.
        QVERIFY(OccasionNotifier().notify(lines));

        const QList<Received> received = server.received();
        QCOMPARE(received.size(), 1);
        const Received& notification = received.constFirst();
        QCOMPARE(notification.appName, QStringLiteral("Rodokal"));
        // 0 asks for a new notification instead of replacing an earlier one.
        QCOMPARE(notification.replacesId, 0u);
        QCOMPARE(notification.appIcon, QStringLiteral("cz.rodokal.Rodokal"));
        QCOMPARE(notification.summary, QStringLiteral("Narozeniny a svátky"));
        QCOMPARE(notification.body, body);
        QCOMPARE(notification.actions, QStringList());
        QCOMPARE(notification.hints,
            (QVariantMap { { QStringLiteral("desktop-entry"), QStringLiteral("cz.rodokal.Rodokal") } }));
        // -1 leaves the time on screen to the server.
        QCOMPARE(notification.expireTimeout, -1);
    }

    void nothingToSay()
    {
        if (!onPrivateBus())
            QSKIP("needs a private session bus (dbus-run-session)");
        RunningServer server({}, false);
        QVERIFY(server.registered());

        QVERIFY(!OccasionNotifier().notify({}));
        // With no lines the server must not be called at all; a false result alone would not show
        // that.
        QCOMPARE(server.received().size(), 0);
    }

    void serverRefuses()
    {
        if (!onPrivateBus())
            QSKIP("needs a private session bus (dbus-run-session)");
        RunningServer server({}, true);
        QVERIFY(server.registered());

        // The error reply has to turn into false.
        QVERIFY(!OccasionNotifier().notify(twoOccasions));
    }

    void noServer()
    {
        if (!onPrivateBus())
            QSKIP("needs a private session bus (dbus-run-session)");
        // Makes sure that no server is left on the bus, for instance from an earlier test; with
        // one present, the check below would test something else.
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.Notifications")));

        QVERIFY(!OccasionNotifier().notify(twoOccasions));
    }

    void noBus()
    {
        QTemporaryDir folder;
        const QString name = QStringLiteral("no bus");
        // The socket's path lies in a new, empty folder, so the connection cannot succeed. The
        // session bus is not used, which is why this test is not skipped without a private one.
        const QDBusConnection bus
            = QDBusConnection::connectToBus(QStringLiteral("unix:path=%1/bus").arg(folder.path()), name);
        QVERIFY(!bus.isConnected());

        QVERIFY(!OccasionNotifier(bus).notify(twoOccasions));
        // Even a connection that failed stays registered under its name until it is removed.
        QDBusConnection::disconnectFromBus(name);
    }
};

QTEST_GUILESS_MAIN(TestNotification)
#include "tst_notification.moc"
