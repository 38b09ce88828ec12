// The identity index following the book's writes row by row, and its look-ups.

#include "store/personindex.h"

#include "base/fileerror.h"
#include "store/indexvalues.h"

#include <QSqlQuery>
#include <QTimeZone>

#include <cstring>

namespace {
// Whether a change touched more than the dismissed flags, which the
// reminders set every year and no other address book cares about.
bool changedBeyondFlags(Record record, Record previous)
{
    // Both records are copies, so zeroing fields here leaves the caller's untouched. The id is the
    // record's place in the file and no part of the person's data.
    record.id = previous.id = 0;
    record.birthdayReminded = previous.birthdayReminded = 0;
    record.nameDayReminded = previous.nameDayReminded = 0;
    // Compares every byte of the struct, so a field added to Record counts as an edit unless it is
    // zeroed above as well.
    return std::memcmp(&record, &previous, sizeof(Record)) != 0;
}

} // namespace

void PersonIndex::noteAppended(std::span<const Record> records, const DataFileStamp& before,
                               const DataFileStamp& after)
{
    ensureOpen();
    inTransaction([&] {
        // Single rows can be followed only from the state the index last noted. When that is not
        // `before`, the positions here may belong to other persons, so reconcile matches all
        // records anew and sets the stamp itself, hence the early return.
        if (!inStep(before)) {
            reconcile({}, after);
            return;
        }
        QSqlQuery insert = insertQuery();
        // Each record's id becomes the position of its row. The empty identity means that nothing
        // is known of a card, original names or a server copy.
        for (const Record& record : records)
            insertRow(insert, record.id, recordFingerprint(record), {});
        // The stamp goes in the same transaction as the rows, so the index does not claim to match
        // the new file while its rows still describe the old one.
        setStamp(after);
    });
}

// The two spans pair up by index: previous[i] is the state of records[i] before the write. A
// record beyond the end of `previous` counts as edited: with three records and two previous ones,
// the third gets a new change time.
void PersonIndex::noteChanged(std::span<const Record> records, std::span<const Record> previous,
                              const DataFileStamp& before, const DataFileStamp& after)
{
    ensureOpen();
    inTransaction([&] {
        if (!inStep(before)) {
            reconcile({}, after);
            return;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // A change of the flags alone still writes the fingerprint, which reconcile compares with
        // the record's, but leaves the `changed` time as it was.
        QSqlQuery flags = prepared(QStringLiteral("UPDATE person SET fingerprint = ? WHERE position = ?"));
        QSqlQuery edit =
            prepared(QStringLiteral("UPDATE person SET fingerprint = ?, changed = ? WHERE position = ?"));
        QSqlQuery insert = insertQuery();
        for (size_t i = 0; i < records.size(); ++i) {
            const Record& record = records[i];
            const bool edited = i >= previous.size() || changedBeyondFlags(record, previous[i]);
            QSqlQuery& query = edited ? edit : flags;
            // Binding goes by position: `flags` takes fingerprint and position, `edit` takes the
            // time between them.
            query.addBindValue(qint64(recordFingerprint(record)));
            if (edited)
                query.addBindValue(now);
            query.addBindValue(record.id);
            exec(query);
            // SQLite counts the rows that matched, even if their values stay the same, so zero
            // means that no row has this position. The person then gets a new row that carries the
            // time of this change.
            if (query.numRowsAffected() == 0) {
                PersonIdentity identity;
                identity.changed = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC);
                insertRow(insert, record.id, recordFingerprint(record), identity);
            }
        }
        setStamp(after);
    });
}

// The ids are positions from before the removal and must ascend without repeats, or the shifts
// below move the wrong rows. A removed person's row stays, with no position and a deletion time,
// so that deletedIdentities can list it and reconcile can give it back to a returning record.
void PersonIndex::noteRemoved(const IdList& ids, const DataFileStamp& before, const DataFileStamp& after)
{
    ensureOpen();
    inTransaction([&] {
        if (!inStep(before)) {
            reconcile({}, after);
            return;
        }
        QSqlQuery drop = prepared(QStringLiteral("UPDATE person SET position = NULL, deleted = ? WHERE position = ?"));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const std::int32_t id : ids) {
            drop.addBindValue(now);
            drop.addBindValue(id);
            exec(drop);
        }
        // The persons between the j-th and the next deleted one move down by j.
        QSqlQuery shift = prepared(QStringLiteral("UPDATE person SET position = position - ? WHERE position > ?"
                                                  " AND position < ?"));
        // With ids 3 and 7, the first pass moves 4 to 6 down by one, to 3 to 5, and the second
        // moves 8 and up down by two, to 6 and up. The passes must go upwards: rows already moved
        // lie below the next range and are not moved twice. Neighbouring ids, such as 3 and 4,
        // give an empty range between them.
        for (size_t j = 0; j < ids.size(); ++j) {
            shift.addBindValue(qint64(j + 1));
            shift.addBindValue(ids[j]);
            // After the last id the range has no upper end, so all later persons move.
            shift.addBindValue(j + 1 < ids.size() ? qint64(ids[j + 1]) : std::numeric_limits<qint64>::max());
            exec(shift);
        }
        setStamp(after);
    });
}

