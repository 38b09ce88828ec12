#pragma once

#include "store/filesystem.h"
#include "store/person.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The redo journal database.jnl that makes a change of some records in
// database.dat (overwriting them in place or appending) all or nothing.
// The records and their positions are written to the journal and synced
// first; only then does database.dat change. A journal found at the next
// write or start is complete and is written again (the same bytes at the
// same places, so twice does no harm), or it is cut short and database.dat
// was never touched, and it is dropped.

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

    [[nodiscard]] qint64 sizeAfter() const;
    // Whether this journal was written for a data file of this identity and size.
    [[nodiscard]] bool belongsTo(const FileIdentity& identity, qint64 size) const;
};

[[nodiscard]] QByteArray journalBytes(const Journal& journal);
// nullopt for anything but a whole journal: cut short, another file, a wrong checksum.
[[nodiscard]] std::optional<Journal> parseJournal(QByteArrayView bytes);

// Writes `change` into database.dat (opened read-write, or missing when the
// change creates it) as one change. On failure database.dat is put back as
// it was, using `previous` (the records the entries overwrite, in order),
// and the error is thrown; only when that fails too the journal stays, and
// the next write completes the change. The caller holds the write lock.
void writeAsOneChange(std::unique_ptr<File>& data, const Journal& change, const std::vector<Record>& previous);

// Completes or drops a journal left by an interrupted write. The caller holds the write lock.
void finishJournal();
