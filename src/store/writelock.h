#pragma once

#include "base/filesystem.h"
#include "store/filenames.h"
#include "store/folderstate.h"

#include <QString>

#include <memory>

// What a write does to database.dat.
enum class DataChange {
    inPlace,  // writes records where they are or appends them, through the log
    newFile,  // replaces or removes the whole file: the log is completed first
};

// The data folder's lock, held by every write for its whole duration, so
// that a second copy of the program (the reminder at login while the window
// is open) waits and then reads what the first one wrote. Taking it
// finishes a journal left by an earlier version. Reading needs no lock.
//
// A lock taken while this book holds it already is the same lock: the book
// holds it across a write of the records and the index's change after it.
class WriteLock
{
public:
    explicit WriteLock(FolderState& folder, DataChange change = DataChange::inPlace);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    FolderState& m_folder;
    std::unique_ptr<FileLock> m_lock;
};

// What the next start does with an interrupted write's leftovers: the
// log is completed and emptied, temporary files are removed (database.dat was never
// replaced by them). When another copy holds the lock they are its own
// and are left alone.
void recoverDataFolder(FolderState& folder);

// At the program's end the same as at the next start: database.dat is
// synced and the log emptied, so that a closed program leaves only whole
// files behind (a backup put back by hand is never taken for the file the
// log belongs to). When another copy holds the lock, or the sync fails, the
// log stays for the next start.
void closeDataFolder(FolderState& folder) noexcept;
