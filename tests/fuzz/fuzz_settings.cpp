// rodokal.kfg as any bytes: read as settings, written back and read again unchanged.

#include "memoryfilesystem.h"
#include "support/currentbook.h"

#include "store/settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    MemoryFileSystem disk;
    disk.setFile(settingsFileName, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const Settings settings = currentBook().loadSettings();
    if (settingsFromBytes(QByteArrayView(data, qsizetype(size))) != settings)
        std::abort();
    (void)currentBook().saveSettings(settings);
    if (currentBook().loadSettings() != settings || disk.file(settingsFileName).size() != 6)
        std::abort();
    return 0;
}
