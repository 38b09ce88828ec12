/*
 * Works out a sync purely in memory: fetched cards and vanished hrefs go in, a SyncPlan comes out.
 * Planner edits a copy of the local records and marks by position what became of each person. The
 * fetched cards are handled first, then the vanished hrefs, then the local edits and deletions,
 * and last the record list is rebuilt. That order matters, since each later step reads the marks
 * and UIDs the earlier ones left. The card of the last sync serves as the common base that tells a
 * local edit from a server one.
 */
#include "sync/syncplan.h"

#include "exchange/cardsources.h"
#include "exchange/personcard.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"

#include <QHash>
#include <QUuid>

namespace {

// Data holding several cards yields its first one; empty data or data without a card gives
// nullopt.
std::optional<VCard> parsed(const QByteArray& data)
{
    if (data.isEmpty())
        return std::nullopt;
    QList<VCard> cards = VCardReader().read(data);
    if (cards.isEmpty())
        return std::nullopt;
    return cards.takeFirst();
}

// Callers read nullopt as "no usable base", which is the case for a person whose synced card is
// empty.
std::optional<Record> recordOf(const QByteArray& data)
{
    const std::optional<VCard> card = parsed(data);
    return card ? recordTakenFrom(*card) : std::nullopt;
}

// The person's card with the record's fields written into `base`, every
// other property as the server keeps it, in the version `base` has.
QByteArray cardData(const Record& record, const PersonIdentity& identity, const QByteArray& base)
{
    PersonCardInfo info = cardInfo(identity);
    info.card = base;
    const VCard card = cardFromRecord(record, info);
    const std::optional<VCard> original = parsed(base);
    // The version is taken from the base alone, so an empty or unreadable base, like any version
    // other than 4.0, is written as 3.0.
    const bool four = original && original->version() == u"4.0";
    return VCardWriter(four ? VCardWriter::Version::Version40 : VCardWriter::Version::Version30).write(card);
}

QString shownName(const Record& record)
{
    return entryText(record, true).trimmed();
}

// Serves one sync. The local state is held by reference and must outlive the planner; its
// identities must match the records one to one, because a single index addresses both as well as
// the marks.
class Planner {
public:
    Planner(const LocalState& local, const QUrl& collection, Day workingDate)
        : m_local(local)
        , m_collection(collection)
        , m_workingDate(workingDate)
        , m_records(local.records)
        , m_newIdentity(local.records.size())
        , m_dropped(local.records.size(), false)
        , m_fetched(local.records.size(), false)
    {
        // Persons without an href stay out of the href index, where they would all collide under
        // the empty string.
        for (size_t i = 0; i < local.identities.size(); ++i) {
            const PersonIdentity& identity = local.identities[i];
            if (!identity.href.isEmpty())
                m_liveOfHref.insert(identity.href, i);
            m_liveOfUid.insert(identity.uid, i);
        }
        for (size_t i = 0; i < local.deleted.size(); ++i) {
            if (!local.deleted[i].href.isEmpty())
                m_deletedOfHref.insert(local.deleted[i].href, i);
        }
    }

    SyncPlan plan(const QList<ServerCard>& changed, const QSet<QString>& removed)
    {
        for (const ServerCard& card : changed)
            take(card);
        for (const QString& href : removed)
            forget(href);
        sendLocalChanges();
        finishRecords();
        // A member is not moved on return by itself; the explicit move spares copying the lists
        // and leaves the planner spent.
        return std::move(m_plan);
    }

private:
    void take(const ServerCard& card)
    {
        const std::optional<VCard> vcard = parsed(card.data);
        if (!vcard) {
            m_plan.problems.append(QStringLiteral("Kartu %1 ze serveru nelze přečíst.").arg(card.href));
            return;
        }
        const VCardProperty* uidProperty = vcard->find(u"UID");
        const QString uid = uidProperty ? uidProperty->value.trimmed() : QString();
        qsizetype live = m_liveOfHref.value(card.href, -1);
        // A person who has no href yet is matched by UID, so a card already on the server is
        // merged with them rather than added twice. Once a first card has claimed the person, a
        // second one with the same UID goes to add(), which reports it as a problem.
        if (live < 0 && !uid.isEmpty() && m_liveOfUid.contains(uid)) {
            const qsizetype byUid = m_liveOfUid.value(uid);
            // Another card of the same UID is another person.
            if (m_local.identities[size_t(byUid)].href.isEmpty() && !m_fetched[size_t(byUid)])
                live = byUid;
        }
        if (live >= 0)
            merge(size_t(live), card, *vcard);
        else
            add(card, *vcard, uid);
    }

