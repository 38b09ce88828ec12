#pragma once

#include "store/filesystem.h"

#include <QString>

#include <memory>

// The files of the data folder (the current directory). Besides the data
// and the settings there are only these fixed names, so that whatever an
// interrupted write leaves behind is recognised and finished or removed.

inline const QString dataFileName = QStringLiteral("database.dat");
// The redo journal of an in-place save or an append.
inline const QString journalFileName = QStringLiteral("database.jnl");
// The new database.dat of a whole-file rewrite before its rename.
inline const QString temporaryFileName = QStringLiteral("database.tmp");
// The database.dat before the last deletion or import.
inline const QString backupFileName = QStringLiteral("database.bak");
// The damaged database.dat as it was before a repair.
inline const QString damagedCopyFileName = QStringLiteral("database.poskozeny");
// Held by every write; it stays in the folder and holds no data.
inline const QString lockFileName = QStringLiteral("database.lock");
inline const QString settingsTemporaryFileName = QStringLiteral("rodokal.kfg.tmp");

// The data folder's lock, held by every write for its whole duration, so
// that a second copy of the program (the reminder at login while the window
// is open) waits and then reads what the first one wrote. Taking it
// finishes a journal left by an interrupted write. Reading needs no lock.
class WriteLock
{
public:
    WriteLock();

private:
    std::unique_ptr<FileLock> m_lock;
};

// What the next start does with an interrupted write's leftovers: the
// journal is finished, temporary files are removed (database.dat was never
// replaced by them). When another copy holds the lock they are its own
// and are left alone.
void recoverDataFolder();
