// rodokal.kfg as any bytes: read as settings, written back and read again unchanged.

#include "memoryfilesystem.h"

#include "store/addressbook.h"

#include "store/settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    MemoryFileSystem disk;
    // A folder of the memory file system; every input gets a new book.
    AddressBook book(QStringLiteral("/memory"));
    disk.setFile(settingsFileName, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const Settings settings = book.loadSettings();
    if (settingsFromBytes(QByteArrayView(data, qsizetype(size))) != settings)
        std::abort();
    (void)book.saveSettings(settings);
    if (book.loadSettings() != settings || disk.file(settingsFileName).size() != 6)
        std::abort();
    return 0;
}
