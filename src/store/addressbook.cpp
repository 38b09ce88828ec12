/*
 * Puts the record file, the index of the persons' identities and the signals to the rest of the
 * program behind one object. Record writes run through writeIndexed(): it holds a lock, opens the
 * index, lets write() run the file operation and then tells the index what changed; the caller
 * emits its signal last. The index is secondary: when it fails to open or to follow, indexProblem
 * is emitted and the records are stored all the same. m_seen is the stamp of database.dat the book
 * last knew; write() renews it after each operation, so that the watcher's notices about the
 * book's own writes come to nothing.
 */
#include "store/addressbook.h"

#include "base/fileerror.h"
#include "store/database.h"
#include "store/filenames.h"
#include "store/personindex.h"
#include "store/recordfile.h"
#include "store/writelock.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <type_traits>
#include <unordered_map>

AddressBook::AddressBook(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_state(QDir(folder).absolutePath())
{
    // Comes before watch(), which reads m_seen to decide whether there is a file to watch.
    m_seen = currentStamp();
    watch();
}

AddressBook::~AddressBook()
{
    // The index holds a callback that reads m_state, so it goes before the folder is closed.
    m_index.reset();
    closeDataFolder(m_state);
}

// Runs one file operation and takes the new stamp as the book's own. When the operation finds that
// the file was changed meanwhile, the views are told to read anew, and the error still reaches the
// caller, as every other one does.
template <typename Operation>
auto AddressBook::write(Operation&& operation)
{
    try {
        // A void result cannot be held in a variable while the stamp is taken, hence the two
        // branches.
        if constexpr (std::is_void_v<decltype(operation())>) {
            operation();
            noteOwnWrite();
        } else {
            auto result = operation();
            noteOwnWrite();
            return result;
        }
    } catch (const FileError& error) {
        if (error.message() == FileError::changedMeanwhile().message()) {
            // Taken over before the signal, so that the watcher's notice of the same change does
            // not cause a second reset.
            m_seen = currentStamp();
            emit reset();
        }
        throw;
    }
}

// Runs `operation` through write() and then `note` on the index with the stamps from before and
// after. `note` is not called when the operation throws or there is no usable index, so it may
// rely on what the operation filled in.
template <typename Operation, typename Note>
auto AddressBook::writeIndexed(Operation&& operation, Note&& note)
{
    // Lives until the return and so spans the opening of the index, the write and the note; the
    // callers emit their change signals after it is gone.
    const WriteLock lock(m_state);
    PersonIndex* index = this->index();
    if (index) {
        try {
            // A line returned by open() is only reported and the index stays in use; an exception
            // drops the index for this one write.
            if (const QString line = index->open(); !line.isEmpty())
                emit indexProblem(line);
        } catch (const FileError& error) {
            emit indexProblem(error.message());
            index = nullptr;
        }
    }
    // Taken after the index is opened and right before the write, so that the two stamps enclose
    // this write alone.
    const FileStamp before = currentStamp();
    const auto follow = [&] {
        if (!index)
            return;
        try {
            note(*index, before, currentStamp());
        } catch (const FileError& error) {
            // The records are stored; the index is matched to them at its next use.
            index->close();
            emit indexProblem(QStringLiteral("Rejstřík osob nelze doplnit o poslední změnu: %1").arg(error.message()));
        }
    };
    // decltype only looks at the type; the operation runs once, inside write().
    if constexpr (std::is_void_v<decltype(operation())>) {
        write(operation);
        follow();
    } else {
        auto result = write(operation);
        follow();
        return result;
    }
}

// Tells the index, before the rewritten file is in place, which identities belong to which of its
// records. Returns the index only when that worked, so the caller knows whether there is something
// to cancel. The entries point into `identities`, which must outlive the call.
PersonIndex* AddressBook::notePending(const std::vector<Record>& records, const IdentityChanges& identities)
{
    PersonIndex* index = this->index();
    if (!index)
        return nullptr;
    std::vector<PersonIndex::PendingIdentity> pending;
    pending.reserve(identities.size());
    // Ids are places counted from 1: with three records, id 3 takes records[2], while ids 0 and 4
    // are passed over.
    for (const auto& [id, identity] : identities)
        if (id >= 1 && size_t(id) <= records.size())
            pending.push_back({id, recordFingerprint(records[size_t(id) - 1]), &identity});
    try {
        index->notePending(pending);
    } catch (const FileError& error) {
        // The rewrite goes on; a crash before the index follows it would
        // give these persons new identities.
        emit indexProblem(error.message());
        return nullptr;
    }
    return index;
}

// Made at first use and kept until the book goes. Null while the folder does not exist; the next
// call tries again, so each caller has to check.
PersonIndex* AddressBook::index()
{
    if (!m_index && QFileInfo(m_state.path).isDir())
        m_index = std::make_unique<PersonIndex>(
            m_state.path, [this](const std::function<void(std::span<const Record>)>& step) {
                // A read of its own: what the book remembers of database.dat
                // tells its writes whether another copy renumbered the file
                // since the book read it, and the index's reading is no such read.
                FolderState reading(m_state.path);
                // With no data file the step is never called and the index sees no records.
                if (hasDataFile(reading))
                    walkDataFile(reading, step);
            });
    return m_index.get();
}

bool AddressBook::dataFileExists() const
{
    return hasDataFile(m_state);
}

void AddressBook::forEachRecordBatch(const std::function<void(std::span<const Record>)>& step)
{
    walkDataFile(m_state, step);
}

void AddressBook::forEachRecord(Person& buffer, const std::function<void()>& step)
{
    walkPersons(m_state, buffer, step);
}

// Reads through the caller's state and touches no member of the book; adoptRead() brings the
// outcome into the book afterwards.
void AddressBook::walkDetached(FolderState& reading, const std::function<void(std::span<const Record>)>& step)
{
    walkDataFile(reading, step);
}

void AddressBook::adoptRead(const FolderState& reading)
{
    m_state.damaged = reading.damaged;
    m_state.problem = reading.problem;
    m_state.readableRecords = reading.readableRecords;
    // A reading that remembered nothing leaves what the book remembers as it was.
    if (reading.remembered)
        rememberDataFile(m_state, *reading.remembered);
}

std::vector<Record> AddressBook::readAllRecords()
{
    return readDataFile(m_state);
}

void AddressBook::loadPerson(Person& person, std::int32_t id)
{
    readPerson(m_state, person, id);
}

int AddressBook::recordIndexOf(std::int32_t id)
{
    return indexOfId(m_state, id);
}

std::vector<Record> AddressBook::recordsOf(const IdList& ids)
{
    return readRecordsOf(m_state, ids);
}

// `previous` decides what this was: filled by the write, the person was changed; left empty, the
// person was added. The index note and the signal both go by it, after the write has returned.
void AddressBook::savePerson(Person& person)
{
    std::optional<Record> previous;
    writeIndexed([&] { writePerson(m_state, person, previous); },
                 [&](PersonIndex& index, const FileStamp& before, const FileStamp& after) {
                     if (previous)
                         index.noteChanged({&person.record, 1}, {&*previous, 1}, before, after);
                     else
                         index.noteAppended({&person.record, 1}, before, after);
                 });
    if (previous)
        emit personChanged(person.record, *previous);
    else
        emit personsAdded({person.record});
}

WriteResult AddressBook::saveStoredRecords(const std::vector<Record>& records)
{
    std::vector<Record> previous;
    // The stored records come back in file order, which need not be the
    // order they were given in.
    std::unordered_map<std::int32_t, const Record*> byId;
    // The map points into `records`, which outlives it. Of two records with the same id the first
    // is kept.
    byId.reserve(records.size());
    for (const Record& record : records)
        byId.emplace(record.id, &record);
    const WriteResult result = writeIndexed(
        [&] { return writeStoredRecords(m_state, records, previous); },
        [&](PersonIndex& index, const FileStamp& before, const FileStamp& after) {
            // Lines the new records up with the old ones pair by pair: when `previous` holds ids 3
            // and 7, `written` holds the new 3 and the new 7, whatever order they were given in.
            // Inside the loop `before` is a record, after it the stamp again.
            std::vector<Record> written;
            written.reserve(previous.size());
            for (const Record& before : previous)
                written.push_back(*byId.at(before.id));
            index.noteChanged(written, previous, before, after);
        });
    // One signal for each record the write reported, with its new and its old form.
    for (const Record& before : previous)
        if (const auto found = byId.find(before.id); found != byId.end())
            emit personChanged(*found->second, before);
    return result;
}

// `removed` is filled by the rewrite and tells what really went; when it stays empty, neither the
// index nor the views hear of anything.
WriteResult AddressBook::removePersons(const IdList& ids, IdList& removed)
{
    const WriteResult result = writeIndexed(
        [&] { return rewriteWithout(m_state, ids, removed); },
        [&](PersonIndex& index, const FileStamp& before, const FileStamp& after) {
            if (!removed.empty())
                index.noteRemoved(removed, before, after);
        });
    if (!removed.empty())
        emit personsRemoved(removed);
    return result;
}

// Puts removed records back at their old places. `records` must be in ascending order of id, and
// identities[i] belongs to records[i].
WriteResult AddressBook::restorePersons(
    const std::vector<Record>& records, const std::vector<PersonIdentity>& identities)
{
    return rewriteRecords([&](const std::vector<Record>& stored, IdentityChanges& changes) {
        std::vector<Record> merged;
        merged.reserve(stored.size() + records.size());
        size_t next = 0;
        for (const Record& record : stored) {
            // The next free place is merged.size() + 1. With A, B, C stored and X (2) and Y (5) to
            // restore, A takes place 1, X place 2, B and C places 3 and 4, and Y follows as the
            // fifth after the loop.
            while (next < records.size() && records[next].id <= std::int32_t(merged.size()) + 1)
                merged.push_back(records[next++]);
            merged.push_back(record);
        }
        while (next < records.size())
            merged.push_back(records[next++]);
        // An id is the record's place in the file, so the stored records behind a restored one
        // move up too: B goes from 2 to 3 in the example above.
        for (size_t i = 0; i < merged.size(); ++i)
            merged[i].id = std::int32_t(i) + 1;
        // A shorter identity list or an empty uid leaves the record without an entry in `changes`.
        for (size_t i = 0; i < records.size() && i < identities.size(); ++i)
            if (!identities[i].uid.isEmpty())
                changes[records[i].id] = identities[i];
        return std::optional(std::move(merged));
    });
}

// For changes that bring no identities: the map stays empty, so nothing is noted as pending.
WriteResult AddressBook::rewriteRecords(const RecordChange& change)
{
    return rewriteRecords([&](const std::vector<Record>& stored, IdentityChanges&) { return change(stored); });
}

// `change` gets the stored records and returns the new ones, or nothing to leave the file alone;
// then the index is not told and no reset goes out.
WriteResult AddressBook::rewriteRecords(const IdentifiedChange& change)
{
    bool changed = false;
    IdentityChanges identities;
    PersonIndex* pendingIn = nullptr;
    const WriteResult result = writeIndexed(
        [&] {
            try {
                return rewriteDataFile(m_state, [&](const std::vector<Record>& stored) {
                    std::optional<std::vector<Record>> records = change(stored, identities);
                    changed = records.has_value();
                    // Noted while the rewrite still waits for the records, so the index knows the
                    // identities before the new file exists.
                    if (changed && !identities.empty())
                        pendingIn = notePending(*records, identities);
                    return records;
                });
            } catch (const FileError&) {
                // The file was not rewritten, so the identities announced for it are withdrawn
                // before the error goes on.
                if (pendingIn)
                    pendingIn->cancelPending();
                throw;
            }
        },
        [&](PersonIndex& index, const FileStamp&, const FileStamp& after) {
            if (changed)
                index.noteRewritten(identities, after);
        });
    if (changed)
        emit reset();
    return result;
}

namespace {
// The appended persons' identities go straight into the index's pending
// table (one transaction until the rename); without an index they are not kept.
class IndexedAppender final : public IdentifiedRecords {
public:
    // `index` may be null: the records are then appended without their identities.
    IndexedAppender(AppendedRecords& records, PersonIndex* index)
        : m_records(records)
        , m_index(index)
    {
    }

    void append(Record& record, const PersonIdentity& identity) override
    {
        // Comes first, so that the id and the fingerprint are read from the record as the append
        // left it.
        m_records.append(record);
        if (m_index)
            m_index->addPending(record.id, recordFingerprint(record), identity);
    }
    Record appended(std::int32_t id) override { return m_records.appended(id); }
    PersonIdentity appendedIdentity(std::int32_t id) override
    {
        // An empty identity stands both for a missing index and for a person with none pending.
        return m_index ? m_index->pendingIdentity(id).value_or(PersonIdentity{}) : PersonIdentity{};
    }
    void replace(const Record& record, const PersonIdentity& identity) override
    {
        m_records.replace(record);
        if (m_index)
            m_index->addPending(record.id, recordFingerprint(record), identity);
    }

private:
    AppendedRecords& m_records;
    PersonIndex* m_index;
};
} // namespace

// Lets `change` edit the stored records and append new ones one by one, without a list of all the
// appended persons. Their identities are collected in the index on the way and confirmed by the
// note once the file is written.
WriteResult AddressBook::rewriteAppending(const AppendingIdentifiedChange& change)
{
    bool changed = false;
    std::int32_t storedCount = 0;
    PersonIndex* pendingIn = nullptr;
    // May be called repeatedly, as pendingIn is null afterwards. Its own failure is only reported,
    // so that it does not replace the error that led here.
    const auto cancel = [&] {
        if (!pendingIn)
            return;
        try {
            pendingIn->cancelPending();
        } catch (const FileError& error) {
            emit indexProblem(error.message());
        }
        pendingIn = nullptr;
    };
    const auto streamed = [&](std::vector<Record>& stored, AppendedRecords& records) {
        // Does nothing on a first run; should the rewrite call this function again, the entries of
        // the earlier run go first.
        cancel();
        if ((pendingIn = index())) {
            try {
                pendingIn->beginPending();
            } catch (const FileError& error) {
                // The import goes on; its persons get identities of their own.
                emit indexProblem(error.message());
                pendingIn = nullptr;
            }
        }
        // Counted before `change`, which may alter the list. Ids up to this count belong to stored
        // persons; those of the appended ones went through the appender.
        storedCount = std::int32_t(stored.size());
        IdentityChanges identities;
        IndexedAppender appended(records, pendingIn);
        changed = change(stored, identities, appended);
        if (!changed) {
            cancel();
            return false;
        }
        if (pendingIn) {
            // Done after `change`, so the fingerprints are those of the records as edited.
            for (const auto& [id, identity] : identities)
                if (id >= 1 && id <= storedCount)
                    pendingIn->addPending(id, recordFingerprint(stored[size_t(id) - 1]), identity);
            // Ends the pending entries before the return that lets the rewrite go on to put the
            // new file in place.
            pendingIn->endPending();
        }
        return true;
    };
    const WriteResult result = writeIndexed(
        [&] {
            try {
                // The leading colons pick the free function; without them the name would mean this
                // method.
                return ::rewriteAppending(m_state, streamed);
            } catch (const FileError&) {
                changed = false;
                cancel();
                throw;
            }
        },
        [&](PersonIndex& index, const FileStamp& before, const FileStamp& after) {
            if (!changed)
                return;
            // Without pending entries there is nothing to carry over for the appended persons, and
            // the index takes the file as replaced by another one.
            if (pendingIn)
                index.noteAppendedRewrite(storedCount, before, after);
            else
                index.noteReplaced(after);
        });
    if (changed)
        emit reset();
    return result;
}

// Replaces the file without asking what it held, so the index is told of a replacement and the
// views always read anew.
WriteResult AddressBook::rewriteAllRecords(const std::vector<Record>& records)
{
    const WriteResult result =
        writeIndexed([&] { return replaceDataFile(m_state, records); },
                     [&](PersonIndex& index, const FileStamp&, const FileStamp& after) { index.noteReplaced(after); });
    emit reset();
    return result;
}

DataFileCheck AddressBook::checkDataFile()
{
    // Goes through write() alone: the stamp is renewed, but the index is neither opened nor told.
    return write([&] { return checkRecordFile(m_state); });
}

WriteResult AddressBook::repairDataFile()
{
    const FileStamp before = currentStamp();
    const WriteResult result = writeIndexed(
        [&] { return repairRecordFile(m_state); },
        [&](PersonIndex& index, const FileStamp&, const FileStamp& after) {
            // Compared with the stamp from before the whole call; equal stamps mean the repair
            // left the file alone and the index still fits.
            if (after != before)
                index.noteReplaced(after);
        });
    // A whole file is left alone; a repaired one is a new file.
    if (m_seen != before)
        emit reset();
    return result;
}

void AddressBook::recover()
{
    write([&] { recoverDataFolder(m_state); });
}

void AddressBook::checkForOutsideChange()
{
    // Both watcher signals end here, also after the book's own writes and for other files in the
    // folder; an unchanged stamp of database.dat sends them away.
    const FileStamp now = currentStamp();
    if (now == m_seen)
        return;
    // Stored before the signal, so that a check made while the views reload finds nothing new;
    // watch() then moves to the new file if it was replaced.
    m_seen = now;
    watch();
    emit reset();
}

QString AddressBook::openIndex()
{
    PersonIndex* index = this->index();
    return index ? index->open() : QString();
}

std::optional<PersonIdentity> AddressBook::identityOf(std::int32_t id)
{
    PersonIndex* index = this->index();
    if (!index)
        return std::nullopt;
    // Brings the index up to date with the file first, since an id is only a place and may mean
    // another person after a rewrite.
    index->refresh();
    return index->identityOf(id);
}

std::vector<PersonIdentity> AddressBook::allIdentities()
{
    PersonIndex* index = this->index();
    if (!index)
        return {};
    index->refresh();
    return index->allIdentities();
}

std::vector<IdentityKey> AddressBook::identityKeys()
{
    PersonIndex* index = this->index();
    // Asked without a refresh() here, unlike allIdentities(); the same holds for idOfUid().
    return index ? index->identityKeys() : std::vector<IdentityKey>{};
}

void AddressBook::forEachUid(const std::function<void(std::int32_t id, const QString& uid)>& step)
{
    if (PersonIndex* index = this->index()) {
        index->refresh();
        index->forEachUid(step);
    }
}

std::int32_t AddressBook::idOfUid(const QString& uid)
{
    PersonIndex* index = this->index();
    // Ids start at 1, so 0 says that there is no index to ask.
    return index ? index->idOfUid(uid) : 0;
}

std::vector<std::pair<std::int32_t, QString>> AddressBook::originalNames()
{
    PersonIndex* index = this->index();
    if (!index)
        return {};
    index->refresh();
    return index->originalNames();
}

std::vector<PersonIdentity> AddressBook::deletedIdentities()
{
    PersonIndex* index = this->index();
    if (!index)
        return {};
    index->refresh();
    return index->deletedIdentities();
}

std::vector<std::pair<QString, std::int32_t>> AddressBook::indexRows()
{
    PersonIndex* index = this->index();
    if (!index)
        return {};
    index->refresh();
    return index->liveRows();
}

Settings AddressBook::loadSettings() const
{
    return readSettingsFile(m_state);
}

WriteResult AddressBook::saveSettings(const Settings& settings)
{
    // Needs no write(): m_seen is the stamp of database.dat only, which a write of the settings
    // leaves as it was.
    return writeSettingsFile(m_state, settings);
}

AddressBook::FileStamp AddressBook::currentStamp() const
{
    return stampOf(m_state.file(dataFileName));
}

void AddressBook::noteOwnWrite()
{
    m_seen = currentStamp();
    watch();
}

void AddressBook::watch()
{
    // The watcher is made once the folder exists. noteOwnWrite() calls this after every write, so
    // a folder that a first write creates is watched from then on.
    if (!m_watcher) {
        if (!QFileInfo(m_state.path).isDir())
            return;
        m_watcher = new QFileSystemWatcher(this);
        // A rename over database.dat shows in the folder, a write in place in the file.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &AddressBook::checkForOutsideChange);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &AddressBook::checkForOutsideChange);
        m_watcher->addPath(m_state.path);
    }
    // A watch ends with the file it was on: a new database.dat needs a new
    // one, a write in place keeps it.
    if (m_seen.exists && m_seen.identity == m_watchedFile)
        return;
    const QString data = m_state.file(dataFileName);
    m_watcher->removePath(data);
    // Cleared first, so that a missing file or a failed addPath() leaves no file marked as watched
    // and the next call tries again.
    m_watchedFile = {};
    if (m_seen.exists && m_watcher->addPath(data))
        m_watchedFile = m_seen.identity;
}