    void merge(size_t i, const ServerCard& card, const VCard& vcard)
    {
        // Set before the card is examined: even if it cannot be taken, sendLocalChanges() must not
        // upload over it.
        m_fetched[i] = true;
        const PersonIdentity& identity = m_local.identities[i];
        const std::optional<Record> server = recordTakenFrom(vcard);
        if (!server) {
            m_plan.problems.append(QStringLiteral("Kartu %1 ze serveru nelze převzít.").arg(card.href));
            return;
        }
        // The arguments are the base, the local and the server version. The id is then put back
        // because it belongs to the local list.
        FieldMerge merged = mergeFields(recordOf(identity.syncedCard), m_records[i], *server);
        merged.record.id = m_records[i].id;
        if (!merged.conflicts.isEmpty())
            m_plan.conflicts.append({ shownName(m_records[i]), merged.conflicts });
        PersonIdentity synced = identity;
        synced.card = synced.syncedCard = card.data;
        synced.href = card.href;
        synced.etag = card.etag;
        // Two separate comparisons decide the direction: a merge that differs from the local
        // record is a download, one that differs from the server's is an upload. When it combines
        // an edit from each side it differs from both, and the person is counted as downloaded and
        // also uploaded.
        if (!sameFields(merged.record, m_records[i])) {
            m_records[i] = merged.record;
            m_newIdentity[i] = synced;
            ++m_plan.downloaded;
        }
        // Noted even when no field changed, since the card and its ETag are newer than the ones on
        // record. The upload below carries that same ETag, tying it to the version just merged.
        m_plan.synced.push_back({ identity.uid, card.href, card.etag, card.data });
        if (!sameFields(merged.record, *server))
            m_plan.uploads.push_back(
                { identity.uid, card.href, cardData(merged.record, synced, card.data), card.etag });
    }

    // A card new to this side, or edited on the server while deleted here: the person is kept.
    void add(const ServerCard& card, const VCard& vcard, QString uid)
    {
        const ImportedCard imported = recordFromCard(vcard, m_workingDate);
        if (!imported.record) {
            m_plan.problems.append(
                QStringLiteral("Kartu %1 ze serveru nelze převzít: %2").arg(card.href, imported.refusal));
            return;
        }
        // A card without a UID is not a duplicate of a live person; it gets its UID below.
        if (m_addedUids.contains(uid) || (!uid.isEmpty() && m_liveOfUid.contains(uid))) {
            m_plan.problems.append(QStringLiteral("Karta %1 na serveru má stejné UID jako jiná karta (%2); nepřevzata.")
                                       .arg(card.href, uid));
            return;
        }
        // A card at the href of a person deleted here takes that person's UID again. Through
        // m_addedUids this also keeps sendLocalChanges() from removing the card from the server.
        if (uid.isEmpty()) {
            const qsizetype deleted = m_deletedOfHref.value(card.href, -1);
            uid = deleted >= 0 ? m_local.deleted[size_t(deleted)].uid
                               : QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        }
        PersonIdentity identity;
        identity.uid = uid;
        identity.card = identity.syncedCard = card.data;
        identity.firstName = imported.firstName;
        identity.lastName = imported.lastName;
        identity.href = card.href;
        identity.etag = card.etag;
        m_added.emplace_back(*imported.record, identity);
        m_addedUids.insert(uid);
        ++m_plan.downloaded;
    }

    void forget(const QString& href)
    {
        if (const qsizetype live = m_liveOfHref.value(href, -1); live >= 0) {
            const size_t i = size_t(live);
            const PersonIdentity& identity = m_local.identities[i];
            const std::optional<Record> base = recordOf(identity.syncedCard);
            // Only a person provably unchanged since the last sync is dropped; without a readable
            // base they count as edited and are kept.
            if (base && sameFields(*base, m_records[i])) {
                m_dropped[i] = true;
                m_plan.forgotten.append(identity.uid);
                ++m_plan.deletedLocally;
                return;
            }
            // Edited here since: kept, and the server gets it back.
            m_fetched[i] = true;
            // The old href, ETag and card are void, so the entry is blank and the upload goes out
            // as a new card under the href made from the UID. The m_fetched mark stops
            // sendLocalChanges() from queuing the person again.
            m_plan.synced.push_back({ identity.uid, {}, {}, {} });
            m_plan.uploads.push_back({ identity.uid, cardHref(m_collection, identity.uid),
                cardData(m_records[i], identity, identity.syncedCard.isEmpty() ? identity.card : identity.syncedCard),
                {} });
        } else if (const qsizetype deleted = m_deletedOfHref.value(href, -1); deleted >= 0) {
            // Being in `forgotten` also spares the card a removal request later.
            m_plan.forgotten.append(m_local.deleted[size_t(deleted)].uid);
        }
    }

