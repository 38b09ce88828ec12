#include "clientoutcome.h"
#include "davserver.h"

#include "store/addressbook.h"
#include "support/gui/mainwindowfixture.h"
#include "sync/gui/synccommands.h"
#include "sync/passwordstore.h"

#include <QStatusBar>
#include <QtTest>

// «Synchronizovat» in the window against a real Radicale, the password in a
// keyring of the test's own (withkeyring.sh).
class TestSyncWindow : public QObject {
    Q_OBJECT

private slots:
    void synchronizeFetchesTheServersCardsIntoTheList();
};

void TestSyncWindow::synchronizeFetchesTheServersCardsIntoTheList()
{
    MainWindowFixture fixture;
    QTemporaryDir serverFolder;
    DavServer server;
    const QString bookPath = QStringLiteral("/anna/kontakty/");
    const QString problem = server.startWithAddressBook(serverFolder.path(), bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    CardDavClient phone(server.account());
    const auto put = outcomeOf(phone,
        phone.putCard(server.url(bookPath + QStringLiteral("petr.vcf")),
            "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:petr\r\nFN:Petr Svoboda\r\nN:Svoboda;Petr;;;\r\nEND:VCARD\r\n"),
        &CardDavClient::cardPut);
    QVERIFY2(put.result, put.problem());
    QVERIFY(fixture.start());

    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    fixture.book().setSyncAccount(
        SyncAccountRow { serverUrl, DavServer::user, server.url(bookPath).toString(), {}, {} });
    std::optional<QString> stored;
    PasswordStore::write(PasswordStore::keyOf(serverUrl, DavServer::user), DavServer::password, this,
        [&](const QString& error) { stored = error; });
    while (!stored)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY2(stored->isEmpty(), qPrintable(*stored));

    auto* commands = fixture->findChild<SyncCommands*>();
    QVERIFY(commands);
    QCOMPARE(fixture.action("Synchronizovat1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QSignalSpy finished(commands, &SyncCommands::finished);
    QVERIFY(fixture.trigger("Synchronizovat1"));
    // Nothing modal while it runs: the window stays the active one.
    QCOMPARE(QApplication::activeWindow(), &fixture.window());
    while (finished.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QString line = finished.first().first().toString();
    QCOMPARE(line, QStringLiteral("staženo 1, odesláno 0, smazáno 0, konflikty 0"));
    QCOMPARE(fixture->statusBar()->currentMessage(), line);
    QCOMPARE(fixture.personList().storedCount(), 1);
}

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
