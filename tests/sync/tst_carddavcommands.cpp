/*
 * Drives the built program through its command line and judges each run by exit code, standard
 * output and error text. The server object and data folder are shared by all runs of one test, so
 * an account stored by one run is what the next --sync finds. init() gives every test a server
 * with one card. Tests that need another server replace m_server before they call addArguments(),
 * which reads the address at that moment. Where the program cannot prepare or prove something
 * itself, a CardDavClient or CalDavClient talks to the server directly.
 */
#include "../cli/builtprogram.h"
#include "clientoutcome.h"
#include "davserver.h"
#include "serverfolder.h"
#include "selfsigned.h"

#include "sync/caldavclient.h"

#include <QDir>
#include <QDirIterator>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// The calendar paths further down spell out /anna/ themselves, so a change of the user part here
// has to be made there too.
const QString bookPath = QStringLiteral("/anna/kontakty/");
}

// The account and sync commands of the built program against a real Radicale,
// the password in a real keyring of the test's own (withkeyring.sh).
class TestCardDavCommands : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every data row, so no row sees the account or
    // cards of another.
    void init();
    void cleanup();
    void wrongPasswordStoresNothing_data();
    void wrongPasswordStoresNothing();
    void serverWithoutAddressBookStoresNothing();
    void accountSyncsAndIsRemoved();
    void calendarIsPublishedRememberedAndWithdrawn();
    void certificateIsAcceptedByItsFingerprint_data();
    void certificateIsAcceptedByItsFingerprint();

private:
    // Every run works on m_data, which is how state passes from one run to the next. The input
    // carries the password line when an account is added.
    [[nodiscard]] Finished run(QStringList arguments, const QByteArray& input = {}) const
    {
        arguments << QStringLiteral("--folder") << m_data;
        return rodokal(arguments, {}, input);
    }
    // The server address must stay at index 1, because wrongPasswordStoresNothing() overwrites it
    // there. The password is left out on purpose of the list: callers hand it to run() as input.
    [[nodiscard]] QStringList addArguments() const
    {
        return { QStringLiteral("--add-carddav"), m_server->url(QStringLiteral("/")).toString(),
            QStringLiteral("--user"), DavServer::user };
    }

    // Declared before the server, so that if both are still set at destruction the server goes
    // first, in the same order as in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DavServer> m_server;
    QString m_data;
};

