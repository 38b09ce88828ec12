// What the identity index keeps of the calendar published on the server.

#include "store/personindex.h"

#include "store/indexvalues.h"

#include <QSqlQuery>
#include <QStringList>

// Ordered by uid, so the same rows come back in the same order each time. An empty table gives an
// empty vector.
std::vector<PublishedEvent> PersonIndex::publishedEvents()
{
    ensureOpen();
    QSqlQuery query
        = prepared(QStringLiteral("SELECT uid, person_uid, href, etag, content_hash FROM calendar_event ORDER BY uid"));
    exec(query);
    std::vector<PublishedEvent> events;
    while (query.next())
        events.push_back({ query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toByteArray() });
    return events;
}

void PersonIndex::notePublished(const std::vector<PublishedEvent>& events)
{
    ensureOpen();
    inTransaction([&] {
        // OR REPLACE removes the row that clashes on a unique key and writes a whole new one, so
        // an event noted again must bring all five values, not just the changed ones. They bind by
        // position: the calls below must keep the order of the column list.
        QSqlQuery query = prepared(QStringLiteral("INSERT OR REPLACE INTO calendar_event (uid, person_uid, href, etag,"
                                                  " content_hash) VALUES (?, ?, ?, ?, ?)"));
        for (const PublishedEvent& event : events) {
            query.addBindValue(event.uid);
            query.addBindValue(textValue(event.personUid));
            query.addBindValue(event.href);
            query.addBindValue(textValue(event.etag));
            query.addBindValue(bytesValue(event.contentHash));
            exec(query);
        }
    });
}

// A uid with no row deletes nothing and is no error.
void PersonIndex::forgetPublished(const QStringList& uids)
{
    ensureOpen();
    inTransaction([&] {
        QSqlQuery drop = prepared(QStringLiteral("DELETE FROM calendar_event WHERE uid = ?"));
        for (const QString& uid : uids) {
            drop.addBindValue(uid);
            exec(drop);
        }
    });
}

// Only the event rows go. The calendar's URL and its flags are in sync_account and stay until
// setCalendar or setSyncAccount changes them.
void PersonIndex::forgetAllPublished()
{
    ensureOpen();
    (void)scalar(QStringLiteral("DELETE FROM calendar_event"));
}

void PersonIndex::setCalendar(bool publish, const QString& url, bool created)
{
    ensureOpen();
    // No WHERE is needed, as setSyncAccount keeps its account under the one id 1. Without an
    // account the update meets no row and the values are not kept.
    QSqlQuery query
        = prepared(QStringLiteral("UPDATE sync_account SET publish_calendar = ?, calendar_url = ?, calendar_created = ?"));
    query.addBindValue(publish ? 1 : 0);
    query.addBindValue(textValue(url));
    query.addBindValue(created ? 1 : 0);
    exec(query);
}
