#pragma once

#include "base/day.h"
#include "store/person.h"
#include "store/personidentity.h"
#include "store/syncstate.h"
#include "sync/fieldmerge.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

// A card as the server keeps it; href is the path, percent-encoded.
struct ServerCard {
    QString href;
    QString etag;
    QByteArray data;
};

struct CardUpload {
    QString uid;
    QString href;
    QByteArray data;
    // Empty: a new card, stored only where none is.
    QString ifMatch;
};

struct CardRemoval {
    QString uid;
    QString href;
    QString etag;
};

struct PersonConflict {
    QString person;
    QList<FieldConflict> fields;
};

// What the local side knows when the sync starts.
struct LocalState {
    std::vector<Record> records;
    // Of records, in their order.
    std::vector<PersonIdentity> identities;
    std::vector<PersonIdentity> deleted;
};

// What one sync does, decided before anything is written: the new record
// list with the identities it gives, the synced cards, the uploads and the
// deletions on the server.
struct SyncPlan {
    // nullopt: the records stay as they are.
    std::optional<std::vector<Record>> records;
    IdentityChanges identities;
    // Fetched cards that become the base of the persons they belong to.
    std::vector<SyncedCard> synced;
    std::vector<CardUpload> uploads;
    std::vector<CardRemoval> removals;
    // Deleted on both sides: the rows are dropped once the records are written.
    QStringList forgotten;
    QList<PersonConflict> conflicts;
    // Cards that changed or added a local person; persons deleted locally.
    int downloaded = 0;
    int deletedLocally = 0;
    // Server cards that could not be taken, one Czech line each.
    QStringList problems;
};

// `changed` are the server cards whose ETag differs from the one the index
// notes, `removed` the hrefs the server no longer has. New cards go to
// `collection` under their UID.
[[nodiscard]] SyncPlan planSync(const LocalState& local, const QList<ServerCard>& changed, const QSet<QString>& removed,
    const QUrl& collection, Day workingDate);

// The href a new card of that UID gets in the collection.
[[nodiscard]] QString cardHref(const QUrl& collection, const QString& uid);
