#pragma once

#include "base/filesystem.h"

#include <QString>

#include <memory>

// The files of the data folder (the current directory). Besides the data
// and the settings there are only these fixed names, so that whatever an
// interrupted write leaves behind is recognised and finished or removed.

inline const QString dataFileName = QStringLiteral("database.dat");
// Where earlier versions kept the redo journal of one change; the log of
// the changes not yet synced in database.dat is in the lock file now.
inline const QString journalFileName = QStringLiteral("database.jnl");
// The new database.dat of a whole-file rewrite before its rename.
inline const QString temporaryFileName = QStringLiteral("database.tmp");
// The database.dat before the last deletion or import.
inline const QString backupFileName = QStringLiteral("database.bak");
// The damaged database.dat as it was before a repair.
inline const QString damagedCopyFileName = QStringLiteral("database.poskozeny");
// Held by every write; it stays in the folder and holds the redo log of
// the last changes (journal.h), emptied at each start.
inline const QString lockFileName = QStringLiteral("database.lock");
inline const QString settingsTemporaryFileName = QStringLiteral("rodokal.kfg.tmp");

// What a write does to database.dat.
enum class DataChange {
    inPlace,  // writes records where they are or appends them, through the log
    newFile,  // replaces or removes the whole file: the log is completed first
};

// The data folder's lock, held by every write for its whole duration, so
// that a second copy of the program (the reminder at login while the window
// is open) waits and then reads what the first one wrote. Taking it
// finishes a journal left by an earlier version. Reading needs no lock.
class WriteLock
{
public:
    explicit WriteLock(DataChange change = DataChange::inPlace);

private:
    std::unique_ptr<FileLock> m_lock;
};

// What the next start does with an interrupted write's leftovers: the
// log is completed and emptied, temporary files are removed (database.dat was never
// replaced by them). When another copy holds the lock they are its own
// and are left alone.
void recoverDataFolder();

// At the program's end the same as at the next start: database.dat is
// synced and the log emptied, so that a closed program leaves only whole
// files behind (a backup put back by hand is never taken for the file the
// log belongs to). When another copy holds the lock, or the sync fails, the
// log stays for the next start.
void closeDataFolder() noexcept;
