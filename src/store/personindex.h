#pragma once

#include "store/datafilestamp.h"
#include "store/person.h"
#include "store/personidentity.h"
#include "store/syncstate.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QSqlQuery;
class QVariant;

// A record's fingerprint: its bytes without the id, which renumbering changes.
[[nodiscard]] std::int64_t recordFingerprint(const Record& record);

// The identity index beside database.dat: an SQLite file that gives every
// record a row with the person's identity (personidentity.h), the record's
// place (its id) and fingerprint. database.dat stays as it is, so that older
// copies of the program and other tools read it; the index follows it.
//
// The index notes the stamp of the database.dat it describes. A change the
// book writes is applied to the rows when the index described the file as
// it was before; otherwise, and whenever the file is not the one noted (an
// older copy or another tool wrote it, or a crash came between the record
// write and the index's), the rows are matched to the records anew by place
// and fingerprint: an edited record keeps its identity, a record no row fits
// gets a new one, rows no record fits stay as deleted persons.
//
// Rows change in transactions of a WAL database with synchronous=FULL, so
// each change is durable when it returns. A file that is not our index or
// is damaged is kept aside and the index made anew from the records.
// Every failure throws FileError.
class PersonIndex {
public:
    using RecordWalk = std::function<void(const std::function<void(std::span<const Record>)>&)>;

    // `walk` reads database.dat a batch at a time (nothing when it is missing).
    PersonIndex(QString folder, RecordWalk walk);
    ~PersonIndex();
    PersonIndex(const PersonIndex&) = delete;
    PersonIndex& operator=(const PersonIndex&) = delete;

    // Opens the index, makes or rebuilds it when needed, and matches it to
    // the records when it is not in step. Gives the line to show when the
    // index had to be kept aside and rebuilt, else an empty text.
    QString open();
    // Matches the index to database.dat when the file is not the one it describes.
    void refresh();
    // Closes the database; the next call opens it again.
    void close();

    // --- what a write did: `before` is the stamp before the write, `after` after it.
    void noteAppended(std::span<const Record> records, const DataFileStamp& before, const DataFileStamp& after);
    void noteChanged(std::span<const Record> records, std::span<const Record> previous, const DataFileStamp& before,
                     const DataFileStamp& after);
    // `ids` ascending: their persons deleted, those behind renumbered.
    void noteRemoved(const IdList& ids, const DataFileStamp& before, const DataFileStamp& after);
    // Before a whole-file rewrite, durably: the identities it gives, by the
    // fingerprints of their new records. cancelPending() when it failed.
    struct PendingIdentity {
        std::int32_t id = 0; // of its record in the new file
        std::int64_t fingerprint = 0;
        const PersonIdentity* identity = nullptr;
    };
    void notePending(const std::vector<PendingIdentity>& pending);
    void cancelPending();
    // The same for a rewrite that streams its persons: beginPending() empties
    // the pending identities and opens a transaction, addPending() notes the
    // identity of the record `id` in the new file (again for one id: the
    // later one), endPending() commits it durably, before the rename.
    void beginPending();
    void addPending(std::int32_t id, std::int64_t fingerprint, const PersonIdentity& identity);
    [[nodiscard]] std::optional<PersonIdentity> pendingIdentity(std::int32_t id);
    void endPending();
    // The rewrite of endPending() done: the first `storedCount` persons kept
    // their places, each pending identity goes to the record of its id.
    void noteAppendedRewrite(std::int32_t storedCount, const DataFileStamp& before, const DataFileStamp& after);
    // A whole-file rewrite: matched anew, `changes` taken as given.
    void noteRewritten(const IdentityChanges& changes, const DataFileStamp& after);
    // The file changed in a way the index cannot follow row by row.
    void noteReplaced(const DataFileStamp& after);

