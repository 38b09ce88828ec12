/*
 * Drives the main window as a user would: menu actions are triggered, the account dialog and
 * message boxes are answered by helpers, and the results are read from the status bar, the list of
 * persons and the stored account. The answers to dialogs must be prepared before the action that
 * opens them. A sync runs asynchronously, so the tests turn the event loop until SyncCommands
 * emits finished or the expected state is reached. Tests that store the account without the dialog
 * put its password into the keyring with storePassword().
 */
#include "clientoutcome.h"
#include "davserver.h"
#include "selfsigned.h"

#include "store/addressbook.h"
#include "support/gui/dialogs.h"
#include "support/gui/mainwindowfixture.h"
#include "sync/gui/carddavaccountdialog.h"
#include "sync/gui/synccommands.h"
#include "sync/passwordstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSslSocket>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

// «Účty CardDAV…» and «Synchronizovat» in the window against a real Radicale, the password in a
// keyring of the test's own (withkeyring.sh).
class TestSyncWindow : public QObject {
    Q_OBJECT

private slots:
    void accountSetUpInTheDialogSyncsIntoTheList();
    void calendarSwitchInTheDialogPublishesAndWithdraws();
    void massDeletionIsAskedFor_data();
    void massDeletionIsAskedFor();
    void syncsAtStartAndEveryNMinutes();
    void untrustedCertificateIsAcceptedOnce_data();
    void untrustedCertificateIsAcceptedOnce();

private:
    // The account's password in the test's keyring.
    void storePassword(const QString& serverUrl);
};

