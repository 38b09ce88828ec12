#pragma once

#include <QString>

// The files of a data folder. Besides the data and the settings there are
// only these fixed names, so that whatever an interrupted write leaves
// behind is recognised and finished or removed.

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
// The identity index beside database.dat (SQLite, with its -wal and -shm
// while open), and a damaged or foreign one kept aside.
inline const QString indexFileName = QStringLiteral("database.idx");
inline const QString damagedIndexFileName = QStringLiteral("database.idx.poskozeny");
inline const QString settingsFileName = QStringLiteral("rodokal.kfg");
inline const QString settingsTemporaryFileName = QStringLiteral("rodokal.kfg.tmp");
