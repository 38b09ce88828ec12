/*
 * Runs the sync engine in this process against a real CardDAV server and checks what both sides
 * hold afterwards. init() sets up a fresh server and data folder; m_phone writes to the server
 * directly as a second client, m_book is changed locally, and sync() brings the two together. The
 * usual pattern is a first sync that sets the common state, a change on one or both sides, and a
 * further sync whose counts are compared. m_account is shared by the phone and the sync, so a test
 * that replaces the server has to renew both.
 */
#include "clientoutcome.h"
#include "davserver.h"
#include "faultproxy.h"
#include "servercards.h"
#include "syncrun.h"

#include "../exchange/richcard.h"
#include "exchange/cardsources.h"
#include "exchange/vcardreader.h"
#include "store/addressbook.h"
#include "support/persons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray simpleCard(const QString& uid, const QString& given, const QString& family, const QString& tel = {})
{
    QString text
        = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2 %3\r\nN:%3;%2;;;\r\n").arg(uid, given, family);
    if (!tel.isEmpty())
        text += QStringLiteral("TEL;TYPE=CELL:%1\r\n").arg(tel);
    return (text + QStringLiteral("END:VCARD\r\n")).toUtf8();
}

VCard parsedCard(const QByteArray& data)
{
    // Data without a card gives an empty VCard, in which find() meets no property; valueOf() then
    // returns an empty string.
    const QList<VCard> cards = VCardReader().read(data);
    return cards.isEmpty() ? VCard() : cards.first();
}

QString valueOf(const QByteArray& data, const QString& property)
{
    const VCard card = parsedCard(data);
    const VCardProperty* found = card.find(property);
    return found ? found->value : QString();
}

} // namespace

// The sync of an address book with a real Radicale and a real Xandikos, a
// phone's edits made by a second client between the syncs.
class TestSyncEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void cleanup();
    void firstSyncJoinsBothSides();
    void editsTravelBothWaysAndKeepTheCard();
    void deletionsTravelBothWays();
    void conflictKeepsBothValues();
    void deletionAgainstEditKeepsThePerson_data();
    void deletionAgainstEditKeepsThePerson();
    void editDuringTheSyncIsNotLost();
    void interruptedSyncResumesWithoutDuplicates_data();
    void interruptedSyncResumesWithoutDuplicates();
    void refusedCardStopsAloneTheRestGoesOn();
    void massDeletionStops_data();
    void massDeletionStops();
    void missingDataFileRefuses();

private:
    [[nodiscard]] QUrl cardUrl(const QString& uid) const
    {
        // The file name is the UID given by the caller, which need not be the UID inside the card:
        // Jana's card is stored as jana.vcf but carries another UID.
        return m_server->url(m_server->bookPath(QStringLiteral("/anna/kontakty/")) + uid + QStringLiteral(".vcf"));
    }
    // The phone: stores a new card of that person under the UID.
    bool phoneAdds(const QString& uid, const QString& given, const QString& family, const QString& tel = {})
    {
        return !phonePut(uid, simpleCard(uid, given, family, tel)).isEmpty();
    }
    // The phone: stores a card and returns its ETag.
    QString phonePut(const QString& uid, const QByteArray& data, const QString& ifMatch = {});
    [[nodiscard]] QMultiMap<QString, FetchedCard> serverCards()
    {
        // The leading :: reaches the free function, which this member hides. The server is asked
        // anew on each call, so the ETags are current.
        return ::serverCards(*m_phone, m_account.addressBookUrl);
    }
    [[nodiscard]] SyncOutcome sync(bool force = false) { return runSync(*m_book, m_account, force); }
    void addLocal(const PersonSpec& spec);
    [[nodiscard]] std::vector<Record> localRecords()
    {
        return m_book->dataFileExists() ? m_book->readAllRecords() : std::vector<Record> {};
    }
    // The position counts from 0 and the numbers of records from 1, so callers add 1 before they
    // pass it to identityOf() or removePersons().
    [[nodiscard]] qsizetype localIndexOf(const QString& firstName);

    // Declared so that destruction in reverse order closes the address book and the phone before
    // the server stops, and the server before its folder goes; cleanup() keeps the same order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DavServer> m_server;
    std::unique_ptr<CardDavClient> m_phone;
    std::unique_ptr<AddressBook> m_book;
    CardDavAccount m_account;
};