void PersonIndex::notePending(const std::vector<PendingIdentity>& pending)
{
    ensureOpen();
    // Without the cards as they came: they double what a large import
    // writes, and an interrupted import is done again, which brings them.
    inTransaction([&] {
        // The table holds the identities of one rewrite. Leftovers of an earlier one would carry
        // ids that mean other records now.
        QSqlQuery clear = prepared(QStringLiteral("DELETE FROM pending"));
        exec(clear);
        QSqlQuery insert = prepared(QStringLiteral("INSERT INTO pending (rowid, fingerprint, uid, first_name,"
                                                   " last_name, synced_card, href, etag) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const auto& [id, fingerprint, identity] : pending) {
            insert.addBindValue(id);
            insert.addBindValue(qint64(fingerprint));
            insert.addBindValue(textValue(identity->uid));
            insert.addBindValue(textValue(identity->firstName));
            insert.addBindValue(textValue(identity->lastName));
            // A sync's state is small and must survive with the UID, or the
            // next sync takes the person for a new one.
            insert.addBindValue(bytesValue(identity->syncedCard));
            insert.addBindValue(textValue(identity->href));
            insert.addBindValue(textValue(identity->etag));
            exec(insert);
        }
    });
}

// Given identities are matched by UID before any fingerprint or place is tried. With empty
// `changes`, reconcile takes what is left in the pending table instead.
void PersonIndex::noteRewritten(const IdentityChanges& changes, const DataFileStamp& after)
{
    ensureOpen();
    inTransaction([&] { reconcile(changes, after); });
}

void PersonIndex::noteReplaced(const DataFileStamp& after)
{
    noteRewritten({}, after);
}

// bindIdentity fills the eight columns in the order of this SET list, so both must change
// together. The uid is not among them: the row keeps the one it has.
void PersonIndex::updateIdentity(qint64 rowId, const PersonIdentity& identity)
{
    QSqlQuery query = prepared(QStringLiteral("UPDATE person SET card = ?, synced_card = ?, first_name = ?,"
                                              " last_name = ?, card_hash = ?, changed = ?, href = ?, etag = ? WHERE rowid = ?"));
    bindIdentity(query, identity);
    query.addBindValue(rowId);
    exec(query);
}

// `first` is the column where the identity begins: 1 when the position comes before it, 2 after
// rowid and fingerprint. From there the order must be that of the reads below. A NULL column
// becomes an empty string or byte array.
PersonIdentity PersonIndex::identityFrom(const QSqlQuery& query, int first) const
{
    PersonIdentity identity;
    identity.uid = query.value(first).toString();
    identity.card = query.value(first + 1).toByteArray();
    identity.syncedCard = query.value(first + 2).toByteArray();
    identity.firstName = query.value(first + 3).toString();
    identity.lastName = query.value(first + 4).toString();
    identity.cardHash = query.value(first + 5).toByteArray();
    identity.changed = timeFrom(query.value(first + 6));
    identity.href = query.value(first + 7).toString();
    identity.etag = query.value(first + 8).toString();
    return identity;
}

// A deleted person is not found here, as a NULL position equals no id.
std::optional<PersonIdentity> PersonIndex::identityOf(std::int32_t id)
{
    ensureOpen();
    QSqlQuery query = prepared(QStringLiteral("SELECT %1 FROM person WHERE position = ?").arg(identityColumns));
    query.addBindValue(id);
    exec(query);
    if (!query.next())
        return std::nullopt;
    return identityFrom(query);
}

std::vector<PersonIdentity> PersonIndex::allIdentities()
{
    ensureOpen();
    QSqlQuery query = prepared(
        QStringLiteral("SELECT position, %1 FROM person WHERE position IS NOT NULL ORDER BY position")
            .arg(identityColumns));
    query.setForwardOnly(true);
    exec(query);
    std::vector<PersonIdentity> identities;
    while (query.next()) {
        const std::int32_t id = query.value(0).toInt();
        // A position below 1 has no slot: 0 minus 1 as a size_t would be a huge index.
        if (id < 1)
            continue;
        // The slot is id - 1, and positions without a row keep an empty identity: rows at 1 and 3
        // give three entries, the middle one empty. The vector ends at the highest position in the
        // index, which may be less than the number of records.
        if (identities.size() < size_t(id))
            identities.resize(size_t(id));
        identities[size_t(id) - 1] = identityFrom(query, 1);
    }
    return identities;
}

// Hands over one row at a time without gathering them, so `step` runs while the select is still
// open.
void PersonIndex::forEachUid(const std::function<void(std::int32_t id, const QString& uid)>& step)
{
    ensureOpen();
    QSqlQuery query = prepared(
        QStringLiteral("SELECT position, uid FROM person WHERE position IS NOT NULL ORDER BY position"));
    query.setForwardOnly(true);
    exec(query);
    while (query.next())
        step(query.value(0).toInt(), query.value(1).toString());
}

// Leaves the cards unread, which makes it much lighter than allIdentities when only the UID and
// hash matter.
std::vector<IdentityKey> PersonIndex::identityKeys()
{
    ensureOpen();
    QSqlQuery query = prepared(
        QStringLiteral("SELECT position, uid, card_hash FROM person WHERE position IS NOT NULL ORDER BY position"));
    query.setForwardOnly(true);
    exec(query);
    std::vector<IdentityKey> keys;
    while (query.next())
        keys.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toByteArray()});
    return keys;
}

