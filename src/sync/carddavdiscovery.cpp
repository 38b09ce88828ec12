#include "sync/carddavdiscovery.h"

namespace {

const QUrl wellKnown(QStringLiteral("/.well-known/carddav"));

} // namespace

CardDavDiscovery::CardDavDiscovery(const DavSession& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

void CardDavDiscovery::start(const QUrl& url)
{
    m_start = url;
    m_triedWellKnown = url.path().contains(wellKnown.path());
    probe(url);
}

void CardDavDiscovery::probe(const QUrl& url)
{
    using namespace DavXml;
    const QByteArray body = propfind({ resourceType, displayName, currentUserPrincipal, addressBookHomeSet });
    m_session.multistatus(
        this, "PROPFIND", url, 0, body,
        [this](const Multistatus& answer, const QUrl& answerUrl) {
            if (answer.responses.isEmpty()) {
                tryWellKnown(SyncError::noAddressBooks(answerUrl));
                return;
            }
            const Response& response = answer.responses.first();
            if (response.isAddressBook)
                emit found({ { DavSession::resolve(answerUrl, response.href), response.displayName } });
            else if (!response.homeHref.isEmpty())
                listHome(DavSession::resolve(answerUrl, response.homeHref));
            else if (!response.principalHref.isEmpty())
                readPrincipal(DavSession::resolve(answerUrl, response.principalHref));
            else
                tryWellKnown(SyncError::noAddressBooks(answerUrl));
        },
        [this](const SyncError& error) {
            // A server that does not answer or does not know the user will not do better at another address.
            const bool hopeless = error.kind == SyncError::Kind::Network || error.kind == SyncError::Kind::Timeout
                || error.kind == SyncError::Kind::Authentication || error.kind == SyncError::Kind::Certificate;
            if (hopeless)
                emit failed(error);
            else
                tryWellKnown(error);
        });
}

void CardDavDiscovery::tryWellKnown(const SyncError& error)
{
    if (m_triedWellKnown) {
        emit failed(error);
        return;
    }
    m_triedWellKnown = true;
    probe(m_start.resolved(wellKnown));
}

void CardDavDiscovery::readPrincipal(const QUrl& url)
{
    using namespace DavXml;
    m_session.multistatus(
        this, "PROPFIND", url, 0, propfind({ addressBookHomeSet }),
        [this](const Multistatus& answer, const QUrl& answerUrl) {
            if (answer.responses.isEmpty() || answer.responses.first().homeHref.isEmpty())
                emit failed(SyncError::noAddressBooks(answerUrl));
            else
                listHome(DavSession::resolve(answerUrl, answer.responses.first().homeHref));
        },
        [this](const SyncError& error) { emit failed(error); });
}

void CardDavDiscovery::listHome(const QUrl& url)
{
    using namespace DavXml;
    m_session.multistatus(
        this, "PROPFIND", url, 1, propfind({ resourceType, displayName }),
        [this](const Multistatus& answer, const QUrl& answerUrl) {
            QList<AddressBookInfo> books;
            for (const Response& response : answer.responses) {
                if (response.isAddressBook)
                    books.append({ DavSession::resolve(answerUrl, response.href), response.displayName });
            }
            emit found(books);
        },
        [this](const SyncError& error) { emit failed(error); });
}