    // --- look-ups (the index is brought in step first)
    [[nodiscard]] std::optional<PersonIdentity> identityOf(std::int32_t id);
    // The identities of persons 1..N in id order; a gap (no row) stays empty.
    [[nodiscard]] std::vector<PersonIdentity> allIdentities();
    // The keys of every stored person, in id order.
    [[nodiscard]] std::vector<IdentityKey> identityKeys();
    // The UID of each stored person that has one, in id order, one at a time.
    void forEachUid(const std::function<void(std::int32_t id, const QString& uid)>& step);
    // The id of the stored person with that UID, or 0.
    [[nodiscard]] std::int32_t idOfUid(const QString& uid);
    // (id, "given family") of the rows with names in their original script.
    [[nodiscard]] std::vector<std::pair<std::int32_t, QString>> originalNames();
    // Rows of deleted persons.
    [[nodiscard]] std::vector<PersonIdentity> deletedIdentities();

    // --- the sync state
    [[nodiscard]] std::optional<SyncAccountRow> syncAccount();
    // nullopt forgets the account and what every person's row knows of it.
    void setSyncAccount(const std::optional<SyncAccountRow>& account);
    void setSyncToken(const QString& token);
    // The cards given become the persons' synced cards, as they came also
    // their cards, in one transaction.
    void noteSynced(const std::vector<SyncedCard>& cards);
    // The rows of deleted persons with these UIDs are dropped: the server forgot them too.
    void forgetDeleted(const QStringList& uids);

    // --- the published calendar
    [[nodiscard]] std::vector<PublishedEvent> publishedEvents();
    // Notes the events as the server now keeps them, in one transaction.
    void notePublished(const std::vector<PublishedEvent>& events);
    void forgetPublished(const QStringList& uids);
    void forgetAllPublished();
    // The account's calendar columns alone, leaving the rest of the row.
    void setCalendar(bool publish, const QString& url, bool created);

    // For the tests and the crash check: (uid, id) of every live row.
    [[nodiscard]] std::vector<std::pair<QString, std::int32_t>> liveRows();

private:
    // What the matching needs of a row.
    struct Row {
        qint64 rowId = 0;
        std::int32_t position = 0; // 0: a deleted person
        std::int64_t fingerprint = 0;
        bool used = false;
    };
    void ensureOpen();
    void connect();
    void setUp();
    void create();
    void keepAsideAndCreate(const QString& why);
    // Runs the statements and marks the file as our index of this version, in one transaction.
    void build(std::span<const char* const> statements);
    [[nodiscard]] bool inStep(const DataFileStamp& stamp);
    void reconcile(const IdentityChanges& changes, const DataFileStamp& stamp);
    // The identities noted as pending, given to the records of their fingerprints.
    [[nodiscard]] IdentityChanges pendingIdentities(const std::vector<std::int64_t>& fingerprints);
    void setStamp(const DataFileStamp& stamp);
    void begin();
    void commit();
    void rollback() noexcept;
    void inTransaction(const std::function<void()>& step);
    [[nodiscard]] QSqlQuery prepared(const QString& text);
    void exec(QSqlQuery& query);
    // The first value a statement gives; the statement is done when it returns.
    [[nodiscard]] QVariant scalar(const QString& text);
    // The identity's columns from `first` on, the UID first.
    [[nodiscard]] PersonIdentity identityFrom(const QSqlQuery& query, int first = 0) const;
    [[nodiscard]] QSqlQuery insertQuery();
    // Bounded while a rewrite streams its persons in; setUp() gives the usual.
    void useSmallCache();
    void insertRow(QSqlQuery& query, std::int32_t id, std::int64_t fingerprint, const PersonIdentity& identity);
    void updateIdentity(qint64 rowId, const PersonIdentity& identity);

    QString m_folder;
    QString m_path;
    QString m_connection;
    RecordWalk m_walk;
    bool m_open = false;
    QString m_rebuiltLine;
    // While a rewrite streams its identities in.
    std::unique_ptr<QSqlQuery> m_addPending;
    std::unique_ptr<QSqlQuery> m_readPending;
};
