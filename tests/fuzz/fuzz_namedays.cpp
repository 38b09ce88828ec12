// svatky.txt as any bytes: the calendar's lines, the names of a few days,
// and the search for a name taken from the file itself.

#include "memoryfilesystem.h"

#include "calendar/date.h"
#include "calendar/nameday.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    MemoryFileSystem disk;
    disk.setFile(nameDayFileName, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const std::optional<QStringList> lines = readNameDays(QStringLiteral("/memory"));
    for (const auto& [month, day] : {std::pair{1, 1}, {2, 29}, {6, 24}, {12, 31}})
        (void)nameDayOf(QStringLiteral("/memory"), makeDate(2024, month, day));
    if (lines && !lines->isEmpty()) {
        const QString name = lines->front().section(u',', 0, 0).trimmed();
        (void)daysWithName(*lines, name);
        (void)nameDaysOfName(QStringLiteral("/memory"), name);
        (void)nameInLine(name, lines->back());
    }
    return 0;
}
