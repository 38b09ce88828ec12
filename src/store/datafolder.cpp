#include "store/datafolder.h"

#include "store/fileerror.h"
#include "store/journal.h"

WriteLock::WriteLock()
    : m_lock(fileSystem().lock(lockFileName))
{
    if (fileSystem().exists(journalFileName))
        finishJournal();
}

void recoverDataFolder()
{
    std::unique_ptr<FileLock> lock;
    try {
        lock = fileSystem().lock(lockFileName);
    } catch (const FileError&) {
        // Not ours to clean up now; the next write or start tries again.
        return;
    }
    FileSystem& fs = fileSystem();
    if (fs.exists(journalFileName))
        finishJournal();
    for (const QString& name : {temporaryFileName, settingsTemporaryFileName})
        if (fs.exists(name))
            fs.remove(name);
}
