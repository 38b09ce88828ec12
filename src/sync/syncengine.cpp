/*
 * Carries out one two-way sync as a chain of asynchronous steps, each started by the answer to the
 * one before. A round goes from list() through listed(), apply() and writeLocal() to the uploads,
 * the removals and done(), which stores the sync token. Requests go out through m_client and
 * await() ties each answer to its handler; work on the book runs inside stored(), which turns a
 * FileError into the end of the sync. A round is repeated, counted in m_round, when the persons or
 * the server's cards changed under it. The calendar is published last, and a run closes with
 * either finished() or failed().
 */
#include "sync/syncengine.h"

#include "base/fileerror.h"
#include "store/addressbook.h"
#include "sync/calendarpublisher.h"
#include "sync/synclog.h"


namespace {

// Failures after which listing every card still may work.
bool listingMayHelp(const SyncError& error)
{
    switch (error.kind) {
    case SyncError::Kind::InvalidSyncToken:
    case SyncError::Kind::Http:
    case SyncError::Kind::BadAnswer:
    case SyncError::Kind::Refused:
        return true;
    // The other kinds, such as Network, Timeout and Authentication, end the sync instead of
    // leading to listAll().
    default:
        return false;
    }
}

// A failure of one card that leaves the rest of the sync going.
bool cardOnly(const SyncError& error)
{
    // A 500 on one card is noted as a problem and the next card follows. A 401 is left out, since
    // the same login goes with the rest of the requests too.
    return error.kind == SyncError::Kind::Refused || error.kind == SyncError::Kind::TooLarge
        || (error.kind == SyncError::Kind::Http && error.httpStatus >= 400 && error.httpStatus < 600
            && error.httpStatus != 401);
}

bool tooMany(qsizetype count, qsizetype of)
{
    // Both limits must be passed: 11 of 20 is too many (11 > 10, 22 > 20), while 11 of 22 is
    // exactly half and 10 of 10 is not above the count, so both go through.
    return count > SyncEngine::massDeletionCount && count * 2 > of;
}

// The encoded path is the key by which server URLs are matched with the hrefs noted in the book.
// Both sides need the same form, or a card still on the server would look removed.
QString hrefOf(const QUrl& url)
{
    return url.path(QUrl::FullyEncoded);
}

} // namespace

