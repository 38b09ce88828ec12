// Matching the identity index's rows to the records of database.dat anew,
// after a change the index could not follow row by row.

#include "store/personindex.h"

#include "store/indexvalues.h"

#include <QHash>
#include <QSqlQuery>

#include <unordered_map>

IdentityChanges PersonIndex::pendingIdentities(const std::vector<std::int64_t>& fingerprints)
{
    // A pending row notes the id its record was given: a record there with
    // its fingerprint is it. Other rows go to the first record of their
    // fingerprint, as when the file was renumbered since.
    IdentityChanges all;
    std::unordered_multimap<std::int64_t, PersonIdentity> elsewhere;
    QSqlQuery query = prepared(QStringLiteral("SELECT rowid, fingerprint, uid, card, synced_card, first_name,"
                                              " last_name, card_hash, changed, href, etag FROM pending"));
    query.setForwardOnly(true);
    exec(query);
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        const std::int64_t fingerprint = query.value(1).toLongLong();
        if (id >= 1 && size_t(id) <= fingerprints.size() && fingerprints[size_t(id) - 1] == fingerprint
            && !all.contains(std::int32_t(id)))
            all.emplace(std::int32_t(id), identityFrom(query, 2));
        else
            elsewhere.emplace(fingerprint, identityFrom(query, 2));
    }
    if (elsewhere.empty())
        return all;
    for (size_t record = 0; record < fingerprints.size(); ++record) {
        const std::int32_t id = std::int32_t(record + 1);
        if (all.contains(id))
            continue;
        if (const auto found = elsewhere.find(fingerprints[record]); found != elsewhere.end()) {
            all.emplace(id, std::move(found->second));
            elsewhere.erase(found);
        }
    }
    return all;
}

void PersonIndex::reconcile(const IdentityChanges& givenChanges, const DataFileStamp& stamp)
{
    std::vector<std::int64_t> fingerprints;
    m_walk([&](std::span<const Record> batch) {
        for (const Record& record : batch)
            fingerprints.push_back(recordFingerprint(record));
    });
    const size_t count = fingerprints.size();
    // The pending identities are those of a rewrite that ended before its
    // index change; a rewrite that gives its own noted them itself.
    IdentityChanges recovered;
    if (givenChanges.empty())
        recovered = pendingIdentities(fingerprints);
    const IdentityChanges& changes = givenChanges.empty() ? recovered : givenChanges;

    std::vector<Row> rows;
    // The UIDs only when identities are given: a million of them cost time and memory.
    QHash<QString, size_t> rowOfUid;
    QSqlQuery all = prepared(changes.empty() ? QStringLiteral("SELECT rowid, position, fingerprint FROM person")
                                             : QStringLiteral("SELECT rowid, position, fingerprint, uid FROM person"));
    all.setForwardOnly(true);
    exec(all);
    while (all.next()) {
        rows.push_back({all.value(0).toLongLong(), all.value(1).isNull() ? 0 : all.value(1).toInt(),
                        all.value(2).toLongLong(), false});
        if (!changes.empty())
            rowOfUid.insert(all.value(3).toString(), rows.size() - 1);
    }

    // For each record, the row it keeps (index into rows), or -1.
    std::vector<qint64> matched(count, -1);
    const auto take = [&](size_t record, size_t row) {
        matched[record] = qint64(row);
        rows[row].used = true;
    };

    // Identities the writer gave: by UID, whatever row that was.
    std::vector<std::pair<size_t, const PersonIdentity*>> given;
    for (const auto& [id, identity] : changes) {
        if (id < 1 || size_t(id) > count)
            continue;
        given.emplace_back(size_t(id) - 1, &identity);
        if (identity.uid.isEmpty())
            continue;
        if (const auto row = rowOfUid.constFind(identity.uid); row != rowOfUid.cend() && !rows[*row].used)
            take(size_t(id) - 1, *row);
    }
    const auto isGiven = [&](size_t record) {
        return changes.contains(std::int32_t(record + 1));
    };

    // A record where its row says, unchanged.
    std::vector<qint64> rowAt(count, -1);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].position >= 1 && size_t(rows[i].position) <= count && rowAt[rows[i].position - 1] < 0)
            rowAt[rows[i].position - 1] = qint64(i);
    for (size_t record = 0; record < count; ++record) {
        const qint64 row = rowAt[record];
        if (matched[record] < 0 && !isGiven(record) && row >= 0 && !rows[row].used
            && rows[row].fingerprint == fingerprints[record])
            take(record, size_t(row));
    }
    // A record moved, or deleted and back: the same fingerprint elsewhere,
    // the live rows before the deleted ones.
    std::unordered_multimap<std::int64_t, size_t> free;
    for (size_t i = rows.size(); i-- > 0;)
        if (!rows[i].used && rows[i].position == 0)
            free.emplace(rows[i].fingerprint, i);
    for (size_t i = rows.size(); i-- > 0;)
        if (!rows[i].used && rows[i].position != 0)
            free.emplace(rows[i].fingerprint, i);
    for (size_t record = 0; record < count; ++record) {
        if (matched[record] >= 0 || isGiven(record))
            continue;
        auto [first, last] = free.equal_range(fingerprints[record]);
        for (; first != last; ++first) {
            if (!rows[first->second].used) {
                take(record, first->second);
                break;
            }
        }
    }
    // A record edited in place keeps the row of its place.
    for (size_t record = 0; record < count; ++record) {
        const qint64 row = rowAt[record];
        if (matched[record] < 0 && !isGiven(record) && row >= 0 && !rows[row].used)
            take(record, size_t(row));
    }

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QSqlQuery drop = prepared(QStringLiteral("UPDATE person SET position = NULL, deleted = ? WHERE rowid = ?"));
    for (const Row& row : rows) {
        if (row.used || row.position == 0)
            continue;
        drop.addBindValue(now);
        drop.addBindValue(row.rowId);
        exec(drop);
    }
    QSqlQuery move =
        prepared(QStringLiteral("UPDATE person SET position = ?, fingerprint = ?, deleted = NULL WHERE rowid = ?"));
    QSqlQuery insert = insertQuery();
    for (size_t record = 0; record < count; ++record) {
        const std::int32_t id = std::int32_t(record + 1);
        if (matched[record] < 0) {
            const auto change = changes.find(id);
            insertRow(insert, id, fingerprints[record], change != changes.end() ? change->second : PersonIdentity{});
            continue;
        }
        const Row& row = rows[size_t(matched[record])];
        if (row.position == id && row.fingerprint == fingerprints[record])
            continue;
        move.addBindValue(id);
        move.addBindValue(qint64(fingerprints[record]));
        move.addBindValue(row.rowId);
        exec(move);
    }
    for (const auto& [record, identity] : given)
        if (matched[record] >= 0)
            updateIdentity(rows[size_t(matched[record])].rowId, *identity);
    (void)scalar(QStringLiteral("DELETE FROM pending"));
    setStamp(stamp);
}
