#include "sync/carddavclient.h"

#include "sync/carddavdiscovery.h"

#include <QNetworkAccessManager>

using namespace DavXml;

namespace {

QNetworkAccessManager* managerFor(QNetworkAccessManager* given, QObject* owner)
{
    return given ? given : new QNetworkAccessManager(owner);
}

} // namespace

CardDavClient::CardDavClient(const CardDavAccount& account, QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_session(managerFor(manager, this))
{
    m_session.setAccount(account);
}

DavSession::Failed CardDavClient::failer(quint64 request)
{
    return [this, request](const SyncError& error) { emit failed(request, error); };
}

quint64 CardDavClient::discover(const QUrl& url)
{
    const quint64 request = ++m_lastRequest;
    auto* discovery = new CardDavDiscovery(m_session, this);
    connect(discovery, &CardDavDiscovery::found, this, [this, request, discovery](const QList<AddressBookInfo>& books) {
        discovery->deleteLater();
        emit addressBooksFound(request, books);
    });
    connect(discovery, &CardDavDiscovery::failed, this, [this, request, discovery](const SyncError& error) {
        discovery->deleteLater();
        emit failed(request, error);
    });
    discovery->start(url);
    return request;
}

quint64 CardDavClient::createAddressBook(const QUrl& url, const QString& displayName)
{
    const quint64 request = ++m_lastRequest;
    QNetworkRequest mkcol(url);
    mkcol.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    m_session.send(
        this, "MKCOL", mkcol, makeAddressBook(displayName),
        [this, request](const DavAnswer& answer) {
            if (answer.status == 201)
                emit addressBookCreated(request, answer.url);
            else
                emit failed(request, SyncError::fromStatus(answer.url, answer.status));
        },
        failer(request));
    return request;
}

quint64 CardDavClient::listCards(const QUrl& addressBook)
{
    const quint64 request = ++m_lastRequest;
    m_session.multistatus(
        this, "PROPFIND", addressBook, 1, propfind({ resourceType, etag }),
        [this, request](const Multistatus& answer, const QUrl& answerUrl) {
            QList<CardVersion> cards;
            for (const Response& response : answer.responses) {
                const QUrl url = DavSession::resolve(answerUrl, response.href);
                if (!response.isCollection && !DavSession::samePath(url, answerUrl))
                    cards.append({ url, response.etag });
            }
            emit cardsListed(request, cards);
        },
        failer(request));
    return request;
}

quint64 CardDavClient::syncCollection(const QUrl& addressBook, const QString& token)
{
    const quint64 request = ++m_lastRequest;
    m_session.multistatus(
        this, "REPORT", addressBook, 0, DavXml::syncCollection(token),
        [this, request](const Multistatus& answer, const QUrl& answerUrl) {
            CollectionChanges changes;
            changes.token = answer.syncToken;
            for (const Response& response : answer.responses) {
                const QUrl url = DavSession::resolve(answerUrl, response.href);
                if (DavSession::samePath(url, answerUrl))
                    changes.truncated |= response.status == 507;
                else if (response.status == 404)
                    changes.removed.append(url);
                else if (!response.isCollection)
                    changes.changed.append({ url, response.etag });
            }
            if (changes.token.isEmpty())
                emit failed(request, SyncError::badAnswer(answerUrl, QStringLiteral("chybí sync-token")));
            else
                emit collectionSynced(request, changes);
        },
        failer(request),
        [](const DavAnswer& answer) {
            const bool invalidToken = namesPrecondition(answer.body, validSyncToken);
            return invalidToken ? SyncError::invalidSyncToken(answer.url, answer.status)
                                : SyncError::fromStatus(answer.url, answer.status);
        });
    return request;
}

quint64 CardDavClient::fetchCards(const QUrl& addressBook, const QList<QUrl>& cards)
{
    const quint64 request = ++m_lastRequest;
    fetchBatch(request, addressBook, cards, 0);
    return request;
}

void CardDavClient::fetchBatch(quint64 request, const QUrl& addressBook, const QList<QUrl>& cards, qsizetype from)
{
    const QList<QUrl> batch = cards.mid(from, multigetBatch);
    if (batch.isEmpty()) {
        // Never before the caller has the request's number.
        QMetaObject::invokeMethod(
            this, [this, request] { emit cardsFetched(request, { {}, {}, true }); }, Qt::QueuedConnection);
        return;
    }
    const QList<QByteArray> hrefs = DavSession::hrefsOf(addressBook, batch);
    const qsizetype next = from + batch.size();
    m_session.multistatus(
        this, "REPORT", addressBook, 1, addressBookMultiget(hrefs),
        [this, request, addressBook, cards, next](const Multistatus& answer, const QUrl& answerUrl) {
            CardBatch result;
            result.complete = next >= cards.size();
            for (const Response& response : answer.responses) {
                const QUrl url = DavSession::resolve(answerUrl, response.href);
                if (response.addressData.isEmpty())
                    result.missing.append(url);
                else
                    result.cards.append({ url, response.etag, response.addressData });
            }
            emit cardsFetched(request, result);
            if (!result.complete)
                fetchBatch(request, addressBook, cards, next);
        },
        failer(request));
}

quint64 CardDavClient::putCard(const QUrl& card, const QByteArray& data, const QString& ifMatch)
{
    const quint64 request = ++m_lastRequest;
    QNetworkRequest put(card);
    put.setRawHeader("Content-Type", "text/vcard; charset=utf-8");
    DavSession::setCondition(put, ifMatch);
    m_session.send(
        this, "PUT", put, data,
        [this, request, card](const DavAnswer& answer) {
            if (answer.status != 200 && answer.status != 201 && answer.status != 204)
                emit failed(request,
                    SyncError::cardNotStored(card, answer.status, namesPrecondition(answer.body, noUidConflict)));
            else if (answer.etag.isEmpty())
                readEtag(request, card);
            else
                emit cardPut(request, { card, answer.etag });
        },
        failer(request));
    return request;
}

// A server that rewrites what it stores gives no ETag with the answer to the PUT.
void CardDavClient::readEtag(quint64 request, const QUrl& card)
{
    m_session.multistatus(
        this, "PROPFIND", card, 0, propfind({ etag }),
        [this, request, card](const Multistatus& answer, const QUrl& answerUrl) {
            const QString tag = answer.responses.isEmpty() ? QString() : answer.responses.first().etag;
            if (tag.isEmpty())
                emit failed(request, SyncError::badAnswer(answerUrl, QStringLiteral("karta uložena, ale bez ETagu")));
            else
                emit cardPut(request, { card, tag });
        },
        failer(request));
}

quint64 CardDavClient::deleteCard(const QUrl& card, const QString& ifMatch)
{
    const quint64 request = ++m_lastRequest;
    QNetworkRequest remove(card);
    remove.setRawHeader("If-Match", ifMatch.toLatin1());
    m_session.send(
        this, "DELETE", remove, {},
        [this, request, card](const DavAnswer& answer) {
            if (answer.status == 200 || answer.status == 204)
                emit cardDeleted(request, card);
            else
                emit failed(request, SyncError::cardNotDeleted(card, answer.status));
        },
        failer(request));
    return request;
}
