// database.jnl as any bytes: a journal is taken only when whole, then it
// reads back to the same bytes, and finishing it leaves no journal and a
// data file of whole records.

#include "memoryfilesystem.h"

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

    MemoryFileSystem disk;
    disk.setFile(dataFileName, QByteArray(3 * recordSize, '\0'));
    disk.setFile(journalFileName, bytes);
    (void)checkDataFile();
    if (disk.exists(journalFileName) || disk.file(dataFileName).size() % recordSize != 0)
        std::abort();
    return 0;
}