void TestCardDavCommands::init()
{
    // Fills both m_dir and m_server, and an empty string means success. It has to come first,
    // since everything below uses one of the two.
    const QString problem = startServerFolder(m_dir, m_server, bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_data = m_dir->filePath(QStringLiteral("data"));
    CardDavClient client(m_server->account());
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:petr\r\nFN:Petr Svoboda\r\nN:Svoboda;Petr;;;\r\n"
                            "TEL;TYPE=CELL:+420 603 000 111\r\nEND:VCARD\r\n";
    // The upload goes around the program, so the card exists on the server alone and the first
    // sync has something to download.
    const auto put = outcomeOf(
        client, client.putCard(m_server->url(bookPath + QStringLiteral("petr.vcf")), card), &CardDavClient::cardPut);
    QVERIFY2(put.result, put.problem());
}

void TestCardDavCommands::cleanup()
{
    // The server goes before the folder that holds its files.
    m_server.reset();
    m_dir.reset();
}

void TestCardDavCommands::wrongPasswordStoresNothing_data()
{
    QTest::addColumn<bool>("serverDown");
    QTest::newRow("wrong password") << false;
    QTest::newRow("server down") << true;
}

void TestCardDavCommands::wrongPasswordStoresNothing()
{
    QFETCH(bool, serverDown);
    // The new server is never started, but the object must exist because addArguments()
    // dereferences m_server. Its address is then replaced by one on port 1, where no server is
    // expected to listen.
    if (serverDown)
        m_server.reset(new DavServer);
    QStringList arguments = addArguments();
    if (serverDown)
        arguments[1] = QStringLiteral("http://127.0.0.1:1/");
    const Finished added = run(arguments, "spatne-heslo\n");
    QCOMPARE(added.exitCode, 1);
    QVERIFY2(added.err.contains(QStringLiteral("Účet není uložen")), qPrintable(added.err));
    // Both rows end with exit code 1, so the text is what tells a failed connection from a refused
    // login.
    QVERIFY2(
        added.err.contains(serverDown ? QStringLiteral("Spojení se serverem") : QStringLiteral("jméno nebo heslo")),
        qPrintable(added.err));
    // The proof that nothing was stored: a second run on the same folder must find no account at
    // all.
    const Finished synced = run({ QStringLiteral("--sync") });
    QCOMPARE(synced.exitCode, 1);
    QVERIFY2(synced.err.contains(QStringLiteral("není nastaven")), qPrintable(synced.err));
}

// A server account made a moment ago, with no address book yet.
void TestCardDavCommands::serverWithoutAddressBookStoresNothing()
{
    // Replaces the server from init(), which already has an address book, by one started on an
    // empty folder.
    m_server.reset(new DavServer);
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("empty-server")));
    const QString problem = m_server->start(m_dir->filePath(QStringLiteral("empty-server")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The password is the right one here, so the login is not what makes the command fail.
    const Finished added = run(addArguments(), DavServer::password.toUtf8() + '\n');
    QCOMPARE(added.exitCode, 1);
    QVERIFY2(added.err.contains(QStringLiteral("na serveru není žádný adresář")), qPrintable(added.err));
    QCOMPARE(run({ QStringLiteral("--sync") }).exitCode, 1);
}

void TestCardDavCommands::accountSyncsAndIsRemoved()
{
    const Finished added = run(addArguments(), DavServer::password.toUtf8() + '\n');
    QVERIFY2(added.exitCode == 0, qPrintable(added.err));
    // The arguments name only the root of the server, so the path printed here is one the program
    // found by itself.
    QVERIFY2(added.out.contains(QStringLiteral("Vybraný adresář: %1").arg(bookPath)), qPrintable(added.out));
    QVERIFY2(added.out.contains(QStringLiteral("Kontakty")), qPrintable(added.out));

    const Finished synced = run({ QStringLiteral("--sync") });
    // The one download is petr.vcf from init(). The second sync must report 0 for the same card,
    // which shows that the first one remembered its state.
    QCOMPARE(synced.out, QStringLiteral("staženo 1, odesláno 0, smazáno 0, konflikty 0\n"));
    QCOMPARE(synced.exitCode, 0);
    const Finished again = run({ QStringLiteral("--sync") });
    QCOMPARE(again.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0\n"));

    // The password is in the keyring, in no file of the data folder.
    QDirIterator files(m_data, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains(DavServer::password.toUtf8()), qPrintable(file.fileName()));
    }

    const Finished removed = run({ QStringLiteral("--remove-carddav") });
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.err));
    const Finished refused = run({ QStringLiteral("--sync") });
    QCOMPARE(refused.exitCode, 1);
    // The persons stay.
    const Finished exported = run({ QStringLiteral("--export-vcard"), QStringLiteral("-") });
    // Svoboda came into the data folder through the sync, so the name must outlive the account it
    // came from.
    QVERIFY(exported.out.contains(QStringLiteral("Svoboda")));
}

