// The identities of a rewrite that streams its persons: noted in the
// pending table as they come, in one transaction committed before the
// rename over database.dat, and taken from there into the person rows after
// it. A crash between the two leaves them for the next matching
// (indexmatch.cpp); a crash before the commit leaves the table as it was.

#include "store/personindex.h"

#include "store/indexvalues.h"

#include <QSqlQuery>

void PersonIndex::useSmallCache()
{
    // Pending rows go in in their order and the person rows after them in
    // one statement: 16 MB hold the pages they touch at 200,000 persons,
    // where the usual 64 MB would stay resident full of the cards.
    (void)scalar(QStringLiteral("PRAGMA cache_size=-16384"));
}

void PersonIndex::beginPending()
{
    ensureOpen();
    useSmallCache();
    begin();
    try {
        (void)scalar(QStringLiteral("DELETE FROM pending"));
        m_addPending = std::make_unique<QSqlQuery>(
            prepared(QStringLiteral("INSERT OR REPLACE INTO pending (rowid, fingerprint, %1)"
                                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(identityColumns)));
        m_readPending = std::make_unique<QSqlQuery>(
            prepared(QStringLiteral("SELECT %1 FROM pending WHERE rowid = ?").arg(identityColumns)));
    } catch (...) {
        rollback();
        throw;
    }
}

void PersonIndex::addPending(std::int32_t id, std::int64_t fingerprint, const PersonIdentity& identity)
{
    QSqlQuery& query = *m_addPending;
    query.addBindValue(id);
    query.addBindValue(qint64(fingerprint));
    // A UID now, so that the rows go over in one statement.
    query.addBindValue(identity.uid.isEmpty() ? newPersonUid() : identity.uid);
    bindIdentity(query, identity);
    exec(query);
}

std::optional<PersonIdentity> PersonIndex::pendingIdentity(std::int32_t id)
{
    QSqlQuery& query = *m_readPending;
    query.addBindValue(id);
    exec(query);
    std::optional<PersonIdentity> identity;
    if (query.next())
        identity = identityFrom(query);
    query.finish();
    return identity;
}

void PersonIndex::endPending()
{
    m_addPending.reset();
    m_readPending.reset();
    commit();
}

void PersonIndex::cancelPending()
{
    if (m_addPending) {
        m_addPending.reset();
        m_readPending.reset();
        rollback();
    }
    ensureOpen();
    (void)scalar(QStringLiteral("DELETE FROM pending"));
    setUp();
}

void PersonIndex::noteAppendedRewrite(std::int32_t storedCount, const DataFileStamp& before, const DataFileStamp& after)
{
    ensureOpen();
    useSmallCache();
    inTransaction([&] {
        if (!inStep(before)) {
            reconcile({}, after);
            return;
        }
        QSqlQuery stored = prepared(QStringLiteral(
            "UPDATE person SET fingerprint = p.fingerprint, card = p.card, synced_card = p.synced_card,"
            " first_name = p.first_name, last_name = p.last_name, card_hash = p.card_hash, changed = p.changed,"
            " href = p.href, etag = p.etag FROM pending AS p WHERE p.rowid <= ? AND person.position = p.rowid"));
        stored.addBindValue(storedCount);
        exec(stored);
        // A card of a deleted person brings the person back under its row.
        QSqlQuery back = prepared(
            QStringLiteral("UPDATE person SET position = p.rowid, fingerprint = p.fingerprint, card = p.card,"
                           " synced_card = p.synced_card, first_name = p.first_name, last_name = p.last_name,"
                           " card_hash = p.card_hash, changed = p.changed, href = p.href, etag = p.etag, deleted = NULL"
                           " FROM pending AS p WHERE p.rowid > ? AND person.uid = p.uid AND person.position IS NULL"));
        back.addBindValue(storedCount);
        exec(back);
        QSqlQuery added = prepared(QStringLiteral(
            "INSERT INTO person (position, fingerprint, %1) SELECT rowid, fingerprint, %1 FROM pending AS p"
            " WHERE p.rowid > ? AND NOT EXISTS (SELECT 1 FROM person WHERE person.uid = p.uid) ORDER BY rowid")
                                       .arg(identityColumns));
        added.addBindValue(storedCount);
        exec(added);
        (void)scalar(QStringLiteral("DELETE FROM pending"));
        setStamp(after);
    });
    setUp();
}