void TestSyncEngine::initTestCase_data()
{
    // Global data: Qt Test runs the tests once for each of these rows, and again for each row of a
    // test's own table. deletionAgainstEditKeepsThePerson() with its two rows thus runs four
    // times.
    QTest::addColumn<bool>("xandikos");
    QTest::newRow("Radicale") << false;
    QTest::newRow("Xandikos") << true;
}

void TestSyncEngine::init()
{
    QFETCH_GLOBAL(bool, xandikos);
    const DavServer::Program program = xandikos ? DavServer::Program::Xandikos : DavServer::Program::Radicale;
    // QSKIP in init() skips the test function for this row, so a machine without the program still
    // runs the tests of the other server.
    if (!DavServer::installed(program))
        QSKIP("xandikos is not installed: apt-get install xandikos");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("server")));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("data")));
    m_server = std::make_unique<DavServer>(program);
    const QString bookPath = m_server->bookPath(QStringLiteral("/anna/kontakty/"));
    const QString problem = m_server->startWithAddressBook(m_dir->filePath(QStringLiteral("server")), bookPath);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_account = m_server->account();
    m_account.addressBookUrl = m_server->url(bookPath);
    m_phone = std::make_unique<CardDavClient>(m_account);
    m_book = std::make_unique<AddressBook>(m_dir->filePath(QStringLiteral("data")));
    m_book->setSyncAccount(SyncAccountRow {
        m_account.serverUrl.toString(), m_account.userName, m_account.addressBookUrl.toString(), {}, {} });
}

void TestSyncEngine::cleanup()
{
    m_book.reset();
    m_phone.reset();
    m_server.reset();
    m_dir.reset();
}

QString TestSyncEngine::phonePut(const QString& uid, const QByteArray& data, const QString& ifMatch)
{
    // With ifMatch the server replaces the card only if its version is still that one, so an edit
    // by the phone passes the ETag it has just read.
    const auto put = outcomeOf(*m_phone, m_phone->putCard(cardUrl(uid), data, ifMatch), &CardDavClient::cardPut);
    return put.result ? put.result->etag : QString();
}

void TestSyncEngine::addLocal(const PersonSpec& spec)
{
    Person person;
    // The number 0 marks a person not stored yet; the book gives out the next number, from 1 on in
    // an empty book.
    person.record = makeRecord(spec, 0);
    m_book->savePerson(person);
}

qsizetype TestSyncEngine::localIndexOf(const QString& firstName)
{
    const std::vector<Record> records = localRecords();
    for (size_t i = 0; i < records.size(); ++i)
        if (fieldText(records[i].firstName) == firstName)
            return qsizetype(i);
    return -1;
}