    void sendLocalChanges()
    {
        for (size_t i = 0; i < m_records.size(); ++i) {
            const PersonIdentity& identity = m_local.identities[i];
            // merge() and forget() have already settled these persons.
            if (m_fetched[i] || m_dropped[i])
                continue;
            if (identity.href.isEmpty()) {
                m_plan.uploads.push_back({ identity.uid, cardHref(m_collection, identity.uid),
                    cardData(m_records[i], identity, identity.card), {} });
                continue;
            }
            // A missing or unreadable base cannot prove the record unchanged, so it is sent.
            const std::optional<Record> base = recordOf(identity.syncedCard);
            if (!base || !sameFields(*base, m_records[i]))
                m_plan.uploads.push_back({ identity.uid, identity.href,
                    cardData(m_records[i], identity, identity.syncedCard), identity.etag });
        }
        // Skipped are persons who never had a card on the server, those whose card is gone there
        // too, and those add() has just brought back.
        for (const PersonIdentity& deleted : m_local.deleted)
            if (!deleted.href.isEmpty() && !m_plan.forgotten.contains(deleted.uid)
                && !m_addedUids.contains(deleted.uid))
                m_plan.removals.push_back({ deleted.uid, deleted.href, deleted.etag });
    }

    void finishRecords()
    {
        // With nothing dropped, merged in or added, the plan's records stay nullopt. Local edits
        // that are merely uploaded do not count as a change here.
        bool changed = !m_added.empty();
        for (size_t i = 0; i < m_records.size() && !changed; ++i)
            changed = m_dropped[i] || m_newIdentity[i];
        if (!changed)
            return;
        std::vector<Record> records;
        records.reserve(m_records.size() + m_added.size());
        // Ids are list positions from 1, so they shift after a drop: of records 1, 2, 3 with 2
        // dropped and one added, the old 3 becomes 2 and the new person 3. Identities are
        // therefore filed under the new id.
        const auto append = [&](Record record, const std::optional<PersonIdentity>& identity) {
            record.id = std::int32_t(records.size() + 1);
            records.push_back(record);
            if (identity)
                m_plan.identities[record.id] = *identity;
        };
        for (size_t i = 0; i < m_records.size(); ++i)
            if (!m_dropped[i])
                append(m_records[i], m_newIdentity[i]);
        for (const auto& [record, identity] : m_added)
            append(record, identity);
        m_plan.records = std::move(records);
    }

    const LocalState& m_local;
    QUrl m_collection;
    Day m_workingDate;
    std::vector<Record> m_records;
    // Filled just where the server's card altered the record.
    std::vector<std::optional<PersonIdentity>> m_newIdentity;
    std::vector<bool> m_dropped;
    // Whether the server's card of the person came in this sync.
    std::vector<bool> m_fetched;
    // Kept apart until finishRecords(), so that the indexes into m_records stay valid.
    std::vector<std::pair<Record, PersonIdentity>> m_added;
    QSet<QString> m_addedUids;
    // The values are positions in local.identities, those of m_deletedOfHref positions in
    // local.deleted.
    QHash<QString, qsizetype> m_liveOfHref;
    QHash<QString, qsizetype> m_liveOfUid;
    QHash<QString, qsizetype> m_deletedOfHref;
    SyncPlan m_plan;
};

} // namespace

SyncPlan planSync(const LocalState& local, const QList<ServerCard>& changed, const QSet<QString>& removed,
    const QUrl& collection, Day workingDate)
{
    return Planner(local, collection, workingDate).plan(changed, removed);
}

QString cardHref(const QUrl& collection, const QString& uid)
{
    QString name = uid;
    // A path segment of the UID's own letters: a colon or slash would read as a scheme or a folder.
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_' && c != u'.' && c != u'@')
            c = u'-';
    // Encoded like ServerCard::href, so the two can be compared. For the collection path /dav/book
    // and the UID urn:uuid:12ab the result is /dav/book/urn-uuid-12ab.vcf.
    QString path = collection.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/'))
        path += u'/';
    return path + name + QStringLiteral(".vcf");
}
