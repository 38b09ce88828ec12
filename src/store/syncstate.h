#pragma once

#include <QByteArray>
#include <QString>

// The synced CardDAV account as the identity index keeps it. The password is
// never here; it lives in the desktop's keyring.
struct SyncAccountRow {
    QString serverUrl;
    QString userName;
    QString addressBook;
    // SHA-256 of a certificate the user accepted, hex; empty when none.
    QString certificate;
    // The address book's sync token at the end of the last sync; empty when none.
    QString syncToken;
    // The window syncs at its start and every so many minutes; 0: only when asked.
    int autoSyncMinutes = 0;

    friend bool operator==(const SyncAccountRow&, const SyncAccountRow&) = default;
};

// A person's card as the server now keeps it.
struct SyncedCard {
    QString uid;
    QString href;
    QString etag;
    // Empty with an empty href: the person is no longer on the server.
    QByteArray card;
};
