// database.jnl and the log in database.lock as any bytes: a change is taken
// only when whole, then it reads back to the same bytes; finishing either
// leaves no journal, an empty log and a data file of whole records.

#include "memoryfilesystem.h"

#include "store/addressbook.h"

#include "store/database.h"
#include "store/datacheck.h"
#include "store/journal.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Journal> journal = parseJournal(bytes);
    if (journal && journalBytes(*journal) != bytes)
        std::abort();
    const LogContents log = parseLog(bytes);
    QByteArray logged;
    for (const Journal& change : log.changes)
        logged += journalBytes(change);
    if (logged != bytes.first(log.end))
        std::abort();

    for (const QString& name : {journalFileName, lockFileName}) {
        MemoryFileSystem disk;
        // A folder of the memory file system; every input gets a new book.
        AddressBook book(QStringLiteral("/memory"));
        disk.setFile(dataFileName, QByteArray(3 * recordSize, '\0'));
        disk.setFile(name, bytes);
        (void)book.checkDataFile();
        if (disk.exists(journalFileName) || disk.file(dataFileName).size() % recordSize != 0)
            std::abort();
        if (name == lockFileName && !disk.file(lockFileName).isEmpty())
            std::abort();
    }
    return 0;
}
