#pragma once

#include "base/filesystem.h"
#include "store/datacheck.h"
#include "store/filenames.h"
#include "store/datafilestamp.h"
#include "store/folderstate.h"
#include "store/personidentity.h"
#include "store/person.h"
#include "store/recordchange.h"
#include "store/settings.h"
#include "store/syncstate.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The persons a streamed rewrite appends, each with the identity it takes
// from its card: the records go into the new file and the identities into
// the index as they come, so that an import of many holds none of them.
class IdentifiedRecords {
public:
    virtual ~IdentifiedRecords() = default;
    // Stores `record` under the next id, which it receives.
    virtual void append(Record& record, const PersonIdentity& identity) = 0;
    [[nodiscard]] virtual Record appended(std::int32_t id) = 0;
    [[nodiscard]] virtual PersonIdentity appendedIdentity(std::int32_t id) = 0;
    // A later version of an appended person.
    virtual void replace(const Record& record, const PersonIdentity& identity) = 0;
};

// A whole-file rewrite that keeps the stored persons in their places: it
// may change `stored` in place, giving the identities of the persons it
// changes in `identities` by id, and appends new persons; false leaves the
// file alone.
using AppendingIdentifiedChange
    = std::function<bool(std::vector<Record>& stored, IdentityChanges& identities, IdentifiedRecords& appended)>;

class QFileSystemWatcher;
class PersonIndex;

// A whole-file rewrite that also gives identities: `identities` receives
// those of the persons it adds or takes over from cards, by their ids in
// the new list.
using IdentifiedChange =
    std::function<std::optional<std::vector<Record>>(const std::vector<Record>& stored, IdentityChanges& identities)>;

// The persons of one data folder, and the one way in to them: it owns the
// folder's database.dat with its redo log, lock and backup, and rodokal.kfg,
// and says what changed. The person list and the window follow its signals;
// no caller tells them by hand. Two books on two folders work side by side.
//
// Reading takes no lock and gives what can be read (see database.h); every
// write is durable before it returns and leaves database.dat as before or as
// after at any instant of a crash. Every failure throws FileError.
//
// A change made by another copy of the program (a command-line import while
// the window is open) is noticed by a watch on the folder, or at the latest
// when checkForOutsideChange() runs: the book then sends reset(). A write
// refused because another copy renumbered the file since also sends reset(),
// so that the list is read again before the user retries.
//
// Beside database.dat the book keeps the identity index (personindex.h):
// every person's UID and card, in step with the records through every write
// of the book and matched anew to a file another program changed. A write
// holds the folder's lock across the records and the index.
class AddressBook : public QObject {
    Q_OBJECT

public:
    // `folder` is the data folder's path, absolute or from the current directory.
    explicit AddressBook(const QString& folder, QObject* parent = nullptr);
    // Completes and empties the log, as the next start would.
    ~AddressBook() override;

    [[nodiscard]] const QString& folder() const { return m_state.path; }
    [[nodiscard]] QString filePath(const QString& name) const { return m_state.file(name); }

    // --- reading ---------------------------------------------------------------
    [[nodiscard]] bool dataFileExists() const;
    void forEachRecordBatch(const std::function<void(std::span<const Record>)>& step);
    void forEachRecord(Person& buffer, const std::function<void()>& step);
    [[nodiscard]] std::vector<Record> readAllRecords();
    // For a read in another thread, which must touch nothing of the book:
    // a state of its own for walkDetached(), and what it found taken by the
    // book on its thread as if the book had read the file itself.
    [[nodiscard]] FolderState detachedState() const { return FolderState(m_state.path); }
    static void walkDetached(FolderState& reading, const std::function<void(std::span<const Record>)>& step);
    void adoptRead(const FolderState& reading);
    void loadPerson(Person& person, std::int32_t id);
    [[nodiscard]] int recordIndexOf(std::int32_t id);
    // The stored records of `ids`, in their order; an id not stored is left out.
    [[nodiscard]] std::vector<Record> recordsOf(const IdList& ids);

    // --- writing ---------------------------------------------------------------
    // A person with id 0 is appended under a new id (personsAdded), a stored
    // one overwritten in place (personChanged).
    void savePerson(Person& person);
    // Several stored persons at once (personChanged for each).
    [[nodiscard]] WriteResult saveStoredRecords(const std::vector<Record>& records);
    // The persons of `ids` deleted and the others renumbered 1..N, keeping
    // the previous file as database.bak (personsRemoved). Gives the ids that
    // were stored.
    [[nodiscard]] WriteResult removePersons(const IdList& ids, IdList& removed);
    // Undoes removePersons: each of `records` (ascending ids, as they were
    // stored) goes back to the place of its id with its bytes, those from
    // there on moving up, and the index gives it `identities[i]` again (an
    // empty UID: none kept); one durable whole-file write (reset).
    [[nodiscard]] WriteResult restorePersons(
        const std::vector<Record>& records, const std::vector<PersonIdentity>& identities);
    // Whole-file rewrites (reset): by a change of the stored records, and
    // the whole list replaced by an import.
    [[nodiscard]] WriteResult rewriteRecords(const RecordChange& change);
    [[nodiscard]] WriteResult rewriteRecords(const IdentifiedChange& change);
    [[nodiscard]] WriteResult rewriteAllRecords(const std::vector<Record>& records);
    // An import's rewrite (reset): the new persons stream into the new file
    // and their identities into the index, as rewriteAppending() in database.h.
    [[nodiscard]] WriteResult rewriteAppending(const AppendingIdentifiedChange& change);