void TestSyncEngine::firstSyncJoinsBothSides()
{
    QVERIFY(!phonePut(QStringLiteral("jana"), richCard).isEmpty());
    QVERIFY(phoneAdds(QStringLiteral("petr"), QStringLiteral("Petr"), QStringLiteral("Svoboda")));
    addLocal(person(QStringLiteral("Karel"), QStringLiteral("Dvořák"), QStringLiteral("5.3.1980")));

    const SyncOutcome first = sync();
    QVERIFY2(first.summary, first.problem());
    // The text counts downloads, uploads, deletions and conflicts in that order: Jana and Petr
    // come down, Karel goes up.
    QCOMPARE(first.text(), QStringLiteral("staženo 2, odesláno 1, smazáno 0, konflikty 0"));
    QCOMPARE(localRecords().size(), size_t(3));
    const auto cards = serverCards();
    QCOMPARE(cards.size(), 3);
    // Karel was stored before the sync, so he keeps number 1 and the downloaded persons follow
    // him.
    const QString karel = m_book->identityOf(1)->uid;
    QVERIFY(cards.contains(karel));
    QCOMPARE(valueOf(cards.value(karel).data, QStringLiteral("FN")), QStringLiteral("Karel Dvořák"));

    // Nothing changed: nothing travels, nothing is duplicated, also after a restart.
    m_book = std::make_unique<AddressBook>(m_dir->filePath(QStringLiteral("data")));
    const SyncOutcome second = sync();
    QVERIFY2(second.summary, second.problem());
    QCOMPARE(second.text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
    QCOMPARE(localRecords().size(), size_t(3));
    QCOMPARE(serverCards().size(), 3);
}

void TestSyncEngine::editsTravelBothWaysAndKeepTheCard()
{
    const QString janaTag = phonePut(QStringLiteral("jana"), richCard);
    const QString petrTag = phonePut(QStringLiteral("petr"),
        simpleCard(QStringLiteral("petr"), QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("111")));
    QVERIFY(!janaTag.isEmpty() && !petrTag.isEmpty());
    QVERIFY2(sync().summary, sync().problem());

    // The phone changes Petr's number; Rodokal Jana's town.
    const QString uidPetr = QStringLiteral("petr");
    // The listing just before the upload supplies the current ETag, so the server accepts the
    // phone's card as a change of the version the sync left there.
    QVERIFY(!phonePut(uidPetr,
        simpleCard(uidPetr, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("+420 999 888 777")),
        serverCards().value(uidPetr).etag)
                 .isEmpty());
    const qsizetype jana = localIndexOf(QStringLiteral("Jana"));
    QVERIFY(jana >= 0);
    // A copy of the records: Jana's changed one alone is saved, and the vector is read again after
    // the sync because Petr's number arrives in the file, not in this copy.
    std::vector<Record> records = localRecords();
    setFieldText(u"Brno", records[size_t(jana)].town);
    (void)m_book->saveStoredRecords({ records[size_t(jana)] });

    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    QCOMPARE(outcome.text(), QStringLiteral("staženo 1, odesláno 1, smazáno 0, konflikty 0"));
    records = localRecords();
    QCOMPARE(
        fieldText(records[size_t(localIndexOf(QStringLiteral("Petr")))].mobile), QStringLiteral("+420 999 888 777"));
    const QByteArray janaCard = serverCards().value(QStringLiteral("4B2F1C3D-0000-4000-8000-000000000001")).data;
    const VCard card = parsedCard(janaCard);
    // Components count from 0 in the order of the vCard standard: post office box, extended
    // address, street, town. So 3 is the changed town and 2 the street, which must have stayed.
    QCOMPARE(card.find(u"ADR")->component(3), QStringLiteral("Brno"));
    QCOMPARE(card.find(u"ADR")->component(2), QStringLiteral("Dlouhá 5"));
    // The edit touched the town alone, so the photo, the department, the extension property and
    // the three numbers must still be on the server's card.
    QVERIFY(card.find(u"PHOTO") && card.find(u"PHOTO")->binary.size() == 256);
    QCOMPARE(
        card.find(u"ORG")->components, QStringList({ QStringLiteral("Pekárna Novák"), QStringLiteral("Prodejna") }));
    QCOMPARE(card.find(u"X-FOO")->value, QStringLiteral("value"));
    QCOMPARE(card.all(u"TEL").size(), 3);
}

void TestSyncEngine::deletionsTravelBothWays()
{
    QVERIFY(phoneAdds(QStringLiteral("petr"), QStringLiteral("Petr"), QStringLiteral("Svoboda")));
    QVERIFY(phoneAdds(QStringLiteral("eva"), QStringLiteral("Eva"), QStringLiteral("Malá")));
    QVERIFY(phoneAdds(QStringLiteral("ota"), QStringLiteral("Ota"), QStringLiteral("Velký")));
    QVERIFY2(sync().summary, sync().problem());

    const auto cards = serverCards();
    const auto removed = outcomeOf(*m_phone,
        m_phone->deleteCard(cards.value(QStringLiteral("petr")).url, cards.value(QStringLiteral("petr")).etag),
        &CardDavClient::cardDeleted);
    QVERIFY2(removed.result, removed.problem());
    IdList gone;
    (void)m_book->removePersons({ std::int32_t(localIndexOf(QStringLiteral("Eva")) + 1) }, gone);

    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    // Deletions in both directions share one count: Petr goes here, Eva goes from the server.
    QCOMPARE(outcome.text(), QStringLiteral("staženo 0, odesláno 0, smazáno 2, konflikty 0"));
    QCOMPARE(localRecords().size(), size_t(1));
    QCOMPARE(serverCards().keys(), QStringList { QStringLiteral("ota") });
    // The book may still remember one deleted person, but without an href, so the next sync has no
    // card to delete for it.
    QVERIFY(m_book->deletedIdentities().size() <= 1);
    for (const PersonIdentity& deleted : m_book->deletedIdentities())
        QCOMPARE(deleted.href, QString());
    QCOMPARE(sync().text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
}

void TestSyncEngine::conflictKeepsBothValues()
{
    const QString uid = QStringLiteral("petr");
    QVERIFY(phoneAdds(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("111")));
    QVERIFY2(sync().summary, sync().problem());
    QVERIFY(!phonePut(uid, simpleCard(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("222")),
        serverCards().value(uid).etag)
                 .isEmpty());
    // Starting from the synced 111, the phone has set 222 and Rodokal now sets 333, so neither
    // side holds the old value.
    std::vector<Record> records = localRecords();
    setFieldText(u"333", records[0].mobile);
    // A field only this side changed goes up beside the conflict.
    setFieldText(u"Olomouc", records[0].town);
    (void)m_book->saveStoredRecords({ records[0] });

    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    QCOMPARE(outcome.text(), QStringLiteral("staženo 1, odesláno 1, smazáno 0, 1 konflikt (viz sync.log)"));
    // The server's value wins the field in conflict on both sides; the town, changed here alone,
    // is merged into the same card and uploaded, which gives one download and one upload.
    QCOMPARE(fieldText(localRecords()[0].mobile), QStringLiteral("222"));
    const VCard card = parsedCard(serverCards().value(uid).data);
    QCOMPARE(telephoneNumber(*card.find(u"TEL")), QStringLiteral("222"));
    QCOMPARE(card.find(u"ADR")->component(3), QStringLiteral("Olomouc"));
    // The losing 333 is gone from the record and the card, so the log entry must name the person,
    // the field and both values.
    QFile log(m_dir->filePath(QStringLiteral("data/sync.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral("Petr Svoboda")) && text.contains(QStringLiteral("«333»"))
            && text.contains(QStringLiteral("«222»")) && text.contains(QStringLiteral("mobil")),
        qPrintable(text));
}

void TestSyncEngine::deletionAgainstEditKeepsThePerson_data()
{
    QTest::addColumn<bool>("deletedOnServer");
    QTest::newRow("deleted on the server, edited here") << true;
    QTest::newRow("deleted here, edited on the server") << false;
}

void TestSyncEngine::deletionAgainstEditKeepsThePerson()
{
    QFETCH(bool, deletedOnServer);
    const QString uid = QStringLiteral("petr");
    QVERIFY(phoneAdds(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("111")));
    // Someone stays, or the emptied file would stop the sync.
    addLocal(person(QStringLiteral("Ota"), QStringLiteral("Velký")));
    QVERIFY2(sync().summary, sync().problem());
    const FetchedCard onServer = serverCards().value(uid);
    if (deletedOnServer) {
        QVERIFY(
            outcomeOf(*m_phone, m_phone->deleteCard(onServer.url, onServer.etag), &CardDavClient::cardDeleted).result);
        Record record = localRecords()[size_t(localIndexOf(QStringLiteral("Petr")))];
        setFieldText(u"Jihlava", record.town);
        (void)m_book->saveStoredRecords({ record });
    } else {
        QVERIFY(!phonePut(uid,
            simpleCard(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("222")), onServer.etag)
                     .isEmpty());
        IdList gone;
        (void)m_book->removePersons({ std::int32_t(localIndexOf(QStringLiteral("Petr")) + 1) }, gone);
    }
    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    // An edit outweighs a deletion, whichever side it comes from. The two persons are Petr and
    // Ota.
    QCOMPARE(localRecords().size(), size_t(2));
    const qsizetype petr = localIndexOf(QStringLiteral("Petr"));
    QVERIFY(petr >= 0);
    QCOMPARE(m_book->identityOf(std::int32_t(petr + 1))->uid, uid);
    QCOMPARE(serverCards().size(), 2);
    const Record kept = localRecords()[size_t(petr)];
    // Deleted on the server: the record here stays, with Jihlava and 111. Deleted here: the
    // server's newer card comes back, with 222 and no town; a null QString compares equal to an
    // empty one.
    QCOMPARE(fieldText(kept.town), deletedOnServer ? QStringLiteral("Jihlava") : QString());
    QCOMPARE(fieldText(kept.mobile), deletedOnServer ? QStringLiteral("111") : QStringLiteral("222"));
    QCOMPARE(sync().text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
}

void TestSyncEngine::editDuringTheSyncIsNotLost()
{
    const QString uid = QStringLiteral("petr");
    QVERIFY(phoneAdds(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("111")));
    QVERIFY2(sync().summary, sync().problem());
    std::vector<Record> records = localRecords();
    setFieldText(u"Tábor", records[0].town);
    (void)m_book->saveStoredRecords({ records[0] });

    // The phone stores its edit after this side listed the changes and before it uploads.
    bool phoneEdited = false;
    // The callback gets the text of a step while the sync runs. The first one that starts with
    // Odesílá, the step of uploading, triggers the phone's edit; the flag is set before the
    // request, so later steps cannot repeat it.
    const SyncOutcome outcome = runSync(*m_book, m_account, false, [&](const QString& step) {
        if (phoneEdited || !step.startsWith(QStringLiteral("Odesílá")))
            return;
        phoneEdited = true;
        // Inside the lambda QVERIFY returns from the lambda alone; the sync goes on and the test
        // is marked as failed.
        QVERIFY(
            !phonePut(uid, simpleCard(uid, QStringLiteral("Petr"), QStringLiteral("Svoboda"), QStringLiteral("222")),
                serverCards().value(uid).etag)
                 .isEmpty());
    });
    // Shows that the step was reported at all; with other wording the phone's edit would not have
    // taken place and the values below would mean nothing.
    QVERIFY(phoneEdited);
    QVERIFY2(outcome.summary, outcome.problem());
    // The card changed between listing and upload, so both edits must be merged: the phone's 222
    // and the Tábor set here, in the record and on the server.
    QCOMPARE(fieldText(localRecords()[0].mobile), QStringLiteral("222"));
    QCOMPARE(fieldText(localRecords()[0].town), QStringLiteral("Tábor"));
    const VCard card = parsedCard(serverCards().value(uid).data);
    QCOMPARE(telephoneNumber(*card.find(u"TEL")), QStringLiteral("222"));
    QCOMPARE(card.find(u"ADR")->component(3), QStringLiteral("Tábor"));
}

void TestSyncEngine::interruptedSyncResumesWithoutDuplicates_data()
{
    QTest::addColumn<int>("cutAt");
    QTest::newRow("cut while fetching the server's cards") << 1;
    QTest::newRow("cut while fetching the uploaded cards") << 2;
}

void TestSyncEngine::interruptedSyncResumesWithoutDuplicates()
{
    QFETCH(int, cutAt);
    QVERIFY(phoneAdds(QStringLiteral("petr"), QStringLiteral("Petr"), QStringLiteral("Svoboda")));
    QVERIFY(phoneAdds(QStringLiteral("eva"), QStringLiteral("Eva"), QStringLiteral("Malá")));
    for (const char* name : { "Karel", "Lída", "Marek" })
        addLocal(person(QString::fromUtf8(name), QStringLiteral("Dvořák")));

    // The proxy's default fault cuts the connection at the given request containing the marker: 1
    // is the fetch of the phone's cards, 2 the fetch after the uploads.
    FaultProxy proxy(m_server->port(), "addressbook-multiget", cutAt);
    // Both addresses of the copy are led through the proxy; m_account stays direct, so the resumed
    // sync below reaches the server without the fault.
    CardDavAccount proxied = m_account;
    proxied.serverUrl = proxy.through(proxied.serverUrl);
    proxied.addressBookUrl = proxy.through(proxied.addressBookUrl);
    const SyncOutcome cut = runSync(*m_book, proxied);
    QVERIFY(proxy.cut());
    QVERIFY(cut.error);

    const SyncOutcome resumed = sync();
    QVERIFY2(resumed.summary, resumed.problem());
    QCOMPARE(localRecords().size(), size_t(5));
    const auto cards = serverCards();
    QCOMPARE(cards.size(), 5);
    // Two persons from the phone and three from here make 5. A UID that one side lacks, or a
    // person created anew with another UID on one side, makes the sets differ.
    QSet<QString> uids;
    for (std::int32_t id = 1; id <= 5; ++id)
        uids.insert(m_book->identityOf(id)->uid);
    QCOMPARE(uids, QSet<QString>(cards.keyBegin(), cards.keyEnd()));
    QCOMPARE(sync().text(), QStringLiteral("staženo 0, odesláno 0, smazáno 0, konflikty 0"));
}

void TestSyncEngine::refusedCardStopsAloneTheRestGoesOn()
{
    QFETCH_GLOBAL(bool, xandikos);
    if (xandikos)
        QSKIP("Xandikos has no limit of a request's size");
    // A server of its own that refuses bodies longer than a card with a photo.
    m_server = std::make_unique<DavServer>();
    // The rich card holds a photo of 256 bytes, 344 characters in Base64, and with its other
    // properties exceeds 600 bytes; Karel's short card fits.
    m_server->setMaxRequestBytes(600);
    QTemporaryDir folder;
    QVERIFY2(m_server->startWithAddressBook(folder.path(), QStringLiteral("/anna/kontakty/")).isEmpty(), "server");
    // The account and the phone still point to the server from init(), so both are made anew.
    m_account = m_server->account();
    m_account.addressBookUrl = m_server->url(QStringLiteral("/anna/kontakty/"));
    m_phone = std::make_unique<CardDavClient>(m_account);

    addLocal(person(QStringLiteral("Karel"), QStringLiteral("Dvořák")));
    // Jana came from her phone's card, photo and all.
    (void)m_book->rewriteRecords([](const std::vector<Record>& stored, IdentityChanges& identities) {
        // The function receives the stored records and returns the full new list. Jana gets number
        // 2 after Karel's 1, and her identity is entered under the same number, which ties the
        // card to the record.
        std::vector<Record> records = stored;
        records.push_back(makeRecord(person(QStringLiteral("Jana"), QStringLiteral("Nováková")), 2));
        identities[2].uid = QStringLiteral("jana");
        identities[2].card = richCard;
        return std::optional(records);
    });
    const SyncOutcome outcome = sync();
    QVERIFY2(outcome.summary, outcome.problem());
    // A refused card is a problem listed in the summary, not an error that ends the sync: Karel is
    // uploaded, Jana stays here and the server holds one card.
    QCOMPARE(outcome.summary->uploaded, 1);
    QCOMPARE(outcome.summary->problems.size(), 1);
    QVERIFY2(outcome.summary->problems.first().contains(QStringLiteral("příliš velká")),
        qPrintable(outcome.summary->problems.first()));
    QCOMPARE(serverCards().keys(), QStringList { m_book->identityOf(1)->uid });
}

void TestSyncEngine::massDeletionStops_data()
{
    QTest::addColumn<bool>("onServer");
    QTest::newRow("deleted on the server") << true;
    QTest::newRow("deleted here") << false;
}

void TestSyncEngine::massDeletionStops()
{
    QFETCH(bool, onServer);
    for (int i = 0; i < 12; ++i)
        addLocal(person(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Nováková")));
    QVERIFY2(sync().summary, sync().problem());
    QCOMPARE(serverCards().size(), 12);
    if (onServer) {
        for (const FetchedCard& card : serverCards())
            QVERIFY(outcomeOf(*m_phone, m_phone->deleteCard(card.url, card.etag), &CardDavClient::cardDeleted).result);
    } else {
        IdList all;
        // Eleven of twelve go and one stays, because an emptied book would stop the sync for
        // another reason.
        for (std::int32_t id = 1; id <= 11; ++id)
            all.push_back(id);
        IdList gone;
        (void)m_book->removePersons(all, gone);
    }
    const SyncOutcome stopped = sync();
    QVERIFY(stopped.error);
    QCOMPARE(stopped.error->kind, SyncError::Kind::MassDeletion);
    // The stopped sync must change neither side: 12 persons against an empty server, or 1 person
    // against 12 cards.
    QCOMPARE(localRecords().size(), size_t(onServer ? 12 : 1));
    QCOMPARE(serverCards().size(), onServer ? 0 : 12);

    // With force the deletion is carried over: the server's emptied book clears the local one, or
    // eleven cards leave the server and one stays.
    const SyncOutcome forced = sync(true);
    QVERIFY2(forced.summary, forced.problem());
    QCOMPARE(localRecords().size(), size_t(onServer ? 0 : 1));
    QCOMPARE(serverCards().size(), onServer ? 0 : 1);
}

void TestSyncEngine::missingDataFileRefuses()
{
    for (int i = 0; i < 3; ++i)
        addLocal(person(QStringLiteral("Osoba%1").arg(i), QStringLiteral("Nováková")));
    QVERIFY2(sync().summary, sync().problem());
    // The book is closed before its file goes and opened anew, so no records held in memory can
    // stand in for the missing file.
    m_book.reset();
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("data/database.dat"))));
    m_book = std::make_unique<AddressBook>(m_dir->filePath(QStringLiteral("data")));
    // Even with force the sync refuses: a missing file could otherwise pass for three deleted
    // persons, and the three cards would leave the server.
    const SyncOutcome refused = sync(true);
    QVERIFY(refused.error);
    QCOMPARE(refused.error->kind, SyncError::Kind::LocalData);
    QVERIFY2(refused.error->message.contains(QStringLiteral("database.dat")), refused.problem());
    QCOMPARE(serverCards().size(), 3);
}

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
