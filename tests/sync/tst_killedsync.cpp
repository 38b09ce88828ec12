/*
 * Starts the rodokal program as a child process against a test server reached through a stalling
 * proxy, and kills it at a chosen point of a sync. The steps build on each other: cards are put on
 * the server directly, persons are saved into the local folder, the account is registered with the
 * proxy's address, one sync is killed and the next must finish. The proxy runs in this process, so
 * waiting goes through waitUntil(), which keeps the event loop turning. Afterwards the server's
 * UIDs, the local identities and the index rows are compared.
 */
#include "clientoutcome.h"
#include "davserver.h"
#include "faultproxy.h"
#include "servercards.h"
#include "serverfolder.h"

#include "store/addressbook.h"
#include "support/persons.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString bookPath = QStringLiteral("/anna/kontakty/");

QByteArray simpleCard(const QString& uid, const QString& given, const QString& family)
{
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2 %3\r\nN:%3;%2;;;\r\nEND:VCARD\r\n")
        .arg(uid, given, family)
        .toUtf8();
}

// The built program without a display. The proxy lives in this process's
// event loop, so the program is waited for with the loop running.
std::unique_ptr<QProcess> startRodokal(const QStringList& arguments, const QByteArray& input = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables a run on a desktop behaves like one on a machine that has no
    // display.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(RODOKAL_EXECUTABLE), arguments);
    // The input, such as the password line, goes to standard input; closing the channel then gives
    // the program an end of file instead of a read that waits forever.
    process->write(input);
    process->closeWriteChannel();
    return process;
}

// Returns when the condition holds or when the process has ended, so a caller who needs the
// condition must test it again afterwards.
void waitUntil(const QProcess& process, const std::function<bool()>& condition)
{
    while (!condition() && process.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

// `rodokal --sync` killed with SIGKILL while the server hangs in the middle
// of the sync: the next `--sync` resumes with nothing duplicated or lost on
// either side, and database.dat and its identity index agree.
class TestKilledSync : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nextSyncResumes_data();
    void nextSyncResumes();

private:
    [[nodiscard]] QStringList withFolder(QStringList arguments) const
    {
        return arguments << QStringLiteral("--folder") << m_data;
    }
    // The program to its end; its exit code and standard output.
    [[nodiscard]] std::pair<int, QString> run(const QStringList& arguments, const QByteArray& input = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DavServer> m_server;
    QString m_data;
};

void TestKilledSync::init()
{
    const QString problem = startServerFolder(m_dir, m_server, bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_data = m_dir->filePath(QStringLiteral("data"));
}

void TestKilledSync::cleanup()
{
    m_server.reset();
    m_dir.reset();
}

std::pair<int, QString> TestKilledSync::run(const QStringList& arguments, const QByteArray& input)
{
    const auto process = startRodokal(withFolder(arguments), input);
    // A condition that stays false makes this wait for the end of the process.
    waitUntil(*process, [] { return false; });
    const QString err = QString::fromUtf8(process->readAllStandardError());
    if (!err.isEmpty())
        qWarning().noquote() << err;
    // After a crash exitCode() means nothing; -1 makes a comparison with 0 fail.
    return { process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1,
        QString::fromUtf8(process->readAllStandardOutput()) };
}

void TestKilledSync::nextSyncResumes_data()
{
    // stallAt counts the requests that contain the marker: the first multiget fetches the server's
    // three cards, the second the cards just uploaded. At the third of six PUTs some persons are
    // already on the server and others have not left yet.
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<int>("stallAt");
    QTest::newRow("hanging while fetching the server's cards") << QByteArray("addressbook-multiget") << 1;
    QTest::newRow("hanging after an upload was stored") << QByteArray("PUT ") << 3;
    QTest::newRow("hanging while fetching the uploaded cards") << QByteArray("addressbook-multiget") << 2;
}

void TestKilledSync::nextSyncResumes()
{
    QFETCH(QByteArray, marker);
    QFETCH(int, stallAt);
    CardDavClient phone(m_server->account());
    for (const char* name : { "Petr", "Eva", "Ota" }) {
        const QString uid = QString::fromLatin1(name).toLower();
        const auto put = outcomeOf(phone,
            phone.putCard(m_server->url(bookPath + uid + QStringLiteral(".vcf")),
                simpleCard(uid, QString::fromLatin1(name), QStringLiteral("Svoboda"))),
            &CardDavClient::cardPut);
        QVERIFY2(put.result, put.problem());
    }
    {
        AddressBook book(m_data);
        for (const char* name : { "Karel", "Lída", "Marek", "Naďa", "Oldřich", "Pavla" }) {
            Person person;
            // The leading :: is needed because the local variable hides the function person(). The
            // number 0 stands for a record without a place yet.
            person.record = makeRecord(::person(QString::fromUtf8(name), QStringLiteral("Dvořák")), 0);
            book.savePerson(person);
        }
    }
    const int total = 9;

    FaultProxy proxy(m_server->port(), marker, stallAt, FaultProxy::Fault::Stall);
    // The account keeps the proxy's address, so the later --sync runs, which name no server, pass
    // through the proxy too.
    const auto added
        = run({ QStringLiteral("--add-carddav"), proxy.through(m_server->url(QStringLiteral("/"))).toString(),
                  QStringLiteral("--user"), DavServer::user, QStringLiteral("--address-book"), bookPath },
            DavServer::password.toUtf8() + '\n');
    QCOMPARE(added.first, 0);

    const auto killed = startRodokal(withFolder({ QStringLiteral("--sync") }));
    waitUntil(*killed, [&] { return proxy.stalled(); });
    QVERIFY2(proxy.stalled(), killed->readAllStandardError().constData());
    killed->kill();
    QVERIFY(killed->waitForFinished(-1));
    // QProcess reports death by a signal as CrashExit; a program that had ended by itself would
    // show NormalExit.
    QCOMPARE(killed->exitStatus(), QProcess::CrashExit);

    const auto resumed = run({ QStringLiteral("--sync") });
    QCOMPARE(resumed.first, 0);

    // No UID twice on the server, none twice here, the same persons on both sides.
    const QMultiMap<QString, FetchedCard> cards = serverCards(phone, m_server->url(bookPath));
    QCOMPARE(cards.size(), total);
    const QStringList serverUids = cards.uniqueKeys();
    // The map keeps repeated keys: one person doubled and another lost would still give 9 entries,
    // but 8 unique keys.
    QCOMPARE(serverUids.size(), total);
    AddressBook book(m_data);
    QVERIFY(!book.checkDataFile().damaged);
    QCOMPARE(book.readAllRecords().size(), size_t(total));
    QStringList localUids;
    for (const PersonIdentity& identity : book.allIdentities())
        localUids.append(identity.uid);
    // uniqueKeys() comes in ascending order, so the local list needs the same order to compare
    // equal.
    localUids.sort();
    QCOMPARE(localUids, serverUids);
    // The index holds one live row for each record, at its place.
    auto rows = book.indexRows();
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    QCOMPARE(rows.size(), size_t(total));
    for (size_t i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].second, std::int32_t(i + 1));
        QCOMPARE(rows[i].first, book.identityOf(std::int32_t(i + 1))->uid);
    }

    const auto again = run({ QStringLiteral("--sync") });
    QCOMPARE(again.second, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0\n"));
}

QTEST_GUILESS_MAIN(TestKilledSync)
#include "tst_killedsync.moc"