    // --- the state of the file ---------------------------------------------------
    // For the start: finishes what an interrupted write left, then checks database.dat.
    [[nodiscard]] DataFileCheck checkDataFile();
    // As the last check, full read or refused write found it.
    [[nodiscard]] bool dataFileDamaged() const { return m_state.damaged; }
    // The same with its problem, without reading the file again: at start
    // the list's one read of the file judges it too.
    [[nodiscard]] DataFileCheck lastCheck() const
    {
        return { m_state.damaged, m_state.problem, m_state.readableRecords };
    }
    // Keeps the damaged file as database.poskozeny and writes its readable records back (reset).
    [[nodiscard]] WriteResult repairDataFile();
    // Completes what an interrupted write left behind; as at a start.
    void recover();
    // Sends reset() when database.dat is not the file this book last read
    // or wrote, or has another size or time.
    void checkForOutsideChange();

    // --- identities --------------------------------------------------------------
    // Opens the identity index, making or rebuilding it as needed; gives the
    // line to show when a damaged one was kept aside and made anew. A folder
    // that is no directory on disk has none.
    [[nodiscard]] QString openIndex();
    [[nodiscard]] std::optional<PersonIdentity> identityOf(std::int32_t id);
    // The identities of persons 1..N in id order.
    [[nodiscard]] std::vector<PersonIdentity> allIdentities();
    // For a write's change, under the lock: the keys of every stored person
    // in id order; the id of the stored person with that UID, or 0.
    [[nodiscard]] std::vector<IdentityKey> identityKeys();
    // Each stored person's UID in id order, without holding them all.
    void forEachUid(const std::function<void(std::int32_t id, const QString& uid)>& step);
    [[nodiscard]] std::int32_t idOfUid(const QString& uid);
    // The names in their original script of the persons whose record holds
    // a transcription: (id, "given family").
    [[nodiscard]] std::vector<std::pair<std::int32_t, QString>> originalNames();
    // The deleted persons the index keeps.
    [[nodiscard]] std::vector<PersonIdentity> deletedIdentities();
    // (uid, id) of every live row, for checks.
    [[nodiscard]] std::vector<std::pair<QString, std::int32_t>> indexRows();

    // --- the sync state (in the identity index) -------------------------------------
    [[nodiscard]] std::optional<SyncAccountRow> syncAccount();
    // nullopt forgets the account and every person's sync state.
    void setSyncAccount(const std::optional<SyncAccountRow>& account);
    void setSyncToken(const QString& token);
    void noteSynced(const std::vector<SyncedCard>& cards);
    void forgetDeleted(const QStringList& uids);
    // The events of the published calendar.
    [[nodiscard]] std::vector<PublishedEvent> publishedEvents();
    void notePublished(const std::vector<PublishedEvent>& events);
    void forgetPublished(const QStringList& uids);
    void forgetAllPublished();
    // Of the account, only whether and where its calendar is published.
    void setCalendar(bool publish, const QString& url, bool created);

    // --- settings ----------------------------------------------------------------
    [[nodiscard]] Settings loadSettings() const;
    [[nodiscard]] WriteResult saveSettings(const Settings& settings);

signals:
    void personsAdded(const std::vector<Record>& records);
    // `previous` is the record as stored before.
    void personChanged(const Record& record, const Record& previous);
    // The persons of `ids` were deleted; those behind them were renumbered,
    // each id lowered by the number of deleted ids below it.
    void personsRemoved(const IdList& ids);
    // database.dat was replaced, repaired or changed from outside: read it anew.
    void reset();
    // The records are stored, but the index could not follow; it is matched
    // anew at its next use. The line says why.
    void indexProblem(const QString& line);

private:
    // Runs a write; a write refused because the file changed meanwhile
    // sends reset() before the error goes on.
    template <typename Operation>
    auto write(Operation&& operation);
    // The same, holding the lock across the records and then the index's
    // change: note(index, stamp before, stamp after).
    template <typename Operation, typename Note>
    auto writeIndexed(Operation&& operation, Note&& note);
    [[nodiscard]] PersonIndex* index();
    // The index, in step with the records; throws when the folder has none.
    [[nodiscard]] PersonIndex& syncIndex();
    // Notes in the index what a rewrite is about to give; the index it noted them in.
    PersonIndex* notePending(const std::vector<Record>& records, const IdentityChanges& identities);
    using FileStamp = DataFileStamp;
    [[nodiscard]] FileStamp currentStamp() const;
    void noteOwnWrite();
    void watch();

    FolderState m_state;
    FileStamp m_seen;
    QFileSystemWatcher* m_watcher = nullptr;
    FileIdentity m_watchedFile; // the database.dat the watch is on
    std::unique_ptr<PersonIndex> m_index;
};
