/*
 * Exercises each CardDavClient request against a live server: discovery, login, listing, fetching,
 * storing, deleting and collection sync. init() starts a server and creates one empty address
 * book, and the tests fill it through put(). Requests answer by signals, so outcomeOf() waits for
 * the matching one; fetchAll() does its own waiting because a fetch may answer in several batches.
 * ETags returned by put() are carried on into later writes and comparisons.
 */
#include "clientoutcome.h"
#include "davserver.h"

#include "sync/carddavclient.h"

#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString bookPath = QStringLiteral("/anna/kontakty/");
const QString bookName = QStringLiteral("Kontakty Anny");

// The whole name goes into the first field of N as well as into FN, because a version 3.0 card
// needs both.
QByteArray card(const QString& uid, const QString& name)
{
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\nEND:VCARD\r\n")
        .arg(uid, name)
        .toUtf8();
}

// Sorted because the server may list cards in any order. An expected list must be sorted too.
QStringList paths(const QList<CardVersion>& cards)
{
    QStringList result;
    for (const CardVersion& card : cards)
        result.append(card.url.path());
    result.sort();
    return result;
}

} // namespace

// The client against a real Radicale, a fresh one in a fresh folder for each test.
class TestCardDavClient : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void discoversTheAddressBook_data();
    void discoversTheAddressBook();
    void refusesWrongCredentials_data();
    void refusesWrongCredentials();
    void storesListsAndFetchesCards();
    void fetchesInBatches();
    void syncsOnlyWhatChanged();
    void refusesConflictingWrites_data();
    void refusesConflictingWrites();

private:
    [[nodiscard]] QUrl cardUrl(const QString& uid) const
    {
        return m_server->url(bookPath + uid + QStringLiteral(".vcf"));
    }
    // Stores the card under its UID and returns its ETag, or an empty one when the server refused.
    QString put(CardDavClient& client, const QString& uid, const QString& name, const QString& ifMatch = {});
    // All batches in one, complete unless the request failed.
    CardBatch fetchAll(const QList<QUrl>& cards, qsizetype* batches);

    // The members are declared in the order in which init() makes them: the server needs the
    // folder, and the client needs the server's account.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DavServer> m_server;
    std::unique_ptr<CardDavClient> m_client;
};

void TestCardDavClient::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server = std::make_unique<DavServer>();
    const QString problem = m_server->start(m_dir->path());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    m_client = std::make_unique<CardDavClient>(m_server->account());
    // The tests count on the address book being there. A failed check in init() keeps the test
    // function from running.
    const auto created = outcomeOf(
        *m_client, m_client->createAddressBook(m_server->url(bookPath), bookName), &CardDavClient::addressBookCreated);
    QVERIFY2(created.result, created.problem());
}

void TestCardDavClient::cleanup()
{
    // Taken down in the reverse order of init(), so the server goes before the folder that holds
    // its files.
    m_client.reset();
    m_server.reset();
    m_dir.reset();
}

// Without ifMatch the card counts as new, and the server refuses it if one is already stored at
// that URL. To overwrite a card, pass the ETag of its present version.
QString TestCardDavClient::put(CardDavClient& client, const QString& uid, const QString& name, const QString& ifMatch)
{
    const auto stored
        = outcomeOf(client, client.putCard(cardUrl(uid), card(uid, name), ifMatch), &CardDavClient::cardPut);
    return stored.result ? stored.result->etag : QString();
}

