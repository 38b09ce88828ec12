// Any text typed as a date: parsed, and a date it gives written and parsed back.

#include "calendar/date.h"
#include "calendar/datetext.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<Day> date = parseDate(text);
    if (!date)
        return 0;
    const DateParts parts = splitDate(*date);
    if (!isValidDate(parts.year, parts.month, parts.day))
        std::abort();
    if (parts.year >= 1000 && parseDate(dateText(*date)) != date)
        std::abort();
    return 0;
}
