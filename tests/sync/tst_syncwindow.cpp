#include "clientoutcome.h"
#include "davserver.h"

#include "store/addressbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "sync/gui/carddavaccountdialog.h"
#include "sync/gui/synccommands.h"
#include "sync/passwordstore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

// «Účty CardDAV…» and «Synchronizovat» in the window against a real Radicale, the password in a
// keyring of the test's own (withkeyring.sh).
class TestSyncWindow : public QObject {
    Q_OBJECT

private slots:
    void accountSetUpInTheDialogSyncsIntoTheList();
    void massDeletionIsAskedFor_data();
    void massDeletionIsAskedFor();
};

void TestSyncWindow::accountSetUpInTheDialogSyncsIntoTheList()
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
    // The user types the server, tests it, picks the address book and saves.
    DialogActionOf<CardDavAccountDialog> setUp([&](CardDavAccountDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("adresa"))->setText(serverUrl);
        dialog.findChild<QLineEdit*>(QStringLiteral("uzivatel"))->setText(DavServer::user);
        dialog.findChild<QLineEdit*>(QStringLiteral("heslo"))->setText(DavServer::password);
        auto* books = dialog.findChild<QComboBox*>(QStringLiteral("adresare"));
        dialog.findChild<QPushButton*>(QStringLiteral("Vyzkouset"))->click();
        while (books->count() == 0 && dialog.findChild<QLabel*>(QStringLiteral("stav"))->text().startsWith(u"Hledají"))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(books->count(), 1);
        QVERIFY(books->currentText().contains(bookPath));
        dialog.findChild<QPushButton*>(QStringLiteral("Ulozit"))->click();
        while (dialog.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    QVERIFY(fixture.trigger("UctyCardDAV1"));
    QVERIFY(setUp.ran());
    QVERIFY(!setUp.closedByForce());
    QCOMPARE(fixture.book().syncAccount()->addressBook, server.url(bookPath).toString());
    QVERIFY(fixture.activate());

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

void TestSyncWindow::massDeletionIsAskedFor_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("refused") << false;
    QTest::newRow("confirmed") << true;
}

void TestSyncWindow::massDeletionIsAskedFor()
{
    QFETCH(bool, confirmed);
    MainWindowFixture fixture;
    std::vector<PersonSpec> persons;
    for (int i = 0; i < 12; ++i)
        persons.push_back(person(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Nováková")));
    writePersons(persons);
    QTemporaryDir serverFolder;
    DavServer server;
    const QString bookPath = QStringLiteral("/anna/kontakty/");
    QVERIFY(server.startWithAddressBook(serverFolder.path(), bookPath).isEmpty());
    QVERIFY(fixture.start());
    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    fixture.book().setSyncAccount(
        SyncAccountRow { serverUrl, DavServer::user, server.url(bookPath).toString(), {}, {} });
    std::optional<QString> stored;
    PasswordStore::write(PasswordStore::keyOf(serverUrl, DavServer::user), DavServer::password, this,
        [&](const QString& error) { stored = error; });
    while (!stored)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto* commands = fixture->findChild<SyncCommands*>();
    QSignalSpy finished(commands, &SyncCommands::finished);
    QVERIFY(fixture.trigger("Synchronizovat1"));
    while (finished.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY2(finished.first().first().toString().startsWith(u"staženo 0, odesláno 12"),
        qPrintable(finished.first().first().toString()));

    // The phone's user empties the address book.
    CardDavClient phone(server.account());
    const auto listed = outcomeOf(phone, phone.listCards(server.url(bookPath)), &CardDavClient::cardsListed);
    QVERIFY(listed.result);
    for (const CardVersion& card : *listed.result)
        QVERIFY(outcomeOf(phone, phone.deleteCard(card.url, card.etag), &CardDavClient::cardDeleted).result);

    const MessageBoxAnswer answer(confirmed ? QMessageBox::Yes : QMessageBox::No);
    finished.clear();
    QVERIFY(fixture.trigger("Synchronizovat1"));
    while (finished.size() < (confirmed ? 2 : 1))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(answer.ran());
    QVERIFY2(answer.text().contains(QStringLiteral("smazala 12 z 12 osob v Rodokalu")), qPrintable(answer.text()));
    QCOMPARE(fixture.personList().storedCount(), confirmed ? 0 : 12);
}

QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