CardBatch TestCardDavClient::fetchAll(const QList<QUrl>& cards, qsizetype* batches)
{
    CardBatch fetched;
    bool failed = false;
    *batches = 0;
    const quint64 request = m_client->fetchCards(m_server->url(bookPath), cards);
    // The handlers hang on this local object, so they are disconnected when the function returns.
    // They capture locals by reference and must not outlive it, since m_client does.
    QObject context;
    connect(m_client.get(), &CardDavClient::cardsFetched, &context, [&](quint64 id, const CardBatch& batch) {
        // The signal serves all fetches of the client, so batches of another request are left out
        // by their id.
        if (id != request)
            return;
        ++*batches;
        fetched.cards += batch.cards;
        fetched.missing += batch.missing;
        // Cards and missing URLs add up over the batches, while complete is taken from the latest
        // one and ends the loop once the last batch sets it.
        fetched.complete = batch.complete;
    });
    connect(m_client.get(), &CardDavClient::failed, &context, [&](quint64 id) { failed |= id == request; });
    while (!fetched.complete && !failed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return fetched;
}

// Each row is a place a user may start from, and all four must lead to the same address book.
void TestCardDavClient::discoversTheAddressBook_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("server") << QStringLiteral("/");
    // Radicale answers with a relative Location.
    QTest::newRow("well-known") << QStringLiteral("/.well-known/carddav");
    QTest::newRow("principal") << QStringLiteral("/anna/");
    QTest::newRow("address book") << bookPath;
}

void TestCardDavClient::discoversTheAddressBook()
{
    QFETCH(QString, path);
    const auto found = outcomeOf(*m_client, m_client->discover(m_server->url(path)), &CardDavClient::addressBooksFound);
    QVERIFY2(found.result, found.problem());
    QCOMPARE(found.result->size(), 1);
    QCOMPARE(found.result->first().url, m_server->url(bookPath));
    QCOMPARE(found.result->first().displayName, bookName);
}

void TestCardDavClient::refusesWrongCredentials_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // Whether the manager just logged the user in with the right password.
    QTest::addColumn<bool>("sharedManager");
    QTest::newRow("wrong password") << DavServer::user << QStringLiteral("kocka-7") << false;
    // The letter č is not in Latin-1, so this password also exercises how the credentials are
    // encoded.
    QTest::newRow("wrong password beyond Latin-1") << DavServer::user << QStringLiteral("Kočka-8") << false;
    QTest::newRow("unknown user") << QStringLiteral("bohouš") << DavServer::password << false;
    QTest::newRow("wrong password on a manager that knows the right one")
        << DavServer::asciiUser << QStringLiteral("heslo-7") << true;
}

void TestCardDavClient::refusesWrongCredentials()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, sharedManager);
    const QUrl root = m_server->url(QStringLiteral("/"));
    QNetworkAccessManager manager;
    // QNetworkAccessManager caches credentials and keeps connections open. Here it first logs in
    // with the right password; the second client, sharing it with a wrong one, must still be
    // refused and not let in on the earlier login.
    if (sharedManager) {
        CardDavAccount right = m_server->account(DavServer::asciiPassword);
        right.userName = user;
        CardDavClient client(right, &manager);
        const auto found = outcomeOf(client, client.discover(root), &CardDavClient::addressBooksFound);
        QVERIFY2(found.result, found.problem());
    }
    CardDavAccount account = m_server->account(password);
    account.userName = user;
    CardDavClient client(account, &manager);
    const auto found = outcomeOf(client, client.discover(root), &CardDavClient::addressBooksFound);
    QVERIFY(found.error);
    QCOMPARE(found.error->kind, SyncError::Kind::Authentication);
    QCOMPARE(found.error->message, QStringLiteral("Server odmítl jméno nebo heslo."));
}

