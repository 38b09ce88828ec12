#pragma once

#include "exchange/icscalendar.h"
#include "store/syncstate.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// An event the book wants in the published calendar, and where it goes: its
// resource is named after its UID, so that a publish repeated after an
// interruption finds what the first one stored instead of doubling it.
struct WantedEvent {
    IcsYearlyEvent event;
    QString href;
    // Of the event written with a fixed stamp: equal for an unchanged event.
    QByteArray contentHash;
};

struct EventUpload {
    WantedEvent wanted;
    // Empty: a new event, sent with If-None-Match: *.
    QString ifMatch;
    // Someone else changed this program's event on the server; the book's
    // version overwrites it and sync.log says so.
    bool overwritesForeignEdit = false;
};

struct EventRemoval {
    QString href;
    QString etag;
    // The UID the index knows the event by; empty when it came from elsewhere.
    QString uid;
};

// What a publish does to bring the calendar in step with the book.
struct CalendarPlan {
    std::vector<EventUpload> uploads;
    std::vector<EventRemoval> removals;
    // Found on the server as they should be: only the index learns their ETags.
    std::vector<PublishedEvent> confirmed;
    // Gone from the server and no longer wanted.
    QStringList forgotten;
};

// The resources whose content decides what to do: those the index does not
// know in the version the server lists. `listing`: href → ETag.
[[nodiscard]] QList<QString> resourcesToRead(
    const std::vector<PublishedEvent>& published, const QHash<QString, QString>& listing);

// `fetched`: the events read of resourcesToRead(), by href (nullopt for a
// text that is no event). An event without X-RODOKAL-PERSON is never
// touched; one with it that the book does not want is removed.
[[nodiscard]] CalendarPlan planCalendar(const std::vector<WantedEvent>& wanted,
    const std::vector<PublishedEvent>& published, const QHash<QString, QString>& listing,
    const QHash<QString, std::optional<IcsYearlyEvent>>& fetched);

// The event as readYearlyEvent gives it back after a write, for comparison
// with what a server keeps.
[[nodiscard]] std::optional<IcsYearlyEvent> asStored(const IcsYearlyEvent& event);
// The hash of the event written with a fixed stamp.
[[nodiscard]] QByteArray contentHashOf(const IcsYearlyEvent& event);
