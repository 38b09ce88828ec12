#pragma once

#include "sync/carddavaccount.h"
#include "sync/carddavresults.h"
#include "sync/davsession.h"
#include "sync/syncerror.h"

#include <QObject>

class QNetworkAccessManager;

// The requests of a CardDAV sync (RFC 6352, RFC 6578) for one account. Every
// call returns at once with the number of its request; the result comes as
// one of the signals below with that number, or as failed(). Nothing here
// waits in an event loop of its own.
class CardDavClient : public QObject {
    Q_OBJECT

public:
    static constexpr int multigetBatch = 100;

    // Without a manager the client makes its own.
    explicit CardDavClient(
        const CardDavAccount& account, QNetworkAccessManager* manager = nullptr, QObject* parent = nullptr);

    [[nodiscard]] const CardDavAccount& account() const { return m_session.account(); }
    void setAccount(const CardDavAccount& account) { m_session.setAccount(account); }
    // For requests started afterwards.
    void setLimits(const DavLimits& limits) { m_session.setLimits(limits); }

    quint64 discover(const QUrl& url);
    // Extended MKCOL (RFC 5689).
    quint64 createAddressBook(const QUrl& url, const QString& displayName);
    quint64 listCards(const QUrl& addressBook);
    // An empty token asks for everything.
    quint64 syncCollection(const QUrl& addressBook, const QString& token);
    quint64 fetchCards(const QUrl& addressBook, const QList<QUrl>& cards);
    // Overwrites the version ifMatch names; with no ETag, creates the card and never overwrites one.
    quint64 putCard(const QUrl& card, const QByteArray& data, const QString& ifMatch = {});
    quint64 deleteCard(const QUrl& card, const QString& ifMatch);

signals:
    void addressBooksFound(quint64 request, const QList<AddressBookInfo>& books);
    void addressBookCreated(quint64 request, const QUrl& url);
    void cardsListed(quint64 request, const QList<CardVersion>& cards);
    void collectionSynced(quint64 request, const CollectionChanges& changes);
    void cardsFetched(quint64 request, const CardBatch& batch);
    void cardPut(quint64 request, const CardVersion& card);
    void cardDeleted(quint64 request, const QUrl& card);
    void failed(quint64 request, const SyncError& error);

private:
    void fetchBatch(quint64 request, const QUrl& addressBook, const QList<QUrl>& cards, qsizetype from);
    void readEtag(quint64 request, const QUrl& card);
    [[nodiscard]] DavSession::Failed failer(quint64 request);

    DavSession m_session;
    quint64 m_lastRequest = 0;
};