void TestCardDavClient::storesListsAndFetchesCards()
{
    const QStringList uids { QStringLiteral("a1"), QStringLiteral("b2"), QStringLiteral("c3") };
    QHash<QString, QString> etags;
    for (const QString& uid : uids) {
        // Keyed by path, the part in which the URLs of the listing and those built by cardUrl()
        // are compared.
        etags[cardUrl(uid).path()] = put(*m_client, uid, QStringLiteral("Jiří Novák %1").arg(uid));
        QVERIFY(!etags[cardUrl(uid).path()].isEmpty());
    }

    const auto listed = outcomeOf(*m_client, m_client->listCards(m_server->url(bookPath)), &CardDavClient::cardsListed);
    QVERIFY2(listed.result, listed.problem());
    // The keys of a QHash come in no fixed order, so they are sorted to match what paths()
    // returns.
    QStringList stored = etags.keys();
    stored.sort();
    QCOMPARE(paths(*listed.result), stored);
    for (const CardVersion& version : *listed.result)
        QCOMPARE(version.etag, etags[version.url.path()]);

    QList<QUrl> urls;
    for (const CardVersion& version : *listed.result)
        urls.append(version.url);
    qsizetype batches = 0;
    const CardBatch fetched = fetchAll(urls, &batches);
    QVERIFY(fetched.complete);
    QCOMPARE(fetched.cards.size(), 3);
    for (const FetchedCard& card : fetched.cards) {
        QCOMPARE(card.etag, etags[card.url.path()]);
        // Cuts off ".vcf": a1.vcf gives a1, the UID that put() used for both the file name and the
        // card.
        const QString uid = card.url.fileName().chopped(4);
        QVERIFY2(card.data.contains(QStringLiteral("FN:Jiří Novák %1").arg(uid).toUtf8()), card.data);
        QVERIFY2(card.data.contains("UID:" + uid.toUtf8()), card.data);
    }

    const QUrl first = cardUrl(uids.first());
    // The ETag goes along, so the card is deleted only in the version that was stored. The other
    // two must remain.
    const auto deleted
        = outcomeOf(*m_client, m_client->deleteCard(first, etags[first.path()]), &CardDavClient::cardDeleted);
    QVERIFY2(deleted.result, deleted.problem());
    const auto left = outcomeOf(*m_client, m_client->listCards(m_server->url(bookPath)), &CardDavClient::cardsListed);
    QVERIFY2(left.result, left.problem());
    QCOMPARE(paths(*left.result), QStringList({ cardUrl(uids[1]).path(), cardUrl(uids[2]).path() }));
}

void TestCardDavClient::fetchesInBatches()
{
    QList<QUrl> urls;
    // The loop runs up to and including multigetBatch, which makes one card more than a batch
    // holds. With a batch of 100 that would be 101 cards, and with the missing one 102 URLs, sent
    // as 100 and 2.
    for (int i = 0; i <= CardDavClient::multigetBatch; ++i) {
        const QString uid = QStringLiteral("osoba-%1").arg(i);
        QVERIFY(!put(*m_client, uid, uid).isEmpty());
        urls.append(cardUrl(uid));
    }
    // A card removed meanwhile is reported missing, not fetched.
    urls.append(cardUrl(QStringLiteral("smazana")));
    qsizetype batches = 0;
    const CardBatch fetched = fetchAll(urls, &batches);
    QVERIFY(fetched.complete);
    QCOMPARE(batches, 2);
    QCOMPARE(fetched.cards.size(), CardDavClient::multigetBatch + 1);
    QCOMPARE(fetched.missing, QList<QUrl>({ urls.last() }));
}

void TestCardDavClient::syncsOnlyWhatChanged()
{
    for (const QString& uid : { QStringLiteral("a1"), QStringLiteral("b2"), QStringLiteral("c3") })
        QVERIFY(!put(*m_client, uid, uid).isEmpty());
    const QUrl book = m_server->url(bookPath);
    // An empty token asks for the whole collection, so all three cards count as changed, and the
    // answer brings the token for the next call.
    const auto initial = outcomeOf(*m_client, m_client->syncCollection(book, {}), &CardDavClient::collectionSynced);
    QVERIFY2(initial.result, initial.problem());
    QCOMPARE(initial.result->changed.size(), 3);
    QVERIFY(!initial.result->token.isEmpty());

    // Another program with a connection of its own changes one card and removes another.
    QNetworkAccessManager otherManager;
    CardDavClient other(m_server->account(), &otherManager);
    QString changedEtag;
    // Only b2 and c3 are touched. The untouched a1 must be absent from the later answer, which
    // shows that the token limits it to real changes.
    for (const CardVersion& version : initial.result->changed) {
        if (version.url == cardUrl(QStringLiteral("b2")))
            changedEtag = put(other, QStringLiteral("b2"), QStringLiteral("Božena"), version.etag);
        if (version.url == cardUrl(QStringLiteral("c3")))
            QVERIFY(outcomeOf(other, other.deleteCard(version.url, version.etag), &CardDavClient::cardDeleted).result);
    }
    // Makes sure that b2 was among the cards listed and that the server took its new version.
    QVERIFY(!changedEtag.isEmpty());

    const auto later
        = outcomeOf(*m_client, m_client->syncCollection(book, initial.result->token), &CardDavClient::collectionSynced);
    QVERIFY2(later.result, later.problem());
    QCOMPARE(later.result->changed.size(), 1);
    QCOMPARE(later.result->changed.first().url, cardUrl(QStringLiteral("b2")));
    QCOMPARE(later.result->changed.first().etag, changedEtag);
    QCOMPARE(later.result->removed, QList<QUrl>({ cardUrl(QStringLiteral("c3")) }));
    QVERIFY(later.result->token != initial.result->token);

    // The last four characters are replaced, so the token keeps its form but names a state the
    // server does not know. This must come back as InvalidSyncToken, a kind of its own that a
    // caller can tell from other failures.
    const QString forgotten = initial.result->token.chopped(4) + QStringLiteral("0000");
    const auto invalid
        = outcomeOf(*m_client, m_client->syncCollection(book, forgotten), &CardDavClient::collectionSynced);
    QVERIFY(invalid.error);
    QCOMPARE(invalid.error->kind, SyncError::Kind::InvalidSyncToken);
}

