#pragma once

#include "base/filesystem.h"

#include <QString>

#include <cstdint>
#include <optional>

// The redo log as this process left it after its last block. While the log
// is still so, everything in it is in database.dat already and the next
// block goes after it, found without reading the log; otherwise another
// copy of the program wrote since, or stopped halfway, and the log is read
// and replayed before it grows.
struct LogState {
    std::uint64_t logId = 0; // 0: none
    std::uint64_t sequence = 0;
    qint64 lastBlock = 0; // where the last block begins
    qint64 end = 0;
    FileIdentity dataFile;
    qint64 dataSize = 0;
};

// What the store knows of one data folder between its operations. Each
// address book has its own, so that two folders open in one process never
// mix their state.
struct FolderState {
    explicit FolderState(QString folderPath)
        : path(std::move(folderPath))
    {
    }

    // The path of a file of the folder.
    [[nodiscard]] QString file(const QString& name) const { return path + u'/' + name; }
    // The same for a name that may be empty ("no such file").
    [[nodiscard]] QString fileIfNamed(const QString& name) const { return name.isEmpty() ? QString() : file(name); }

    QString path;
    // As the last check, full read or refused write found database.dat.
    bool damaged = false;
    QString problem;
    qint64 readableRecords = 0; // as the last check or full read counted them
    // The database.dat this book last read or wrote, so that a write by ids
    // read from it can tell when another copy has renumbered the file since.
    std::optional<FileIdentity> remembered;
    LogState log;
    // How many WriteLocks of this book are alive: the folder's lock is taken by the first.
    int writeLocks = 0;
};
