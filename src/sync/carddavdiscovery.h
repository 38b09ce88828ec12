#pragma once

#include "sync/carddavresults.h"
#include "sync/davsession.h"

#include <QObject>

// Finds the address books of an account from what the user typed: the address
// book itself, a principal, a home set, or the server with its
// /.well-known/carddav (RFC 6764), through current-user-principal and
// addressbook-home-set (RFC 6352) to the address books in the home.
class CardDavDiscovery : public QObject {
    Q_OBJECT

public:
    CardDavDiscovery(const DavSession& session, QObject* parent);

    void start(const QUrl& url);

signals:
    void found(const QList<AddressBookInfo>& books);
    void failed(const SyncError& error);

private:
    void probe(const QUrl& url);
    void readPrincipal(const QUrl& url);
    void listHome(const QUrl& url);
    void tryWellKnown(const SyncError& error);

    const DavSession& m_session;
    QUrl m_start;
    bool m_triedWellKnown = false;
};