std::int32_t PersonIndex::idOfUid(const QString& uid)
{
    ensureOpen();
    QSqlQuery query = prepared(QStringLiteral("SELECT position FROM person WHERE uid = ? AND position IS NOT NULL"));
    query.addBindValue(uid);
    exec(query);
    // 0 stands for no such person, since positions start at 1. A deleted person's UID gives 0 too.
    return query.next() ? query.value(0).toInt() : 0;
}

std::vector<std::pair<std::int32_t, QString>> PersonIndex::originalNames()
{
    ensureOpen();
    // The list asks at every reload, and the answer passes every row: in the
    // cache that a million inserts need (setUp) it would stay resident, some
    // 64 MB, for as long as the program runs.
    (void)scalar(QStringLiteral("PRAGMA cache_size=-2048"));
    // Persons with neither name noted are left out, so the result has gaps and each entry carries
    // its id. With only one of the two names, the joining space would be left at one end, which
    // trimmed() removes.
    QSqlQuery query = prepared(QStringLiteral("SELECT position, first_name, last_name FROM person WHERE position IS"
                                              " NOT NULL AND (first_name IS NOT NULL OR last_name IS NOT NULL)"
                                              " ORDER BY position"));
    exec(query);
    std::vector<std::pair<std::int32_t, QString>> names;
    while (query.next())
        names.emplace_back(query.value(0).toInt(),
                           (query.value(1).toString() + u' ' + query.value(2).toString()).trimmed());
    // Ends the select before setUp puts the usual cache size back.
    query.finish();
    setUp();
    return names;
}

// The oldest deletion comes first. These rows have no id any more, so their UID is what tells them
// apart.
std::vector<PersonIdentity> PersonIndex::deletedIdentities()
{
    ensureOpen();
    QSqlQuery query = prepared(
        QStringLiteral("SELECT %1 FROM person WHERE position IS NULL ORDER BY deleted").arg(identityColumns));
    exec(query);
    std::vector<PersonIdentity> identities;
    while (query.next())
        identities.push_back(identityFrom(query));
    return identities;
}

std::vector<std::pair<QString, std::int32_t>> PersonIndex::liveRows()
{
    ensureOpen();
    QSqlQuery query =
        prepared(QStringLiteral("SELECT uid, position FROM person WHERE position IS NOT NULL ORDER BY position"));
    exec(query);
    std::vector<std::pair<QString, std::int32_t>> rows;
    while (query.next())
        rows.emplace_back(query.value(0).toString(), query.value(1).toInt());
    return rows;
}
