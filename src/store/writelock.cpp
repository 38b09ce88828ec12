#include "store/writelock.h"

#include "base/fileerror.h"
#include "store/journal.h"

#include <algorithm>
#include <iterator>

WriteLock::WriteLock(FolderState& folder, DataChange change)
    : m_folder(folder)
{
    if (folder.writeLocks == 0)
        m_lock = fileSystem().lock(folder.file(lockFileName));
    ++folder.writeLocks;
    // A log left for the file that is about to be replaced must not be
    // replayed into its successor.
    try {
        if (change == DataChange::newFile || fileSystem().exists(folder.file(journalFileName)))
            finishJournal(folder);
    } catch (...) {
        --folder.writeLocks;
        throw;
    }
}

WriteLock::~WriteLock()
{
    --m_folder.writeLocks;
}

void recoverDataFolder(FolderState& folder)
{
    FileSystem& fs = fileSystem();
    // A folder no write has touched stays as it is, without even a lock file.
    const QString leftovers[] = {lockFileName, journalFileName, temporaryFileName, settingsTemporaryFileName,
                                 pendingBackupName(backupFileName)};
    if (std::none_of(std::begin(leftovers), std::end(leftovers),
                     [&](const QString& name) { return fs.exists(folder.file(name)); }))
        return;
    std::unique_ptr<FileLock> lock;
    // A write of this book that holds the lock already repairs or checks.
    if (folder.writeLocks == 0) {
        // Not ours to wait for: a copy that holds the lock finishes what it
        // left itself, and the next write or start tries again.
        const std::chrono::milliseconds wait = lockWait();
        setLockWait(std::chrono::milliseconds(0));
        try {
            lock = fs.lock(folder.file(lockFileName));
        } catch (const FileError&) {
            setLockWait(wait);
            return;
        }
        setLockWait(wait);
    }
    finishJournal(folder);
    finishPendingBackup(folder.file(dataFileName), folder.file(backupFileName));
    for (const QString& name : {temporaryFileName, settingsTemporaryFileName})
        if (fs.exists(folder.file(name)))
            fs.remove(folder.file(name));
}

void closeDataFolder(FolderState& folder) noexcept
{
    try {
        recoverDataFolder(folder);
    } catch (const FileError&) {
        // The next start completes the log.
    }
}
