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
    // The birthday and name-day calendar: published at every sync when on;
    // when off with a calendar still named, this program's events there are
    // yet to be removed.
    bool publishCalendar = false;
    // The calendar's URL; empty: to be found in the calendar home or made there.
    QString calendarUrl {};
    // This program made the calendar, and may remove it once empty.
    bool calendarCreated = false;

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

// One event of the published calendar as the server keeps it.
struct PublishedEvent {
    // The event's UID; its resource is named after it.
    QString uid;
    QString personUid;
    QString href;
    QString etag;
    // A hash of the event as last written, so that an unchanged event is not sent again.
    QByteArray contentHash;

    friend bool operator==(const PublishedEvent&, const PublishedEvent&) = default;
};
