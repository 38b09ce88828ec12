// What the identity index keeps of the synced CardDAV account.

#include "store/personindex.h"

#include "store/indexvalues.h"

#include <QSqlQuery>
#include <QStringList>

// No value means that no account is set up. Columns are read by number, so the select list and the
// fields of SyncAccountRow must keep the same order.
std::optional<SyncAccountRow> PersonIndex::syncAccount()
{
    ensureOpen();
    QSqlQuery query = prepared(
        QStringLiteral("SELECT server_url, user_name, address_book, certificate, sync_token, auto_minutes,"
                       " publish_calendar, calendar_url, calendar_created FROM sync_account"));
    exec(query);
    if (!query.next())
        return std::nullopt;
    return SyncAccountRow { query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
        query.value(3).toString(), query.value(4).toString(), query.value(5).toInt(), query.value(6).toBool(),
        query.value(7).toString(), query.value(8).toBool() };
}

// Without an account, the noted calendar events and each person's href, etag and synced card go as
// well, since they describe copies on that account's server.
void PersonIndex::setSyncAccount(const std::optional<SyncAccountRow>& account)
{
    ensureOpen();
    inTransaction([&] {
        if (!account) {
            (void)scalar(QStringLiteral("DELETE FROM sync_account"));
            (void)scalar(QStringLiteral("DELETE FROM calendar_event"));
            (void)scalar(QStringLiteral("UPDATE person SET href = NULL, etag = NULL, synced_card = NULL"));
            (void)scalar(QStringLiteral("DELETE FROM person WHERE position IS NULL AND href IS NOT NULL"));
            return;
        }
        // The fixed id 1 makes a second save replace the first, so there is one account at most.
        // The whole row is written anew: the caller must pass on the sync token and calendar
        // values it wants to keep.
        QSqlQuery query = prepared(QStringLiteral("INSERT OR REPLACE INTO sync_account (id, server_url, user_name,"
                                                  " address_book, certificate, sync_token, auto_minutes,"
                                                  " publish_calendar, calendar_url, calendar_created)"
                                                  " VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(account->serverUrl);
        query.addBindValue(account->userName);
        query.addBindValue(account->addressBook);
        query.addBindValue(textValue(account->certificate));
        query.addBindValue(textValue(account->syncToken));
        query.addBindValue(account->autoSyncMinutes);
        query.addBindValue(account->publishCalendar ? 1 : 0);
        query.addBindValue(textValue(account->calendarUrl));
        query.addBindValue(account->calendarCreated ? 1 : 0);
        exec(query);
    });
}

// Changes the token alone, leaving the other account values as they are. Without an account it
// does nothing.
void PersonIndex::setSyncToken(const QString& token)
{
    ensureOpen();
    QSqlQuery query = prepared(QStringLiteral("UPDATE sync_account SET sync_token = ?"));
    query.addBindValue(textValue(token));
    exec(query);
}

void PersonIndex::noteSynced(const std::vector<SyncedCard>& cards)
{
    ensureOpen();
    inTransaction([&] {
        QSqlQuery keep
            = prepared(QStringLiteral("UPDATE person SET href = ?, etag = ?, synced_card = ?, card = ? WHERE uid = ?"));
        // An empty href means that the person has no copy on the server any more. The sync state
        // goes, but the `card` column stays.
        QSqlQuery forget
            = prepared(QStringLiteral("UPDATE person SET href = NULL, etag = NULL, synced_card = NULL WHERE uid = ?"));
        for (const SyncedCard& card : cards) {
            QSqlQuery& query = card.href.isEmpty() ? forget : keep;
            if (!card.href.isEmpty()) {
                query.addBindValue(card.href);
                query.addBindValue(textValue(card.etag));
                query.addBindValue(bytesValue(card.card));
                // The same bytes are bound twice, for `synced_card` and for `card`: after a sync
                // both hold the card as the server has it.
                query.addBindValue(bytesValue(card.card));
            }
            // The uid is the last placeholder of both statements. Rows are found by it and not by
            // position, so a deleted person's row is updated too.
            query.addBindValue(card.uid);
            exec(query);
        }
    });
}

void PersonIndex::forgetDeleted(const QStringList& uids)
{
    ensureOpen();
    inTransaction([&] {
        // The test for a missing position protects a person who came back under the same UID: that
        // row is live again and must stay.
        QSqlQuery drop = prepared(QStringLiteral("DELETE FROM person WHERE uid = ? AND position IS NULL"));
        for (const QString& uid : uids) {
            drop.addBindValue(uid);
            exec(drop);
        }
    });
}
