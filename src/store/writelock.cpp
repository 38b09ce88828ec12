#include "store/writelock.h"

#include "base/fileerror.h"
#include "store/journal.h"

#include <algorithm>
#include <iterator>

WriteLock::WriteLock(DataChange change)
    : m_lock(fileSystem().lock(lockFileName))
{
    // A log left for the file that is about to be replaced must not be
    // replayed into its successor.
    if (change == DataChange::newFile || fileSystem().exists(journalFileName))
        finishJournal();
}

void recoverDataFolder()
{
    FileSystem& fs = fileSystem();
    // A folder no write has touched stays as it is, without even a lock file.
    const QString leftovers[] = {lockFileName, journalFileName, temporaryFileName, settingsTemporaryFileName};
    if (std::none_of(std::begin(leftovers), std::end(leftovers), [&](const QString& name) { return fs.exists(name); }))
        return;
    std::unique_ptr<FileLock> lock;
    try {
        lock = fs.lock(lockFileName);
    } catch (const FileError&) {
        // Not ours to clean up now; the next write or start tries again.
        return;
    }
    finishJournal();
    for (const QString& name : {temporaryFileName, settingsTemporaryFileName})
        if (fs.exists(name))
            fs.remove(name);
}

void closeDataFolder() noexcept
{
    try {
        recoverDataFolder();
    } catch (const FileError&) {
        // The next start completes the log.
    }
}
