#pragma once

#include "base/filesystem.h"
#include "store/folderstate.h"
#include "store/person.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The redo log that makes a change of some records in database.dat
// (overwriting them in place or appending) all or nothing and durable with
// a single sync. The log lives in the lock file database.lock, which every
// writer holds anyway: a change is appended to it as one block (the records,
// their positions and a checksum) and synced; only then is database.dat
// written, without a sync of its own. Until database.dat is synced (before
// the log grows past a megabyte, before a whole-file rewrite and at the next
// start) the log holds every change since, and replaying it writes the same
// bytes at the same places, so replaying twice does no harm. A block cut
// short or a stale one is never part of the log: the blocks count from the
// file's start, each with the log's id and the next sequence number.
//
// database.jnl held a single change in earlier versions; one left there is
// finished like the log.

// The most records one journaled change holds; more are written by a
// whole-file rewrite, for a journal that repeats much of the file is no
// cheaper than a new file.
constexpr size_t largestJournaledChange = 1000;

struct JournalEntry {
    qint64 position = 0;
    Record record;
};

struct Journal {
    // The data file the change belongs to; a change that creates it knows none.
    FileIdentity dataFile;
    bool createsFile = false;
    qint64 sizeBefore = 0;
    std::vector<JournalEntry> entries;
    // Which log the block belongs to and its place in it.
    std::uint64_t logId = 0;
    std::uint64_t sequence = 0;

    [[nodiscard]] qint64 sizeAfter() const;
};

[[nodiscard]] QByteArray journalBytes(const Journal& journal);
// nullopt for anything but one whole block: cut short, another file, a wrong checksum.
[[nodiscard]] std::optional<Journal> parseJournal(QByteArrayView bytes);

// The changes of a log, in order, and where the next block goes.
struct LogContents {
    std::vector<Journal> changes;
    qint64 end = 0;

    // Whether the changes were made to a data file of this identity and size.
    [[nodiscard]] bool belongsTo(const FileIdentity& identity, qint64 size) const;
};
[[nodiscard]] LogContents parseLog(QByteArrayView bytes);

// Writes `change` into database.dat (opened read-write, or missing when the
// change creates it) as one change. On failure database.dat is put back as
// it was, using `previous` (the records the entries overwrite, in order),
// and the error is thrown; only when that fails too the change stays in the
// log and is completed at the next start. The caller holds the write lock.
void writeAsOneChange(FolderState& folder, std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous);

// Completes what the log and a database.jnl hold, syncs database.dat and
// empties the log durably: at start and before database.dat is replaced
// by a new file. The caller holds the write lock.
void finishJournal(FolderState& folder);
