#include "reminders/anniversary.h"

#include "calendar/date.h"

#include <algorithm>

namespace {

// The anniversary in `year`; a day the month lacks that year becomes its last day.
Day anniversaryInYear(const DateParts& anniversary, int year)
{
    return calendarDay(
        makeDate(year, anniversary.month, std::min(anniversary.day, daysInMonth(year, anniversary.month))));
}

} // namespace

int daysToAnniversary(Day date, Day reference)
{
    const DateParts anniversary = splitDate(date);
    const int year = splitDate(reference).year;
    Day day = anniversaryInYear(anniversary, year);
    if (day < reference)
        day = anniversaryInYear(anniversary, year + 1);
    return day - reference;
}