void TestCardDavCommands::calendarIsPublishedRememberedAndWithdrawn()
{
    CardDavClient client(m_server->account());
    // Jana has a birthday and Petr has none, so two cards lead to exactly one calendar event
    // below.
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:jana\r\nFN:Jana Malá\r\nN:Malá;Jana;;;\r\n"
                            "BDAY:1980-03-12\r\nEND:VCARD\r\n";
    QVERIFY(outcomeOf(client, client.putCard(m_server->url(bookPath + QStringLiteral("jana.vcf")), card),
        &CardDavClient::cardPut)
                .result);
    QCOMPARE(run(addArguments(), DavServer::password.toUtf8() + '\n').exitCode, 0);

    // A calendar that is not there: the cards sync all the same, the exit says it failed.
    const Finished missing = run({ QStringLiteral("--sync"), QStringLiteral("--publish-calendar=/anna/neni/") });
    QCOMPARE(missing.exitCode, 1);
    // Petr and Jana make the count 2. Only the start is compared, as the text after the calendar
    // label is the failure itself.
    QVERIFY2(missing.out.startsWith(QStringLiteral("staženo 2, odesláno 0, smazáno 0, konflikty 0; kalendář: ")),
        qPrintable(missing.out));
    QVERIFY2(missing.err.contains(QStringLiteral("/anna/neni/ na serveru už není")), qPrintable(missing.err));
    // Switching off must succeed even though no event was ever published.
    QCOMPARE(run({ QStringLiteral("--no-publish-calendar") }).exitCode, 0);

    const Finished published = run({ QStringLiteral("--sync"), QStringLiteral("--publish-calendar") });
    // Nothing is downloaded here because the run that failed on the calendar had already stored
    // both cards.
    QCOMPARE(published.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0; kalendář: 1 přidána\n"));
    QCOMPARE(published.exitCode, 0);
    // Remembered, also when the account is added again for a new password.
    QCOMPARE(run(addArguments(), DavServer::password.toUtf8() + '\n').exitCode, 0);
    const Finished again = run({ QStringLiteral("--sync") });
    // A plain --sync still reports on the calendar, so the choice survived adding the account
    // again, and the event is not added twice.
    QCOMPARE(again.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0; kalendář: beze změn\n"));
    CalDavClient calendars(m_server->account());
    const QUrl calendar = m_server->url(QStringLiteral("/anna/rodokal-narozeniny/"));
    // Counts the entries by asking the server, not the program. An error gives nullopt, which
    // keeps a calendar that is gone apart from an empty one, where the count would be 0. The
    // callbacks write to locals by reference, which works because the loop does not let the lambda
    // return before one of them has set done.
    const auto listCalendar = [&] {
        std::optional<int> count;
        bool done = false;
        calendars.listResources(
            calendar,
            [&](const QList<CardVersion>& resources) {
                count = int(resources.size());
                done = true;
            },
            [&](const SyncError&) { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return count;
    };
    QCOMPARE(listCalendar(), std::optional(1));

    const Finished off = run({ QStringLiteral("--no-publish-calendar") });
    // Switching off also runs a sync, hence the card counts in front of the calendar part.
    QCOMPARE(off.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0; kalendář: 1 odebrána\n"));
    QCOMPARE(off.exitCode, 0);
    // The calendar Rodokal made went with its last event.
    QCOMPARE(listCalendar(), std::nullopt);
    const Finished later = run({ QStringLiteral("--sync") });
    // With publishing off, the calendar part is missing from the line altogether.
    QCOMPARE(later.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0\n"));
}

void TestCardDavCommands::certificateIsAcceptedByItsFingerprint_data()
{
    // Empty means that the option is not given. The 64 letters have the length of a SHA-256 value
    // in hex but belong to another certificate. "this" is a marker, since the real fingerprint is
    // known only once the test has made the certificate.
    QTest::addColumn<QString>("accepted");
    QTest::newRow("none accepted") << QString();
    QTest::newRow("another one accepted") << QString(64, u'A');
    QTest::newRow("this one accepted") << QStringLiteral("this");
}

void TestCardDavCommands::certificateIsAcceptedByItsFingerprint()
{
    QFETCH(QString, accepted);
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    const QString folder = m_dir->filePath(QStringLiteral("tls"));
    QVERIFY(QDir().mkdir(folder));
    const auto certificate = makeSelfSignedCertificate(folder);
    QVERIFY(certificate);
    // The assignment destroys the server from init(). The new one starts with an address book but
    // without petr.vcf, so a successful sync downloads 0 cards.
    m_server = std::make_unique<DavServer>();
    m_server->setCertificate(certificate->certificate, certificate->key);
    const QString problem = m_server->startWithAddressBook(folder, bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QStringList arguments = addArguments();
    const bool right = accepted == u"this";
    if (!accepted.isEmpty())
        arguments << QStringLiteral("--accept-certificate") << (right ? certificate->fingerprint : accepted);
    const Finished added = run(arguments, DavServer::password.toUtf8() + '\n');
    // Runs before the branch because both outcomes are judged by it: a refused certificate must
    // leave no account to sync.
    const Finished synced = run({ QStringLiteral("--sync") });
    if (!right) {
        QCOMPARE(added.exitCode, 1);
        // The message must show the fingerprint of the certificate the server presented, also in
        // the row where a different one was accepted, and the option ready to copy.
        QVERIFY2(added.err.contains(QStringLiteral("Otisk SHA-256: ") + certificate->fingerprint), qPrintable(added.err));
        QVERIFY2(added.err.contains(QStringLiteral("--accept-certificate ") + certificate->fingerprint),
            qPrintable(added.err));
        QCOMPARE(synced.exitCode, 1);
        return;
    }
    QVERIFY2(added.exitCode == 0, qPrintable(added.err));
    // This sync was not given --accept-certificate, so the acceptance must have been stored with
    // the account.
    QCOMPARE(synced.out, QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0\n"));
    QCOMPARE(synced.exitCode, 0);
}

QTEST_GUILESS_MAIN(TestCardDavCommands)
#include "tst_carddavcommands.moc"
