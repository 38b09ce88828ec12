/*
 * Works out, from plain values and without touching the network or the index, what a publish has
 * to do. resourcesToRead() comes first and names the listed resources whose text must be fetched;
 * planCalendar() then sorts the events into uploads, removals, confirmed and forgotten. Both need
 * the same listing and the same published events, because a resource the first one skips is judged
 * by its ETag alone in the second.
 */
#include "sync/calendarplan.h"

#include <QCryptographicHash>

namespace {

// Hashes made with this stamp are kept in the index. Another value would make every noted event
// look changed and upload it once more.
const QDateTime fixedStamp(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

} // namespace

std::optional<IcsYearlyEvent> asStored(const IcsYearlyEvent& event)
{
    return IcsCalendar::readYearlyEvent(IcsCalendar::singleEvent(event, fixedStamp));
}

QByteArray contentHashOf(const IcsYearlyEvent& event)
{
    return QCryptographicHash::hash(IcsCalendar::singleEvent(event, fixedStamp), QCryptographicHash::Sha256);
}

QList<QString> resourcesToRead(const std::vector<PublishedEvent>& published, const QHash<QString, QString>& listing)
{
    QHash<QString, QString> known;
    for (const PublishedEvent& event : published)
        known.insert(event.href, event.etag);
    QList<QString> unknown;
    for (auto it = listing.cbegin(); it != listing.cend(); ++it) {
        const auto noted = known.constFind(it.key());
        if (noted == known.cend() || noted.value().isEmpty() || noted.value() != it.value() || it.value().isEmpty())
            unknown.append(it.key());
    }
    return unknown;
}

// Three passes share handled, so that each href is decided once: first the wanted events, then
// noted ones no longer wanted, then whatever else the server lists.
CalendarPlan planCalendar(const std::vector<WantedEvent>& wanted, const std::vector<PublishedEvent>& published,
    const QHash<QString, QString>& listing, const QHash<QString, std::optional<IcsYearlyEvent>>& fetched)
{
    CalendarPlan plan;
    QHash<QString, const PublishedEvent*> byUid;
    for (const PublishedEvent& event : published)
        byUid.insert(event.uid, &event);
    QSet<QString> handled;
    for (const WantedEvent& want : wanted) {
        handled.insert(want.href);
        const auto listed = listing.constFind(want.href);
        const PublishedEvent* noted = byUid.value(want.event.uid);
        const PublishedEvent confirmed { want.event.uid, want.event.personUid, want.href,
            listed == listing.cend() ? QString() : listed.value(), want.contentHash };
        // An event deleted on the server is created again, even if the index still notes it.
        if (listed == listing.cend()) {
            plan.uploads.push_back({ want, {}, false });
            continue;
        }
        const bool knownVersion = noted && noted->href == want.href && !listed.value().isEmpty()
            && noted->etag == listed.value();
        if (knownVersion) {
            // With the version known, an equal hash means there is nothing to do and the event
            // appears nowhere in the plan.
            if (noted->contentHash != want.contentHash)
                plan.uploads.push_back({ want, listed.value(), false });
            continue;
        }
        // A resource that vanished before it could be read has no entry, and value() gives nullopt
        // for it as for a text that is no event.
        const std::optional<IcsYearlyEvent> onServer = fetched.value(want.href);
        // Catches an event whose upload succeeded but was never noted, and saves sending it again.
        if (onServer && onServer == asStored(want.event)) {
            plan.confirmed.push_back(confirmed);
            continue;
        }
        // Another version than the one this program wrote last.
        const bool foreignEdit = noted && noted->href == want.href && !noted->etag.isEmpty();
        plan.uploads.push_back({ want, listed.value(), foreignEdit });
    }
    for (const PublishedEvent& event : published) {
        if (handled.contains(event.href))
            continue;
        handled.insert(event.href);
        const auto listed = listing.constFind(event.href);
        if (listed == listing.cend()) {
            plan.forgotten.append(event.uid);
            continue;
        }
        const std::optional<IcsYearlyEvent> onServer = fetched.value(event.href);
        const bool same = !listed.value().isEmpty() && listed.value() == event.etag;
        // Deleting takes evidence that the event is this program's: the ETag noted for it, or a
        // person UID in the text read. Without either, the index forgets the event and the
        // resource stays.
        if (same || (onServer && !onServer->personUid.isEmpty()))
            plan.removals.push_back({ event.href, listed.value(), event.uid });
        else
            plan.forgotten.append(event.uid);
    }
    for (auto it = listing.cbegin(); it != listing.cend(); ++it) {
        if (handled.contains(it.key()))
            continue;
        const std::optional<IcsYearlyEvent> onServer = fetched.value(it.key());
        if (onServer && !onServer->personUid.isEmpty())
            plan.removals.push_back({ it.key(), it.value(), {} });
    }
    return plan;
}