namespace {

const QString bookPath = QStringLiteral("/anna/kontakty/");

QByteArray simpleCard(const QString& uid, const QString& given)
{
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2 Svoboda\r\nN:Svoboda;%2;;;\r\nEND:VCARD\r\n")
        .arg(uid, given)
        .toUtf8();
}

bool phoneAdds(DavServer& server, const QString& uid, const QString& given)
{
    CardDavClient phone(server.account());
    return outcomeOf(phone, phone.putCard(server.url(bookPath + uid + QStringLiteral(".vcf")), simpleCard(uid, given)),
        &CardDavClient::cardPut)
        .result.has_value();
}

// The user types the server, the name and the password and presses «Vyzkoušet».
void findAddressBooks(CardDavAccountDialog& dialog, const QString& serverUrl)
{
    // The fields are found by object name; renaming one in the dialog breaks these lookups, not
    // the build.
    dialog.findChild<QLineEdit*>(QStringLiteral("adresa"))->setText(serverUrl);
    dialog.findChild<QLineEdit*>(QStringLiteral("uzivatel"))->setText(DavServer::user);
    dialog.findChild<QLineEdit*>(QStringLiteral("heslo"))->setText(DavServer::password);
    // The click must have set the status to its searching text by the time it returns, as the loop
    // below ends at the first other text.
    dialog.findChild<QPushButton*>(QStringLiteral("Vyzkouset"))->click();
    // An account set up before shows its address book at once: the search's end counts.
    while (dialog.findChild<QLabel*>(QStringLiteral("stav"))->text().startsWith(u"Hledají"))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void TestSyncWindow::storePassword(const QString& serverUrl)
{
    // The optional tells whether the callback has come at all, whatever text it brings. The lambda
    // writes to this local variable, so the function must not return before it is set.
    std::optional<QString> stored;
    // The key is built from the server's address and the user name; the address must be the one in
    // the account row, or the sync would look under another key.
    PasswordStore::write(PasswordStore::keyOf(serverUrl, DavServer::user), DavServer::password, this,
        [&](const QString& error) { stored = error; });
    while (!stored)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TestSyncWindow::accountSetUpInTheDialogSyncsIntoTheList()
{
    // These are destroyed in reverse order: the server stops first, then its folder goes, and the
    // window last.
    MainWindowFixture fixture;
    QTemporaryDir serverFolder;
    DavServer server;
    const QString problem = server.startWithAddressBook(serverFolder.path(), bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(phoneAdds(server, QStringLiteral("petr"), QStringLiteral("Petr")));
    QVERIFY(fixture.start());

    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    // The user types the server, tests it, picks the address book and saves.
    DialogActionOf<CardDavAccountDialog> setUp([&](CardDavAccountDialog& dialog) {
        // Runs inside the dialog that the trigger below opens; the search must list the one
        // address book the server was started with.
        findAddressBooks(dialog, serverUrl);
        auto* books = dialog.findChild<QComboBox*>(QStringLiteral("adresare"));
        QCOMPARE(books->count(), 1);
        QVERIFY(books->currentText().contains(bookPath));
        dialog.findChild<QCheckBox*>(QStringLiteral("synchronizovatAutomaticky"))->setChecked(true);
        dialog.findChild<QSpinBox*>(QStringLiteral("minut"))->setValue(7);
        dialog.findChild<QPushButton*>(QStringLiteral("Ulozit"))->click();
        while (dialog.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    QVERIFY(fixture.trigger("UctyCardDAV1"));
    QVERIFY(setUp.ran());
    QVERIFY(!setUp.closedByForce());
    QCOMPARE(fixture.book().syncAccount()->addressBook, server.url(bookPath).toString());
    QCOMPARE(fixture.book().syncAccount()->autoSyncMinutes, 7);
    // The window must be active again after the dialog, since the check during the sync compares
    // the active window with it.
    QVERIFY(fixture.activate());

    auto* commands = fixture->findChild<SyncCommands*>();
    QVERIFY(commands);
    QVERIFY(commands->autoSyncTimer()->isActive());
    // QTimer counts in milliseconds: 7 minutes are 420000.
    QCOMPARE(commands->autoSyncTimer()->interval(), 7 * 60 * 1000);
    // Saving the account is no start: nothing synced yet.
    QVERIFY(!commands->running());
    QCOMPARE(fixture.action("Synchronizovat1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // The spy exists before the action, so even a sync that ends at once is seen by the loop.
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

void TestSyncWindow::calendarSwitchInTheDialogPublishesAndWithdraws()
{
    MainWindowFixture fixture;
    // Written before the window starts, so it finds them in the file. Jan has two dates and Eva
    // one, which gives the three events counted below.
    writePersons({ person(QStringLiteral("Jan"), QStringLiteral("Novák"), QStringLiteral("12.3.1980"),
                       QStringLiteral("24.6.")),
        person(QStringLiteral("Eva"), QStringLiteral("Malá"), QStringLiteral("17.5.1983")) });
    QTemporaryDir serverFolder;
    DavServer server;
    QVERIFY(server.startWithAddressBook(serverFolder.path(), bookPath).isEmpty());
    QVERIFY(fixture.start());
    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    // The user switches the calendar on, or off, and saves the account.
    const auto switchCalendar = [&](bool on, const QString& before, const QString& after) {
        DialogActionOf<CardDavAccountDialog> edit([&](CardDavAccountDialog& dialog) {
            findAddressBooks(dialog, serverUrl);
            auto* publish = dialog.findChild<QCheckBox*>(QStringLiteral("zverejnitKalendar"));
            auto* calendar = dialog.findChild<QLabel*>(QStringLiteral("kalendar"));
            // The box must show the stored state, the opposite of the wanted one; the label then
            // follows the box at once, before anything is saved.
            QCOMPARE(publish->isChecked(), !on);
            QCOMPARE(calendar->text(), before);
            publish->setChecked(on);
            QCOMPARE(calendar->text(), after);
            dialog.findChild<QPushButton*>(QStringLiteral("Ulozit"))->click();
            while (dialog.isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
        QVERIFY(fixture.trigger("UctyCardDAV1"));
        QVERIFY(edit.ran());
        QVERIFY(!edit.closedByForce());
        QVERIFY(fixture.activate());
    };
    auto* commands = fixture->findChild<SyncCommands*>();
    const auto synced = [&] {
        QSignalSpy finished(commands, &SyncCommands::finished);
        // QVERIFY cannot stand in a lambda that returns a value; the empty text makes the caller's
        // comparison fail instead.
        if (!fixture.trigger("Synchronizovat1"))
            return QString();
        while (finished.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return finished.first().first().toString();
    };

    // Switching on merely stores the wish; the calendar itself is created by the next sync.
    switchCalendar(true, QStringLiteral("nezveřejňuje se"),
        QStringLiteral("«Narozeniny a svátky», vytvoří se při synchronizaci"));
    QVERIFY(fixture.book().syncAccount()->publishCalendar);
    const QString published = synced();
    QCOMPARE(published, QStringLiteral("staženo 0, odesláno 2, smazáno 0, konflikty 0; kalendář: 3 přidány"));
    QCOMPARE(fixture->statusBar()->currentMessage(), published);
    QCOMPARE(fixture.book().publishedEvents().size(), size_t(3));

    // The label now names the calendar's path, known since the sync. Switching off leaves the
    // events on the server until the next sync removes them.
    switchCalendar(false, QStringLiteral("«Narozeniny a svátky» (/anna/rodokal-narozeniny/)"),
        QStringLiteral("nezveřejňuje se; události Rodokalu z /anna/rodokal-narozeniny/ odebere příští synchronizace"));
    QCOMPARE(synced(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0; kalendář: 3 odebrány"));
    QCOMPARE(fixture.book().publishedEvents().size(), size_t(0));
    QCOMPARE(fixture.book().syncAccount()->calendarUrl, QString());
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
    QVERIFY(server.startWithAddressBook(serverFolder.path(), bookPath).isEmpty());
    QVERIFY(fixture.start());
    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    // The account is stored without the dialog, so the password has to be put into the keyring
    // separately, under the same server address.
    fixture.book().setSyncAccount(
        SyncAccountRow { serverUrl, DavServer::user, server.url(bookPath).toString(), {}, {} });
    storePassword(serverUrl);
    auto* commands = fixture->findChild<SyncCommands*>();
    QSignalSpy finished(commands, &SyncCommands::finished);
    // This first sync uploads the twelve persons and so gives the state against which missing
    // cards count as deletions.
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

    // Prepared before the action, as the question comes up while the sync is under way.
    const MessageBoxAnswer answer(confirmed ? QMessageBox::Yes : QMessageBox::No);
    // Without the clearing, the first sync's signal would count in the wait below.
    finished.clear();
    QVERIFY(fixture.trigger("Synchronizovat1"));
    // Refused, the stopped sync ends with one signal; confirmed, it is followed by another sync
    // that carries the deletion out and emits the second.
    while (finished.size() < (confirmed ? 2 : 1))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QVERIFY(answer.ran());
    QVERIFY2(answer.text().contains(QStringLiteral("smazala 12 z 12 osob v Rodokalu")), qPrintable(answer.text()));
    QCOMPARE(fixture.personList().storedCount(), confirmed ? 0 : 12);
}

void TestSyncWindow::syncsAtStartAndEveryNMinutes()
{
    MainWindowFixture fixture;
    QTemporaryDir serverFolder;
    DavServer server;
    QVERIFY(server.startWithAddressBook(serverFolder.path(), bookPath).isEmpty());
    QVERIFY(phoneAdds(server, QStringLiteral("petr"), QStringLiteral("Petr")));
    const QString serverUrl = server.url(QStringLiteral("/")).toString();
    {
        // The block closes this address book before the window opens the same folder, and the
        // window finds the account at its start. The last value is the interval of 5 minutes.
        AddressBook book(fixture.folder().path());
        book.setSyncAccount(
            SyncAccountRow { serverUrl, DavServer::user, server.url(bookPath).toString(), {}, {}, 5 });
    }
    storePassword(serverUrl);

    // The start syncs by itself, and nothing modal comes up while it runs.
    QVERIFY(fixture.start());
    auto* commands = fixture->findChild<SyncCommands*>();
    QVERIFY(commands);
    QTimer* timer = commands->autoSyncTimer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5 * 60 * 1000);
    // A spy would come too late, since the commands object is found after the start. Both
    // conditions are needed: the person may be stored before the sync has ended, and running()
    // alone does not show that one took place.
    while (fixture.personList().storedCount() < 1 || commands->running()) {
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCOMPARE(fixture->statusBar()->currentMessage(), QStringLiteral("staženo 1, odesláno 0, smazáno 0, konflikty 0"));

    // The N minutes are up: the phone's new card arrives.
    QVERIFY(phoneAdds(server, QStringLiteral("eva"), QStringLiteral("Eva")));
    QSignalSpy finished(commands, &SyncCommands::finished);
    // With an interval of 0 the timer would start sync after sync; stopping it at the first finish
    // keeps the result to one.
    connect(commands, &SyncCommands::finished, timer, &QTimer::stop);
    // Changing the interval of a running timer restarts it, so it fires in the next round of the
    // loop instead of after 300000 ms.
    timer->setInterval(0);
    while (finished.isEmpty()) {
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCOMPARE(finished.first().first().toString(), QStringLiteral("staženo 1, odesláno 0, smazáno 0, konflikty 0"));
    QCOMPARE(fixture.personList().storedCount(), 2);
}

void TestSyncWindow::untrustedCertificateIsAcceptedOnce_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("refused") << false;
    QTest::newRow("accepted") << true;
}

void TestSyncWindow::untrustedCertificateIsAcceptedOnce()
{
    QFETCH(bool, accepted);
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    MainWindowFixture fixture;
    QTemporaryDir serverFolder;
    // The certificate comes first: the server is given its files before it starts, and the test
    // needs its fingerprint.
    const auto certificate = makeSelfSignedCertificate(serverFolder.path());
    QVERIFY(certificate);
    DavServer server;
    server.setCertificate(certificate->certificate, certificate->key);
    const QString problem = server.startWithAddressBook(serverFolder.path(), bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(fixture.start());

    // Prepared before the dialog opens, because the question appears during the search in
    // findAddressBooks().
    const MessageBoxAnswer answer(accepted ? QMessageBox::Yes : QMessageBox::No);
    DialogActionOf<CardDavAccountDialog> setUp([&](CardDavAccountDialog& dialog) {
        findAddressBooks(dialog, server.url(QStringLiteral("/")).toString());
        // Refused, the search finds nothing, so there is no address book to choose and saving
        // stays disabled.
        QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("adresare"))->count(), accepted ? 1 : 0);
        auto* save = dialog.findChild<QPushButton*>(QStringLiteral("Ulozit"));
        QCOMPARE(save->isEnabled(), accepted);
        if (!accepted) {
            // After the refusal the status still names the fingerprint; rejecting the dialog then
            // leaves no account stored.
            QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("stav"))->text().contains(certificate->fingerprint));
            return dialog.reject();
        }
        save->click();
        while (dialog.isVisible())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    QVERIFY(fixture.trigger("UctyCardDAV1"));
    QVERIFY(setUp.ran());
    QVERIFY(!setUp.closedByForce());
    // Asked once, the fingerprint named.
    QVERIFY(answer.ran());
    QVERIFY2(answer.text().contains(QStringLiteral("Otisk SHA-256: ") + certificate->fingerprint),
        qPrintable(answer.text()));
    if (!accepted) {
        QCOMPARE(fixture.book().syncAccount(), std::nullopt);
        return;
    }
    // The accepted fingerprint is stored with the account; the sync below needs it, as a
    // self-signed certificate has no known authority behind it.
    QCOMPARE(fixture.book().syncAccount()->certificate, certificate->fingerprint);

    // The pinned certificate serves the sync as well.
    auto* commands = fixture->findChild<SyncCommands*>();
    QSignalSpy finished(commands, &SyncCommands::finished);
    QVERIFY(fixture.trigger("Synchronizovat1"));
    while (finished.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCOMPARE(finished.first().first().toString(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
}

// QTEST_MAIN creates a QApplication, which the windows and dialogs need.
QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