void TestCardDavClient::refusesConflictingWrites_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<SyncError::Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("stale If-Match") << QStringLiteral("put old") << SyncError::Kind::ChangedOnServer
                                    << QStringLiteral(
                                           "Kartu a1.vcf nelze uložit: karta se mezitím na serveru změnila.");
    QTest::newRow("new card over an existing one")
        << QStringLiteral("put new") << SyncError::Kind::ChangedOnServer
        << QStringLiteral("Kartu a1.vcf nelze uložit: karta se mezitím na serveru změnila.");
    QTest::newRow("delete stale") << QStringLiteral("delete old") << SyncError::Kind::ChangedOnServer
                                  << QStringLiteral("Kartu a1.vcf nelze smazat: mezitím se na serveru změnila.");
    // Only this row is Refused and not ChangedOnServer: nothing is stored yet at druha.vcf, and
    // the objection is to the UID, which a1.vcf already has.
    QTest::newRow("UID of another card")
        << QStringLiteral("put same UID") << SyncError::Kind::Refused
        << QStringLiteral("Kartu druha.vcf nelze uložit: na serveru už je jiná karta se stejným UID.");
}

void TestCardDavClient::refusesConflictingWrites()
{
    QFETCH(QString, write);
    QFETCH(SyncError::Kind, kind);
    QFETCH(QString, message);
    const QUrl url = cardUrl(QStringLiteral("a1"));
    const QString old = put(*m_client, QStringLiteral("a1"), QStringLiteral("Adam"));
    // The second write makes the first ETag stale, so from here on old names a version the server
    // no longer holds.
    QVERIFY(!put(*m_client, QStringLiteral("a1"), QStringLiteral("Adam Nový"), old).isEmpty());

    std::optional<SyncError> error;
    if (write == u"delete old") {
        error = outcomeOf(*m_client, m_client->deleteCard(url, old), &CardDavClient::cardDeleted).error;
    } else {
        const QUrl target = write == u"put same UID" ? cardUrl(QStringLiteral("druha")) : url;
        // Only "put old" sends the stale ETag. The other two puts send none and so claim to store
        // a new card: "put new" at a URL that is taken, "put same UID" at a free one.
        const QString ifMatch = write == u"put old" ? old : QString();
        const QByteArray data = card(QStringLiteral("a1"), QStringLiteral("Eva"));
        error = outcomeOf(*m_client, m_client->putCard(target, data, ifMatch), &CardDavClient::cardPut).error;
    }
    QVERIFY(error);
    QCOMPARE(error->kind, kind);
    QCOMPARE(error->message, message);

    const auto listed = outcomeOf(*m_client, m_client->listCards(m_server->url(bookPath)), &CardDavClient::cardsListed);
    QVERIFY2(listed.result, listed.problem());
    // The refused writes must leave nothing behind: a1.vcf is still there after the stale delete,
    // and druha.vcf was not stored.
    QCOMPARE(paths(*listed.result), QStringList({ url.path() }));
}

QTEST_GUILESS_MAIN(TestCardDavClient)
#include "tst_carddavclient.moc"