SyncEngine::SyncEngine(
    AddressBook& book, const CardDavAccount& account, Day workingDate, QNetworkAccessManager* manager, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_manager(manager)
    , m_client(account, manager, this)
    , m_collection(account.addressBookUrl)
    , m_workingDate(workingDate)
{
}

// Waits for the answer to one request. The client's signals serve all requests, so both slots
// compare the id and ignore the others. The two connections hang on a small context object, and
// whichever of them ends the request takes down both. Without a `failed` handler the error ends
// the sync through fail().
template <typename Result>
void SyncEngine::await(quint64 request, void (CardDavClient::*signal)(quint64, const Result&),
    std::function<void(const Result&)> handle, std::function<void(const SyncError&)> failed)
{
    auto* context = new QObject(this);
    connect(&m_client, signal, context, [context, request, handle](quint64 id, const Result& result) {
        if (id != request)
            return;
        // A batch that is not the last one leaves the connections in place for those that follow.
        if constexpr (std::is_same_v<Result, CardBatch>) {
            if (!result.complete) {
                handle(result);
                return;
            }
        }
        // Disconnected before the handler runs, because the handler may start the next request;
        // deletion is left to the event loop as this slot is still running on the context.
        context->deleteLater();
        QObject::disconnect(context, nullptr, nullptr, nullptr);
        handle(result);
    });
    connect(&m_client, &CardDavClient::failed, context,
        [this, context, request, failed](quint64 id, const SyncError& error) {
            if (id != request)
                return;
            context->deleteLater();
            QObject::disconnect(context, nullptr, nullptr, nullptr);
            if (failed)
                failed(error);
            else
                fail(error);
        });
}

QUrl SyncEngine::urlOf(const QString& href) const
{
    // The reverse of hrefOf(): scheme, host and port come from the collection, only the path from
    // the href. The path is already percent-encoded, which TolerantMode accepts.
    QUrl url = m_collection;
    url.setPath(href, QUrl::TolerantMode);
    return url;
}

void SyncEngine::fail(const SyncError& error)
{
    // Cleared before the signal, so a slot of failed() finds the engine free to start again.
    m_running = false;
    emit failed(error);
}

// On false the sync has already been ended by fail(), so the caller has only to return; a second
// fail() would report the error twice.
bool SyncEngine::stored(const Step& step)
{
    try {
        step();
        return true;
    } catch (const FileError& error) {
        fail(SyncError::localData(error.message()));
        return false;
    }
}

void SyncEngine::start()
{
    if (m_running)
        return;
    m_running = true;
    m_round = 0;
    m_summary = {};
    // Needed because fail() inside the step does not make stored() return false; without the flag
    // the listing would start after a reported failure.
    bool refused = false;
    if (!stored([&] {
            const DataFileCheck check = m_book.checkDataFile();
            const std::optional<SyncAccountRow> account = m_book.syncAccount();
            m_token = account ? account->syncToken : QString();
            if (check.damaged) {
                fail(SyncError::localData(QStringLiteral(
                    "Soubor database.dat je poškozený (%1); synchronizace se nespustí, dokud nebude opraven.")
                                              .arg(check.problem)));
                refused = true;
                return;
            }
            // No records, though some deleted persons had cards on the server, looks like a lost
            // file rather than a wish to delete them all, so the sync stops before anything is
            // sent.
            const bool empty = !m_book.dataFileExists() || m_book.readAllRecords().empty();
            bool wasSynced = false;
            for (const PersonIdentity& deleted : m_book.deletedIdentities())
                wasSynced |= !deleted.href.isEmpty();
            if (empty && wasSynced) {
                fail(SyncError::localData(
                    QStringLiteral("Soubor database.dat chybí nebo je prázdný, ačkoli osoby byly synchronizovány; "
                                   "synchronizace by je smazala i na serveru, a proto se nespustí.")));
                refused = true;
            }
        })
        || refused)
        return;
    list();
}

void SyncEngine::list()
{
    // A repeated round starts from nothing; cards and removals left from the previous one would be
    // merged again.
    m_cards.clear();
    m_removed.clear();
    m_again = false;
    emit progress(QStringLiteral("Zjišťují se změny na serveru…"));
    // The changes since the token, as many answers as the server splits them into.
    auto changes = std::make_shared<CollectionChanges>();
    // The engine holds the asking; the answers reach it only weakly, so that
    // a sync ended before its answers came (the window closed) leaves no cycle.
    m_listing = std::make_shared<std::function<void(const QString&)>>();
    const std::weak_ptr<std::function<void(const QString&)>> ask = m_listing;
    *m_listing = [this, changes, ask](const QString& token) {
        await<CollectionChanges>(
            m_client.syncCollection(m_collection, token), &CardDavClient::collectionSynced,
            [this, changes, ask](const CollectionChanges& part) {
                changes->changed += part.changed;
                changes->removed += part.removed;
                // A further part is asked for only while the token moves on. A truncated answer
                // repeating the last token is taken as the end, or the same request would go round
                // for ever.
                if (part.truncated && part.token != changes->token) {
                    changes->token = part.token;
                    if (const auto again = ask.lock())
                        (*again)(part.token);
                    return;
                }
                QSet<QString> removed;
                for (const QUrl& url : changes->removed)
                    removed.insert(hrefOf(url));
                // The asking is over, so its closure is released before listed() goes on;
                // `changes` stays alive through this handler.
                m_listing.reset();
                listed(changes->changed, removed, part.token);
            },
            [this](const SyncError& error) {
                m_listing.reset();
                if (listingMayHelp(error))
                    listAll();
                else
                    fail(error);
            });
    };
    (*m_listing)(m_token);
}

// The fallback when the changes since the token cannot be had. The server names no removed cards
// here, so they are worked out: with a and b known in the book and b and c listed, a counts as
// removed, and c is found to be new in listed().
void SyncEngine::listAll()
{
    await<QList<CardVersion>>(
        m_client.listCards(m_collection), &CardDavClient::cardsListed, [this](const QList<CardVersion>& cards) {
            QSet<QString> present;
            for (const CardVersion& card : cards)
                present.insert(hrefOf(card.url));
            QSet<QString> removed;
            // Both living and deleted persons are looked through, as either may have a card noted
            // on the server.
            if (!stored([&] {
                    for (const PersonIdentity& identity : m_book.allIdentities())
                        if (!identity.href.isEmpty() && !present.contains(identity.href))
                            removed.insert(identity.href);
                    for (const PersonIdentity& identity : m_book.deletedIdentities())
                        if (!identity.href.isEmpty() && !present.contains(identity.href))
                            removed.insert(identity.href);
                }))
                return;
            // This listing brings no sync token, so done() replaces the one that failed with a
            // blank.
            listed(cards, removed, {});
        });
}

// Picks from the reported cards those worth fetching and gathers their content. The token stays in
// memory until done(), so a sync that fails on the way starts next time from the old one.
void SyncEngine::listed(const QList<CardVersion>& changed, const QSet<QString>& removed, const QString& token)
{
    m_token = token;
    m_removed = removed;
    QHash<QString, QString> known;
    if (!stored([&] {
            for (const PersonIdentity& identity : m_book.allIdentities())
                if (!identity.href.isEmpty())
                    known.insert(identity.href, identity.etag);
            for (const PersonIdentity& identity : m_book.deletedIdentities())
                if (!identity.href.isEmpty())
                    known.insert(identity.href, identity.etag);
        }))
        return;
    m_toFetch.clear();
    for (const CardVersion& card : changed) {
        const QString href = hrefOf(card.url);
        // A card reported both as removed and as changed counts as present.
        m_removed.remove(href);
        const auto noted = known.constFind(href);
        // With "e1" noted, a card reported as "e1" is skipped and one reported as "e2" is fetched.
        // An unknown card is fetched too, and so is one without an ETag, since nothing shows that
        // it is unchanged.
        if (noted == known.cend() || noted.value() != card.etag || card.etag.isEmpty())
            m_toFetch.append(card.url);
    }
    emit progress(QStringLiteral("Stahuje se %1 karet…").arg(m_toFetch.size()));
    await<CardBatch>(
        m_client.fetchCards(m_collection, m_toFetch), &CardDavClient::cardsFetched, [this](const CardBatch& batch) {
            for (const FetchedCard& card : batch.cards)
                m_cards.append({ hrefOf(card.url), card.etag, card.data });
            // A card that vanished between the listing and the fetch is treated like a reported
            // removal.
            for (const QUrl& url : batch.missing)
                m_removed.insert(hrefOf(url));
            // Planning waits for the last batch; a plan made from part of the cards would miss
            // changes.
            if (batch.complete)
                apply();
        });
}

// Plans the merge from the local state and the fetched cards, and weighs its deletions before this
// round writes or sends anything.
void SyncEngine::apply()
{
    LocalState local;
    if (!stored([&] {
            if (m_book.dataFileExists())
                local.records = m_book.readAllRecords();
            local.identities = m_book.allIdentities();
            // Identities belong to records by index, so the list is brought to the same length; a
            // record beyond its end gets an empty identity.
            local.identities.resize(local.records.size());
            local.deleted = m_book.deletedIdentities();
        }))
        return;
    SyncPlan plan = planSync(local, m_cards, m_removed, m_collection, m_workingDate);
    qsizetype synced = 0;
    // Persons with a card on the server, the deleted ones included, are the whole against which
    // server removals are measured.
    for (const PersonIdentity& identity : local.identities)
        synced += !identity.href.isEmpty();
    for (const PersonIdentity& identity : local.deleted)
        synced += !identity.href.isEmpty();
    // Each side has its own measure: local deletions against all records, server removals against
    // the synced persons. 12 removals with 20 synced stop the sync (12 > 10, 24 > 20).
    if (!m_force) {
        if (tooMany(plan.deletedLocally, qsizetype(local.records.size())))
            return fail(SyncError::massDeletion(plan.deletedLocally, qsizetype(local.records.size()), true));
        if (tooMany(qsizetype(plan.removals.size()), synced))
            return fail(SyncError::massDeletion(qsizetype(plan.removals.size()), synced, false));
    }
    writeLocal(plan, local);
}

// Writes the plan into the book and fills the queues for sending. The server is touched only after
// the local writes have succeeded.
void SyncEngine::writeLocal(const SyncPlan& plan, const LocalState& local)
{
    bool changedMeanwhile = false;
    const bool written = stored([&] {
        // The local value of a conflict is kept before the server's overwrites it.
        writeConflicts(plan.conflicts);
        if (plan.records) {
            (void)m_book.rewriteRecords([&](const std::vector<Record>& stored,
                                            IdentityChanges& identities) -> std::optional<std::vector<Record>> {
                // The records are compared byte by byte with those the plan was made from. The
                // size goes first, since std::equal takes the second range to be as long as the
                // first.
                changedMeanwhile = stored.size() != local.records.size()
                    || !std::equal(stored.begin(), stored.end(), local.records.begin(),
                        [](const Record& a, const Record& b) { return std::memcmp(&a, &b, sizeof(Record)) == 0; });
                if (changedMeanwhile)
                    return std::nullopt;
                identities = plan.identities;
                return plan.records;
            });
        }
        // The plan no longer fits the records, so its ETags and forgotten deletions must not be
        // noted either.
        if (changedMeanwhile)
            return;
        m_book.noteSynced(plan.synced);
        m_book.forgetDeleted(plan.forgotten);
    });
    if (!written)
        return;
    if (changedMeanwhile) {
        // Someone saved a person meanwhile: the next round sees the change.
        if (++m_round > 3)
            return fail(
                SyncError::localData(QStringLiteral("Osoby se během synchronizace stále mění; zkuste ji znovu.")));
        return list();
    }
    // Counted only once the round's local writes are done, so a round given up above adds nothing
    // to the totals.
    m_summary.downloaded += plan.downloaded;
    m_summary.deleted += plan.deletedLocally;
    m_summary.conflicts += int(plan.conflicts.size());
    m_summary.problems += plan.problems;
    m_uploads.assign(plan.uploads.begin(), plan.uploads.end());
    m_removals.assign(plan.removals.begin(), plan.removals.end());
    m_uploadedUrls.clear();
    m_uidOfUploaded.clear();
    if (!m_uploads.empty())
        emit progress(QStringLiteral("Odesílá se %1 karet…").arg(m_uploads.size()));
    uploadNext();
}

void SyncEngine::writeConflicts(const QList<PersonConflict>& conflicts)
{
    // One log line for each field in conflict, so a person with two such fields gets two lines.
    QStringList lines;
    for (const PersonConflict& conflict : conflicts)
        for (const FieldConflict& field : conflict.fields)
            lines += QStringLiteral("%1\t%2: v Rodokalu «%3», na serveru «%4»; platí hodnota ze serveru")
                         .arg(conflict.person, field.field, field.local, field.server);
    appendSyncLog(m_book, lines);
}

// Sends one card at a time: each answer calls this method again until the queue is empty, then
// uploaded() takes over.
void SyncEngine::uploadNext()
{
    if (m_uploads.empty())
        return uploaded();
    const CardUpload upload = m_uploads.front();
    m_uploads.pop_front();
    const QUrl url = urlOf(upload.href);
    await<CardVersion>(
        m_client.putCard(url, upload.data, upload.ifMatch), &CardDavClient::cardPut,
        [this, upload, url](const CardVersion&) {
            // The version in the answer is not used; the card is noted as synced only after
            // uploaded() has read it back. The uid is kept under the href to find the person again
            // then.
            m_uploadedUrls.append(url);
            m_uidOfUploaded.insert(hrefOf(url), upload.uid);
            uploadNext();
        },
        [this](const SyncError& error) {
            if (error.kind == SyncError::Kind::ChangedOnServer) {
                // Fetched and merged in the next round.
                m_again = true;
            } else if (cardOnly(error)) {
                m_summary.problems.append(error.message);
            } else {
                return fail(error);
            }
            uploadNext();
        });
}

// The server may have rewritten what it stored: its own version is the base of the next merge.
void SyncEngine::uploaded()
{
    if (m_uploadedUrls.isEmpty())
        return removeNext();
    // Shared by the handler's calls, since the cards may come in several batches; they are noted
    // together after the last one.
    auto cards = std::make_shared<std::vector<SyncedCard>>();
    await<CardBatch>(m_client.fetchCards(m_collection, m_uploadedUrls), &CardDavClient::cardsFetched,
        [this, cards](const CardBatch& batch) {
            for (const FetchedCard& card : batch.cards) {
                const QString href = hrefOf(card.url);
                if (m_uidOfUploaded.contains(href))
                    cards->push_back({ m_uidOfUploaded.value(href), href, card.etag, card.data });
            }
            if (!batch.complete)
                return;
            if (!stored([&] { m_book.noteSynced(*cards); }))
                return;
            // Counts the cards read back, not those sent.
            m_summary.uploaded += int(cards->size());
            removeNext();
        });
}

void SyncEngine::removeNext()
{
    if (m_removals.empty())
        return done();
    const CardRemoval removal = m_removals.front();
    m_removals.pop_front();
    // Used after a deletion and also when the card was already gone: in both cases the server no
    // longer has it, and the deleted person need not be remembered.
    const auto forget = [this, removal] {
        if (!stored([&] { m_book.forgetDeleted({ removal.uid }); }))
            return;
        ++m_summary.deleted;
        removeNext();
    };
    await<QUrl>(
        m_client.deleteCard(urlOf(removal.href), removal.etag), &CardDavClient::cardDeleted,
        [forget](const QUrl&) { forget(); },
        [this, forget](const SyncError& error) {
            if (error.kind == SyncError::Kind::NotFound)
                return forget();
            // The card was changed after the last sync, so it is left on the server and the next
            // round decides with its new content.
            if (error.kind == SyncError::Kind::ChangedOnServer)
                m_again = true;
            else if (cardOnly(error))
                m_summary.problems.append(error.message);
            else
                return fail(error);
            removeNext();
        });
}

void SyncEngine::done()
{
    // Stored only after the uploads and removals have been gone through; a sync that failed
    // earlier never gets here and will list the same changes again.
    if (!stored([&] { m_book.setSyncToken(m_token); }))
        return;
    // At most three repeats, shared with those of writeLocal(). After them the sync still ends
    // normally, and what is left waits for the next one.
    if (m_again && ++m_round <= 3)
        return list();
    publishCalendar();
}

void SyncEngine::publishCalendar()
{
    auto* publisher = new CalendarPublisher(m_book, m_client.account(), m_workingDate, m_manager, this);
    publisher->setForce(m_force);
    connect(publisher, &CalendarPublisher::progress, this, &SyncEngine::progress);
    connect(publisher, &CalendarPublisher::finished, this, [this, publisher](const CalendarSummary& calendar) {
        // Deleted later, because this slot runs inside the publisher's own signal.
        publisher->deleteLater();
        m_summary.calendar = calendar;
        // The run lasts until the calendar is finished too, so start() does nothing while it is
        // being published.
        m_running = false;
        emit finished(m_summary);
    });
    publisher->start();
}
