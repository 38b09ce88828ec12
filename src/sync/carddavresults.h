#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

// What a CardDAV server answers, as CardDavClient hands it over. ETags are
// kept exactly as the server wrote them, quotes included, because they go back
// to it verbatim in If-Match.

struct AddressBookInfo {
    QUrl url;
    QString displayName;
};

struct CardVersion {
    QUrl url;
    QString etag;
};

struct FetchedCard {
    QUrl url;
    QString etag;
    // The vCard as the server stores it, UTF-8, for VCardReader; through XML its
    // line ends are mostly LF.
    QByteArray data;
};

// One batch of fetchCards(); the last batch of a request is complete.
struct CardBatch {
    QList<FetchedCard> cards;
    // Asked for but no longer on the server.
    QList<QUrl> missing;
    bool complete = false;
};

struct CollectionChanges {
    QList<CardVersion> changed;
    QList<QUrl> removed;
    QString token;
    // The server gave only a part of the changes: ask again with the new token.
    bool truncated = false;
};
